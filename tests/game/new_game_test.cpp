/*
 * Checks how a company is started: the values a fresh game holds, what ClearAllState wipes and
 * what it keeps, and how a new world is built apart with DetachedGame and NewGameSetup and then
 * taken over by AdoptGame. A played game restarted with StartNewGame must serialise to the same
 * JSON as one started from the same seed. The beginner and normal modes are checked for their
 * stage, their funds and their first week. A parameterised suite feeds companyNameProblem names of
 * several lengths and scripts and compares the message it returns, or its absence, with the
 * expected one.
 */
#include "app/state_json.h"
#include "dev/market_list.h"
#include "game/new_game.h"
#include "game/step_frame.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>
#include <string_view>

namespace xl {
namespace {

using test::newTestGame;

// Pins every starting value newTestGame leaves behind, so a change to any default of a new game
// shows up here first.
TEST(NewGame, StartingValues) {
    auto t = newTestGame();
    const GameState& s = t->s();
    const CompanyState& c = s.company;
    EXPECT_EQ(c.companyName, "测试会社");
    // This is the normal-mode amount; BothModesStartARunningGame expects 1'200'000'000 for a
    // beginner.
    EXPECT_EQ(c.funds, 450'000'000);
    EXPECT_EQ(s.calendar.year, 1);
    EXPECT_EQ(s.calendar.month, 4);
    EXPECT_EQ(s.calendar.week, 1);
    EXPECT_EQ(c.fame, 12);
    EXPECT_EQ(c.productivity, 50);
    EXPECT_EQ(c.genreLibraryLevel, 23);
    EXPECT_EQ(c.strengthenCost, 5'000'000);
    EXPECT_EQ(c.retailerShare, 1500);
    EXPECT_EQ(c.shippingShare, 1500);
    EXPECT_EQ(c.devComputer, 0);
    EXPECT_EQ(c.secretary, 1);
    EXPECT_EQ(c.hasBackupDevice, 0);
    EXPECT_EQ(s.titles.count, 0);
    EXPECT_EQ(c.gamedexVisitorRecord, 0);
    EXPECT_EQ(s.secretarySettings.restAt, 2);
    EXPECT_EQ(s.secretarySettings.returnAt, 2);
    EXPECT_EQ(s.secretarySettings.autoRaise, 0);
    EXPECT_EQ(s.selectedPerson, -1);
    EXPECT_EQ(s.consolesLaunched, 0);
    // -1 is the normal game; beginner mode sets 1 before the name is asked and 2 once the game
    // starts, as the mode tests below show.
    EXPECT_EQ(s.beginnerStage, -1);
    EXPECT_EQ(s.titles.count, 0);
    EXPECT_EQ(s.selectedWalker, -1);
    EXPECT_EQ(s.challengeTimer, 0);
    EXPECT_EQ(s.reserved[15], -1);
    for (const TenantSlot& slot : s.tenantSlots) EXPECT_EQ(slot.kind, -1);
    for (const Loan& loan : s.loans) EXPECT_EQ(loan.tier, 0);
    // Compared as one struct, so every field is checked, including any left out of the
    // initializer, which must then equal its default.
    EXPECT_EQ(s.tenantCosts, (TenantCosts{.onsenTripCost = 8'000'000,
                                          .trainingCost = 40'000'000,
                                          .lawyerCost = 15'000'000,
                                          .productivityLabCost = 10'000'000,
                                          .fortuneLabCost = 25'000'000}));
    // The scene registers the rooms' boards and lamps and the building slots' pictures.
    for (int r = 0; r < 2; ++r) {
        // Only the two rooms open at the start have a board and lamp registered; the third room's
        // board stays -1 until it is registered.
        EXPECT_GE(s.devRooms[r].boardSprite, 0);
        EXPECT_GE(s.roomLamps[r].lampSprite, 0);
    }
    EXPECT_EQ(s.devRooms[2].boardSprite, -1);
    for (const TenantSlot& slot : s.tenantSlots) EXPECT_GE(slot.sprite, 0);
    // Nobody but the free starting employee, who takes the first office slot.
    ASSERT_GE(c.roster[0], 0);
    EXPECT_EQ(s.people[c.roster[0]].employed, 1);
    for (std::size_t slot = 1; slot < c.roster.size(); ++slot) EXPECT_EQ(c.roster[slot], -1);
    EXPECT_TRUE(s.running);
}

// Only soundOff survives ClearAllState; moneyFormat is reset with the rest of the game state.
TEST(NewGame, ClearAllStateEmptiesEveryTableAndKeepsOnlyTheSoundSetting) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.soundOff = 1;
    s.moneyFormat = 1;
    ClearAllState(s);
    EXPECT_EQ(s.soundOff, 1);
    EXPECT_EQ(s.moneyFormat, 0) << "the money style is saved with a game, so a new game starts from 0";
    // All sixteen table counts are folded into one comparison against 0.
    EXPECT_EQ(s.people.count + s.secretaries.count + s.hardware.count + s.genres.count + s.themes.count +
                  s.namePool.count + s.devComputers.count + s.adMedia.count + s.targetAges.count +
                  s.skills.count + s.manga.count + s.tenantKinds.count + s.titles.count +
                  s.rivalTitles.count + s.raceHorses.count + s.jockeys.count,
              0);
    EXPECT_EQ(s.company.funds, 0);
    EXPECT_TRUE(s.company.companyName.empty());
    EXPECT_FALSE(s.running);
}

// Everything the old company touched, written directly so the generator is not drawn from.
void playAWhile(GameState& s) {
    s.company.funds = 3;
    s.company.fame = 99;
    s.calendar = {.year = 5, .month = 2, .week = 3, .weekTick = 77};
    s.people[3].employed = 1;
    s.people[3].rosterSlot = 0;
    s.people[3].stress = 50;
    s.company.roster[0] = 3;
    s.hardware[1].status = 1;
    s.hardware[1].installedBase = 500;
    s.skills[2].owned = 3;
    s.consolesLaunched = 4;
    s.rivalMarket.blockWeek[0] = 9;
    // Lists gain entries here (walkers, dialog queue, rival and own titles), so a restart must
    // also shrink tables, not just reset numbers.
    s.walkers.append(Walker{.state = 2});
    s.dialogQueue.push_back("旧的话");
    AddRivalTitle(s, "旧游戏", 10, 1, 0, 100, 100);
    GameTitle old;
    old.name = "旧作";
    old.status = 2;
    registerGameTitle(s, old);
}

// Both games use seed 5, and playAWhile draws nothing, so the two reach StartNewGame with the same
// generator state and any difference in their JSON is state the restart left behind.
TEST(NewGame, ASecondNewGameReplacesTheRunningOneCompletely) {
    auto played = newTestGame(5);
    playAWhile(played->s());
    StartNewGame(*played->game, "第二会社", false);

    auto untouched = newTestGame(5);
    StartNewGame(*untouched->game, "第二会社", false);

    EXPECT_EQ(stateToJson(played->s()), stateToJson(untouched->s()));
    EXPECT_EQ(played->s().titles.count, 0);
    // A new game's own counts: 30 rival titles and 60 people, with the old rival title and the old
    // own title gone.
    EXPECT_EQ(played->s().rivalTitles.count, 30);
    EXPECT_EQ(played->s().people.count, 60);
    EXPECT_TRUE(played->s().dialogQueue.empty());
}

TEST(NewGame, IsBuiltBesideTheRunningGameAndSwappedInWhole) {
    auto t = newTestGame(5);
    GameState& running = t->s();
    running.company.funds = 3;
    const auto before = std::make_unique<GameState>(running);

    // NewGameSetup works only on the detached Game, so the running state must still equal the copy
    // taken before it, field for field.
    const std::unique_ptr<Game> built = DetachedGame(*t->game);
    NewGameSetup(*built);
    EXPECT_TRUE(running == *before) << "building the new world touched the running game";
    EXPECT_EQ(built->state.company.funds, 450'000'000);

    // The draws go on from where the built world left the generator.
    Rng next = built->rng;
    AdoptGame(*t->game, *built);
    EXPECT_EQ(t->s().company.funds, 450'000'000);
    EXPECT_EQ(t->s().people.count, 60);
    EXPECT_EQ(t->game->rng.next(), next.next());
}

// StartBeginnerMode posts exactly one conversation before the name is asked; StartNormalMode
// returns the stage to -1.
TEST(NewGame, BeginnerModeExplainsItselfBeforeTheNameIsAsked) {
    auto t = newTestGame();
    StartBeginnerMode(*t->game);
    EXPECT_EQ(t->s().beginnerStage, 1);
    ASSERT_EQ(t->ui.conversations.size(), 1u);
    const Conversation& c = t->ui.conversations[0];
    EXPECT_EQ(c.caption, "初学者模式");
    EXPECT_EQ(c.portrait, 3);
    EXPECT_EQ(c.lines,
              (std::vector<std::string>{"初学者模式将对游戏的各项操作进行说明。",
                                        "资金比普通模式更多，但是无法保存游戏。而且只能玩到第３年。"}));

    StartNormalMode(*t->game);
    EXPECT_EQ(t->s().beginnerStage, -1);
}

TEST(NewGame, BothModesStartARunningGame) {
    // The beginner pass calls StartBeginnerMode first, so the stage goes from 1 to 2 when
    // StartNewGame runs with the beginner flag.
    for (const bool beginner : {false, true}) {
        auto t = newTestGame();
        if (beginner) StartBeginnerMode(*t->game);
        StartNewGame(*t->game, "星砾", beginner);
        EXPECT_EQ(t->s().beginnerStage, beginner ? 2 : -1);
        EXPECT_EQ(t->s().company.funds, beginner ? 1'200'000'000 : 450'000'000) << "beginner " << beginner;
        EXPECT_EQ(t->s().company.companyName, "星砾");
        EXPECT_TRUE(t->s().running);
        // 200 frames move the calendar from week 1 to week 2 in either mode; the save tests also
        // count 200 frames to a week.
        for (int i = 0; i < 200; ++i) stepFrame(*t->game);
        EXPECT_EQ(t->s().calendar.week, 2) << "beginner " << beginner;
    }
}

// label becomes the generated test name; a problem of nullopt means the name must be accepted.
struct NameCase {
    const char* label; // the test's name
    const char* name;
    std::optional<std::string> problem;
};

// Control bytes and broken UTF-8 are shown escaped so the case names stay on one line.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << '"';
    for (const char ch : std::string_view(c.name)) {
        const auto u = static_cast<unsigned char>(ch);
        // Bytes below 0x20 and from 0xF5 up are printed as hex: '\n' (0x0a) prints as \xa and
        // "\xff\xfe" as \xff\xfe, while bytes 0x80 to 0xF4 pass through so readable UTF-8 names
        // stay readable.
        if (u < 0x20 || u >= 0xF5)
            *os << "\\x" << std::hex << static_cast<int>(u) << std::dec;
        else
            *os << ch;
    }
    *os << '"';
}

class CompanyName : public ::testing::TestWithParam<NameCase> {};

TEST_P(CompanyName, IsAcceptedOrRefusedWithItsMessage) {
    // Comparing the optional also checks that an accepted name yields no message at all.
    EXPECT_EQ(companyNameProblem(GetParam().name), GetParam().problem) << GetParam().name;
}

const std::string kTooLong = "会社的名称最多只能输入10个字。";
const std::string kUnusable = "会社的名称中含有无法使用的文字，请换一个名称。";

// The limit counts characters, not bytes: ten hanzi, 30 UTF-8 bytes, pass just as ten Latin
// letters do, and eleven of either are refused with kTooLong; emoji, Hangul, a double quote, a
// line break and broken UTF-8 all get kUnusable.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompanyName,
    ::testing::Values(NameCase{"Empty", "", "请决定会社的名称"},
                      NameCase{"FourHanzi", "星砾工房", std::nullopt},
                      NameCase{"TenHanzi", "一二三四五六七八九十", std::nullopt},
                      NameCase{"ElevenHanzi", "一二三四五六七八九十一", kTooLong},
                      NameCase{"TenLatin", "ABCDEFGHIJ", std::nullopt},
                      NameCase{"ElevenLatin", "ABCDEFGHIJK", kTooLong}, NameCase{"Emoji", "游戏😀", kUnusable},
                      NameCase{"Hangul", "한국", kUnusable}, NameCase{"DoubleQuote", "A\"B", kUnusable},
                      NameCase{"LineBreak", "A\nB", kUnusable},
                      NameCase{"BrokenUtf8", "\xff\xfe", kUnusable}),
    [](const ::testing::TestParamInfo<NameCase>& i) { return std::string(i.param.label); });

} // namespace
} // namespace xl
