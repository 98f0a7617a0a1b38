// What the tenants do in the office every frame, beyond the pictures the periodic routine's tests see.

#include "company/tenants.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

namespace xl {
namespace {

// Closing the laboratory keeps the research where it stood; it goes on beside the slot of a new one.
TEST(FateResearch, WaitsWhileNoSlotHoldsTheLaboratory) {
    auto t = test::newTestGame();
    GameState& s = t->s();
    s.tenantState.fateCounter = 42.5;
    s.tenantSlots[2].kind = kTenantLawOffice;
    advanceFateResearch(*t->game);
    EXPECT_EQ(s.tenantState.fateCounter, 42.5);
    EXPECT_FALSE(hasTenant(s, kTenantFateLab));

    s.tenantSlots[0].kind = kTenantFateLab;
    advanceFateResearch(*t->game);
    EXPECT_DOUBLE_EQ(s.tenantState.fateCounter, 42.7);
    const Sprite& counter = s.sprites[s.tenantState.fateCounterSprite];
    EXPECT_EQ(counter.x, 57);
    EXPECT_EQ(counter.y, 163);
    EXPECT_EQ(counter.depth, 661);
}

} // namespace
} // namespace xl
