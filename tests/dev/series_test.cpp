// Derived games: which titles a sequel may continue, the sequel chooser's refusal and question, and the
// talks with a manga's publisher, whose fee is only agreed until the planning document pays it.

#include "core/money_text.h"
#include "core/purchase.h"
#include "dev/series.h"
#include "dev_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace xl {
namespace {

using test::Studio;

// Input for addSeriesTitles: the name used as both title and series name, the hall-of-fame mark,
// and whether a sequel has been released.
struct SeriesTitle {
    const char* name;
    int hallOfFame;
    int hasSequel;
};

// Appends each title with the same fixed points and 120 000 copies sold; the chooser's detail
// later shows those points as 101, 52, 33, 9.
void addSeriesTitles(GameState& s, std::initializer_list<SeriesTitle> titles) {
    for (const SeriesTitle& t : titles) {
        GameTitle& g = s.titles.append();
        g.name = t.name;
        g.seriesName = t.name;
        g.hallOfFame = t.hallOfFame;
        g.hasSequel = t.hasSequel;
        g.fun = 101, g.originality = 52, g.graphics = 33, g.music = 9;
        g.unitsSold = 120'000;
    }
}

TEST(SequelChooser, ListsHallOfFameTitlesWithoutAReleasedSequelNewestFirst) {
    Studio st;
    GameState& s = st.s();
    // A continued title drops out; its sequel, once in the hall of fame, takes its place.
    addSeriesTitles(s, {{"甲", 1, 1}, {"乙", 0, 0}, {"甲2", 1, 0}, {"丙", 1, 0}, {"丁", 0, 1}});
    // Marking 甲2 as sequel number 1 makes the chooser show it as 2作, while the titles left
    // untouched show as 1作.
    s.titles[2].sequelNumber = 1;
    // Only 丙 (index 3) and 甲2 (index 2) pass: 甲 already has a sequel, and 乙 and 丁 are not in the
    // hall of fame. Higher indices come first.
    EXPECT_EQ(sequelCandidates(s), (std::vector<int>{3, 2}));
    SequelChooser chooser(st.game());
    ASSERT_EQ(chooser.rows().size(), 2u);
    EXPECT_EQ(chooser.rows()[1].name, "甲2");
    EXPECT_EQ(chooser.rows()[1].series, "2作");
    EXPECT_EQ(chooser.rows()[0].series, "1作");
    // Building the chooser selects row 0 and writes that row's title into projectDraft.sequelBase,
    // so the draft is set before any click.
    EXPECT_EQ(chooser.selectedRow(), 0);
    EXPECT_EQ(s.projectDraft.sequelBase, 3);
    chooser.select(1);
    EXPECT_EQ(s.projectDraft.sequelBase, 2);
    EXPECT_EQ(chooser.detail().values, (std::array<std::string, 4>{"101", "52", "33", "9"}));
}

TEST(SequelChooser, WithoutACandidateNothingCanBeDecided) {
    Studio st;
    addSeriesTitles(st.s(), {{"乙", 0, 0}});
    SequelChooser chooser(st.game());
    EXPECT_TRUE(chooser.rows().empty());
    EXPECT_FALSE(chooser.canDecide());
    // decide() on an empty list returns NoTitle without asking anything.
    EXPECT_EQ(chooser.decide(), SequelChooser::Outcome::NoTitle);
    EXPECT_TRUE(st.ui().questions.empty());
}

struct DecideCase {
    const char* name;
    int busyRoom;   // −1: no room continues the title
    int busyKind;   // what that room makes
    int busySource; // and of which title
    // Answer queued for the yes/no question, used only if one is asked.
    bool yes;
    SequelChooser::Outcome outcome;
    int busyState = kRoomGame; // a console room keeps the kind and source of its last game
};

class SequelDecision : public ::testing::TestWithParam<DecideCase> {};

TEST_P(SequelDecision, RefusesWhileTheSequelIsMadeThenAsks) {
    const DecideCase& c = GetParam();
    Studio st;
    addSeriesTitles(st.s(), {{"甲", 1, 0}, {"乙", 1, 0}});
    // Only a room index of 0 or more occupies a room; its state, kind and source are what the
    // refusal looks at.
    if (c.busyRoom >= 0) {
        st.room(c.busyRoom).state = c.busyState;
        st.room(c.busyRoom).kind = c.busyKind;
        st.room(c.busyRoom).source = c.busySource;
    }
    // The answer is queued before decide() runs, so the question finds it waiting.
    st.ui().answerYesNo(c.yes);
    SequelChooser chooser(st.game());
    chooser.select(1); // 甲, title 0
    EXPECT_EQ(chooser.decide(), c.outcome);
    // chosen() is true only for the Chosen outcome.
    EXPECT_EQ(chooser.chosen(), c.outcome == SequelChooser::Outcome::Chosen);
    if (c.outcome == SequelChooser::Outcome::InDevelopment) {
        EXPECT_EQ(st.ui().lines().back(), "【甲】的续作正在开发中。");
        EXPECT_TRUE(st.ui().questions.empty()) << "nothing is asked";
    } else {
        EXPECT_EQ(st.ui().questions, (std::vector<std::string>{"【甲】进行续作的开发吗？"}));
    }
}

// Refusal needs all three: a room in game state, making a sequel, of title 0. A different source,
// a manga game, or a console room that only keeps those values from its last game each let the
// question through.
INSTANTIATE_TEST_SUITE_P(
    Cases, SequelDecision,
    ::testing::Values(DecideCase{"InRoom2", 1, kSequel, 0, true, SequelChooser::Outcome::InDevelopment},
                      DecideCase{"InRoom1", 0, kSequel, 0, true, SequelChooser::Outcome::InDevelopment},
                      DecideCase{"OtherTitlesSequel", 1, kSequel, 1, true, SequelChooser::Outcome::Chosen},
                      DecideCase{"MangaOfSameIndex", 1, kMangaGame, 0, true, SequelChooser::Outcome::Chosen},
                      DecideCase{"ConsoleAfterTheSequel", 0, kSequel, 0, true, SequelChooser::Outcome::Chosen,
                                 kRoomConsole},
                      DecideCase{"Idle", -1, 0, 0, true, SequelChooser::Outcome::Chosen},
                      DecideCase{"Declined", -1, 0, 0, false, SequelChooser::Outcome::Declined}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SequelChooser, AChosenTitleLeadsToTheSetUpOfItsSequel) {
    Studio st;
    addSeriesTitles(st.s(), {{"甲", 1, 0}});
    // Every window of the flow is answered in advance. The kind window picks kSequel, the sequel
    // window decides and confirms, and the sequel question gets a yes.
    st.ui().reply(WindowId::ProjectKind, [](const Request&) { return Answer::chose(kSequel); });
    st.ui().replyWith<SequelChooser>(WindowId::Sequel, [](SequelChooser& c) {
        c.decide();
        return Answer::yes();
    });
    st.ui().answer(kAskSequel, true);
    // Clicking room 1's board runs the whole chain and must end in one ProjectSetup window.
    ClickRoomBoard(st.game(), 1);
    EXPECT_EQ(st.ui().requestsFor(WindowId::ProjectSetup).size(), 1u);
    EXPECT_EQ(st.s().projectDraft.kind, kSequel);
    EXPECT_EQ(st.s().projectDraft.sequelBase, 0);
}

// The manga talks from the chooser on: the answers to the fee question in order, the funds.
struct TalksCase {
    const char* name;
    // Queued replies to the fee question, one for each time it is asked.
    std::vector<bool> answers;
    // Funds before the talks: the rows use 1 000 as too little for the fee and 450 000 000 as
    // enough.
    double funds;
    int shortLines; // "资金不足！" said
    bool setUp;     // the set-up window follows
};

class PublisherTalks : public ::testing::TestWithParam<TalksCase> {};

TEST_P(PublisherTalks, AgreeOnlyToAFeeTheFundsHoldAndPayNothingYet) {
    const TalksCase& c = GetParam();
    Studio st;
    GameState& s = st.s();
    s.company.funds = c.funds;
    for (const bool yes : c.answers) st.ui().answerYesNo(yes);
    // The manga window picks manga 2 and opens the talks, which use the queued answers.
    st.ui().replyWith<MangaChooser>(WindowId::Manga, [](MangaChooser& m) {
        m.select(2);
        m.negotiate();
        return Answer::yes();
    });
    s.projectDraft.kind = kMangaGame;
    openMangaChooser(st.game());

    const MangaTitle& manga = s.manga[2];
    EXPECT_EQ(s.company.funds, c.funds) << "the talks pay nothing";
    const std::string question =
        manga.title + "的合约金" + MoneyText(manga.rightsFee, s.moneyFormat) + "円，要支付吗？";
    // The fee question repeats once per answer. A yes with too little money says kNoMoneyLine and
    // asks again. Only a no, or a yes the funds cover, ends the talks.
    EXPECT_EQ(st.ui().questions, std::vector<std::string>(c.answers.size(), question));
    const std::vector<std::string> lines = st.ui().lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(kNoMoneyLine)), c.shortLines);
    EXPECT_EQ(lines.front(), "您好。我是" + manga.publisher + "的负责人。");
    EXPECT_EQ(st.ui().requestsFor(WindowId::ProjectSetup).size(), c.setUp ? 1u : 0u);
    if (c.setUp) {
        EXPECT_EQ(lines.back(), "开发许可终于拿到了，赶快开始用在我社的开发上吧。");
    } else {
        EXPECT_EQ(lines.back(), "是这样啊……真是遗憾。");
    }
}

// ShortTwiceThenDeclined shows that a short yes can repeat before the no that ends the talks.
INSTANTIATE_TEST_SUITE_P(
    Cases, PublisherTalks,
    ::testing::Values(TalksCase{"Declined", {false}, 450'000'000, 0, false},
                      TalksCase{"Agreed", {true}, 450'000'000, 0, true},
                      TalksCase{"ShortThenDeclined", {true, false}, 1'000, 1, false},
                      TalksCase{"ShortTwiceThenDeclined", {true, true, false}, 1'000, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PublisherTalks, TheFeeIsPaidWithThePlanningDocumentAndTheSameMangaCanBeMadeAgain) {
    Studio st;
    GameState& s = st.s();
    // Two rooms in turn take manga 3, showing that a manga already started stays available.
    for (int room = 0; room < 2; ++room) {
        s.projectDraft.kind = kMangaGame;
        s.projectDraft.manga = 3;
        s.setupRoom = room;
        ProjectSetupWindow setup(st.game());
        const double funds = s.company.funds;
        const double cost = s.projectDraft.cost;
        // The planning cost adds the manga's rights fee to the hardware and target-age development
        // costs, which is where the fee is finally paid.
        EXPECT_EQ(cost, s.manga[3].rightsFee + s.hardware[0].devCost + s.targetAges[0].devCost);
        ASSERT_TRUE(StartProject(st.game(), room));
        EXPECT_EQ(s.company.funds, funds - cost);
        EXPECT_EQ(st.room(room).kind, kMangaGame);
        EXPECT_EQ(st.room(room).source, 3);
        EXPECT_EQ(st.room(room).fun, 0) << "an adaptation starts from nothing";
    }
}

} // namespace
} // namespace xl
