// The employees' own part of the office frame: the lounge, the secretary's rest orders, quitting at
// full stress, training at a workstation and a speed burst running out.

#include "company_fixture.h"
#include "core/asset_names.h"
#include "office/office_sprites.h"
#include "staff/rest_and_training.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace xl {
namespace {

using test::Company;
using testing::ElementsAre;

// Developer sits at this desk, and the rest tests check that this seat is freed and later taken
// back.
constexpr int kDesk = 6;

// The starting employee seated at desk 6 of room 0, which has a game under way.
struct Developer : Company {
    // The seed is passed on to Company, so tests that depend on random quitting can vary it.
    explicit Developer(std::uint64_t seed = 7) : Company(seed) {
        // A game under way in room 0 makes this a working desk. Tests that set kRoomIdle instead
        // keep stress from changing.
        s().devRooms[0].state = kRoomGame;
        s().devRooms[0].workTotal = 1000;
        sitAt(0, kDesk);
        forgetTalk();
    }
    void orders(int restAt, int returnAt) {
        s().secretarySettings.restAt = restAt;
        s().secretarySettings.returnAt = returnAt;
    }
    // Both a lounge seat and the flag are required, so a walker that reached the lounge some other
    // way does not count.
    bool sentToRest() { return office::isLoungeSeat(walker(0).seat) && walker(0).restingForStress == 1; }
};

TEST(RestOrders, AnEmployeeIsSentToTheLoungeFromTheThreshold) {
    struct Case {
        int restAt;
        double stress;
        bool sent;
    };
    // The cases pin the rest options: 1 sends the employee at 100, 2 at 80, 3 at 60 and 0 never.
    // Each threshold is inclusive, so stress exactly at it sends.
    const Case cases[] = {
        {1, 99.99, false}, {1, 100, true}, {2, 79.99, false}, {2, 80, true},   {2, 95, true},
        {3, 59.99, false}, {3, 60, true},  {0, 99.99, false}, {0, 100, false},
    };
    for (const Case& k : cases) {
        Developer c;
        c.orders(k.restAt, 2);
        c.person(0).stress = k.stress;
        ASSERT_TRUE(StressLimit(c.game(), 0)) << "nobody quits in this seed's first frame";
        EXPECT_EQ(c.sentToRest(), k.sent) << "rest at " << k.restAt << ", stress " << k.stress;
        if (k.sent) {
            // The walker keeps the desk it left in restReturnSeat, while the seat itself is
            // released.
            EXPECT_EQ(c.walker(0).restReturnSeat, kDesk);
            EXPECT_EQ(c.s().seats[kDesk].occupant, -1) << "the desk is free while its holder rests";
        }
    }
}

TEST(RestOrders, TheEmployeeComesBackAtTheReturnThreshold) {
    struct Case {
        int returnAt;
        double stress;
        bool back;
    };
    // The return options bring the employee back at 40 for option 0, 20 for option 1 and 0 for
    // option 2. These are inclusive too, so 40.01 under option 0 stays on the sofa.
    const Case cases[] = {
        {0, 40.01, false}, {0, 40, true}, {1, 20.01, false}, {1, 20, true}, {2, 0.01, false}, {2, 0, true},
    };
    for (const Case& k : cases) {
        Developer c;
        c.orders(2, k.returnAt);
        c.person(0).stress = 90;
        StressLimit(c.game(), 0);
        ASSERT_TRUE(c.sentToRest());
        c.person(0).stress = k.stress;
        StressLimit(c.game(), 0);
        EXPECT_EQ(c.walker(0).seat == kDesk, k.back) << "return at " << k.returnAt << ", stress " << k.stress;
        EXPECT_EQ(c.walker(0).restingForStress, k.back ? 0 : 1);
    }
}

TEST(RestOrders, WithoutARestOrderNobodyComesBackEither) {
    Developer c;
    c.orders(2, 2);
    c.person(0).stress = 90;
    StressLimit(c.game(), 0);
    ASSERT_TRUE(c.sentToRest());
    // Switching the rest order off after sending also turns off the return check, so even stress 0
    // leaves the walker resting.
    c.orders(0, 2);
    c.person(0).stress = 0;
    StressLimit(c.game(), 0);
    EXPECT_TRUE(c.sentToRest());
}

TEST(RestOrders, AGreatBugUnitIsFinishedFirst) {
    Developer c;
    c.orders(2, 2);
    c.person(0).stress = 90;
    Walker& w = c.walker(0);
    // These fields set up the unit named in the test. While bubbleTick is above zero, the walker
    // stays at the desk despite stress 90.
    w.workKind = 5, w.workQuality = 3, w.bubbleTick = 40;
    StressLimit(c.game(), 0);
    EXPECT_EQ(w.seat, kDesk);
    EXPECT_EQ(w.restingForStress, 0);
    // Once the tick reaches zero, the rest order goes through on the next call.
    w.bubbleTick = 0;
    StressLimit(c.game(), 0);
    EXPECT_TRUE(c.sentToRest());
}

TEST(RestOrders, AnEmployeeStoppedOnTheWayToADeskReturnsToThatDesk) {
    Developer c;
    c.orders(2, 2);
    // Sending the walker toward seat 12 before the rest order makes that destination the seat it
    // will come back to, not the desk it left.
    SendWalker(c.game(), 0, 12);
    c.person(0).stress = 80;
    StressLimit(c.game(), 0);
    ASSERT_TRUE(c.sentToRest());
    EXPECT_EQ(c.walker(0).restReturnSeat, 12);
}

// Rest at 80, back at 0: the developer walks to a sofa, sheds 0.15 stress a frame there and walks
// back to its desk.
TEST(RestOrders, AnExhaustedDeveloperRestsAndReturns) {
    Developer c;
    c.orders(2, 2);
    c.person(0).stress = 85;
    const int toLounge = c.runUntil([&] { return c.walker(0).state == kWalkerResting; });
    ASSERT_GE(toLounge, 0);
    const double rested = c.person(0).stress;
    c.frame();
    EXPECT_NEAR(c.person(0).stress, rested - 0.15, 1e-9);
    const int resting = c.runUntil([&] { return c.walker(0).seat == kDesk; });
    ASSERT_GE(resting, 0);
    // Time on the sofa is about the stress divided by 0.15 per frame. At stress 84 that is 560
    // frames, and two frames of slack are allowed.
    EXPECT_NEAR(resting, std::ceil(rested / 0.15), 2);
    EXPECT_EQ(c.person(0).stress, 0);
    // Every lounge spot flag is back to zero once the walker leaves.
    EXPECT_EQ(std::accumulate(c.s().loungeSpotTaken.begin(), c.s().loungeSpotTaken.end(), 0), 0)
        << "the sofa place is given up";
    ASSERT_GE(c.runUntil([&] { return c.walker(0).sitSeat == kDesk; }), 0);
    EXPECT_TRUE(c.person(0).employed);
}

TEST(StressLimit, AtFullStressAnEmployeeQuitsAboutOnceInAHundredFrames) {
    long total = 0;
    constexpr int kRuns = 40;
    for (int seed = 1; seed <= kRuns; ++seed) {
        Developer c(static_cast<std::uint64_t>(seed));
        // Rest option 0 keeps the walker at the desk at stress 100, so only the quit chance can
        // end the run.
        c.orders(0, 2);
        c.s().devRooms[0].state = kRoomIdle; // an idle desk: stress stays where it is
        c.person(0).stress = 100;
        const int frames = c.runUntil([&] { return c.walker(0).state == kWalkerFree; }, 3000);
        ASSERT_GE(frames, 1) << "seed " << seed;
        total += frames;
    }
    const double mean = static_cast<double>(total) / kRuns;
    // Over 40 seeds, the mean quitting frame must lie between 60 and 150, a band around the 100
    // frames that a per-frame chance near one in a hundred gives.
    EXPECT_GT(mean, 60);
    EXPECT_LT(mean, 150);
}

TEST(StressLimit, QuittingFreesEverythingTheEmployeeHeld) {
    Developer c;
    c.orders(0, 2);
    const int person = c.personAt(0);
    const std::string name = c.person(0).name;
    // The quitting walker is selected and the staff page is open, so the test can check that all
    // three are reset afterwards.
    c.s().selectedWalker = 0;
    c.s().selectedPerson = person;
    c.s().toolWindowPage = kToolPageStaff;
    c.person(0).stress = 100;
    ASSERT_GE(c.runUntil([&] { return c.walker(0).state == kWalkerFree; }), 0);
    // The employee's own farewell comes first, followed by a line naming them.
    ASSERT_EQ(c.ui().conversations.size(), 2u);
    const Conversation& farewell = c.ui().conversations[0];
    EXPECT_EQ(farewell.caption, "社员");
    EXPECT_EQ(farewell.speaker, "社员　" + name);
    EXPECT_THAT(farewell.lines, ElementsAre(kQuitLine));
    EXPECT_THAT(c.ui().conversations[1].lines, ElementsAre("由于极度的压力，社员" + name + "辞职了……"));
    const StaffMember& p = c.s().people[person];
    EXPECT_EQ(p.employed, 0);
    EXPECT_EQ(p.stress, 0);
    EXPECT_EQ(c.s().company.roster[0], -1);
    EXPECT_EQ(c.s().seats[kDesk].occupant, -1);
    EXPECT_EQ(c.s().selectedWalker, -1);
    EXPECT_EQ(c.s().selectedPerson, -1);
    // The tool window falls back to the company page, because the staff page pointed at the person
    // who quit.
    EXPECT_EQ(c.s().toolWindowPage, kToolPageCompany);
}

TEST(StressLimit, BelowFullStressNobodyQuits) {
    Developer c;
    c.orders(0, 2);
    c.s().devRooms[0].state = kRoomIdle;
    // Quitting needs stress of exactly 100. Three thousand idle frames at 99.99 leave the employee
    // on the payroll.
    c.person(0).stress = 99.99;
    c.frames(3000);
    EXPECT_EQ(c.person(0).employed, 1);
}

TEST(Lounge, StressFallsToZeroAndNoFurther) {
    Company c;
    // The plain Company's starting employee reaches the resting state without any rest order set
    // by the test.
    ASSERT_GE(c.runUntil([&] { return c.walker(0).state == kWalkerResting; }), 0);
    c.person(0).stress = 0.4;
    // 0.4 minus two frames of 0.15 gives 0.1. The third frame stops at 0 instead of reaching
    // -0.05.
    c.frames(2);
    EXPECT_NEAR(c.person(0).stress, 0.1, 1e-9);
    c.frame();
    EXPECT_EQ(c.person(0).stress, 0);
}

TEST(IdleSeats, StretchingAtAnIdleDeskNeitherTiresNorRests) {
    Developer c;
    c.s().devRooms[0].state = kRoomIdle;
    c.person(0).stress = 30;
    std::set<int> poses;
    for (int f = 0; f < 2000; ++f) {
        c.frame();
        poses.insert(c.walker(0).pose);
    }
    // At an idle desk, stress is neither added nor taken away over 2000 frames.
    EXPECT_EQ(c.person(0).stress, 30);
    const int facing = c.walker(0).facing;
    // Poses 28, 32 and 36, each offset by the facing, are the stretch frames the idle desk cycles
    // through.
    EXPECT_TRUE(poses.contains(28 + facing) && poses.contains(32 + facing) && poses.contains(36 + facing))
        << "every stretch comes round";
}

// Training at a workstation. Development speed 50: a batch of points every 7 frames.
struct Trainee : Company {
    // The trainee starts with points and tick at zero, so at speed 50 the first batch lands on
    // frame 7.
    explicit Trainee(int skill = 2) {
        sitAt(0, kStation);
        person(0).devSpeed = 50;
        person(0).stress = 0;
        Walker& w = walker(0);
        w.activity = kActivityTraining;
        w.trainingSkill = skill;
        w.trainingPoints = 0;
        w.trainTick = 0;
        forgetTalk();
    }
    static constexpr int kStation = 3;
    // The icon and the gauge are sprites held by the workstation's seat, not by the walker.
    const Sprite& icon() { return s().sprites[s().seats[kStation].trainIconSprite]; }
    const Sprite& gauge() { return s().sprites[s().seats[kStation].gaugeSprite]; }
};

TEST(Training, PointsComeInBatchesByDevelopmentSpeed) {
    // The three pinned values fit 12 minus a tenth of the speed: 12 − 5 = 7 at speed 50, and 12 −
    // 9.9 = 2.1 at speed 99.
    EXPECT_DOUBLE_EQ(trainingInterval(0), 12);
    EXPECT_DOUBLE_EQ(trainingInterval(50), 7);
    EXPECT_DOUBLE_EQ(trainingInterval(99), 2.1);
    Trainee c;
    std::map<int, int> batches;
    int last = 0;
    // 140 frames make 20 batches, and between multiples of 7 the points must not move.
    for (int f = 1; f <= 7 * 20; ++f) {
        c.frame();
        const int points = c.walker(0).trainingPoints;
        if (f % 7 != 0) {
            EXPECT_EQ(points, last) << "frame " << f;
            continue;
        }
        ++batches[points - last];
        last = points;
    }
    // (Int(Rnd × 5) + 3) / 2: 1, 2 or 3 points.
    for (const auto& [gain, n] : batches) EXPECT_TRUE(gain >= 1 && gain <= 3) << gain;
    // All three possible gains appear within this seed's 20 batches.
    EXPECT_EQ(batches.size(), 3u);
}

TEST(Training, ShowsProgressAndTiresTwiceAsFastAsDeskWork) {
    Trainee c;
    c.frames(70);
    const Walker& w = c.walker(0);
    const office::ScenePoint at = office::kSeats[Trainee::kStation].training;
    EXPECT_EQ(c.icon().x, at.x);
    EXPECT_EQ(c.icon().y, at.y);
    EXPECT_EQ(c.gauge().y, at.y + office::kTrainingGaugeBelow);
    // need is the hours for level 1 of skill 2, the level the trainee is working toward.
    const int need = c.s().skills[2].trainingNeed[1];
    // The gauge shows the integer percentage done, 100 × points / need, as a digit cell.
    const assets::Cell cell = assets::digitCell(100 * w.trainingPoints / need);
    EXPECT_EQ(c.gauge().srcX, cell.x);
    EXPECT_EQ(c.gauge().srcY, cell.y);
    // 1..3 sixtieths of the speed a frame: between 70 / 30 and 70 / 10.
    EXPECT_GT(c.person(0).stress, 70.0 / 30);
    EXPECT_LT(c.person(0).stress, 70.0 / 10);
}

TEST(Training, StandsStillAtFullStress) {
    Trainee c;
    c.s().secretarySettings.restAt = 0;
    c.frames(20);
    c.person(0).stress = 100;
    const Walker before = c.walker(0);
    c.frame();
    // At full stress neither the points nor the tick advance, so training picks up from the same
    // place later.
    EXPECT_EQ(c.walker(0).trainingPoints, before.trainingPoints);
    EXPECT_EQ(c.walker(0).trainTick, before.trainTick);
}

TEST(Training, EndsWithTheSkillLearned) {
    Trainee c;
    const int need = c.s().skills[2].trainingNeed[1];
    ASSERT_GE(c.runUntil([&] { return c.walker(0).activity != kActivityTraining; }), 0);
    EXPECT_EQ(c.person(0).skillLevel[2], 1);
    // The points end exactly at need, even though a batch can add up to 3.
    EXPECT_EQ(c.walker(0).trainingPoints, need);
    EXPECT_THAT(c.ui().lines(), ElementsAre(c.person(0).name + "学会了技能。"));
    EXPECT_FALSE(spriteShown(c.icon()));
    EXPECT_FALSE(spriteShown(c.gauge()));
    c.frames(10);
    // Ten more frames after the end do not raise the level again, because the activity is no
    // longer training.
    EXPECT_EQ(c.person(0).skillLevel[2], 1) << "learned once";
}

// Sent to rest in the middle of training, a trainee recovers on the sofa like anyone else, comes back
// to its workstation and trains on from where it was.
TEST(Training, ATraineeRestsAndTrainsOn) {
    Trainee c;
    c.frames(50);
    c.person(0).stress = 85;
    const int points = c.walker(0).trainingPoints;
    ASSERT_GT(points, 0);
    ASSERT_GE(c.runUntil([&] { return c.walker(0).state == kWalkerResting; }), 0);
    // While the trainee rests, the icon is hidden but the activity stays training, and that
    // activity carries the walker back to the station.
    EXPECT_FALSE(spriteShown(c.icon()));
    EXPECT_EQ(c.walker(0).activity, kActivityTraining);
    ASSERT_GE(c.runUntil([&] { return c.walker(0).sitSeat == Trainee::kStation; }), 0);
    EXPECT_EQ(c.walker(0).trainingPoints, points);
    c.frames(30);
    // Thirty seated frames span more than one 7-frame interval, so the points must grow and the
    // icon must show again.
    EXPECT_GT(c.walker(0).trainingPoints, points);
    EXPECT_TRUE(spriteShown(c.icon()));
}

TEST(Training, AFigureAtAWorkstationThatDoesNotTrainShowsNoProgress) {
    Trainee c;
    c.frames(10);
    ASSERT_TRUE(spriteShown(c.icon()));
    c.walker(0).activity = kActivityNone;
    c.frame();
    // The icon follows the activity frame by frame, so clearing the activity hides both icon and
    // gauge on the next frame.
    EXPECT_FALSE(spriteShown(c.icon()));
    EXPECT_FALSE(spriteShown(c.gauge()));
}

} // namespace
} // namespace xl
