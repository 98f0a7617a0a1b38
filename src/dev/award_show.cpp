/*
 * Runs the year-end awards show. The constructor lays out the board best first and calls
 * openAwardField, which draws the rival field into AwardShow.nominee and collects this year's own
 * titles into AwardShow.ownEntry. Each tick moves AwardShow.stage on by one. Stages 1 to 5 have
 * the host introduce a category, then announce it through an AwardAnnouncementWindow, which
 * flickers nominee names until its tick calls reveal. reveal decides the category once through
 * decideAward and passesAward and stores the result in AwardShow's winner fields. congratulate
 * reads those fields back to speak, pay the prize and record the award.
 */
#include "dev/award_show.h"

#include "core/funds.h"
#include "core/messages.h"
#include "core/scene_speakers.h"
#include "world/hardware_rules.h"
#include "world/ranking.h"

#include <algorithm>

namespace xl {

namespace {

// The single speaker for every line that hostSays and hostQueues pass to GuestSays and
// GuestQueues.
constexpr SceneGuest kHost{"游戏评选", 2, "主持：安田 田中男"};
// Compared against GameTitle.unitsSold in the best-award test.
constexpr double kMillionCopies = 1'000'000;

// The board lists the categories best first; the show announces them music first.
constexpr std::array<int, kAwardCategories> kBoardOrder = {kAwardBest, kAwardRunnerUp, kAwardGraphics,
                                                           kAwardMusic, kAwardWorst};

// rivalHead opens the host's line when a nominee wins and ownHead opens it when an own title wins.
// The three developer lines are said in order after an own win.
struct CategoryLines {
    const char* rivalHead;
    const char* ownHead;
    std::array<const char*, 3> developer;
};

// The tables are function-local statics, so the returned references stay valid. Any category that
// is not music, graphics, runner-up or worst, including 0, gets the best-award lines.
const CategoryLines& linesOf(int category) {
    static const CategoryLines kMusic{"音乐奖是～",
                                      "音乐奖是～",
                                      {"好哎～！我们会社获奖啦！",
                                       "对这款游戏的音乐特别投入了大量的精力……非常感谢！",
                                       "希望其他部门也能赢得奖项！"}};
    static const CategoryLines kGraphics{"获得画面奖的是～",
                                         "获得画面奖的是～",
                                         {"好哎～！我们会社获奖啦！",
                                          "对这款游戏的画面特别投入了大量的精力……非常感谢！",
                                          "希望其他部门也能赢得奖项！"}};
    static const CategoryLines kRunnerUp{"获得准优奖的是～",
                                         "获得准优奖的是～",
                                         {"好哎～！我们会社获奖啦！",
                                          "终于我们会社也能开发出，可以获得准优奖的游戏啦！",
                                          "呵呵，最优奖不是也能期待吗？？"}};
    static const CategoryLines kWorst{
        "获得恶评奖的是～",
        "恶评奖是～",
        {"咳咳咳！我们会社的游戏被选中了！", "真是一点也不光彩啊……", "还要交罚金……"}};
    static const CategoryLines kBest{
        "获最优奖的是～",
        "最优奖是",
        {"天啊～！我们会社的软件被选中啦！！", "是最优奖！最优奖！真的获得了！", "奖金也能获得很多……好棒！"}};
    switch (category) {
    case kAwardMusic:
        return kMusic;
    case kAwardGraphics:
        return kGraphics;
    case kAwardRunnerUp:
        return kRunnerUp;
    case kAwardWorst:
        return kWorst;
    default:
        return kBest;
    }
}

// A title the show names: an own title or a rival's of the field, "" for none.
bool ownTitle(const GameState& s, int t) {
    return t >= 0 && t < s.titles.count;
}
bool rivalTitle(const GameState& s, int e) {
    return e >= 0 && e < s.rivalTitles.count;
}
// Maps a nominee row to an index into rivalTitles. A row outside 0..kAwardNominees-1 yields -1,
// which rivalTitle rejects.
int nomineeTitle(const GameState& s, int row) {
    return row >= 0 && row < kAwardNominees ? s.awardShow.nominee[static_cast<std::size_t>(row)] : -1;
}

// k is the 1-based category, so k must lie in 1..kAwardCategories. reveal checks this range before
// calling; congratulate gets k from awardCategoryOfStage.
int& ownWinnerOf(AwardShow& a, int k) {
    std::array<int*, kAwardCategories> flags = {&a.ownWinner1, &a.ownWinner2, &a.ownWinner3, &a.ownWinner4,
                                                &a.ownWinner5};
    return *flags[static_cast<std::size_t>(k - 1)];
}
int& winnerOf(AwardShow& a, int k) {
    std::array<int*, kAwardCategories> winners = {&a.winner1, &a.winner2, &a.winner3, &a.winner4, &a.winner5};
    return *winners[static_cast<std::size_t>(k - 1)];
}

// Captures game by reference, so the draw must not outlive it. It is used only for the duration of
// one decideAward call.
AwardDraw gameDraw(Game& game) {
    return [&game](int n) { return game.rng.below(n); };
}

void hostSays(Game& game, std::string text) {
    GuestSays(game, kHost, std::move(text));
}
void hostQueues(Game& game, std::string text) {
    GuestQueues(game, kHost, std::move(text));
}
// congratulate passes show 0 for the first two developer lines and 1 for the last.
void developerSays(Game& game, std::string text, int show) {
    SayLine(game,
            SecretaryMessage{.text = std::move(text), .portrait = kPortraitRandomDeveloper, .show = show});
}

} // namespace

// Stage 0 (entries report) and stage 6 (closing) map to 0, which means no announcement. For
// example, stage 4 maps to kAwardWorst. Stages outside 0..6 also map to 0.
int awardCategoryOfStage(int stage) {
    static constexpr std::array<int, kAwardLastStage + 1> kCategories = {
        0, kAwardMusic, kAwardGraphics, kAwardRunnerUp, kAwardWorst, kAwardBest, 0};
    return stage >= 0 && stage <= kAwardLastStage ? kCategories[static_cast<std::size_t>(stage)] : 0;
}

// The worst award's negative amount goes straight to AddMoney, so the winning company pays it
// rather than receives it.
double awardPrize(int category) {
    switch (category) {
    case kAwardBest:
        return 500'000'000;
    case kAwardRunnerUp:
        return 300'000'000;
    case kAwardMusic:
    case kAwardGraphics:
        return 100'000'000;
    case kAwardWorst:
        return -200'000'000;
    default:
        return 0;
    }
}

const char* awardName(int category) {
    switch (category) {
    case kAwardBest:
        return "最优奖";
    case kAwardRunnerUp:
        return "准优奖";
    case kAwardMusic:
        return "音乐奖";
    case kAwardGraphics:
        return "画面奖";
    case kAwardWorst:
        return "恶评奖";
    default:
        return "";
    }
}

// A title draws only in the band its value falls in. For example, music 120 succeeds on one value
// of draw(3), while music 60 fails without drawing. The number of draws used therefore depends on
// the titles. In the worst award, && short-circuits, so pass 1 draws only when the average is at
// most 50 and pass 2 only when fun is at most 30.
bool passesAward(const GameTitle& t, int category, const AwardDraw& draw, int pass) {
    switch (category) {
    case kAwardMusic:
    case kAwardGraphics: {
        const double v = category == kAwardMusic ? t.music : t.graphics;
        if (v >= 150) return true;
        if (v >= 100) return draw(3) == 1;
        if (v >= 70) return draw(10) == 1;
        return false;
    }
    case kAwardRunnerUp: {
        const double r = (t.fun + t.originality) / 2;
        if (r >= 140) return draw(3) == 1;
        if (r >= 100) return draw(4) == 1;
        if (r >= 80) return draw(10) == 1;
        return false;
    }
    case kAwardWorst:
        if (pass == 1) return (t.fun + t.originality) / 2 <= 50 && draw(10) == 1;
        return t.fun <= 30 && draw(2) == 0;
    case kAwardBest: {
        // Example: fun 200, originality 180, music 150 and graphics 150 average 170, so the title
        // needs draw(4)==1. The draw is taken before the sales check, so it is used up even for a
        // million seller.
        const double a = (t.fun + t.originality + t.music + t.graphics) / 4;
        bool passes = false;
        if (a >= 210)
            passes = draw(2) == 1;
        else if (a >= 170)
            passes = draw(4) == 1;
        else if (a >= 120)
            passes = draw(10) == 1;
        // A million copies wins whatever the judges drew.
        return passes || t.unitsSold >= kMillionCopies;
    }
    default:
        return false;
    }
}

// Every entry is tested, even after one has passed, and each pass overwrites candidate. The last
// passing entry therefore wins. For the worst award, pass 2 runs over all entries after pass 1, so
// a fun-based pass overrides an average-based one.
AwardOutcome decideAward(const GameState& s, int category, const AwardDraw& draw) {
    const AwardShow& a = s.awardShow;
    // Clamping keeps a stored count outside 0..kAwardOwnEntries from reading past ownEntry.
    const int entries = std::clamp(a.count, 0, kAwardOwnEntries);
    int candidate = -1;
    const int passes = category == kAwardWorst ? 2 : 1;
    for (int pass = 1; pass <= passes; ++pass)
        for (int i = 0; i < entries; ++i) {
            const int t = a.ownEntry[static_cast<std::size_t>(i)];
            if (ownTitle(s, t) && passesAward(s.titles[t], category, draw, pass)) candidate = t;
        }
    // With no own winner, the winner is a nominee row, not a title index; congratulate and reveal
    // resolve it through nomineeTitle.
    if (candidate < 0) return {.ownWinner = 0, .winner = draw(kAwardNominees)};
    return {.ownWinner = 1, .winner = candidate};
}

// Rivals with a negative maker are never drawn. The do-while ends because anyRival has already
// found such a rival below span. The same rival may fill several rows.
void openAwardField(Game& game) {
    GameState& s = game.state;
    AwardShow& a = s.awardShow;
    // The draw never reaches the last entry of the market list.
    const int span = s.rivalTitles.count - 1;
    bool anyRival = false;
    // When no rival qualifies, including when rivalTitles is empty and span is -1, every row stays
    // 0 and rng.below is never called with a bad bound.
    for (int e = 0; e < span && !anyRival; ++e) anyRival = s.rivalTitles[e].maker >= 0;
    for (int i = 0; i < kAwardNominees; ++i) {
        int e = 0;
        if (anyRival) {
            do e = game.rng.below(span);
            while (s.rivalTitles[e].maker < 0);
        }
        a.nominee[static_cast<std::size_t>(i)] = e;
    }
    // Own entries are titles whose releaseYear equals the current year, kept in title order. Any
    // beyond kAwardOwnEntries are dropped. stage is reset so that the first tick gives the entry
    // report.
    a.count = 0;
    for (int t = 0; t < s.titles.count && a.count < kAwardOwnEntries; ++t)
        if (s.titles[t].releaseYear == s.calendar.year) a.ownEntry[static_cast<std::size_t>(a.count++)] = t;
    a.stage = 0;
}

// Constructing the window calls openAwardField, so every new window redraws the field and the
// entry list.
AwardShowWindow::AwardShowWindow(Game& game) : game_(game) {
    for (std::size_t i = 0; i < kBoardOrder.size(); ++i) {
        board_[i].category = kBoardOrder[i];
        board_[i].name = awardName(kBoardOrder[i]);
    }
    openAwardField(game);
}

const char* AwardShowWindow::introduction() {
    return "　从今年所有发售的游戏软件中，分成几个类型进行颁奖。获奖的作品将获得巨额的奖金。";
}

// An unknown category falls back to the first row, which is the best-award row.
AwardBoardRow& AwardShowWindow::row(int category) {
    for (AwardBoardRow& r : board_)
        if (r.category == category) return r;
    return board_[0];
}

// revealed_ has kAwardCategories+1 slots indexed by the 1-based category; slot 0 is never set.
bool AwardShowWindow::revealed(int category) const {
    return category >= 1 && category <= kAwardCategories && revealed_[static_cast<std::size_t>(category)];
}

// The early return makes reveal run once per category. Both the announcement window at kRevealTick
// and announce after Ask call it, and whichever runs first makes the only draw. When the winner
// row is not a valid rival, the board row keeps "--".
void AwardShowWindow::reveal(int category) {
    if (category < 1 || category > kAwardCategories || revealed(category)) return;
    GameState& s = game_.state;
    const AwardOutcome outcome = decideAward(s, category, gameDraw(game_));
    ownWinnerOf(s.awardShow, category) = outcome.ownWinner;
    winnerOf(s.awardShow, category) = outcome.winner;
    revealed_[static_cast<std::size_t>(category)] = true;
    AwardBoardRow& r = row(category);
    if (outcome.ownWinner == 1) {
        r.title = s.titles[outcome.winner].name;
        r.company = s.company.companyName;
    } else if (const int e = nomineeTitle(s, outcome.winner); rivalTitle(s, e)) {
        r.title = s.rivalTitles[e].name;
        r.company = makerName(s.rivalTitles[e].maker);
    }
}

// The announcement window is a local object, so Ask must be finished with it by the time Ask
// returns.
void AwardShowWindow::announce(int category) {
    AwardAnnouncementWindow window(game_, *this, category);
    Ask(game_, Request{.window = WindowId::AwardCategory, .caption = "游戏评选发表", .model = &window});
    // However the window was closed, the category has its winner before the host names it.
    reveal(category);
    congratulate(category);
}

// If the winner row does not resolve to a valid rival, nothing is said. An own winner updates the
// title's award, the dialogue and the money.
void AwardShowWindow::congratulate(int k) {
    GameState& s = game_.state;
    AwardShow& a = s.awardShow;
    const CategoryLines& lines = linesOf(k);
    const int winner = winnerOf(a, k);
    if (ownWinnerOf(a, k) != 1 || !ownTitle(s, winner)) {
        const int e = nomineeTitle(s, winner);
        if (!rivalTitle(s, e)) return;
        hostSays(game_, std::string(lines.rivalHead) + makerName(s.rivalTitles[e].maker) + "社的" +
                            s.rivalTitles[e].name + "获奖了！恭喜。");
        return;
    }
    // A title that wins several categories keeps the last one announced. For example, music (3)
    // and then best (1) leaves award 1, because best comes last.
    s.titles[winner].award = k;
    hostSays(game_, std::string(lines.ownHead) + s.company.companyName + "社的" + s.titles[winner].name +
                        "获奖了！恭喜恭喜！");
    developerSays(game_, lines.developer[0], 0);
    developerSays(game_, lines.developer[1], 0);
    developerSays(game_, lines.developer[2], 1);
    AddMoney(game_, awardPrize(k));
    if (k == kAwardBest) RecordAchievement(game_, kRankBestAward, "获得优秀奖的达成时间排名被更新了！");
}

// running_ stays set for the whole stage, so a tick arriving while this stage's lines or
// announcement window are open returns at once. Seven calls take the show from stage 0 to closed.
void AwardShowWindow::tick() {
    if (closed_ || running_) return;
    running_ = true;
    GameState& s = game_.state;
    AwardShow& a = s.awardShow;
    const int year = s.calendar.year;
    switch (a.stage) {
    case 0:
        if (a.count > 0)
            SecretarySays(game_, "我社今年发售的" + std::to_string(a.count) + "款软件参加了评选！");
        break;
    case 1:
        // Year 1 gets its own greeting; later years are greeted with the year's number.
        hostQueues(game_, year == 1
                              ? "大家好。今年的全日本游戏评选又一次与大家相会啦。"
                              : "大家好，今年惯例的第" + std::to_string(year) + "回 全日本游戏评选开幕啦。");
        hostQueues(game_, "本期也有很多优秀的作品入围。现在让我们先从音乐奖开始发表吧。");
        hostSays(game_, "音乐奖将颁发给音乐最出色的游戏，奖金为一亿円。那么开始发表……");
        break;
    case 2:
        hostQueues(game_, "下面让我们继续发表画面奖。");
        hostSays(game_, "画面奖将颁发给画面最出众的游戏，奖金为一亿円。那么让我们看看是……");
        break;
    case 3:
        hostQueues(game_, "接下来让我们继续发表准优奖。");
        hostSays(game_, "准优奖将颁发给今年发售的游戏中非常优秀的游戏，奖金为3亿円。");
        break;
    case 4:
        hostQueues(game_, "在发表最优奖之前，先发表恶评奖吧！");
        hostSays(game_, "恶评奖颁发给今年销售的最差劲的游戏，必须缴纳罚金2亿円。");
        break;
    case 5:
        hostQueues(game_, "接下来，万众瞩目的、全日本游戏评选的最优奖即将发布！");
        hostSays(game_, "最优奖将颁发给今年发售的所有游戏中最杰出的游戏，将获得奖金5亿円。");
        hostSays(game_, "那么，最优奖到底会花落谁家呢？");
        break;
    default:
        hostQueues(game_, "至此，今年的全日本游戏评选到此结束。");
        hostQueues(game_, "今年获奖游戏会社以及没获奖的游戏会社，明年还请继续加油吧！");
        hostSays(game_, "那么明年再见吧！");
        // closed_ makes every later tick return immediately, and stage stays at kAwardLastStage.
        a.stage = kAwardLastStage;
        closed_ = true;
        running_ = false;
        return;
    }
    // The announcement comes after the host's introduction, and the stage moves on only once
    // announce has returned.
    if (const int k = awardCategoryOfStage(a.stage); k > 0) announce(k);
    a.stage += 1;
    running_ = false;
}

// revealTick lives in the shared AwardShow state and restarts at 0 for each category's window.
AwardAnnouncementWindow::AwardAnnouncementWindow(Game& game, AwardShowWindow& show, int category)
    : game_(game), show_(show), category_(category) {
    game.state.awardShow.revealTick = 0;
}

// True from the tick after the reveal: revealTick becomes 14 once tick 13 has run.
bool AwardAnnouncementWindow::winnerShown() const {
    return game_.state.awardShow.revealTick > kRevealTick;
}

// Ticks 0 to 12 each show a random nominee's name, or an empty name for an invalid row. Tick 13
// reveals the winner and shows the board's title, which is "--" when no winner resolved. Later
// ticks only count.
void AwardAnnouncementWindow::tick() {
    if (closed_) return;
    GameState& s = game_.state;
    int& t = s.awardShow.revealTick;
    if (t < kRevealTick) {
        const int e = nomineeTitle(s, game_.rng.below(kAwardNominees));
        shown_ = rivalTitle(s, e) ? s.rivalTitles[e].name : std::string();
    } else if (t == kRevealTick) {
        show_.reveal(category_);
        for (const AwardBoardRow& r : show_.board())
            if (r.category == category_) shown_ = r.title;
    }
    t += 1;
}

// Clicks before tick 15 are ignored and leave the window open.
bool AwardAnnouncementWindow::click() {
    if (game_.state.awardShow.revealTick < kClickableTick) return false;
    closed_ = true;
    return true;
}

// Extra ticks are harmless because tick returns immediately once the show has closed.
void OpenAwardShow(Game& game) {
    AwardShowWindow window(game);
    Ask(game, Request{.window = WindowId::AwardShow, .caption = "全日本游戏评选", .model = &window});
    // A show whose window was closed early still announces what it has left, as the year demands.
    runTicks(window, 100);
}

} // namespace xl
