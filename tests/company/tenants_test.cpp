// The tenants of the three building slots: the choice window, each tenant's commands as the player
// meets them through a slot, and what the tenants do in the office every frame.

#include "company/tenant_windows.h"
#include "company/tenants.h"
#include "company_fixture.h"
#include "core/event_scene.h"
#include "game/tenant_slot.h"
#include "game/window_openers.h"
#include "office/office_tool_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace xl {
namespace {

using test::Company;

// Returns the last line the UI showed, or an empty string when it showed none. The hardware case
// with no refusal compares against that empty string.
std::string lastLine(const test::ScriptedUi& ui) {
    const std::vector<std::string> lines = ui.lines();
    return lines.empty() ? std::string() : lines.back();
}

// Counts the requests made for one window, so a test can prove a window was never opened.
int requestsOf(const test::ScriptedUi& ui, WindowId id) {
    return static_cast<int>(ui.requestsFor(id).size());
}

// The tenant `kind` stands in `slot`, the slot is the selected one, and the company has `funds`.
void standTenant(GameState& s, int slot, int kind, double funds = 1'000'000'000) {
    s.tenantSlots[static_cast<std::size_t>(slot)].kind = kind;
    s.selectedTenantSlot = slot;
    // The default of one billion covers every price and fee. Each funds expectation in these tests
    // starts from it unless a case passes less.
    s.company.funds = funds;
}

// Opens the slot as a click does and presses one command of its window, answering every question
// with `yes`. Returns whether the window closed after the press.
bool pressInSlot(Company& c, int slot, int action, bool yes = true) {
    bool closed = false;
    // The reply must be registered before PlayerOpens, because the UI answers during that call.
    // tenantWindow maps the slot's kind to the window that the reply waits for.
    c.ui().replyWith<TenantWindowModel>(tenantWindow(c.s().tenantSlots[static_cast<std::size_t>(slot)].kind),
                                        [&](TenantWindowModel& w) {
                                            closed = w.act(action) == TenantWindowModel::Outcome::Closes;
                                            return Answer{};
                                        });
    // Registered ahead of the press as well, so the yes/no question is answered while the command
    // runs.
    c.ui().answerYesNo(yes); // every command asks one question at most
    // Opening the choice for an occupied slot leads to its tenant's window, as the first slot test
    // shows.
    PlayerOpens(c.game(), WindowId::TenantChoice, slot);
    return closed;
}

// ---- opening a slot ------------------------------------------------------------------------------

TEST(TenantSlots, AnEmptySlotOpensTheChoiceAndAnOccupiedOneItsTenantsWindow) {
    // Kind -1 is an empty slot, which offers the choice. Each of the nine kinds opens its own
    // window.
    const std::pair<int, WindowId> cases[] = {
        {-1, WindowId::TenantChoice},
        {kTenantGameSchool, WindowId::TenantSchool},
        {kTenantHotSpring, WindowId::TenantOnsen},
        {kTenantUsedGoodsShop, WindowId::TenantResearch},
        {kTenantTrainingInstitute, WindowId::TenantTraining},
        {kTenantClub, WindowId::TenantClub},
        {kTenantLawOffice, WindowId::TenantLawyer},
        {kTenantFateLab, WindowId::TenantFate},
        {kTenantProductivityLab, WindowId::TenantFactory},
        {kTenantHardwareLab, WindowId::TenantHardware},
    };
    for (const auto& [kind, window] : cases) {
        SCOPED_TRACE(kind);
        Company c;
        c.s().tenantSlots[2].kind = kind;
        // The selection starts at slot 0, so the check below shows that opening slot 2 also
        // selects it.
        c.s().selectedTenantSlot = 0;
        PlayerOpens(c.game(), WindowId::TenantChoice, 2);
        EXPECT_EQ(c.s().selectedTenantSlot, 2);
        // Opening a slot makes exactly one request: the window for that slot, with nothing shown
        // before it.
        ASSERT_EQ(c.ui().requests.size(), 1u);
        EXPECT_EQ(c.ui().requests[0].window, window);
    }
}

TEST(TenantSlots, TheToolWindowNamesEachSlotsTenant) {
    Company c;
    c.s().tenantSlots[1].kind = kTenantLawOffice;
    // Each empty slot is named with the same text, while a slot that holds a tenant shows its
    // kind's name.
    const CompanyPage page = companyPage(c.s());
    EXPECT_EQ(page.tenants[0], "无");
    EXPECT_EQ(page.tenants[1], "律师事务所");
    EXPECT_EQ(page.tenants[2], "无");
}

// ---- the choice ----------------------------------------------------------------------------------

TEST(TenantChoice, ListsEveryKindAndSetsUpTheChosenOneFromTheFundsDirectly) {
    Company c;
    GameState& s = c.s();
    // The hot spring stands in slot 0 while the choice fills slot 1. This shows that a kind
    // already set up stays in the list.
    s.tenantSlots[0].kind = kTenantHotSpring;
    s.selectedTenantSlot = 1;
    s.company.funds = 200'000'000;
    TenantChoiceModel choice(c.game());
    ASSERT_EQ(choice.rows().size(), 9u);
    EXPECT_EQ(s.tenantListCount, 9);
    EXPECT_EQ(choice.rows()[1].name, "社员温泉") << "kinds set up elsewhere are listed too";
    EXPECT_EQ(choice.rows()[7].price, "1亿5000万0000円");
    EXPECT_EQ(choice.kind(), kTenantGameSchool) << "row 0 is chosen at first";

    // select takes a kind rather than a row, and records it in selectedTenantKind.
    choice.select(kTenantProductivityLab);
    EXPECT_EQ(s.selectedTenantKind, kTenantProductivityLab);
    EXPECT_EQ(choice.description(), "可以大幅提高游戏软件的生产力。");
    EXPECT_EQ(choice.decide(), TenantChoiceModel::Outcome::SetUp);
    EXPECT_EQ(s.tenantSlots[1].kind, kTenantProductivityLab);
    // Setting up the laboratory costs 150,000,000: 200,000,000 − 150,000,000 = 50,000,000, taken
    // straight from the funds.
    EXPECT_EQ(s.company.funds, 50'000'000);
    EXPECT_EQ(s.company.balanceWeek, 0) << "setting up stays out of the balances";
}

TEST(TenantChoice, ARefusalKeepsTheWindowAndMovesNoMoney) {
    // The case's own chosen kind, and a tenant already standing in slot 0, decide which refusal
    // appears.
    struct Case {
        double funds;
        int standing; // kind in slot 0
        int chosen;
        const char* line;
    };
    const Case cases[] = {
        {59'999'999, -1, kTenantHotSpring, "资金不足！"},
        {1'000'000'000, kTenantHotSpring, kTenantHotSpring, "社员温泉已经被设置了。"},
        // The price is looked at first.
        {1'000'000, kTenantHotSpring, kTenantHotSpring, "资金不足！"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        Company c;
        GameState& s = c.s();
        // standTenant places the standing kind in slot 0 and selects that slot, so the selection
        // is moved to slot 1 afterwards.
        standTenant(s, 0, k.standing, k.funds);
        s.selectedTenantSlot = 1;
        TenantChoiceModel choice(c.game());
        choice.select(k.chosen);
        EXPECT_EQ(choice.decide(), TenantChoiceModel::Outcome::Refused);
        EXPECT_FALSE(choice.setUp());
        EXPECT_EQ(lastLine(c.ui()), k.line);
        // A refusal leaves slot 1 empty and the funds as they were. setUp() also reports that
        // nothing was built.
        EXPECT_EQ(s.tenantSlots[1].kind, -1);
        EXPECT_EQ(s.company.funds, k.funds);
    }
}

// ---- demolishing ---------------------------------------------------------------------------------

TEST(TenantWindow, ClosingDownAsksAndEmptiesTheSlotWithoutRefund) {
    // Both answers ask the same single question. No leaves the tenant and keeps the window open.
    // Yes empties the slot and closes the window. Neither answer gives back any money.
    for (const bool yes : {false, true}) {
        Company c;
        GameState& s = c.s();
        standTenant(s, 1, kTenantUsedGoodsShop);
        c.ui().answerYesNo(yes);
        TenantWindowModel window(c.game());
        EXPECT_EQ(window.demolish(),
                  yes ? TenantWindowModel::Outcome::Closes : TenantWindowModel::Outcome::Stays);
        EXPECT_EQ(c.ui().lines(), std::vector<std::string>{"真要将旧货店要关闭吗？"});
        EXPECT_EQ(c.ui().questions, std::vector<std::string>{"旧货店关闭吗？"});
        EXPECT_EQ(s.tenantSlots[1].kind, yes ? -1 : kTenantUsedGoodsShop);
        EXPECT_EQ(s.company.funds, 1'000'000'000);
    }
}

// ---- the hot spring ------------------------------------------------------------------------------

// Who speaks is drawn person by person: with up to four employed everybody, above that each with one
// chance in two, and each speaker's line from five.
TEST(HotSpring, ASmallTeamAllSpeakAndOfALargerOneThoseTheDrawsPick) {
    for (const int team : {2, 4, 10}) {
        SCOPED_TRACE(team);
        Company c;
        while (employedCount(c.s()) < team) ASSERT_GE(c.hire(), 0);
        // Employed people start at 80 and others at 0, so the final check that every stress is
        // zero shows the trip reset the employed.
        for (StaffMember& m : c.s().people) m.stress = m.employed ? 80 : 0;
        standTenant(c.s(), 0, kTenantHotSpring);
        c.forgetTalk();

        // Replays the generator in the order the trip is expected to use it. Above four employed,
        // each employed person gets a below(2) gate, and a speaker then gets a below(5) line
        // index.
        Rng draws(c.game().rng);
        std::vector<std::string> expected;
        for (const StaffMember& m : c.s().people) {
            if (m.employed != 1) continue;
            if (team > 4 && draws.below(2) != 0) continue;
            // Each expected entry is the speaker's caption and name plus the index of their line,
            // matching how spoken entries are built below.
            expected.push_back("社员　" + m.name + std::to_string(draws.below(5)));
        }
        EXPECT_TRUE(pressInSlot(c, 0, 0));

        std::vector<std::string> spoken;
        for (const Conversation& talk : c.ui().conversations)
            if (talk.caption == "社员") {
                static const std::vector<std::string> kLines = {
                    "哎呀～，确实是很棒的温泉。肌肤舒畅，更有干劲了！",
                    "能进入这家会社真是太好了！没想到居然有温泉！压力全都消失了。",
                    "这温泉水温正合适～……明天将会活力四射！",
                    "居然在公司内有这么豪华的温泉！已经做好一生都泡在里面的觉悟了……",
                    "压力全部消失了！的确是个既宽敞又舒适的好温泉啊～"};
                // Turns the spoken line back into its index in kLines. An unknown line gives 5,
                // which no expected entry holds.
                const auto line = std::find(kLines.begin(), kLines.end(), talk.lines.at(0)) - kLines.begin();
                spoken.push_back(talk.speaker + std::to_string(line));
            }
        EXPECT_EQ(spoken, expected);
        if (team <= 4) {
            EXPECT_EQ(static_cast<int>(spoken.size()), team);
        }
        for (const StaffMember& m : c.s().people) EXPECT_EQ(m.stress, 0);
        // The trip costs 8,000,000: 1,000,000,000 − 8,000,000 = 992,000,000. The same amount shows
        // as the week's expense.
        EXPECT_EQ(c.s().company.funds, 992'000'000);
        EXPECT_EQ(c.s().company.balanceWeek, -8'000'000) << "the trip is an expense of the week";
    }
}

TEST(HotSpring, RefusalsAndNoCloseTheWindowWithoutATrip) {
    struct Case {
        bool yes;
        bool nobody;
        double funds;
        std::vector<std::string> after; // the lines after the fee's
    };
    // No ends after the fee line. Yes with nobody employed says so. Funds of 7,999,999 are one
    // short of the 8,000,000 fee.
    const Case cases[] = {
        {false, false, 1'000'000'000, {}},
        {true, true, 1'000'000'000, {"一名社员都没有！"}},
        {true, false, 7'999'999, {"资金不足！"}},
    };
    for (const Case& k : cases) {
        Company c;
        // Every person is set to unemployed for the case with nobody to send.
        if (k.nobody)
            for (StaffMember& m : c.s().people) m.employed = 0;
        for (StaffMember& m : c.s().people) m.stress = 30;
        standTenant(c.s(), 0, kTenantHotSpring, k.funds);
        c.forgetTalk();
        // The window closes in every case, yet no money moves and the first employee's stress
        // stays at 30.
        EXPECT_TRUE(pressInSlot(c, 0, 0, k.yes));
        std::vector<std::string> expected = {"全体社员温泉疗养。费用为800万0000円。"};
        expected.insert(expected.end(), k.after.begin(), k.after.end());
        EXPECT_EQ(c.ui().lines(), expected);
        EXPECT_EQ(c.s().company.funds, k.funds);
        EXPECT_EQ(c.s().people[c.personAt(0)].stress, 30);
    }
}

// ---- the used-goods shop -------------------------------------------------------------------------

TEST(UsedGoodsShop, BuysTheReleasedTitlesStockThroughTheBalancesAndAsksEvenWithNone) {
    // Even with zero stock the shop asks and reports a total of 0. At 1234 copies, 1234 × 500 =
    // 617,000 goes to both the funds and the week's balance.
    for (const double stock : {0.0, 1'234.0}) {
        SCOPED_TRACE(stock);
        Company c;
        GameState& s = c.s();
        GameTitle& released = s.titles.append();
        // Status 2 marks a released title. The second title has status 1, and its 500 copies are
        // left alone.
        released.status = 2;
        released.stock = stock;
        GameTitle& unreleased = s.titles.append();
        unreleased.status = 1;
        unreleased.stock = 500;
        standTenant(s, 2, kTenantUsedGoodsShop);
        c.forgetTalk();
        EXPECT_TRUE(pressInSlot(c, 2, 0));
        EXPECT_EQ(c.ui().questions, std::vector<std::string>{"库存的游戏软件让废品回收业者处理吗？"});
        const std::vector<std::string> lines = c.ui().lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], stock == 0 ? "本社库存0份游戏软件。按每份500円让废品回收业者处理吗？"
                                       : "本社库存1234份游戏软件。按每份500円让废品回收业者处理吗？");
        EXPECT_EQ(lines[1], stock == 0 ? "合计0円的价格购买了。" : "合计61万7000円的价格购买了。");
        EXPECT_EQ(s.titles[0].stock, 0);
        EXPECT_EQ(s.titles[1].stock, 500) << "only released titles";
        EXPECT_EQ(s.company.funds, 1'000'000'000 + stock * 500);
        EXPECT_EQ(s.company.balanceWeek, stock * 500);
    }
}

// ---- the training institute ----------------------------------------------------------------------

TEST(TrainingInstitute, TrainingOneEmployeeTwiceAddsTwoSlotsForTwiceTheFee) {
    Company c;
    GameState& s = c.s();
    // Hires a second person, so the trainee window lists two rows and the test must pick the one
    // that is not at row 0.
    const int second = c.personAt(c.hire());
    standTenant(s, 0, kTenantTrainingInstitute);
    const int before = s.people[second].skillSlots;
    for (int k = 0; k < 2; ++k) {
        // The reply is registered again before each press, so both visits are answered by the same
        // selection and training.
        c.ui().replyWith<TraineeChoiceModel>(WindowId::TraineeChoice, [&](TraineeChoiceModel& trainees) {
            EXPECT_EQ(trainees.rows().size(), 2u);
            EXPECT_EQ(trainees.selected(), 0);
            for (int row = 0; row < 2; ++row)
                if (trainees.rows()[static_cast<std::size_t>(row)].person == second) trainees.select(row);
            EXPECT_EQ(trainees.rows()[static_cast<std::size_t>(trainees.selected())].person, second);
            EXPECT_EQ(trainees.train(), TraineeChoiceModel::Outcome::Trained);
            return Answer{};
        });
        EXPECT_TRUE(pressInSlot(c, 0, 0)) << "both windows close";
    }
    EXPECT_EQ(s.people[second].skillSlots, before + 2);
    // Two trainings cost 80,000,000 in total, so each costs 40,000,000. Both the funds and the
    // week's balance fall by that amount.
    EXPECT_EQ(s.company.funds, 1'000'000'000 - 80'000'000);
    EXPECT_EQ(s.company.balanceWeek, -80'000'000);
    EXPECT_EQ(lastLine(c.ui()),
              s.people[second].name + "的可以学习技能数增加到" + std::to_string(before + 2) + "个了。");
}

TEST(TrainingInstitute, WithoutMoneyTheTraineeWindowAndWithoutStaffTheInstituteStays) {
    {
        Company c;
        // 39,999,999 is one short of the 40,000,000 training fee. The trainee window reports
        // NoMoney and leaves its state untouched.
        standTenant(c.s(), 0, kTenantTrainingInstitute, 39'999'999);
        c.ui().replyWith<TraineeChoiceModel>(WindowId::TraineeChoice, [&](TraineeChoiceModel& trainees) {
            EXPECT_EQ(trainees.train(), TraineeChoiceModel::Outcome::NoMoney);
            EXPECT_FALSE(trainees.trained());
            return Answer{}; // 取消 then closes it
        });
        // Cancelling the trainee window sends the player back to the institute, which stays open,
        // so the press reports no closing.
        EXPECT_FALSE(pressInSlot(c, 0, 0));
        EXPECT_EQ(lastLine(c.ui()), "资金不足哦。");
        EXPECT_EQ(c.s().company.funds, 39'999'999);
    }
    {
        Company c;
        // With nobody employed, the institute refuses before it opens the trainee window, as the
        // request count confirms.
        for (StaffMember& m : c.s().people) m.employed = 0;
        standTenant(c.s(), 0, kTenantTrainingInstitute);
        EXPECT_FALSE(pressInSlot(c, 0, 0));
        EXPECT_EQ(lastLine(c.ui()), "一名社员都没有！");
        EXPECT_EQ(requestsOf(c.ui(), WindowId::TraineeChoice), 0);
    }
}

// ---- the law office ------------------------------------------------------------------------------

TEST(LawOffice, TheFeeGoesThroughTheBalancesAndTheTalksFollowTheWindow) {
    struct Case {
        int action;
        int scene;
        const char* line;
        const char* question;
    };
    // Command 0 leads to the retail talks and command 1 to the transport talks. Both cost
    // 15,000,000.
    const Case cases[] = {
        {0, kSceneLawyerRetail, "带律师去和零售店交涉，降低他们的份额。费用是1500万0000円。",
         "去和零售店交涉吗？"},
        {1, kSceneLawyerTransport, "带律师去和运输公司交涉，降低他们的份额。费用是1500万0000円。",
         "去和运输公司交涉吗？"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.question);
        Company c;
        standTenant(c.s(), 0, kTenantLawOffice);
        c.forgetTalk();
        int scene = -1;
        // Records which scene opened and plays it to the end, so the talks run after the fee is
        // paid.
        c.ui().reply(WindowId::EventScene, [&](const Request& r) {
            scene = modelOf<SceneWindowModel>(r).kind();
            return test::playScene(r);
        });
        EXPECT_TRUE(pressInSlot(c, 0, k.action));
        EXPECT_EQ(c.ui().lines().at(0), k.line);
        EXPECT_EQ(c.ui().questions, std::vector<std::string>{k.question});
        EXPECT_EQ(scene, k.scene);
        EXPECT_EQ(c.s().company.balanceWeek, -15'000'000);
    }
}

TEST(LawOffice, NoClosesAndTooLittleMoneyKeepsTheWindow) {
    Company c;
    // The funds are one short of the 15,000,000 fee.
    standTenant(c.s(), 0, kTenantLawOffice, 14'999'999);
    // Answering No closes the window before the funds are ever checked.
    EXPECT_TRUE(pressInSlot(c, 0, 0, false));
    // Answering Yes with too little money refuses, keeps the window open and starts no scene.
    EXPECT_FALSE(pressInSlot(c, 0, 1, true));
    EXPECT_EQ(lastLine(c.ui()), "资金不足！");
    EXPECT_EQ(c.s().company.funds, 14'999'999);
    EXPECT_EQ(requestsOf(c.ui(), WindowId::EventScene), 0);
}

// ---- the fate laboratory -------------------------------------------------------------------------

TEST(FateLab, StartsTheResearchFromTheFundsDirectlyEvenBelowZero) {
    Company c;
    GameState& s = c.s();
    // The research costs 25,000,000 without any check on the funds: 10,000,000 − 25,000,000 =
    // −15,000,000. The week's balance stays out of it.
    standTenant(s, 0, kTenantFateLab, 10'000'000);
    // Predicts the fortune the laboratory draws, a value from 0 to 6. The research then starts
    // with its counter at 1.
    const int fortune = Rng(c.game().rng).below(7);
    EXPECT_TRUE(pressInSlot(c, 0, 0));
    EXPECT_EQ(c.ui().questions, std::vector<std::string>{"要尝试进行命运研究吗？"});
    EXPECT_EQ(s.tenantState.fateCounter, 1);
    EXPECT_EQ(s.tenantState.fortuneValue, fortune);
    EXPECT_EQ(s.company.funds, -15'000'000);
    EXPECT_EQ(s.company.balanceWeek, 0);
}

TEST(FateLab, WhileResearchRunsThePressOnlySaysSo) {
    Company c;
    GameState& s = c.s();
    standTenant(s, 0, kTenantFateLab);
    // A nonzero counter means research is already running, so the press shows one line, asks
    // nothing and changes nothing.
    s.tenantState.fateCounter = 40;
    c.forgetTalk();
    EXPECT_TRUE(pressInSlot(c, 0, 0));
    EXPECT_EQ(c.ui().lines(), std::vector<std::string>{"已经在命运研究中。"});
    EXPECT_TRUE(c.ui().questions.empty());
    EXPECT_EQ(s.company.funds, 1'000'000'000);
    EXPECT_EQ(s.tenantState.fateCounter, 40);
}

// Closing the laboratory keeps the research where it stood; it goes on beside the slot of a new one.
TEST(FateResearch, WaitsWhileNoSlotHoldsTheLaboratory) {
    auto t = test::newTestGame();
    GameState& s = t->s();
    // With no laboratory standing, advancing leaves the counter where it was.
    s.tenantState.fateCounter = 42.5;
    s.tenantSlots[2].kind = kTenantLawOffice;
    advanceFateResearch(*t->game);
    EXPECT_EQ(s.tenantState.fateCounter, 42.5);
    EXPECT_FALSE(hasTenant(s, kTenantFateLab));

    // Once a laboratory stands in slot 0, one call adds 0.2 (42.5 → 42.7) and places the counter
    // sprite at the position expected for that slot.
    s.tenantSlots[0].kind = kTenantFateLab;
    advanceFateResearch(*t->game);
    EXPECT_DOUBLE_EQ(s.tenantState.fateCounter, 42.7);
    const Sprite& counter = s.sprites[s.tenantState.fateCounterSprite];
    EXPECT_EQ(counter.x, 57);
    EXPECT_EQ(counter.y, 163);
    EXPECT_EQ(counter.depth, 661);
}

TEST(FateResearch, DemolishedMidwayAndSetUpAgainItContinues) {
    Company c;
    GameState& s = c.s();
    standTenant(s, 1, kTenantFateLab);
    s.tenantState.fateCounter = 60;
    // Answers Yes to the demolition question asked by the window model below.
    c.ui().answerYesNo(true);
    {
        TenantWindowModel window(c.game());
        EXPECT_EQ(window.demolish(), TenantWindowModel::Outcome::Closes);
    }
    advanceFateResearch(c.game());
    // Demolition does not reset the counter. It only stops the counter from advancing.
    EXPECT_EQ(s.tenantState.fateCounter, 60);

    // The selection is still slot 1, so the laboratory is built there again. The default funds
    // cover its price, and the counter resumes from 60.
    TenantChoiceModel choice(c.game());
    choice.select(kTenantFateLab);
    EXPECT_EQ(choice.decide(), TenantChoiceModel::Outcome::SetUp);
    advanceFateResearch(c.game());
    EXPECT_DOUBLE_EQ(s.tenantState.fateCounter, 60.2);
}

// ---- the productivity laboratory -----------------------------------------------------------------

TEST(ProductivityLab, WorksAsOftenAsPressedFromTheFundsDirectly) {
    Company c;
    GameState& s = c.s();
    // Each press costs 10,000,000 without any funds check. Two presses take 15,000,000 to
    // −5,000,000, and the week's balance stays out of it.
    standTenant(s, 0, kTenantProductivityLab, 15'000'000);
    const double start = s.company.productivity;
    double expected = start;
    for (int k = 0; k < 2; ++k) {
        // Predicts the gain of the next press, from 15 to 19. It is drawn anew before each press,
        // so the gains add up in expected.
        const int gain = 15 + Rng(c.game().rng).below(5);
        c.forgetTalk();
        EXPECT_TRUE(pressInSlot(c, 0, 0));
        // The line reports the old and new productivity, both truncated to whole numbers.
        EXPECT_EQ(lastLine(c.ui()), "提高了生产力。生产力从" + std::to_string(static_cast<int>(expected)) +
                                        "升至" + std::to_string(static_cast<int>(expected + gain)) + "点。");
        expected += gain;
    }
    EXPECT_EQ(s.company.productivity, expected);
    EXPECT_EQ(s.company.funds, -5'000'000) << "no look at the funds";
    EXPECT_EQ(s.company.balanceWeek, 0);
}

// ---- the new-hardware laboratory -----------------------------------------------------------------

TEST(HardwareLab, OneConsoleAndNeverTwoAtOnceElseTheSetUpFollowsTheWindow) {
    struct Case {
        int released;
        int roomState; // of room 1
        const char* refusal;
    };
    // A released console refuses whatever room 1 is doing, and that refusal also wins when a
    // console is in development. Only released 0 with a game in room 1 gives no refusal. In that
    // case the window closes and the console setup follows.
    const Case cases[] = {
        {1, kRoomIdle, "只能开发一台游戏机。"},
        {0, kRoomConsole, "游戏机正在开发中。"},
        {1, kRoomConsole, "只能开发一台游戏机。"},
        {0, kRoomGame, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.refusal);
        Company c;
        GameState& s = c.s();
        standTenant(s, 2, kTenantHardwareLab);
        s.ownHardware.released = k.released;
        s.devRooms[1].state = k.roomState;
        // consoleLabRefusal gives the same text the window shows, or an empty string when nothing
        // stands in the way.
        EXPECT_EQ(consoleLabRefusal(s), k.refusal);
        bool closed = false;
        c.ui().replyWith<TenantWindowModel>(WindowId::TenantHardware, [&](TenantWindowModel& w) {
            closed = w.act(0) == TenantWindowModel::Outcome::Closes;
            EXPECT_EQ(w.consoleSetUpAfter(), closed);
            return Answer{};
        });
        c.forgetTalk();
        // Opens the tenant window directly for the selected slot 2. The returned end carries
        // whether a console setup should follow.
        const TenantWindowEnd end = OpenTenantWindow(c.game());
        EXPECT_EQ(closed, *k.refusal == '\0');
        EXPECT_EQ(end.consoleSetUp, closed);
        // When nothing is refused, the expected text is empty. lastLine returns that when no line
        // was shown after forgetTalk.
        EXPECT_EQ(lastLine(c.ui()), k.refusal);
    }
}

} // namespace
} // namespace xl
