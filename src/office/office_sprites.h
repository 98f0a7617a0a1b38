#pragma once
// The sprite table of the office scene: registration at new game, the draw list, and the small
// moves every scene object makes (show at a point, hide, change cell).

#include "core/asset_names.h"
#include "office/office_tables.h"

namespace xl {

// Takes the first free sprite slot, stores position, sheet cell and depth (y + depth offset + id / 1000,
// rounded) and returns the id. The draw list is not touched: rebuild it once all are registered.
int registerSprite(SpriteTable& sprites, int x, int y, assets::Cell cell, int depthOffset);
// Every sprite in use, in id order.
void rebuildDrawList(SpriteTable& sprites);

void setSpriteCell(Sprite& sprite, assets::Cell cell);
inline void placeSprite(Sprite& sprite, int x, int y) {
    sprite.x = x;
    sprite.y = y;
}
inline void hideSprite(SpriteTable& sprites, int id) {
    if (id >= 0) sprites[id].x = kHiddenX;
}
inline bool spriteShown(const Sprite& sprite) {
    return sprite.x + sprite.width > 0 && sprite.y > 0;
}

} // namespace xl
