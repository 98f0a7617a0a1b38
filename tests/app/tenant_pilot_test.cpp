// The pilot's rules for the building slots, each from a state set up to meet (or just miss) them.

#include "app/autopilot.h"
#include "company/tenant_scenes.h"
#include "core/main_loop.h"
#include "game/new_game.h"
#include "game/window_openers.h"
#include "piloted_run.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <tuple>

namespace xl {
namespace {

// Starts from seed 5 with no one hired and then overwrites the funds, so each case chooses the
// company's wealth directly instead of earning it through play.
struct TenantRun : PilotedRun {
    explicit TenantRun(double funds) : PilotedRun(5, 0) { s().company.funds = funds; }
    // Reads the three slots in order; the cases below use -1 for a slot that holds no tenant.
    std::array<int, kTenantSlots> kinds() {
        return {s().tenantSlots[0].kind, s().tenantSlots[1].kind, s().tenantSlots[2].kind};
    }
    // The frame of the week the pilot tends the slots on.
    void tend() {
        // Setting the tick by hand puts the pilot on its tending frame without stepFrame, so no
        // time passes and the funds, shares and stress set by a case stay exactly as set.
        s().calendar.weekTick = 3;
        pilot.play(*game);
    }
};

using Kinds = std::array<int, kTenantSlots>;

TEST(TenantPilot, KeepsTheLastFreeSlotForTheHardwareLaboratoryUntilTheConsoleIsOut) {
    // Fifty billion in funds is enough for every tenant, so the order of choices here comes from
    // the pilot's priorities and not from what the company can afford.
    TenantRun run(50'000'000'000);
    for (int week = 0; week < 6; ++week) run.tend();
    // The law office comes first while a share is high; the last free slot is the laboratory's.
    EXPECT_EQ(run.kinds(), (Kinds{kTenantLawOffice, kTenantProductivityLab, -1}));

    // The own console's rules set the laboratory up through the choice window's policy.
    run.pilot.tenantToSetUp = kTenantHardwareLab;
    // Opening the choice window on slot 2 runs the pilot's answer with tenantToSetUp. It is reset
    // to -1 straight after, so later tends fall back to the pilot's own rules.
    PlayerOpens(*run.game, WindowId::TenantChoice, 2);
    run.pilot.tenantToSetUp = -1;
    EXPECT_EQ(run.kinds()[2], kTenantHardwareLab);
    run.tend();
    EXPECT_EQ(run.kinds()[2], kTenantHardwareLab) << "kept while the console is to come";

    // Marking the own console as released is the condition for the laboratory to leave at the next
    // tend.
    run.s().ownHardware.released = 1;
    run.tend();
    EXPECT_NE(run.kinds()[2], kTenantHardwareLab) << "closed once the console is out";
}

TEST(TenantPilot, ARicherCompanysGameSchoolTakesTheHotSpringsSlot) {
    TenantRun run(50'000'000'000);
    // Both shares at their lowest take the law office out of the running, so only the game school
    // can claim the hot spring's slot.
    run.s().company.retailerShare = kLowestShare;
    run.s().company.shippingShare = kLowestShare;
    run.s().tenantSlots[0].kind = kTenantHotSpring;
    run.s().tenantSlots[1].kind = kTenantProductivityLab;
    run.tend();
    EXPECT_EQ(run.kinds(), (Kinds{kTenantGameSchool, kTenantProductivityLab, -1}));
    run.tend();
    EXPECT_EQ(run.kinds(), (Kinds{kTenantGameSchool, kTenantProductivityLab, -1})) << "and keeps it";
}

TEST(TenantPilot, SetsUpNothingWhileTheCompanyIsYoung) {
    TenantRun run(1'000'000'000);
    for (int week = 0; week < 4; ++week) run.tend();
    EXPECT_EQ(run.kinds(), (Kinds{-1, -1, -1}));
}

TEST(TenantPilot, TheLawOfficeTakesTheSlotOfTheLowestTenantThatStaysAndLeavesWhenTheSharesAreLow) {
    // Two billion is enough for the law office but not for the game school, so the law office is
    // the only upgrade on offer.
    TenantRun run(2'000'000'000); // too little for the game school
    run.s().tenantSlots[0].kind = kTenantProductivityLab;
    run.s().tenantSlots[1].kind = kTenantHotSpring;
    run.tend();
    EXPECT_EQ(run.kinds(), (Kinds{kTenantProductivityLab, kTenantLawOffice, -1}));

    run.s().company.retailerShare = kLowestShare;
    run.s().company.shippingShare = kLowestShare;
    run.tend();
    EXPECT_EQ(run.kinds(), (Kinds{kTenantProductivityLab, kTenantHotSpring, -1}))
        << "the law office went and the hot spring came back";
}

// Each tuple gives the team's stress, the funds, and whether the hot spring should send the team
// away and reset their stress to 0. At 60 stress with a billion the trip happens. At 40 stress the
// team is not stressed enough. With 300 million the fee would cut into the reserve.
TEST(TenantPilot, TheHotSpringGoesWhenTheTeamIsStressedAndTheFeeLeavesTheReserve) {
    for (const auto& [stress, funds, trip] :
         {std::tuple{60.0, 1'000'000'000.0, true}, std::tuple{40.0, 1'000'000'000.0, false},
          std::tuple{60.0, 300'000'000.0, false}}) {
        SCOPED_TRACE(stress);
        TenantRun run(funds);
        run.s().tenantSlots[0].kind = kTenantHotSpring;
        run.s().tenantSlots[1].kind = kTenantProductivityLab;
        run.s().company.retailerShare = kLowestShare;
        run.s().company.shippingShare = kLowestShare;
        // Only people with employed == 1 count as the team, both when setting stress and when
        // checking it afterwards.
        for (StaffMember& m : run.s().people)
            if (m.employed == 1) m.stress = stress;
        run.tend();
        for (const StaffMember& m : run.s().people)
            if (m.employed == 1) {
                EXPECT_EQ(m.stress, trip ? 0 : stress);
            }
    }
}

} // namespace
} // namespace xl
