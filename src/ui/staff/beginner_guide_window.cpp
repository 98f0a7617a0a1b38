#include "ui/staff/beginner_guide_window.h"

#include "core/asset_names.h"
#include "ui/assets.h"
#include "ui/modal_dialog.h"
#include "ui/shadow_label.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>

#include <optional>

namespace xl::ui {

namespace {
// Where the player left the guide: the top-left of its client area, which comes back exactly (see the
// conversation window). It lasts until the program ends, across games.
std::optional<QPoint> gRememberedPosition;
// The guide overlaps the main window's lower right corner by 500 and 400 twips.
constexpr QPoint kCornerOverlap(500 / 15, 400 / 15);
constexpr QSize kClientSize(380, 116);
} // namespace

BeginnerGuideWindow::BeginnerGuideWindow(Game& game, QWidget* parent) : QWidget(parent), model_(game) {
    // Above the game's windows, with a caption and nothing to close it by. Not above every window: the
    // dialogs that ask the player something open over it, so it never hides their buttons.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("初学者模式"));
    setFixedSize(kClientSize);
    setCursor(Qt::PointingHandCursor);

    face_ = new QLabel(this);
    face_->setGeometry(10, 9, assets::kPortraitWidth + 4, assets::kPortraitHeight + 4);
    face_->setAlignment(Qt::AlignCenter);
    face_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    face_->setAttribute(Qt::WA_TransparentForMouseEvents);

    text_ = new ShadowLabel(this);
    text_->setGeometry(108, 12, kClientSize.width() - 108 - 10, kClientSize.height() - 24);
    text_->setWordWrap(true);

    typer_.setInterval(BeginnerGuideModel::kTickMs);
    connect(&typer_, &QTimer::timeout, this, &BeginnerGuideWindow::typeTick);
    typer_.start();
    refresh();
}

void BeginnerGuideWindow::forgetPosition() {
    gRememberedPosition.reset();
}

void BeginnerGuideWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (placed_) return;
    placed_ = true;
    if (gRememberedPosition) {
        followsMain_ = false;
        setGeometry(QRect(*gRememberedPosition, size()));
        return;
    }
    placeAtCorner();
    if (QWidget* main = ModalDialog::mainWindow()) main->installEventFilter(this);
}

void BeginnerGuideWindow::placeAtCorner() {
    const QWidget* main = ModalDialog::mainWindow();
    if (!main) return;
    const QRect m = main->frameGeometry();
    const QSize own = frameGeometry().size();
    cornerPlace_ = QPoint(m.left() + m.width() - own.width() + kCornerOverlap.x(),
                          m.top() + m.height() - own.height() + kCornerOverlap.y());
    move(cornerPlace_);
}

bool BeginnerGuideWindow::eventFilter(QObject* watched, QEvent* event) {
    if (followsMain_ && watched == ModalDialog::mainWindow() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeAtCorner();
    return QWidget::eventFilter(watched, event);
}

void BeginnerGuideWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // Anywhere but where the guide put itself, the player has put it.
    if (placed_ && followsMain_ && frameGeometry().topLeft() != cornerPlace_) followsMain_ = false;
}

void BeginnerGuideWindow::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (!e->isAccepted()) return;
    typer_.stop();
    // A guide the player never moved opens at the main window's corner again.
    if (!followsMain_) gRememberedPosition = geometry().topLeft();
}

void BeginnerGuideWindow::typeTick() {
    model_.tick();
    refresh();
}

void BeginnerGuideWindow::advance() {
    model_.click();
    refresh();
}

void BeginnerGuideWindow::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) advance();
}

void BeginnerGuideWindow::refresh() {
    text_->setText(QString::fromStdString(model_.visibleText()));
    if (model_.mouthFrame() == shownFrame_) return;
    shownFrame_ = model_.mouthFrame();
    if (const QPixmap face = picture(portraitFile(BeginnerGuideModel::kPortrait, shownFrame_));
        !face.isNull())
        face_->setPixmap(face);
}

} // namespace xl::ui
