#pragma once
// Composes the office picture the way the scene has always been drawn: the background region, then
// every visible sprite in depth order, its mask cell with SRCERASE and its colour cell with SRCINVERT.
// Those two bit operations are Qt's RasterOp composition modes on opaque RGB32 images, so what is
// white in the mask keeps the background and what is black takes the colour cell.

#include "core/game_state.h"

#include <QImage>
#include <QSize>

#include <vector>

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

    // What is drawn, in order: a sprite whole, or only the top `rows` of its cell.
    struct Piece {
        int id;
        int rows = 0;
        bool operator==(const Piece&) const = default;
    };
    // The draw list's order, with what the player must read kept in sight: the heads of figures seated
    // behind a room board come again over it, and the rooms' percentages over the desks' icons.
    static std::vector<Piece> readableOrder(const GameState& state);

private:
    QImage background_, colour_, mask_;
    QImage buffer_;
};

} // namespace xl::ui
