/*
 * Shows one scene model in a modal dialog. The constructor lays out the picture label, shows the
 * model's first state and starts a timer at the model's tick interval. Each tick advances the
 * model. It then accepts the dialog once the model reports it closed, or otherwise redraws the
 * caption and picture from the model.
 */
#include "ui/dev/scene_dialog.h"

#include "core/asset_names.h"
#include "ui/assets.h"
#include "ui/icon_assets.h"

#include <QLabel>
#include <QVBoxLayout>

namespace xl::ui {

namespace {
// Integer division makes this 66 pixels on each axis.
constexpr int kOffset = 1000 / 15; // right of and below the main window's corner
} // namespace

SceneDialog::SceneDialog(Game& game, SceneWindowModel& scene, QWidget* parent)
    : ModalDialog(game, parent), scene_(&scene) {
    setObjectName(QStringLiteral("fGMKikakuKaigi"));
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setFixedSize(assets::kScenePictureWidth, assets::kScenePictureHeight);
    picture_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    showScene();
    timer_.setInterval(SceneWindowModel::kTickMs);
    connect(&timer_, &QTimer::timeout, this, &SceneDialog::tick);
    timer_.start();
}

void SceneDialog::placeOnOpening() {
    QWidget* main = mainWindow();
    // A hidden or minimised main window gives no useful corner, so the base class places the
    // dialog instead.
    if (main && main->isVisible() && !main->isMinimized())
        move(main->frameGeometry().topLeft() + QPoint(kOffset, kOffset));
    else
        ModalDialog::placeOnOpening();
}

void SceneDialog::showScene() {
    const int picture = scene_->picture();
    setWindowTitle(QString::fromStdString(scene_->caption()));
    // A picture index outside the scene set leaves whatever pixmap the label already had.
    if (picture >= 0 && picture < assets::kScenePictureCount)
        picture_->setPixmap(ui::picture(icons::scenePicture(picture)));
}

void SceneDialog::tick() {
    // While the dialog is hidden the model is not advanced.
    if (!isVisible()) return;
    scene_->tick();
    if (scene_->closed()) {
        timer_.stop();
        accept();
        return;
    }
    showScene();
}

} // namespace xl::ui
