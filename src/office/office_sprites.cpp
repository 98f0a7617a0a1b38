/*
 * Hands out office sprite slots and lists the slots in use for drawing. Registration never touches
 * that list, so rebuildDrawList has to run after the last registration.
 */
#include "office/office_sprites.h"

#include <cmath>
#include <stdexcept>

namespace xl {

int registerSprite(SpriteTable& sprites, int x, int y, assets::Cell cell, int depthOffset) {
    int id = 0;
    while (id < kSpriteCapacity && sprites[id].inUse == 1) ++id;
    if (id == kSpriteCapacity) throw std::length_error("sprite table full");
    Sprite& s = sprites[id];
    // Clears whatever an earlier holder of the slot left in it.
    s = Sprite{};
    s.x = x;
    s.y = y;
    setSpriteCell(s, cell);
    s.depth = std::round(y + depthOffset + id / 1000.0);
    s.inUse = 1;
    s.visible = 1;
    sprites.lastSpriteId = id;
    sprites.lastSpriteId2 = id;
    if (id > sprites.spriteCount) sprites.spriteCount = id;
    sprites.spriteRegOrder.append(id);
    return id;
}

void rebuildDrawList(SpriteTable& sprites) {
    int n = 0;
    for (int id = 0; id < kSpriteCapacity; ++id)
        if (sprites[id].inUse == 1) sprites[n++].drawList = id;
    sprites.drawListCount = n;
}

void setSpriteCell(Sprite& sprite, assets::Cell cell) {
    sprite.srcX = cell.x;
    sprite.srcY = cell.y;
    sprite.width = cell.w;
    sprite.height = cell.h;
}

} // namespace xl
