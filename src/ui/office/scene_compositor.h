#pragma once
// Composes the office picture the way the scene has always been drawn: the background region, then
// every visible sprite in depth order, its mask cell with SRCERASE and its colour cell with SRCINVERT.
// Those two bit operations are Qt's RasterOp composition modes on opaque RGB32 images, so what is
// white in the mask keeps the background and what is black takes the colour cell.

#include "core/game_state.h"

#include <QImage>
#include <QSize>

class QPainter;

namespace xl::ui {

class SceneCompositor {
public:
    // The office artwork from the program's Graphic folder.
    SceneCompositor();
    // Given artwork, converted to RGB32; for tests and benchmarks.
    SceneCompositor(const QImage& background, const QImage& colourSheet, const QImage& maskSheet);

    bool hasArtwork() const { return !background_.isNull() && !colour_.isNull() && !mask_.isNull(); }

    // Steps 1–4 of a frame's drawing for a window whose client area measures `client`.
    void compose(GameState& state, QSize client);
    // Step 5: the buffer's top-left part to the window, 1:1 at zoom 0, doubled at zoom 1.
    void present(QPainter& painter, const GameState& state, QSize client) const;

    const QImage& buffer() const { return buffer_; }

private:
    QImage background_, colour_, mask_;
    QImage buffer_;
};

} // namespace xl::ui
