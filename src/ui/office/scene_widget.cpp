#include "ui/office/scene_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace xl::ui {

SceneWidget::SceneWidget(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    setObjectName(QStringLiteral("SceneWidget"));
    setMouseTracking(true);
    // Not WA_OpaquePaintEvent: Qt then skips the game windows that overlap the scene when it redraws
    // it every frame, and a tool window laid over the scene (as a loaded game may place it) would be
    // painted over by the office.
    applyLimits();
}

QSize SceneWidget::sizeHint() const {
    return {kSceneWidth, kSceneHeight};
}

void SceneWidget::applyLimits() {
    GameState& s = game_.state;
    appliedZoom_ = s.sceneZoom;
    const SceneSizeLimits lim = sceneSizeLimits(s);
    setMinimumSize(lim.minWidth, lim.minHeight);
    setMaximumSize(lim.maxWidth, lim.maxHeight);
    ApplyZoom(s, width(), height());
    emit limitsChanged();
}

void SceneWidget::redraw() {
    // The zoom is a setting of the game (menu, or a loaded save): follow it whenever it changes.
    if (game_.state.sceneZoom != appliedZoom_) applyLimits();
    compositor_.compose(game_.state, size());
    update();
}

void SceneWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    compositor_.present(p, game_.state, size());
}

void SceneWidget::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        const SceneClick click = sceneLeftDown(game_, at.x(), at.y());
        if (click.kind != SceneClick::Nothing) emit placeClicked(click);
    } else if (e->button() == Qt::RightButton) {
        sceneRightDown(game_, at.x(), at.y());
    }
    redraw();
}

void SceneWidget::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    const bool labelled =
        sceneMouseMove(game_.state, at.x(), at.y(), (e->buttons() & Qt::RightButton) != 0, width(), height());
    // Over a clickable place the label is the pointer; elsewhere the normal pointer is back.
    setCursor(labelled ? Qt::BlankCursor : Qt::ArrowCursor);
    redraw();
}

void SceneWidget::leaveEvent(QEvent*) {
    sceneMouseLeave(game_.state);
    unsetCursor();
    redraw();
}

void SceneWidget::resizeEvent(QResizeEvent*) {
    ApplyZoom(game_.state, width(), height());
    redraw();
}

} // namespace xl::ui
