#pragma once
// fGMKikakuKaigi, the scene window: a picture, a caption and a 100 ms timer that drives the scene's
// script. It closes when the script says so.

#include "core/event_scene.h"
#include "ui/modal_dialog.h"

#include <QTimer>

class QLabel;

namespace xl::ui {

class SceneDialog : public ModalDialog {
    Q_OBJECT
public:
    SceneDialog(Game& game, SceneWindowModel& scene, QWidget* parent = nullptr);

    // One tick of the window's timer, as the timer gives it.
    void tick();

protected:
    void placeOnOpening() override;

private:
    void showScene();

    SceneWindowModel* scene_;
    QLabel* picture_ = nullptr;
    QTimer timer_;
};

} // namespace xl::ui
