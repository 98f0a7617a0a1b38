// Series and rivals. The pilot
// - chooses the kind of each new project (the project-kind chooser's answer in dev_rules.cpp asks
//   pilotProjectKind): 开发续作 while a title of the hall of fame has no released sequel and no room
//   continues it already; else 漫画进行游戏化 when the company has released at least three titles, none
//   of the newest three is an adaptation, no room is adapting a manga, and the funds pay the chosen
//   manga's fee and the pilot's usual project and keep 300,000,000 円 besides; else 原创;
// - sequel chooser: the candidate that sold the most copies (the newest on a tie), 决定, and yes;
// - manga chooser: the most popular manga (the earlier row on a tie) whose fee the funds pay as above,
//   交涉; to the publisher's fee it says yes while the funds pay it and no otherwise, so the question
//   never comes back for ever;
// - negotiation (either side): it watches until the rival's last word at clock 80, then raises the
//   fee by 1000万円 a tick while the rival's offer and gifts are ahead, up to a limit of raises: 50,000,000
//   円 for a valued employee (level 3 or more) a rival goes for, 80,000,000 円 for a rival developer it
//   lures; an employee below level 3 is let go without a raise. It gives no gifts;
// - headhunting of its own: in the first week of every April from the second year on (never while
//   the beginner guide leads, nor in the first weeks of a game, which start in April), when the office has
//   room, somebody is there to lure and the funds hold 500,000,000 円 beyond the strongest target's fee and
//   the limit, it opens 社员挖角, selects the target with the highest sum of the five abilities and starts
//   the talks.
// With --verbose it prints "[续作] …", "[漫画] …" and "[挖角] …" lines: each sequel and adaptation
// started, and each negotiation's outcome.

#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "core/beginner_stage.h"
#include "core/purchase.h"
#include "core/timed_window.h"
#include "dev/project_setup.h"
#include "dev/series.h"
#include "game/window_openers.h"
#include "staff/headhunting.h"

#include <cstdio>

namespace xl {

namespace {

constexpr double kMangaReserve = 300'000'000;
constexpr int kTitlesBeforeManga = 3;
constexpr double kKeepLimit = 50'000'000;
constexpr double kLureLimit = 80'000'000;
constexpr int kValuedLevel = 3;
constexpr double kLureReserve = 500'000'000;
constexpr int kLureMonth = 4;
constexpr double kLastRivalMove = 80;
constexpr int kRaiseButton = 0; // +1000万円
constexpr int kTalksTickLimit = 10'000;

bool roomMakes(const GameState& s, int kind) {
    for (int r = 0; r < kProjectRooms; ++r) {
        const DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
        if (room.state == kRoomGame && room.kind == kind) return true;
    }
    return false;
}

int sequelBaseToContinue(const GameState& s) {
    int best = -1;
    for (const int t : sequelCandidates(s)) {
        if (roomDevelopingSequelOf(s, t) >= 0) continue;
        if (best < 0 || s.titles[t].unitsSold > s.titles[best].unitsSold) best = t;
    }
    return best;
}

bool adaptationDue(const GameState& s) {
    if (s.titles.count < kTitlesBeforeManga || roomMakes(s, kMangaGame)) return false;
    for (int t = s.titles.count - kTitlesBeforeManga; t < s.titles.count; ++t)
        if (s.titles[t].kind == kMangaGame) return false;
    return true;
}

int mangaToAdapt(const GameState& s) {
    const double budget = s.company.funds - pilotProjectCost(s) - kMangaReserve;
    int best = -1;
    for (int m = 0; m < s.manga.count; ++m) {
        if (s.manga[m].rightsFee > budget) continue;
        if (best < 0 || s.manga[m].popularityScore > s.manga[best].popularityScore) best = m;
    }
    return best;
}

bool valued(const StaffMember& p) {
    return p.level >= kValuedLevel;
}

// The person the pilot would lure: the highest sum of the five abilities, the earlier on a tie.
int strongestTarget(const GameState& s) {
    int best = -1;
    double bestSum = 0;
    for (const int i : headhuntTargets(s)) {
        const StaffMember& p = s.people[i];
        const double sum = p.fun + p.originality + p.graphics + p.music + p.accuracy;
        if (best < 0 || sum > bestSum) best = i, bestSum = sum;
    }
    return best;
}

Answer chooseSequel(Game& game, AutoPilot& pilot, SequelChooser& window) {
    const int base = sequelBaseToContinue(game.state);
    for (int row = 0; row < static_cast<int>(window.rows().size()); ++row)
        if (window.rows()[static_cast<std::size_t>(row)].title == base) window.select(row);
    if (window.decide() != SequelChooser::Outcome::Chosen) return Answer{};
    if (pilot.verbose)
        std::fprintf(stderr, "[续作] %s 的续作开始开发\n", game.state.titles[base].name.c_str());
    return Answer::yes();
}

Answer chooseManga(Game& game, AutoPilot& pilot, MangaChooser& window) {
    const int m = mangaToAdapt(game.state);
    if (m < 0) return Answer{};
    window.select(m);
    window.negotiate();
    if (pilot.verbose) std::fprintf(stderr, "[漫画] %s 的游戏化交涉\n", game.state.manga[m].title.c_str());
    return Answer::yes();
}

Answer negotiate(Game& game, AutoPilot& pilot, HeadhuntWindow& talks) {
    const GameState& s = game.state;
    const int person = talks.person();
    const bool known = person >= 0 && person < s.people.count;
    const std::string name = known ? s.people[person].name : std::string();
    const double limit = talks.mode() == kPoachRival         ? kLureLimit
                         : known && valued(s.people[person]) ? kKeepLimit
                                                             : 0;
    double raised = 0;
    for (int ticks = 0; !talks.closed() && ticks < kTalksTickLimit; ++ticks) {
        const bool behind = talks.rivalFee() + talks.rivalGift() > talks.ownFee() + talks.ownGift();
        const double step = HeadhuntWindow::kFeeRaises[kRaiseButton];
        if (talks.clock() > kLastRivalMove && behind && raised + step <= limit) {
            talks.changeFee();
            raised += step;
        }
        talks.tick();
    }
    if (pilot.verbose)
        std::fprintf(stderr, "[挖角] %s %s：%s（合约金提高 %.0f 円）\n",
                     talks.mode() == kPoachRival ? "挖对手会社的" : "对手会社来挖", name.c_str(),
                     talks.playerWon() ? "我们会社赢了" : "对手会社赢了", raised);
    return Answer{.accepted = talks.playerWon()};
}

Answer selectTarget(Game& game, AutoPilot&, HeadhuntSelectWindow& window) {
    const int target = strongestTarget(game.state);
    for (int row = 0; row < static_cast<int>(window.targets().size()); ++row)
        if (window.targets()[static_cast<std::size_t>(row)] == target) window.select(row);
    return Answer{.accepted = window.startTalks()};
}

void lureRivalDeveloper(Game& game, AutoPilot&) {
    const GameState& s = game.state;
    const GameCalendar& cal = s.calendar;
    if (cal.weekTick != 0 || cal.month != kLureMonth || cal.week != 1 || cal.year < 2) return;
    if (s.beginnerStage != kNormalGame) return;
    if (canStartHeadhunt(s) != HeadhuntRefusal::None) return;
    const int target = strongestTarget(s);
    if (target < 0 || s.company.funds < kLureReserve + s.people[target].contractFee + kLureLimit) return;
    PlayerOpens(game, WindowId::HeadhuntSelect, kNoSubject);
}

} // namespace

int pilotProjectKind(const GameState& s) {
    if (sequelBaseToContinue(s) >= 0) return kSequel;
    if (adaptationDue(s) && mangaToAdapt(s) >= 0) return kMangaGame;
    return kOwnGame;
}

bool pilotPaysRights(const GameState& s) {
    const int m = s.projectDraft.manga;
    return m >= 0 && m < s.manga.count && Purchase::check(s, s.manga[m].rightsFee).allowed();
}

void addSeriesRules(PilotRules& rules) {
    rules.answerWith<SequelChooser>(WindowId::Sequel, chooseSequel);
    rules.answerWith<MangaChooser>(WindowId::Manga, chooseManga);
    rules.answerWith<HeadhuntSelectWindow>(WindowId::HeadhuntSelect, selectTarget);
    rules.answerWith<HeadhuntWindow>(WindowId::Headhunt, negotiate);
    rules.answerWith<HeadhuntFeeWindow>(WindowId::HeadhuntFee, [](Game&, AutoPilot&, HeadhuntFeeWindow& w) {
        w.raise(kRaiseButton);
        return Answer::yes();
    });
    rules.answerWith<HeadhuntGiftWindow>(WindowId::HeadhuntGift,
                                         [](Game&, AutoPilot&, HeadhuntGiftWindow&) { return Answer{}; });
    rules.moves.push_back(lureRivalDeveloper);
}

} // namespace xl
