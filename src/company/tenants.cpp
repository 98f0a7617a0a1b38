/*
 * Connects the building slots to the office view and to other rules: it answers whether a kind is
 * present, gives the new-hardware lab's refusal, keeps each slot's building picture matched to its
 * tenant, and drives the fate research countdown. The two per-frame routines read tenantSlots and
 * tenantState, which the tenant windows write.
 */
#include "company/tenants.h"

#include "company/own_console.h"
#include "core/asset_names.h"
#include "core/event_scene.h"
#include "core/numbers.h"
#include "office/office_layout.h"
#include "office/office_sprites.h"

#include <algorithm>
#include <cstddef>

namespace xl {

namespace a = assets;

// The picture table is indexed by tenant kind, so it must have exactly one cell per kind.
static_assert(a::kTenant.size() == kTenantKindCount, "one picture per tenant kind");

bool hasTenant(const GameState& s, Tenant kind) {
    return std::any_of(s.tenantSlots.begin(), s.tenantSlots.end(),
                       [kind](const TenantSlot& slot) { return slot.kind == kind; });
}

std::string consoleLabRefusal(const GameState& s) {
    // A released console is checked before one in progress, so its message wins when both hold.
    if (s.ownHardware.released == 1) return "只能开发一台游戏机。";
    if (consoleRoom(s) >= 0) return "游戏机正在开发中。";
    return {};
}

void placeTenantPictures(GameState& s) {
    for (std::size_t j = 0; j < s.tenantSlots.size(); ++j) {
        const TenantSlot& slot = s.tenantSlots[j];
        // A slot without a sprite has nothing to place.
        if (slot.sprite < 0) continue;
        Sprite& picture = s.sprites[slot.sprite];
        if (slot.kind >= 0 && slot.kind < kTenantKindCount) {
            // The position comes from the slot index j, while the cell comes from the tenant kind.
            placeSprite(picture, a::kTenantPos[j].x, a::kTenantPos[j].y);
            setSpriteCell(picture, a::kTenant[static_cast<std::size_t>(slot.kind)]);
        } else {
            picture.y = kHiddenY;
        }
    }
}

void advanceFateResearch(Game& game) {
    GameState& s = game.state;
    TenantState& lab = s.tenantState;
    for (std::size_t j = 0; j < s.tenantSlots.size(); ++j) {
        // The counter is shared state, not kept per slot; it only advances while a fate lab stands
        // in a slot, so demolishing the lab freezes it.
        if (s.tenantSlots[j].kind != kTenantFateLab || lab.fateCounter <= 0 || lab.fateCounterSprite < 0)
            continue;
        const office::ScenePoint base = office::kFateCounterBase[j];
        Sprite& counter = s.sprites[lab.fateCounterSprite];
        placeSprite(counter, base.x, base.y + 2);
        counter.depth = base.y + office::kFateCounterDepth;
        // The digit is drawn from the value before this frame's step, clamped to 0..99. Starting
        // at 1 and rising by 0.2 per frame, it passes 100 after roughly 500 frames.
        setSpriteCell(counter, a::digitCell(std::clamp(Int(lab.fateCounter), 0, 99)));
        lab.fateCounter += 0.2;
        if (lab.fateCounter > 100) {
            startScene(game, kSceneFate);
            // Resetting to 0 lets fateResearch accept a new run.
            lab.fateCounter = 0;
            hideSprite(s.sprites, lab.fateCounterSprite);
        }
    }
}

} // namespace xl
