#include "ui/staff/beginner_guide_window.h"

#include "core/asset_names.h"
#include "core/beginner_stage.h"
#include "core/windows.h"
#include "office/office_layout.h"
#include "ui/assets.h"
#include "ui/modal_dialog.h"
#include "ui/shadow_label.h"
#include "ui/window_places.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace xl::ui {

namespace {
// Where the player left the guide, from the main window's lower right corner: the next guide comes
// back there beside the main window, wherever that stands then. It lasts until the program ends.
std::optional<QPoint> gRememberedOffset;
// The guide overlaps the main window's lower right corner by 500 and 400 twips.
constexpr QPoint kCornerOverlap(500 / 15, 400 / 15);
constexpr QSize kClientSize(380, 116);
constexpr int kWatchMs = 200;
// A move this close to where the guide put itself, this soon after, is the window manager settling
// the frame, not the player.
constexpr int kSettleMs = 500;
constexpr int kSettleDistance = 48;

QPoint cornerOf(const QWidget* main) {
    const QRect m = main->frameGeometry();
    return m.topLeft() + QPoint(m.width(), m.height());
}

// The window of a form inside the main window, while it can be seen.
QWidget* shownWindow(const QWidget* main, WindowId id) {
    const std::string_view form = windowInfo(id).form;
    const QString name = QString::fromUtf8(form.data(), static_cast<qsizetype>(form.size()));
    for (auto* w : main->findChildren<QMdiSubWindow*>())
        if (w->objectName() == name && w->isVisible() && !w->isMinimized()) return w;
    return nullptr;
}

QRect onScreen(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// Office places on the screen, as the scene window shows them.
QRect scenePlace(const QWidget* main, const GameState& s, QRect place) {
    const auto* scene = qobject_cast<const QMdiSubWindow*>(shownWindow(main, WindowId::Scene));
    if (!scene || !scene->widget()) return {};
    const int zoom = s.sceneZoom == 1 ? 2 : 1;
    const QRect shown((place.topLeft() - QPoint(s.sceneScrollX, s.sceneScrollY)) * zoom, place.size() * zoom);
    const QWidget* office = scene->widget();
    return QRect(office->mapToGlobal(shown.topLeft()), shown.size()) & onScreen(office);
}

} // namespace

BeginnerGuideWindow::BeginnerGuideWindow(Game& game, QWidget* parent)
    : QWidget(parent), game_(game), model_(game) {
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
    watch_.setInterval(kWatchMs);
    connect(&watch_, &QTimer::timeout, this, &BeginnerGuideWindow::place);
    refresh();
}

void BeginnerGuideWindow::forgetPosition() {
    gRememberedOffset.reset();
}

void BeginnerGuideWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (placed_) return;
    placed_ = true;
    offset_ = gRememberedOffset;
    place();
    if (QWidget* main = ModalDialog::mainWindow()) main->installEventFilter(this);
    watch_.start();
}

QPoint BeginnerGuideWindow::homePlace() const {
    const QWidget* main = ModalDialog::mainWindow();
    if (!main) return frameGeometry().topLeft();
    const QSize own = frameGeometry().size();
    return cornerOf(main) +
           offset_.value_or(QPoint(kCornerOverlap.x() - own.width(), kCornerOverlap.y() - own.height()));
}

std::vector<QRect> BeginnerGuideWindow::stageTargets() const {
    const QWidget* main = ModalDialog::mainWindow();
    if (!main) return {};
    const GameState& s = game_.state;
    std::vector<QRect> targets;
    auto addWindow = [&](WindowId id) {
        if (const QWidget* w = shownWindow(main, id)) targets.push_back(onScreen(w));
    };
    const QRect board(assets::kBoardPos[0].x, assets::kBoardPos[0].y, assets::kBoardDeveloping.w,
                      assets::kBoardDeveloping.h);
    switch (s.beginnerStage) {
    case kGuideOpenRoom:
        targets.push_back(scenePlace(main, s, board));
        break;
    case kGuideSeatStaff: {
        // The desks of the first room, around its computers.
        QRect desks;
        for (int seat = office::kFirstDesk; seat < office::kFirstDesk + 6; ++seat) {
            const office::ScenePoint c = office::kSeats[static_cast<std::size_t>(seat)].computer;
            desks |= QRect(c.x, c.y - 16, 37, 46);
        }
        targets.push_back(scenePlace(main, s, desks));
        addWindow(WindowId::DeskWindow1);
        break;
    }
    case kGuideWaitAlpha:
    case kGuideChooseTheme:
    case kGuideWaitBeta:
    case kGuideChooseGenre:
    case kGuideWaitCompletion:
    case kGuideDebugOrRelease:
    case kGuideShipFromDesk:
        // The first room's progress and its 发售 button.
        addWindow(WindowId::DeskWindow1);
        break;
    case kGuideReship:
        addWindow(WindowId::OwnTitles);
        break;
    default:
        break;
    }
    std::erase_if(targets, [](const QRect& r) { return r.isEmpty(); });
    return targets;
}

void BeginnerGuideWindow::place() {
    const QWidget* main = ModalDialog::mainWindow();
    if (!main || !isVisible()) return;
    const QSize own = frameGeometry().size();
    const QRect screen = main->screen() ? main->screen()->availableGeometry() : QRect();
    auto onTheScreen = [&](QPoint p) {
        if (screen.isEmpty()) return p;
        return insideRect(QRect(p, own), screen);
    };
    const QPoint home = onTheScreen(homePlace());
    const std::vector<QRect> targets = stageTargets();
    auto clear = [&](QPoint p) {
        return std::none_of(targets.begin(), targets.end(),
                            [&](const QRect& t) { return t.intersects(QRect(p, own)); });
    };
    QPoint to = home;
    if (!clear(home)) {
        // Beside what the stage asks for, or at another corner of the main window: the nearest such
        // place from which the guide hides none of it.
        std::vector<QPoint> aside;
        for (const QRect& t : targets) {
            aside.push_back({home.x(), t.top() - own.height() - 4});
            aside.push_back({home.x(), t.bottom() + 5});
            aside.push_back({t.left() - own.width() - 4, home.y()});
            aside.push_back({t.right() + 5, home.y()});
        }
        const QRect m = main->frameGeometry();
        for (const QPoint corner :
             {m.topLeft(), m.topRight() - QPoint(own.width(), 0), m.bottomLeft() - QPoint(0, own.height()),
              m.bottomRight() - QPoint(own.width(), own.height())})
            aside.push_back(corner);
        auto distance = [&](QPoint p) { return (p - home).manhattanLength(); };
        std::optional<QPoint> best;
        for (const QPoint p : aside) {
            const QPoint q = onTheScreen(p);
            if (clear(q) && (!best || distance(q) < distance(*best))) best = q;
        }
        if (best) to = *best;
    }
    if (frameGeometry().topLeft() == to) return;
    placedAt_ = to;
    placedWhen_.start();
    move(to);
}

bool BeginnerGuideWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ModalDialog::mainWindow() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        place();
    return QWidget::eventFilter(watched, event);
}

void BeginnerGuideWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (!placed_) return;
    const QPoint now = frameGeometry().topLeft();
    const bool settling = placedWhen_.isValid() && placedWhen_.elapsed() < kSettleMs &&
                          (now - placedAt_).manhattanLength() <= kSettleDistance;
    // Anywhere else, the player has put it: it keeps that place beside the main window.
    if (settling || now == placedAt_) return;
    if (const QWidget* main = ModalDialog::mainWindow()) offset_ = now - cornerOf(main);
}

void BeginnerGuideWindow::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (!e->isAccepted()) return;
    typer_.stop();
    watch_.stop();
    // A guide the player never moved opens at the main window's corner again.
    gRememberedOffset = offset_;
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
