#include "ui/conversation_dialog.h"

#include "ui/assets.h"
#include "ui/shadow_label.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <optional>

namespace xl::ui {

namespace {
// Where the player last left the window: the top-left of its client area, on the screen. The frame
// a window manager draws around the window is known only once the window is up, so the client area's
// place is the one that comes back exactly; a frame position given back as a client position moves the
// window by the frame's size at every opening.
std::optional<QPoint> gRememberedPosition;
constexpr int kFaceSize = 96;
} // namespace

ConversationDialog::ConversationDialog(Game& game, const Conversation& c, QWidget* parent)
    : ModalDialog(game, parent, Time::LeaveAlone), model_(c.lines), portrait_(c.portrait) {
    setWindowTitle(QString::fromStdString(c.caption));
    setFixedSize(470, 124);
    setCursor(Qt::PointingHandCursor);

    face_ = new QLabel(this);
    face_->setGeometry(12, 14, kFaceSize, kFaceSize);
    face_->setAlignment(Qt::AlignCenter);
    face_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    face_->setAttribute(Qt::WA_TransparentForMouseEvents);

    badge_ = new QLabel(QStringLiteral("秘书"), this);
    badge_->setGeometry(12, 98, 34, 16);
    badge_->setAlignment(Qt::AlignCenter);
    badge_->setStyleSheet(QStringLiteral("background:#b8343a;color:white;border:1px solid #5a1010;"));
    badge_->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge_->setVisible(c.secretaryBadge);

    speaker_ = new ShadowLabel(this);
    speaker_->setGeometry(122, 12, 336, 18);
    speaker_->setTextColor(QColor(30, 60, 140));
    speaker_->setText(QString::fromStdString(c.speaker));

    text_ = new ShadowLabel(this);
    text_->setGeometry(122, 36, 336, 78);
    text_->setWordWrap(true);

    typer_.setInterval(ConversationModel::kTickMs);
    connect(&typer_, &QTimer::timeout, this, &ConversationDialog::typeTick);
    typer_.start();
    refresh();
}

void ConversationDialog::placeOnOpening() {
    if (!gRememberedPosition) {
        ModalDialog::placeOnOpening();
        return;
    }
    setGeometry(QRect(*gRememberedPosition, size()));
}

void ConversationDialog::forgetPosition() {
    gRememberedPosition.reset();
}

void ConversationDialog::typeTick() {
    model_.tick();
    refresh();
}

void ConversationDialog::refresh() {
    text_->setText(QString::fromStdString(model_.visibleText()));
    if (model_.mouthFrame() != shownFrame_) {
        shownFrame_ = model_.mouthFrame();
        const QPixmap face = picture(portraitFile(portrait_, shownFrame_));
        if (!face.isNull())
            face_->setPixmap(
                face.scaled(kFaceSize - 4, kFaceSize - 4, Qt::KeepAspectRatio, Qt::FastTransformation));
    }
}

void ConversationDialog::advance() {
    if (!model_.click()) {
        accept();
        return;
    }
    refresh();
}

void ConversationDialog::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) advance();
}

void ConversationDialog::keyPressEvent(QKeyEvent* e) {
    // Return and Space page like a click, a comfort the keyboard player expects.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        advance();
        return;
    }
    ModalDialog::keyPressEvent(e);
}

void ConversationDialog::done(int r) {
    typer_.stop();
    gRememberedPosition = geometry().topLeft();
    ModalDialog::done(r);
}

} // namespace xl::ui
