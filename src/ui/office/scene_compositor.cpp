/*
 * Composes the office scene into a fixed-size off-screen buffer and paints it into the scene
 * widget. compose copies the scrolled part of the background, then draws each sprite in the order
 * readableOrder returns, through a mask pass and a colour pass. present copies the visible part of
 * the buffer to the screen, doubled at zoom 1, so it shows whatever the last compose left.
 */
#include "ui/office/scene_compositor.h"

#include "core/asset_names.h"
#include "office/office_scene.h"
#include "ui/assets.h"

#include <QPainter>

#include <algorithm>

namespace xl::ui {

namespace {

QImage rgb32(const QImage& image) {
    // Bringing all three images to one 32-bit format keeps the raster operations working on like
    // pixels; a null image stays null.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

QImage load(std::string_view file) {
    // The length is passed explicitly because a string_view need not end in a null character.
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
    // Source mode makes the background overwrite the buffer rather than blend with it.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect area(QPoint(0, 0), client.boundedTo(buffer_.size()));
    const QRect source(QPoint(s.sceneScrollX, s.sceneScrollY), area.size());
    // Beyond the picture's edge (a window larger than the office) the buffer shows black, not the
    // previous frame.
    if (!background_.rect().contains(source)) p.fillRect(area, Qt::black);
    if (!background_.isNull()) p.drawImage(QPoint(0, 0), background_, source);
    if (colour_.isNull() || mask_.isNull()) return;
    for (const Piece& piece : readableOrder(s)) {
        const Sprite& spr = s.sprites[piece.id];
        const BufferPoint at = spriteDrawPosition(s, piece.id);
        // A positive row count draws only the top rows of the cell, as for the head pieces
        // readableOrder adds; zero draws the whole sprite.
        const QRect cell(spr.srcX, spr.srcY, spr.width,
                         piece.rows > 0 ? std::min(piece.rows, spr.height) : spr.height);
        // The mask pass must come first, because the colour cell is XORed onto whatever the mask
        // pass left in the buffer.
        p.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination); // SRCERASE
        p.drawImage(QPoint(at.x, at.y), mask_, cell);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); // SRCINVERT
        p.drawImage(QPoint(at.x, at.y), colour_, cell);
    }
}

std::vector<SceneCompositor::Piece> SceneCompositor::readableOrder(const GameState& s) {
    std::vector<Piece> order;
    order.reserve(static_cast<std::size_t>(s.sprites.visibleSpriteCount) + 8);
    // Every visible sprite starts as a whole piece (rows 0), in the order buildDrawOrder left in
    // drawOrder.
    for (int k = 0; k < s.sprites.visibleSpriteCount; ++k) order.push_back({s.sprites[k].drawOrder, 0});
    auto drawn = [&](int id, int rows = 0) {
        const Sprite& spr = s.sprites[id];
        const BufferPoint at = spriteDrawPosition(s, id);
        return QRect(at.x, at.y, spr.width, rows > 0 ? std::min(rows, spr.height) : spr.height);
    };
    auto position = [&](int id) {
        return std::find_if(order.begin(), order.end(), [id](const Piece& p) { return p.id == id; });
    };

    // A figure seated behind a room's board keeps its head in sight: the rows above its shoulders are
    // drawn again over the board and the lamp above it, the rest of it stays behind them.
    for (std::size_t r = 0; r < s.devRooms.size(); ++r) {
        std::vector<int> parts = {s.devRooms[r].boardSprite, s.roomLamps[r].lampSprite};
        QRect board;
        auto last = order.end();
        for (const int id : parts) {
            if (id < 0) continue;
            const auto at = position(id);
            if (at == order.end()) continue;
            board |= drawn(id);
            // last ends on whichever of board and lamp comes later in the order, so the heads go
            // in right after both of them.
            if (last == order.end() || at > last) last = at;
        }
        if (last == order.end()) continue;
        std::vector<Piece> heads;
        for (auto it = order.begin(); it != last; ++it) {
            const int id = it->id;
            // Only whole pieces of walkers whose useOffset is 1 count. With order [walker 3, board
            // 10, lamp 11] and walker 3's top rows over the board, the order becomes [3, 10, 11, 3
            // top rows only].
            if (it->rows != 0 || id >= s.walkers.count || s.walkers[id].useOffset != 1) continue;
            if (drawn(id, assets::kSeatedShoulderRow).intersects(board))
                heads.push_back({id, assets::kSeatedShoulderRow});
        }
        order.insert(last + 1, heads.begin(), heads.end());
    }

    // The rooms' percentages are read over the work and skill icons of the desks beside them; only
    // the mouse pointer's label stands above them.
    std::vector<Piece> gauges;
    for (std::size_t r = 0; r < s.devRooms.size(); ++r)
        if (const int id = s.devRooms[r].gaugeSprite; id >= 0)
            if (const auto at = position(id); at != order.end()) {
                gauges.push_back(*at);
                order.erase(at);
            }
    // Example: [a, gauge, b, cursor] becomes [a, b, gauge, cursor]; without a cursor sprite the
    // gauges go to the end.
    order.insert(s.cursorSprite >= 0 ? position(s.cursorSprite) : order.end(), gauges.begin(), gauges.end());
    return order;
}

void SceneCompositor::present(QPainter& painter, const GameState& s, QSize client) const {
    const SceneView view = visibleBufferPart(s, client.width(), client.height());
    const QRect source(0, 0, view.width, view.height);
    // At zoom 1 a 320×200 view is stretched to 640×400; at any other zoom the buffer is copied
    // pixel for pixel.
    if (s.sceneZoom == 1)
        painter.drawImage(QRect(0, 0, 2 * view.width, 2 * view.height), buffer_, source);
    else
        painter.drawImage(QPoint(0, 0), buffer_, source);
}

} // namespace xl::ui
