#include "ui/office/scene_compositor.h"

#include "core/asset_names.h"
#include "office/office_scene.h"
#include "ui/assets.h"

#include <QPainter>

namespace xl::ui {

namespace {

QImage rgb32(const QImage& image) {
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

QImage load(std::string_view file) {
    return QImage(assetPath(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()))));
}

} // namespace

SceneCompositor::SceneCompositor()
    : SceneCompositor(load(assets::kOffice.name.view()), load(assets::kSheetColour.name.view()),
                      load(assets::kSheetMask.name.view())) {}

SceneCompositor::SceneCompositor(const QImage& background, const QImage& colourSheet, const QImage& maskSheet)
    : background_(rgb32(background)), colour_(rgb32(colourSheet)), mask_(rgb32(maskSheet)),
      buffer_(kSceneBufferWidth, kSceneBufferHeight, QImage::Format_RGB32) {
    buffer_.fill(Qt::black);
}

void SceneCompositor::compose(GameState& s, QSize client) {
    buildDrawOrder(s);
    QPainter p(&buffer_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect area(QPoint(0, 0), client.boundedTo(buffer_.size()));
    const QRect source(QPoint(s.sceneScrollX, s.sceneScrollY), area.size());
    // Beyond the picture's edge (a window larger than the office) the buffer shows black, not the
    // previous frame.
    if (!background_.rect().contains(source)) p.fillRect(area, Qt::black);
    if (!background_.isNull()) p.drawImage(QPoint(0, 0), background_, source);
    if (colour_.isNull() || mask_.isNull()) return;
    for (int k = 0; k < s.sprites.visibleSpriteCount; ++k) {
        const int id = s.sprites[k].drawOrder;
        const Sprite& spr = s.sprites[id];
        const BufferPoint at = spriteDrawPosition(s, id);
        const QRect cell(spr.srcX, spr.srcY, spr.width, spr.height);
        p.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination); // SRCERASE
        p.drawImage(QPoint(at.x, at.y), mask_, cell);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); // SRCINVERT
        p.drawImage(QPoint(at.x, at.y), colour_, cell);
    }
}

void SceneCompositor::present(QPainter& painter, const GameState& s, QSize client) const {
    const SceneView view = visibleBufferPart(s, client.width(), client.height());
    const QRect source(0, 0, view.width, view.height);
    if (s.sceneZoom == 1)
        painter.drawImage(QRect(0, 0, 2 * view.width, 2 * view.height), buffer_, source);
    else
        painter.drawImage(QPoint(0, 0), buffer_, source);
}

} // namespace xl::ui
