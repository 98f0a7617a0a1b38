/*
 * Tests the console licence and launch features through the window models and the scripted UI.
 * LicenceWindowModel lists the consoles on sale, writes the selected row into projectDraft, and,
 * through negotiate(), starts two event scenes: a staff send-off, then the talks, which ask the
 * fee question until it is answered or declined. ConsoleLaunchWindowModel shows a newly launched
 * console, and the secretary says her line when the window closes, however it closes. WeeklyStep
 * is used to move consoles onto sale and off it, and the tests check that both console lists and
 * the licence follow.
 */
#include "company/licences.h"
#include "core/event_scene.h"
#include "game/weekly_step.h"
#include "scripted_ui.h"
#include "world/hardware_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace xl {
namespace {

using test::newTestGame;
using test::playScene;
using test::TestGame;

// Catalogue indices of the consoles that are on sale in a fresh test game, in list order; the rows
// are compared against these.
constexpr int kMsg = 0;
constexpr int kFg = 2;
constexpr int kGameBy = 4;
// The licence fee for ＦＧ. The tests compare funds and the weekly balance against it, and one case
// sets the funds one yen below it.
constexpr double kFgFee = 200'000'000;

// Reduces window rows to their catalogue indices, so a whole list can be compared in one
// assertion.
std::vector<int> consolesOf(const std::vector<ConsoleListRow>& rows) {
    std::vector<int> out;
    for (const ConsoleListRow& r : rows) out.push_back(r.console);
    return out;
}

// Checks whether the line was spoken at any point, not only last, because weekly steps speak other
// lines after it.
bool said(const TestGame& t, const std::string& line) {
    const auto lines = t.ui.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The window as the player finds it: which rows, what the selected one says.
TEST(LicenceWindow, ListsTheConsolesOnSaleAndDescribesTheFirst) {
    auto t = newTestGame();
    GameState& s = t->s();
    // A console index that does not match the first row, so the test can show that opening the
    // window overwrites the draft.
    s.projectDraft.console = 7;
    LicenceWindowModel window(*t->game);
    const auto& rows = window.rows();
    ASSERT_EQ(consolesOf(rows), (std::vector<int>{kMsg, kFg, kGameBy}));
    EXPECT_EQ(rows[0].name, "ＭＳＧ");
    EXPECT_EQ(rows[0].licence, "有");
    EXPECT_EQ(rows[0].installedBase, "15万台");
    EXPECT_EQ(rows[0].maker, "千代");
    EXPECT_EQ(rows[1].licence, "无");
    EXPECT_EQ(rows[1].maker, "任任堂");
    EXPECT_EQ(rows[2].installedBase, "10万台");

    EXPECT_EQ(window.selectedRow(), 0);
    EXPECT_EQ(s.projectDraft.console, kMsg) << "opening selects the first row";
    EXPECT_EQ(window.speech(), "较早时期评价还不错的硬件，开发也容易。许可费是300万0000円");
    EXPECT_EQ(window.bits(), "8bit");
    EXPECT_EQ(window.picture(), kMsg);
    EXPECT_EQ(s.projectDraft.consoleListCount, 3);
    EXPECT_EQ(s.projectDraft.consoleList[1], kFg);

    s.moneyFormat = 1;
    window.selectRow(1);
    EXPECT_EQ(s.projectDraft.console, kFg);
    EXPECT_EQ(window.speech(), "人气很高的游戏机，同时开发许可也很难获得。许可费是200,000,000円");
    // Index 3 is one past the three rows, so the selection and the draft both stay on row 1.
    window.selectRow(3); // past the last row: nothing changes
    EXPECT_EQ(window.selectedRow(), 1);
    EXPECT_EQ(s.projectDraft.console, kFg);
}

TEST(LicenceWindow, ListsTheOwnConsoleUnderTheCompanysName) {
    auto t = newTestGame();
    GameState& s = t->s();
    // Appending to the catalogue of 11 consoles gives index 11, the place a released own console
    // takes.
    GameHardware& own = s.hardware.append();
    own.id = kOwnConsoleId;
    own.name = "自社机";
    own.maker = 3;
    own.status = 1;
    own.licensed = 1;
    own.installedBase = 0;
    s.ownHardware.formFactor = 1;
    s.ownHardware.medium = 1;
    const std::vector<ConsoleListRow> rows = consoleListRows(s);
    ASSERT_EQ(rows.back().console, 11);
    // The maker column for the own console shows the company's name rather than a maker entry.
    EXPECT_EQ(rows.back().maker, "测试会社");
    EXPECT_EQ(rows.back().licence, "有");
    EXPECT_EQ(rows.back().installedBase, "0万台");
    LicenceWindowModel window(*t->game);
    window.selectRow(3);
    // Row 3 is the own console, the fourth row; its picture is chosen from the form factor and
    // medium set on ownHardware above.
    EXPECT_EQ(window.picture(), 14) << "a handheld CD-ROM console";
}

TEST(LicenceWindow, ALicenceHeldAlreadyIsOnlyMentionedAndTheWindowStaysOpen) {
    auto t = newTestGame();
    // Every event scene is played through, so if a negotiation had started, its scenes would show
    // up in the request log.
    t->ui.always(WindowId::EventScene, playScene);
    std::vector<LicenceWindowModel::Outcome> outcomes;
    t->ui.reply(WindowId::Licence, [&](const Request& r) {
        auto* window = &modelOf<LicenceWindowModel>(r);
        // Called twice in the same window to show that each press gives the same outcome and
        // speaks once, with no question or scene.
        outcomes.push_back(window->negotiate());
        outcomes.push_back(window->negotiate());
        EXPECT_FALSE(window->negotiating());
        return Answer{};
    });
    const double funds = t->s().company.funds;
    OpenLicenceWindow(*t->game);
    EXPECT_EQ(outcomes,
              (std::vector<LicenceWindowModel::Outcome>(2, LicenceWindowModel::Outcome::AlreadyLicensed)));
    EXPECT_EQ(t->ui.lines(), (std::vector<std::string>(2, "ＭＳＧ的开发许可已经获得了。")));
    EXPECT_TRUE(t->ui.requestsFor(WindowId::EventScene).empty());
    EXPECT_TRUE(t->ui.questions.empty());
    EXPECT_EQ(t->s().company.funds, funds);
}

TEST(LicenceWindow, CancellingChangesNothing) {
    auto t = newTestGame();
    // A full copy of the state taken before the window opens; the default UI reply dismisses the
    // window without a choice.
    const GameState before = t->s();
    OpenLicenceWindow(*t->game);
    ASSERT_EQ(t->ui.requestsFor(WindowId::Licence).size(), 1U);
    EXPECT_EQ(t->ui.requestsFor(WindowId::Licence)[0].caption, "获得硬件开发许可");
    EXPECT_TRUE(t->ui.requestsFor(WindowId::EventScene).empty());
    EXPECT_EQ(t->s().hardware[kFg], before.hardware[kFg]);
    EXPECT_EQ(t->s().company.funds, before.company.funds);
}

// A negotiation for ＦＧ from the window to the last word, with the answers and the funds of each case.
struct Negotiation {
    const char* name;
    // One yes/no per question about the fee. The question repeats after each yes that finds too
    // little money, so the number of answers sets how often it is asked.
    std::vector<bool> answers; // to the question of the fee, in order
    double funds;
    bool licensed;
    int noMoney; // times the secretary says 资金不足！
    const char* lastLine;
};

void PrintTo(const Negotiation& c, std::ostream* os) {
    *os << c.name;
}

class LicenceNegotiation : public ::testing::TestWithParam<Negotiation> {};

TEST_P(LicenceNegotiation, EndsAsAnswered) {
    const Negotiation& c = GetParam();
    test::Script script;
    // The script takes the answers in order, so each fee question takes the next one.
    script.yesNo.assign(c.answers.begin(), c.answers.end());
    auto t = newTestGame(7, std::move(script));
    GameState& s = t->s();
    s.company.funds = c.funds;
    t->ui.always(WindowId::EventScene, playScene);
    t->ui.reply(WindowId::Licence, [](const Request& r) {
        auto* window = &modelOf<LicenceWindowModel>(r);
        // Row 1 is ＦＧ in a fresh game, the console this test negotiates for.
        window->selectRow(1);
        EXPECT_EQ(window->negotiate(), LicenceWindowModel::Outcome::Negotiating);
        // Accepting the licence window lets OpenLicenceWindow go on to the scenes that negotiate()
        // queued.
        return Answer::yes();
    });
    OpenLicenceWindow(*t->game);

    EXPECT_EQ(s.hardware[kFg].licensed, c.licensed ? 1 : 0);
    // Funds and the weekly balance move by the fee only when the licence was granted; in every
    // other case they stay unchanged.
    EXPECT_EQ(s.company.funds, c.funds - (c.licensed ? kFgFee : 0));
    EXPECT_EQ(s.company.balanceWeek, c.licensed ? -kFgFee : 0) << "the fee is booked like any expense";
    EXPECT_EQ(t->ui.questions,
              std::vector<std::string>(c.answers.size(), "ＦＧ的开发许可费用为2亿0000万0000円，要支付吗？"));
    const auto lines = t->ui.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "资金不足！"), c.noMoney);
    EXPECT_EQ(lines.back(), c.lastLine);

    // The send-off and the talks, one after the other, for the console chosen in the window.
    const auto scenes = t->ui.requestsFor(WindowId::EventScene);
    ASSERT_EQ(scenes.size(), 2U);
    EXPECT_EQ(scenes[0].caption, "社员的声援");
    EXPECT_EQ(scenes[1].caption, "开发许可获得交涉");
    const std::vector<std::string> opening = {
        "任任堂社ＦＧ的开发许可开始交涉。",
        "为了能获得这份开发许可，作为秘书的我将亲自前往交涉。会社其他社员也来为我送行了。",
        "获得这份开发许可以后，我社的游戏开发面就更广了。",
        "请努力进行交涉吧。",
        "交涉是否成功就看秘书的能力啦！",
        "您好。我是任任堂社的开发许可负责人。",
        "测试会社能否在ＦＧ进行开发就有劳您啦。",
        "开发许可费用为2亿0000万0000円，这样可以吗？",
    };
    ASSERT_GE(lines.size(), opening.size());
    // The first eight lines span both scenes: four from the send-off and four from the talks up to
    // the first question.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(opening.size())),
              opening);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), opening[5]), 1)
        << "the representative greets once however often the question comes";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LicenceNegotiation,
    ::testing::Values(Negotiation{"PaidWithTheFunds", {true}, 450'000'000, true, 0, "签订正式的合约吧。"},
                      Negotiation{"PaidWithExactlyTheFee", {true}, kFgFee, true, 0, "签订正式的合约吧。"},
                      Negotiation{"Declined", {false}, 450'000'000, false, 0, "是这样啊……真是遗憾。"},
                      Negotiation{"TooLittleMoneyAsksAgainUntilDeclined",
                                  {true, true, false},
                                  kFgFee - 1,
                                  false,
                                  2,
                                  "是这样啊……真是遗憾。"}),
    [](const ::testing::TestParamInfo<Negotiation>& i) { return i.param.name; });

// Who says what in the talks: the representative in his own window with the maker in his label, the
// staff as developers.
TEST(LicenceNegotiation, SpeakersOfTheTwoScenes) {
    // Starts both scenes by hand, without the window, so the speakers are checked apart from the
    // licence flow.
    test::Script script;
    script.yesNo = {true};
    auto t = newTestGame(7, std::move(script));
    t->s().projectDraft.console = kGameBy;
    t->ui.always(WindowId::EventScene, playScene);
    startScene(*t->game, kSceneStaffSendOff);
    startScene(*t->game, kSceneLicenceTalks);
    const auto& c = t->ui.conversations;
    // Five conversations: three staff lines, one representative window holding the greeting and
    // fee lines, and one closing line.
    ASSERT_EQ(c.size(), 5U);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(c[static_cast<std::size_t>(k)].caption, "社员");
        EXPECT_EQ(c[static_cast<std::size_t>(k)].lines.size(), 1U) << "each line in its own window";
    }
    EXPECT_EQ(c[3].caption, "负责人");
    EXPECT_EQ(c[3].speaker, "任任堂社的负责人");
    EXPECT_EQ(c[3].portrait, 4);
    // Three lines in one window: the greeting, the request and the fee question, shown together
    // before the answer.
    EXPECT_EQ(c[3].lines.size(), 3U) << "the greeting is queued in front of the fee";
    EXPECT_EQ(c[4].caption, "负责人");
    EXPECT_EQ(c[4].lines, (std::vector<std::string>{"签订正式的合约吧。"}));
    EXPECT_EQ(t->s().hardware[kGameBy].licensed, 1);
}

TEST(ConsoleLaunchWindow, ShowsTheConsoleAndTheSecretaryUrgesTheLicenceOnce) {
    auto t = newTestGame();
    GameState& s = t->s();
    // Catalogue index 5, a console that is not on sale in a fresh game, shown here just as the
    // launch window would show it.
    constexpr int pc = 5;
    bool closedByButton = false;
    t->ui.reply(WindowId::ConsoleLaunch, [&](const Request& r) {
        auto* window = &modelOf<ConsoleLaunchWindowModel>(r);
        EXPECT_EQ(r.caption, "新游戏机发售");
        EXPECT_EQ(window->name(), "ＰＣ－凡人");
        EXPECT_EQ(window->maker(), "ＮＥＵ");
        EXPECT_EQ(window->fee(), "1亿8000万0000円");
        EXPECT_EQ(window->bits(), "16bit");
        EXPECT_EQ(window->picture(), pc);
        EXPECT_EQ(window->launchText(), "ＮＥＵ社堵上会社命运发售的游戏机。");
        // At this point nothing has been said: the secretary's line comes only on close.
        EXPECT_TRUE(t->ui.lines().empty()) << "the line comes with 关闭";
        window->close();
        closedByButton = window->closed();
        return Answer{};
    });
    OpenConsoleLaunchWindow(*t->game, pc);
    EXPECT_TRUE(closedByButton);
    // A front end that lets the window go without its button hears the line all the same.
    OpenConsoleLaunchWindow(*t->game, pc);
    EXPECT_EQ(t->ui.lines(), (std::vector<std::string>(2, kLaunchCloseLine)));
    // The launch window only informs; it never grants a licence.
    EXPECT_EQ(s.hardware[pc].licensed, 0);
}

TEST(ConsoleLaunchWindow, OpensInTheWeekTheConsoleLaunches) {
    auto t = newTestGame();
    GameState& s = t->s();
    constexpr int pc = 5;
    // A countdown of 1 makes the next weekly step the launch week.
    s.hardware[pc].launchCountdown = 1;
    std::vector<int> shown;
    t->ui.reply(WindowId::ConsoleLaunch, [&](const Request& r) {
        shown.push_back(modelOf<ConsoleLaunchWindowModel>(r).console());
        return Answer{};
    });
    WeeklyStep(*t->game);
    EXPECT_EQ(shown, std::vector<int>{pc});
    EXPECT_EQ(s.hardware[pc].status, 1);
    EXPECT_TRUE(said(*t, kLaunchCloseLine));
}

TEST(ConsoleLists, AConsoleWhoseSaleEndedLeavesBothListsWithItsLicence) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.hardware[kFg].licensed = 1;
    // A countdown of 1 ends the sale in this week's step, and the licence already held is dropped
    // with it.
    s.hardware[kFg].endCountdown = 1;
    WeeklyStep(*t->game);
    EXPECT_EQ(s.hardware[kFg].status, 2);
    EXPECT_EQ(s.hardware[kFg].licensed, 0);
    EXPECT_EQ(consolesOf(consoleListRows(s)), (std::vector<int>{kMsg, kGameBy}));
    LicenceWindowModel window(*t->game);
    EXPECT_EQ(consolesOf(window.rows()), (std::vector<int>{kMsg, kGameBy}));
}

TEST(ConsoleLists, WithNothingOnSaleTheWindowHasNothingToNegotiate) {
    auto t = newTestGame();
    // Status 2 marks every console as off sale, so no row is left for the window.
    for (GameHardware& h : t->s().hardware) h.status = 2;
    LicenceWindowModel window(*t->game);
    EXPECT_TRUE(window.rows().empty());
    EXPECT_EQ(window.selectedRow(), -1);
    EXPECT_EQ(window.speech(), "");
    EXPECT_EQ(window.picture(), -1);
    // With no row, negotiate() returns NoConsole without a line, a question or a scene.
    EXPECT_EQ(window.negotiate(), LicenceWindowModel::Outcome::NoConsole);
    EXPECT_TRUE(t->ui.lines().empty());
}

} // namespace
} // namespace xl
