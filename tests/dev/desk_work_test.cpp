// Work at the desks: which kind a unit is, how good it comes out, how its icon rises and its points
// land, what it does to the developer, great units and their charge, the bug hunt, and incidents.

#include "core/asset_names.h"
#include "dev/desk_work.h"
#include "dev_fixture.h"
#include "office/office_layout.h"
#include "office/office_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

namespace xl {
namespace {

using test::Studio;

// The bands are running sums of the focus shares: fun takes 0 to 40, originality up to 40 + 20 =
// 60, graphics up to 80 and music up to 100, so these 101 values follow the split. The next ten
// values, 101 to 110, are bugs, and the rest of the table up to 299 are speed units. Each pair in
// the table checks one edge of a band.
TEST(UnitKind, FocusSharesDecideAThirdOfTheUnits) {
    DevRoom room;
    room.focusFun = 40, room.focusOriginality = 20, room.focusGraphics = 20, room.focusMusic = 20;
    const std::pair<int, int> table[] = {{0, kWorkFun},          {40, kWorkFun},      {41, kWorkOriginality},
                                         {60, kWorkOriginality}, {61, kWorkGraphics}, {80, kWorkGraphics},
                                         {81, kWorkMusic},       {100, kWorkMusic},   {101, kWorkBug},
                                         {110, kWorkBug},        {111, kWorkSpeed},   {299, kWorkSpeed}};
    for (const auto& [v, kind] : table) EXPECT_EQ(gameUnitKind(room, v), kind) << "v = " << v;
}

// One row of the parameterized table. The expected chances are written as a count over a range,
// following the rule stated above the test.
struct QualityCase {
    const char* name;
    int kind;
    double ability; // the kind's ability; for bugs and debugging: accuracy
    double talent;
    double great; // expected chance of quality 3 (for debugging: of quality 2)
    double good;  // expected chance of quality 2 or better
};

// An empty fixture whose only job is to carry a QualityCase into each instantiated test.
class Quality : public ::testing::TestWithParam<QualityCase> {};

// n = Int(Rnd × range) is at most k with chance (k + 1) / range.
TEST_P(Quality, FollowsAbilityAndTalent) {
    const QualityCase& c = GetParam();
    // A fixed seed makes the 20000 draws the same on every run, so the tolerance check below is
    // deterministic.
    Studio st(11);
    StaffMember p;
    p.talent = c.talent;
    // Every ability gets the same value, so whichever field the kind reads gives the row's
    // ability. Accuracy is set too, because bug and debugging units read it instead.
    p.fun = p.originality = p.graphics = p.music = p.devSpeed = c.ability;
    p.accuracy = c.ability;
    // The sample size sets the tolerance. For p = 2/105 ≈ 0.019, sigma is √(0.019 × 0.981 / 20000)
    // ≈ 0.00097, so a measured share within about 0.0039 passes.
    constexpr int kDraws = 20000;
    int great = 0, good = 0;
    for (int i = 0; i < kDraws; ++i) {
        const int q = rollQuality(st.game(), p, c.kind);
        // A debugging unit may never come out great. Its best result, good, is therefore counted
        // in both tallies, which is why the debugging row gives 4/90 for both.
        if (c.kind == kWorkDebug) {
            ASSERT_LE(q, kGoodUnit);
            great += q == kGoodUnit;
            good += q == kGoodUnit;
        } else {
            // The great tally counts only great units, while the good tally is cumulative and
            // counts good or great.
            great += q == kGreatUnit;
            good += q >= kGoodUnit;
        }
    }
    // This is the binomial standard error with a four-sigma band. For p = 1, sigma is 0 and only
    // the 1e-9 slack is left, so every single draw must match.
    const auto near = [](int count, double p) {
        const double sigma = std::sqrt(p * (1 - p) / kDraws);
        return std::abs(count / double(kDraws) - p) <= 4 * sigma + 1e-9;
    };
    EXPECT_TRUE(near(great, c.great)) << great / double(kDraws) << " for " << c.great;
    EXPECT_TRUE(near(good, c.good)) << good / double(kDraws) << " for " << c.good;
}

// Read with the rule above, the range is the denominator. It drops sharply at ability 80: graphics
// at 79 has range 90.5, but at 80 it has range 60. Talent raises the great numerator: 2 at talent
// 0, 4 at talent 34 or 40, and 7 at talent 85. For bugs the range grows with accuracy, so the
// careless row (range 38.5) comes out good or better with chance 36/38.5 ≈ 0.94. Ability 200 is
// past every range and is great every time.
INSTANTIATE_TEST_SUITE_P(
    Table, Quality,
    ::testing::Values(QualityCase{"FunAverageNoTalent", kWorkFun, 50, 0, 2 / 105.0, 36 / 105.0},
                      QualityCase{"FunGiftedFromEightyOn", kWorkFun, 90, 85, 7 / 55.0, 36 / 55.0},
                      QualityCase{"GraphicsJustBelowEighty", kWorkGraphics, 79, 34, 4 / 90.5, 36 / 90.5},
                      QualityCase{"GraphicsAtEighty", kWorkGraphics, 80, 34, 4 / 60.0, 36 / 60.0},
                      QualityCase{"SpeedUnits", kWorkSpeed, 60, 40, 4 / 135.0, 36 / 135.0},
                      QualityCase{"BugsOfACarefulPerson", kWorkBug, 99, 0, 2 / 88.0, 36 / 88.0},
                      QualityCase{"BugsOfACarelessPerson", kWorkBug, 0, 0, 2 / 38.5, 36 / 38.5},
                      QualityCase{"Debugging", kWorkDebug, 60, 40, 4 / 90.0, 4 / 90.0},
                      QualityCase{"AbilityBeyondTheScaleIsAlwaysGreat", kWorkMusic, 200, 0, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// One developer at desk 9 of a game in room 0 with an even split, nobody else working.
struct DeskAt : Studio {
    // Company slot of the one developer. It stays -1 only until the constructor has seated
    // someone.
    int dev = -1;
    explicit DeskAt(std::uint64_t seed = 3) : Studio(seed) {
        // The project starts with the fixture's even split of 25 for each focus, which decides
        // which kinds the units take.
        startProject(0);
        room(0).workTotal = 1'000'000; // far from every threshold
        // The developer is seated at desk 9 at once, with no walk there, so desk work begins on
        // the first frame.
        dev = developerAt(9);
        StaffMember& p = personOf(dev);
        // This puts the experience cap out of reach. The experience test below shows that
        // experience stops exactly at expToNext.
        p.expToNext = 1e9;
        p.experience = 0;
        p.stress = 0;
        // Drops whatever conversations hiring produced, so that tests see only the lines that the
        // frames write.
        ui().conversations.clear();
    }
    Walker& w() { return s().walkers[dev]; }
    StaffMember& p() { return personOf(dev); }
    // Stress is reset before every frame. This keeps the developer from ever starting an empty
    // unit at full stress, and keeps the stress rules out of tests about something else.
    void calmFrame() {
        p().stress = 0;
        frame();
    }
};

struct SpeedCase {
    double devSpeed;
    int interval; // frames from one unit's start to the next, at the least
};

// A unit's start is seen as the frame after which bubbleTick reads 2. The shortest gap between two
// starts is the interval that development speed sets: 51 frames at speed 0, 36 at 50 and 22 at 99.
TEST(DeskWork, UnitsStartAtIntervalsSetByDevelopmentSpeed) {
    for (const SpeedCase c : {SpeedCase{0, 51}, SpeedCase{50, 36}, SpeedCase{99, 22}}) {
        DeskAt d;
        d.p().devSpeed = c.devSpeed;
        // With zero abilities and zero talent, great units, which hold the desk for their long
        // charge, stay rare. Only the shortest gap is asserted, so an occasional long gap does no
        // harm.
        d.p().fun = d.p().originality = d.p().graphics = d.p().music = 0;
        d.p().talent = 0;
        // `shortest` starts above any possible gap. `last` stays -1 until the first start, so that
        // start is not measured against anything.
        int last = -1, shortest = 1'000'000, starts = 0;
        for (int f = 0; f < 4000; ++f) {
            d.calmFrame();
            if (d.w().bubbleTick == 2) {
                if (last >= 0) shortest = std::min(shortest, f - last);
                last = f;
                ++starts;
            }
        }
        EXPECT_EQ(shortest, c.interval) << "development speed " << c.devSpeed;
        // Stretches (up to 100 frames, after which the timer starts over) come at random: from seed to
        // seed the slowest developer starts between about 34 and 54 units in these 4000 frames.
        EXPECT_GT(starts, 4000 / (c.interval + 60)) << "development speed " << c.devSpeed;
    }
}

TEST(DeskWork, ANormalUnitsIconRisesAndItsPointsLandAtTick16) {
    DeskAt d;
    d.p().talent = 0;
    GameState& s = d.s();
    const Seat& seat = s.seats[9];
    const office::ScenePoint bubble = office::kSeats[9].bubble;
    int checked = 0;
    // The loop ends once 20 normal units have landed, or after 6000 frames, and then the count
    // below fails.
    for (int f = 0; f < 6000 && checked < 20; ++f) {
        // The room is copied before the frame, so the points of a unit that lands in this frame
        // show up as the difference.
        const DevRoom before = d.room(0);
        // Tick, kind and quality are read before the frame, because the landing frame resets the
        // walker's bubbleTick to 0.
        const int tick = d.w().bubbleTick;
        const int kind = d.w().workKind;
        const int quality = d.w().workQuality;
        d.calmFrame();
        const Sprite& icon = s.sprites[seat.bubbleSprite];
        // At a unit's start the icon sits on the seat's bubble point. A good unit's icon is drawn
        // 4 px higher and 8 px wide, where a normal unit's is 5 px wide.
        if (d.w().bubbleTick == 2 && quality != kGreatUnit && d.w().workQuality != kGreatUnit) {
            EXPECT_EQ(icon.x, bubble.x);
            EXPECT_EQ(icon.y, bubble.y - (d.w().workQuality == kGoodUnit ? 4 : 0));
            EXPECT_EQ(icon.width, d.w().workQuality == kGoodUnit ? 8 : 5);
        }
        if (d.w().bubbleTick == 12 && d.w().workQuality != kGreatUnit) {
            EXPECT_EQ(icon.y, bubble.y - (d.w().workQuality == kGoodUnit ? 4 : 0) - 13)
                << "2 px × 5 + 1 px × 3";
        }
        // A landing is known by the tick having been 16 before this frame.
        if (tick == 16 && quality != kGreatUnit) {
            ++checked;
            EXPECT_EQ(d.w().bubbleTick, 0);
            EXPECT_LT(icon.x, 0) << "hidden once the points are in";
            // A good unit brings 4 points and a normal one 2. For example, a good graphics unit
            // adds 4 to workDone and 4 to graphics, and nothing to any other score.
            const double points = quality == kGoodUnit ? 4 : 2;
            const DevRoom& now = d.room(0);
            EXPECT_EQ(now.workDone - before.workDone, points);
            EXPECT_EQ(now.fun - before.fun, kind == kWorkFun ? points : 0);
            EXPECT_EQ(now.originality - before.originality, kind == kWorkOriginality ? points : 0);
            EXPECT_EQ(now.graphics - before.graphics, kind == kWorkGraphics ? points : 0);
            EXPECT_EQ(now.music - before.music, kind == kWorkMusic ? points : 0);
            // Bug units also add their points to workDone, as every normal unit does.
            EXPECT_EQ(now.bugs - before.bugs, kind == kWorkBug ? points : 0);
            // Only a rise in capacity is required; the size of the rise is not pinned.
            EXPECT_GT(now.capacity, before.capacity);
        }
    }
    EXPECT_EQ(checked, 20);
}

TEST(DeskWork, EveryUnitGivesExperienceAndWorkTiresTheDeveloper) {
    DeskAt d;
    int units = 0;
    // The plain frame() is used here, so stress is allowed to build up from 10.
    d.p().stress = 10;
    for (int f = 0; f < 2000; ++f) {
        d.frame();
        units += d.w().bubbleTick == 2;
    }
    EXPECT_GT(units, 20);
    // Each start is worth 3.7 experience, so 25 units would give 92.5.
    EXPECT_NEAR(d.p().experience, 3.7 * units, 1e-6);
    // (1..3) / 60 a frame, less 2 for each stretch: clearly up, never past 100.
    EXPECT_GT(d.p().stress, 40);
    EXPECT_LE(d.p().stress, 100);
    // The cap is put one point ahead. After 400 more frames, experience has reached it exactly and
    // not gone past.
    d.p().expToNext = d.p().experience + 1;
    for (int f = 0; f < 400; ++f) d.calmFrame();
    EXPECT_EQ(d.p().experience, d.p().expToNext);
}

TEST(DeskWork, AUnitStartedAtFullStressIsEmptyAndBlocksTheDesk) {
    DeskAt d;
    // Kept at the limit until a unit starts: a stretch before it would bring the stress down. Only the
    // desk's part of the frame runs: at full stress the rest of it would send the developer to the
    // lounge or let it quit.
    while (d.w().bubbleTick == 0) {
        d.p().stress = 100;
        // Only the desk step runs, and stress is kept at 100 up to the frame in which a unit
        // starts, so that unit starts at full stress.
        DeskWork(d.game(), d.dev);
    }
    for (int f = 0; f < 200; ++f) DeskWork(d.game(), d.dev);
    EXPECT_GT(d.w().bubbleTick, 100) << "the empty unit keeps counting";
    EXPECT_EQ(d.w().workQuality, kEmptyUnit);
    // An empty unit brings no work and no experience, and it takes no stress away.
    EXPECT_EQ(d.room(0).workDone, 0);
    EXPECT_EQ(d.p().experience, 0);
    EXPECT_EQ(d.p().stress, 100);
    // Sent to another desk, the developer works again once rested.
    d.sitAt(d.dev, 10);
    EXPECT_EQ(d.w().bubbleTick, 0);
    // Calm frames keep stress at 0, so units at the new desk count again.
    for (int f = 0; f < 400; ++f) d.calmFrame();
    EXPECT_GT(d.room(0).workDone, 0);
}

TEST(DeskWork, AGreatUnitGlowsChargesToAtMostFiftyAndLandsAfterItsCharge) {
    // Seed 5 is the one this test's timing and counts are checked with.
    DeskAt d(5);
    GameState& s = d.s();
    d.p().fun = 200; // every fun unit is great
    // With the whole focus on fun, every unit drawn from the focus band is a fun unit. Bug and
    // speed units can still occur, which is why the checks filter on kWorkFun.
    d.room(0).focusFun = 100, d.room(0).focusOriginality = 0, d.room(0).focusGraphics = 0,
    d.room(0).focusMusic = 0;
    const int sp = s.speedDivisor;
    int great = 0;
    int started = -1;
    for (int f = 0; f < 20000 && great < 5; ++f) {
        const DevRoom before = d.room(0);
        const Walker was = d.w();
        d.calmFrame();
        const Walker& w = d.w();
        if (w.workQuality == kGreatUnit && w.workKind == kWorkFun && w.bubbleTick == 2) {
            started = f;
            // Balloon 10 is only expected when no other balloon was already showing.
            if (was.emote == 0) {
                EXPECT_EQ(w.emote, 10) << "a great unit always shows balloon 10";
            }
        }
        // Throughout a great unit the charge stays at 50 or below, and past tick 2 the desk's glow
        // sprite is on screen.
        if (was.workQuality == kGreatUnit && was.bubbleTick > 0) {
            EXPECT_LE(w.charge, 50);
            if (w.bubbleTick > 2) {
                EXPECT_GT(s.sprites[s.seats[9].glowSprite].x, 0) << "glows while under way";
            }
        }
        if (was.workQuality == kGreatUnit && was.workKind == kWorkFun && was.bubbleTick > 0 &&
            w.bubbleTick == 0) {
            ++great;
            // Tick 32 comes 31 frames after the start; the charge runs 60 × speed frames from there.
            EXPECT_EQ(f - started, 31 + 60 * sp - 1);
            EXPECT_EQ(d.room(0).fun - before.fun, w.charge);
            // A great unit's charge goes fully into the kind's score and a third of it into
            // workDone. A charge of 45 gives 45 fun and 15 work.
            EXPECT_NEAR(d.room(0).workDone - before.workDone, w.charge / 3.0, 1e-9);
            EXPECT_LT(s.sprites[s.seats[9].bubbleSprite].x, 0);
            EXPECT_LT(s.sprites[s.seats[9].counterSprite].x, 0);
        }
        // In the frames after a great unit has landed, the glow sprite is kept off screen.
        if (was.workQuality == kGreatUnit && was.bubbleTick == 0 && w.bubbleTick == 0) {
            EXPECT_LT(s.sprites[s.seats[9].glowSprite].x, 0) << "no glow once the points are in";
        }
    }
    EXPECT_EQ(great, 5);
}

TEST(DeskWork, AFinishedGameIsDebuggedUntilNoBugsAreLeft) {
    DeskAt d;
    // In a finished game with 6 bugs, the desk should only run debugging units until the bugs
    // reach 0.
    d.room(0).phase = kGameComplete;
    d.room(0).bugs = 6;
    d.p().stress = 0;
    int units = 0;
    for (int f = 0; f < 20000 && d.room(0).bugs > 0; ++f) {
        d.frame();
        units += d.w().bubbleTick == 2;
        // Either no unit is running, or the running unit is a debugging unit.
        EXPECT_EQ(d.w().workKind == kWorkDebug || d.w().bubbleTick == 0, true);
    }
    EXPECT_EQ(d.room(0).bugs, 0);
    // Six bugs took between 3 and 6 debugging units.
    EXPECT_GE(units, 3);
    EXPECT_LE(units, 6);
    const double stress = d.p().stress;
    // The bugs are gone, so 2000 more frames must not raise stress.
    for (int f = 0; f < 2000; ++f) d.frame();
    EXPECT_LE(d.p().stress, stress) << "without bugs the bug hunt tires nobody";
    EXPECT_EQ(d.room(0).workDone, 0) << "debugging adds no work";
}

TEST(DeskWork, ARoomOutOfServiceStartsNoUnits) {
    DeskAt d;
    // The room is marked out of service before any frame, so no unit may ever start.
    d.room(0).outOfService = 1;
    for (int f = 0; f < 1000; ++f) d.calmFrame();
    EXPECT_EQ(d.room(0).workDone, 0);
    EXPECT_EQ(d.w().bubbleTick, 0);
}

TEST(DeskWork, TheDeskComputerWorksWhileSomeoneWorksAtIt) {
    DeskAt d;
    GameState& s = d.s();
    const Sprite& screen = s.sprites[s.seats[9].computerSprite];
    // The screen sprite starts off screen (x below 0) and only appears once someone works at the
    // desk.
    EXPECT_LT(screen.x, 0);
    std::set<int> frames;
    for (int f = 0; f < 100; ++f) {
        d.calmFrame();
        frames.insert(screen.srcY);
    }
    EXPECT_EQ(screen.x, office::kSeats[9].computer.x);
    EXPECT_EQ(frames.size(), 3u) << "desk 9 faces the viewer: its screen animates";
}

// A desk's screen and a workstation's are one animation: a developer at work drives it frame for frame
// as the seat's own screen step does, at every speed, facing the viewer or not.
TEST(DeskWork, TheDeskScreenIsTheSeatScreen) {
    // The cases mix seats facing toward the viewer and away from it, at speeds 1 to 3. `animates`
    // says whether the screen shows its three cells or stays on a single one.
    const struct {
        int seat;
        int speed;
        bool animates;
    } cases[] = {{6, 2, false}, {9, 2, true}, {9, 1, true}, {12, 2, false}, {15, 3, true}, {17, 2, true}};
    for (const auto& c : cases) {
        Studio st(5);
        st.s().speedDivisor = c.speed;
        // deskRoom maps the seat to its room, so the project runs wherever the seat is.
        st.startProject(office::deskRoom(c.seat));
        st.room(office::deskRoom(c.seat)).workTotal = 1'000'000;
        const int dev = st.developerAt(c.seat);
        // `alone` is a copy taken before any frame and is advanced only by stepSeatScreen. In
        // every frame the working desk must leave the screen exactly as that step alone does.
        GameState alone = st.s();
        const Seat& seat = st.s().seats[static_cast<std::size_t>(c.seat)];
        const Sprite& screen = st.s().sprites[seat.computerSprite];
        const Sprite& expected = alone.sprites[seat.computerSprite];
        std::set<int> cells;
        // The run is 40 frames times speedDivisor, for example 120 frames at speed 3.
        for (int f = 0; f < 40 * c.speed; ++f) {
            st.personOf(dev).stress = 0;
            st.frame();
            stepSeatScreen(alone, c.seat);
            const Seat& want = alone.seats[static_cast<std::size_t>(c.seat)];
            // ASSERT stops the case at the first frame where the two screens differ.
            ASSERT_EQ(seat.screenTick, want.screenTick) << "seat " << c.seat << " frame " << f;
            ASSERT_EQ(seat.screenFrame, want.screenFrame) << "seat " << c.seat << " frame " << f;
            ASSERT_EQ(std::tie(screen.x, screen.y, screen.srcX, screen.srcY),
                      std::tie(expected.x, expected.y, expected.srcX, expected.srcY))
                << "seat " << c.seat << " frame " << f;
            cells.insert(screen.srcY);
        }
        EXPECT_EQ(cells.size(), c.animates ? 3u : 1u) << "seat " << c.seat;
    }
}

TEST(DeskWork, DevelopersHintThatAThresholdIsNear) {
    DeskAt d;
    d.room(0).workTotal = 400;
    // 186 of 400 is 46.5 %, just short of the halfway threshold, which makes the developers hint
    // with balloon 13 and no other.
    d.room(0).workDone = 186;   // 46.5 %
    d.room(0).outOfService = 1; // so that it stays there
    std::set<int> balloons;
    for (int f = 0; f < 600; ++f) {
        d.calmFrame();
        if (d.w().emote) balloons.insert(d.w().emote);
    }
    EXPECT_EQ(balloons, std::set<int>{13});
    // Once alpha is done, 75 % is not close enough to the next threshold, so no balloon should
    // appear.
    d.room(0).phase = kAlphaDone;
    d.room(0).workDone = 300; // 75 %: not yet near beta
    d.frames(40);             // the last balloon goes
    balloons.clear();
    for (int f = 0; f < 600; ++f) {
        d.calmFrame();
        if (d.w().emote) balloons.insert(d.w().emote);
    }
    EXPECT_TRUE(balloons.empty());
}

TEST(Incidents, ImageSpaceStrikesOnceItsTimerIsUp) {
    DeskAt d;
    GameState& s = d.s();
    // Timers count up by one a frame, as the last incident test shows. Starting from 25000 ×
    // speedDivisor, the loop runs until the incident fires and the timer reads 0.
    s.imageSpaceTimer = 25000 * s.speedDivisor;
    for (int f = 0; f < 400000 && s.imageSpaceTimer != 0; ++f) d.calmFrame();
    EXPECT_EQ(s.imageSpaceTimer, 0);
    // The lone developer becomes the incident's walker, and its room becomes the incident room.
    EXPECT_EQ(s.incidentWalker, d.dev);
    EXPECT_EQ(s.incidentRoom, 0);
}

TEST(Incidents, AChallengeIsAnnouncedByTalent) {
    DeskAt d;
    GameState& s = d.s();
    // The talent value is set before the timer runs out, because the second announced line depends
    // on talent.
    d.p().talent = 65;
    s.challengeTimer = 25000 * s.speedDivisor;
    for (int f = 0; f < 400000 && s.challengeTimer != 0; ++f) d.calmFrame();
    EXPECT_EQ(s.challengeTimer, 0);
    EXPECT_EQ(s.incidentWalker, d.dev);
    const std::string& name = d.p().name;
    const std::vector<std::string> lines = d.ui().lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2),
              (std::vector<std::string>{name + "开始挑战高难度程序了！！",
                                        name + "因为天赋很高，所以成功的机率也很高。"}));
    EXPECT_EQ(d.ui().requestsFor(WindowId::Challenge).size(), 1u) << "then the roulette";
}

// After ten frames of development the challenge and breakdown timers read 10. In the complete
// phase the challenge timer stops. The breakdown timer goes on to 20, while imageSpaceTimer stands
// at 10 after all twenty frames.
TEST(Incidents, TimersCountOnlyWhileAGameIsDeveloped) {
    DeskAt d;
    GameState& s = d.s();
    d.frames(10);
    EXPECT_EQ(s.challengeTimer, 10);
    EXPECT_EQ(s.breakdownTimer, 10);
    d.room(0).phase = kGameComplete;
    d.frames(10);
    EXPECT_EQ(s.challengeTimer, 10) << "no challenge in a finished game";
    EXPECT_EQ(s.imageSpaceTimer, 10);
    EXPECT_EQ(s.breakdownTimer, 20) << "a breakdown can come in any phase";
}

// DeskGlow is called on its own, and the request is cleared after each call, so that every balloon
// it asks for at stress 90 is seen. Over 3000 calls only balloons 1 and 6 appear.
TEST(DeskGlow, StressedEmployeesShowTiredBalloonsWhereverTheySit) {
    DeskAt d;
    d.p().stress = 90;
    std::set<int> balloons;
    for (int f = 0; f < 3000; ++f) {
        DeskGlow(d.game(), d.dev);
        if (d.w().emoteRequest) balloons.insert(d.w().emoteRequest);
        d.w().emoteRequest = 0;
    }
    EXPECT_EQ(balloons, (std::set<int>{1, 6}));
}

} // namespace
} // namespace xl
