#pragma once
// The scene window's client area: shows the composed office and turns the mouse into the scene's
// actions. It keeps nothing of the game; every frame it composes again from the state.

#include "core/game.h"
#include "office/office_scene.h"
#include "ui/office/scene_compositor.h"

#include <QWidget>

namespace xl::ui {

class SceneWidget : public QWidget {
    Q_OBJECT
public:
    explicit SceneWidget(Game& game, QWidget* parent = nullptr);

    // Composes the frame and repaints; the main window calls it after every frame, paused or not.
    void redraw();
    const SceneCompositor& compositor() const { return compositor_; }
    QSize sizeHint() const override;

signals:
    // A left click on a place whose window the scene opens (tenant slot, room board, secretary).
    void placeClicked(SceneClick click);
    // The size limits changed with the zoom.
    void limitsChanged();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void applyLimits();

    Game& game_;
    SceneCompositor compositor_;
    int appliedZoom_ = -1;
};

} // namespace xl::ui
