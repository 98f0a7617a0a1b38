// Setting a project up: the kind chooser, the console and target group with their sums, the refusals
// of 企划会议, the growth of a game's size and the console pictures.

#include "core/beginner_stage.h"
#include "dev/game_size.h"
#include "dev_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace xl {
namespace {

using test::Studio;

// Three consoles on sale with round numbers: A licensed 8 bit, B not licensed, C licensed 16 bit.
void threeConsoles(GameState& s) {
    // Clearing first makes these four rows the whole catalogue. The retired row 2 and the id 6
    // stored at row 3 show that the draft keeps hardware rows, not ids.
    s.hardware.clear();
    // installedBase 15.7 is later shown as 15万台, with the fraction dropped.
    s.hardware.append({.id = 0,
                       .name = "Ａ",
                       .bits = 8,
                       .status = 1,
                       .licensed = 1,
                       .devWork = 100,
                       .devCost = 10'000'000,
                       .installedBase = 15.7});
    s.hardware.append({.id = 1,
                       .name = "Ｂ",
                       .bits = 8,
                       .status = 1,
                       .licensed = 0,
                       .devWork = 150,
                       .devCost = 20'000'000});
    s.hardware.append({.id = 2, .name = "retired", .bits = 8, .status = 2, .licensed = 1});
    s.hardware.append({.id = 6,
                       .name = "Ｃ",
                       .bits = 16,
                       .status = 1,
                       .licensed = 1,
                       .devWork = 400,
                       .devCost = 200'000'000});
}

// consoleRow counts only the consoles listed as on sale, and targetRow indexes the target groups.
// work, cost and costText are the expected sums.
struct SumCase {
    const char* name;
    int consoleRow;
    int targetRow;
    int kind;
    double work;
    double cost;
    const char* costText;
};

class SetupSums : public ::testing::TestWithParam<SumCase> {};

// Work is the console's devWork plus the target group's, and cost is the sum of the two devCosts.
// moneyFormat 1 writes yen with comma groups. For AMiddleAged: 100 + 120 = 220 and 10,000,000 +
// 1,000,000 = 11,000,000.
TEST_P(SetupSums, AddConsoleTargetGroupAndRightsFee) {
    const SumCase& c = GetParam();
    Studio st;
    GameState& s = st.s();
    s.moneyFormat = 1;
    threeConsoles(s);
    s.projectDraft.kind = c.kind;
    // manga only counts for kMangaGame, so these own games pay no rights fee.
    s.projectDraft.manga = 0;
    ProjectSetupWindow w(st.game());
    w.chooseConsoleRow(c.consoleRow);
    w.chooseTargetRow(c.targetRow);
    EXPECT_EQ(s.projectDraft.workTotal, c.work);
    EXPECT_EQ(s.projectDraft.cost, c.cost);
    EXPECT_EQ(w.totalWorkText(), std::to_string(static_cast<int>(c.work)) + "点");
    EXPECT_EQ(w.totalCostText(), c.costText);
}

// Target groups of the catalogue: 全年龄 300 / 10,000,000, 中年人 120 / 1,000,000, 老年人 80 / 500,000.
// The first manga's rights fee is part of an adaptation's cost.
INSTANTIATE_TEST_SUITE_P(
    Table, SetupSums,
    ::testing::Values(SumCase{"AAllAges", 0, 0, kOwnGame, 400, 20'000'000, "20,000,000円"},
                      SumCase{"AMiddleAged", 0, 5, kOwnGame, 220, 11'000'000, "11,000,000円"},
                      SumCase{"CElderly", 2, 6, kOwnGame, 480, 200'500'000, "200,500,000円"},
                      SumCase{"UnlicensedRowKeepsA", 1, 6, kOwnGame, 180, 10'500'000, "10,500,000円"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectSetup, MangaAdaptationCostsTheRightsFeeToo) {
    Studio st;
    GameState& s = st.s();
    s.projectDraft.kind = kMangaGame;
    s.projectDraft.manga = 1;
    ProjectSetupWindow w(st.game());
    // The rights fee of manga 1 is added to console 0 and target group 0, the rows chosen on
    // opening.
    EXPECT_EQ(s.projectDraft.cost, s.manga[1].rightsFee + s.hardware[0].devCost + s.targetAges[0].devCost);
}

TEST(ProjectSetup, ListsConsolesOnSaleWithTheirTextsAndGreysUnlicensedOnes) {
    Studio st;
    GameState& s = st.s();
    threeConsoles(s);
    s.moneyFormat = 1;
    ProjectSetupWindow w(st.game());
    ASSERT_EQ(w.consoleRows().size(), 3u);
    EXPECT_EQ(s.projectDraft.consoleListCount, 3);
    // Only status 1 consoles are listed. consoleList maps list rows to hardware rows, so list row
    // 2 is hardware row 3.
    EXPECT_EQ(s.projectDraft.consoleList[2], 3) << "the retired console is left out";
    const auto& a = w.consoleRows()[0];
    EXPECT_EQ(a.name, "Ａ");
    EXPECT_EQ(a.work, "100");
    EXPECT_EQ(a.cost, "10,000,000円");
    EXPECT_EQ(a.installedBase, "15万台");
    EXPECT_FALSE(w.consoleRows()[1].licensed);
    EXPECT_EQ(w.targetRows().size(), 7u);
    EXPECT_EQ(w.caption(), "游戏开发 资金 450,000,000円");

    // The first row is chosen on opening; an unlicensed row cannot be chosen.
    EXPECT_EQ(w.consoleRow(), 0);
    // Row 1 is Ｂ, which is not licensed, so the choice is ignored and row 0 stays chosen.
    w.chooseConsoleRow(1);
    EXPECT_EQ(w.consoleRow(), 0);
    EXPECT_EQ(s.projectDraft.console, 0);
    EXPECT_EQ(w.bitsText(), "8bit");
    EXPECT_EQ(w.targetRow(), 0);
    EXPECT_EQ(w.targetDescription(), s.targetAges[0].description);
}

TEST(ProjectSetup, OpensWithoutAConsoleWhenTheFirstIsNotLicensed) {
    Studio st;
    GameState& s = st.s();
    threeConsoles(s);
    s.hardware[0].licensed = 0;
    ProjectSetupWindow w(st.game());
    // With the first row unlicensed, nothing is chosen on opening. The row and the picture are
    // therefore -1, and confirm answers NoConsole.
    EXPECT_EQ(w.consoleRow(), -1);
    EXPECT_FALSE(w.canConfirm());
    EXPECT_EQ(w.consolePicture(), -1);
    EXPECT_EQ(w.confirm(), ProjectSetupWindow::Outcome::NoConsole);
    w.chooseConsoleRow(2);
    EXPECT_TRUE(w.canConfirm());
    // The draft keeps hardware row 3, not the console's id 6.
    EXPECT_EQ(s.projectDraft.console, 3);
}

TEST(ProjectSetup, NoConsoleOnSaleLeavesOnlyCancel) {
    Studio st;
    // Status 0 removes every console from the list, so no row can be chosen.
    for (GameHardware& h : st.s().hardware) h.status = 0;
    ProjectSetupWindow w(st.game());
    EXPECT_TRUE(w.consoleRows().empty());
    EXPECT_FALSE(w.canConfirm());
}

// computerBits is given to the company's development computer. fundsOverCost places the funds
// relative to the draft cost once that cost is known.
struct BitsOrFunds {
    const char* name;
    int computerBits;
    double fundsOverCost; // funds − cost
    ProjectSetupWindow::Outcome outcome;
    std::vector<std::string> lines;
};

class SetupConfirm : public ::testing::TestWithParam<BitsOrFunds> {};

TEST_P(SetupConfirm, RefusesWithTheSecretarysLinesAndStaysOpen) {
    const BitsOrFunds& c = GetParam();
    Studio st;
    GameState& s = st.s();
    threeConsoles(s);
    // company.devComputer indexes devComputers, so this sets the bits of the computer in use.
    s.devComputers[s.company.devComputer].bits = c.computerBits;
    ProjectSetupWindow w(st.game());
    w.chooseConsoleRow(2); // Ｃ, 16 bit
    // Funds are set after choosing Ｃ because choosing it is what fixes the draft cost.
    s.company.funds = s.projectDraft.cost + c.fundsOverCost;
    const double funds = s.company.funds;
    // confirm only decides. It pays nothing and leaves room 0 idle whatever the outcome.
    EXPECT_EQ(w.confirm(), c.outcome);
    EXPECT_EQ(st.ui().lines(), c.lines);
    EXPECT_EQ(w.confirmed(), c.outcome == ProjectSetupWindow::Outcome::Start);
    EXPECT_EQ(s.company.funds, funds) << "nothing is paid in the set-up";
    EXPECT_EQ(st.room(0).state, kRoomIdle);
}

// The cases check 8 bits against Ｃ's 16, equal bits with exact funds, and one yen short. When both
// faults occur at once, the bits refusal is the one given.
INSTANTIATE_TEST_SUITE_P(
    Table, SetupConfirm,
    ::testing::Values(
        BitsOrFunds{"ComputerOneStepShort",
                    8,
                    0,
                    ProjectSetupWindow::Outcome::ComputerTooSmall,
                    {"开发计算机的位数不够。", "不更新购买新开发计算机的话，就无法继续开发了。"}},
        BitsOrFunds{"EqualBitsAndExactFunds", 16, 0, ProjectSetupWindow::Outcome::Start, {}},
        BitsOrFunds{"OneYenShort", 16, -1, ProjectSetupWindow::Outcome::NotEnoughMoney, {"资金不足！"}},
        BitsOrFunds{"BitsAreTestedBeforeMoney",
                    8,
                    -1,
                    ProjectSetupWindow::Outcome::ComputerTooSmall,
                    {"开发计算机的位数不够。", "不更新购买新开发计算机的话，就无法继续开发了。"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectSetup, BeginnerGuideMovesOnWhenTheWindowOpensAndWhenTheMeetingIsCalled) {
    Studio st;
    GameState& s = st.s();
    s.beginnerStage = kGuideOpenRoom;
    // Building the window moves kGuideOpenRoom to kGuideMeeting. A confirm then moves
    // kGuideMeeting to kGuideDecide even when it is refused for lack of funds.
    ProjectSetupWindow w(st.game());
    EXPECT_EQ(s.beginnerStage, kGuideMeeting);
    s.company.funds = 0;
    w.confirm(); // refused, but the meeting was called
    EXPECT_EQ(s.beginnerStage, kGuideDecide);
    ProjectSetupWindow again(st.game());
    // A confirm made while at kGuideDecide leaves the stage as it is.
    again.confirm();
    EXPECT_EQ(s.beginnerStage, kGuideDecide) << "each trigger moves only from its own stage";
}

TEST(ProjectSetup, ClickOnAnIdleRoomWalksThroughChooserSetupMeetingAndDocument) {
    Studio st;
    GameState& s = st.s();
    // The chooser must offer three kinds under its caption; answering kOwnGame leads to the set-up
    // window.
    st.ui().reply(WindowId::ProjectKind, [](const Request& r) {
        EXPECT_EQ(r.caption, "游戏的开发");
        EXPECT_EQ(r.choices.size(), 3u);
        return Answer::chose(kOwnGame);
    });
    st.ui().reply(WindowId::ProjectSetup, [](const Request& r) {
        auto* w = &modelOf<ProjectSetupWindow>(r);
        EXPECT_TRUE(w);
        // Target row 5 with console row 0 gives work 100 + 120 and a cost of 11,000,000, the
        // figures checked below.
        w->chooseTargetRow(5);
        return w->confirm() == ProjectSetupWindow::Outcome::Start ? Answer::yes() : Answer{};
    });
    st.ui().reply(WindowId::PlanningDoc, [](const Request&) { return Answer::chose(kDecideDevelopment); });
    // Setting an idle room up makes ClickRoomBoard return a false value.
    EXPECT_FALSE(ClickRoomBoard(st.game(), 1));
    EXPECT_EQ(s.setupRoom, 1);
    EXPECT_EQ(st.room(1).state, kRoomGame);
    EXPECT_EQ(st.room(1).workTotal, 100 + 120);
    EXPECT_EQ(s.company.funds, 450'000'000 - 11'000'000);
    EXPECT_EQ(st.room(0).state, kRoomIdle);

    // A click on the busy room shows its desk window and sets up nothing.
    const std::size_t asked = st.ui().requests.size();
    // A busy room returns its desk window instead, and no new request is made.
    EXPECT_EQ(ClickRoomBoard(st.game(), 1), WindowId::DeskWindow2);
    EXPECT_EQ(st.ui().requests.size(), asked);
}

TEST(ProjectSetup, CancellingAnyStepLeavesTheRoomIdleAndNothingPaid) {
    Studio st;
    // No reply is registered for ProjectKind yet.
    ClickRoomBoard(st.game(), 0); // the chooser is cancelled
    EXPECT_TRUE(st.ui().requestsFor(WindowId::ProjectSetup).empty());
    st.ui().reply(WindowId::ProjectKind, [](const Request&) { return Answer::chose(kOwnGame); });
    // Now only ProjectSetup goes unanswered, so there is exactly one set-up request and no meeting
    // scene follows.
    ClickRoomBoard(st.game(), 0); // the set-up window is cancelled
    EXPECT_EQ(st.ui().requestsFor(WindowId::ProjectSetup).size(), 1u);
    EXPECT_TRUE(st.ui().requestsFor(WindowId::EventScene).empty());
    EXPECT_EQ(st.room(0).state, kRoomIdle);
    EXPECT_EQ(st.s().company.funds, 450'000'000);
}

TEST(ProjectSetup, SequelAndMangaChoicesOpenTheirChoosersFirst) {
    Studio st;
    const std::pair<int, WindowId> kinds[] = {{kSequel, WindowId::Sequel}, {kMangaGame, WindowId::Manga}};
    for (const auto& [kind, chooser] : kinds) {
        // The draft kind is stored before the sequel or manga chooser opens, and leaving that
        // chooser unanswered stops before the set-up window.
        st.ui().reply(WindowId::ProjectKind, [kind](const Request&) { return Answer::chose(kind); });
        ClickRoomBoard(st.game(), 0); // the chooser is cancelled
        EXPECT_EQ(st.s().projectDraft.kind, kind);
        EXPECT_EQ(st.ui().requestsFor(chooser).size(), 1u) << kind;
    }
    EXPECT_TRUE(st.ui().requestsFor(WindowId::ProjectSetup).empty());
}

TEST(GameSize, GrowsByTheUnitsKindTimesTheConsolesFactor) {
    Studio st;
    GameState& s = st.s();
    st.startProject(0);
    // Pairs of console id and expected size factor. kImageSpaceGrowth adds 20 times the factor, so
    // 80 for id 2 and 12 for id 5.
    const std::pair<int, double> factors[] = {{0, 1}, {1, 1.1}, {2, 4}, {3, 2}, {5, 0.6}, {6, 1.2}, {11, 1}};
    for (const auto& [id, factor] : factors) {
        s.hardware[0].id = id;
        EXPECT_DOUBLE_EQ(sizeFactor(s, 0), factor) << "console id " << id;
        const double before = st.room(0).capacity;
        const double gain = growGameSize(st.game(), 0, kImageSpaceGrowth);
        EXPECT_DOUBLE_EQ(gain, 20 * factor);
        EXPECT_DOUBLE_EQ(st.room(0).capacity, before + gain);
        EXPECT_DOUBLE_EQ(s.lastCapacityGain, gain);
    }
    // With factor 4, kind 2 adds a drawn amount from 0.08 to 0.095 times 4, that is between 0.32
    // and 0.38.
    s.hardware[0].id = 2;
    for (int i = 0; i < 200; ++i) {
        const double g = growGameSize(st.game(), 0, 2);
        EXPECT_GE(g, 0.08 * 4);
        EXPECT_LE(g, (0.08 + 0.015) * 4 + 1e-12);
    }
    EXPECT_EQ(growGameSize(st.game(), 0, 6), 0) << "debugging adds nothing";
}

TEST(ConsolePicture, CatalogueConsolesByIndexTheOwnConsoleByItsDesign) {
    Studio st;
    GameState& s = st.s();
    EXPECT_EQ(consolePicture(s, 0), 0);
    EXPECT_EQ(consolePicture(s, 10), 10);
    // For the company's own console, index 11, the picture is 11 + 2 × formFactor + medium, which
    // gives 11 to 14.
    for (auto [form, medium, picture] : {std::tuple{0, 0, 11}, {0, 1, 12}, {1, 0, 13}, {1, 1, 14}}) {
        s.ownHardware.formFactor = form;
        s.ownHardware.medium = medium;
        EXPECT_EQ(consolePicture(s, 11), picture);
    }
}

TEST(MediaPrice, ListsTheTiersOfTheRoomsConsoleAndMarksTheReleaseTier) {
    Studio st;
    GameState& s = st.s();
    s.moneyFormat = 1;
    st.startProject(0);
    // 40.7 is shown as 40KB in the capacity line, with the fraction dropped.
    st.room(0).capacity = 40.7;
    openMediaWindow(st.game(), 0, false);
    const auto asked = st.ui().requestsFor(WindowId::MediaPrice);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "载体的单价");
    // A separate model built on the same GameState lists the four ＭＳＧ tiers. No row is marked
    // until showMediaTier is set; after that, mediaTier picks the marked row.
    MediaPriceWindow plain(s);
    ASSERT_EQ(plain.rows().size(), 4u);
    EXPECT_EQ(plain.rows()[0].name, "16KB卡带");
    EXPECT_EQ(plain.rows()[0].price, "300円");
    EXPECT_EQ(plain.markedRow(), -1);
    EXPECT_EQ(plain.capacityLine(), "现在的容量是40KB。");
    s.showMediaTier = 1;
    s.mediaTier = 2;
    EXPECT_EQ(MediaPriceWindow(s).markedRow(), 2);
}

} // namespace
} // namespace xl
