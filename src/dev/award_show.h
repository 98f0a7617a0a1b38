#pragma once
// The year-end awards (全日本游戏评选, fGMKontesuto): in the fourth week of December every own title of
// the year competes with a field of 31 rival titles in five categories, which a host announces one
// after another — music, graphics, runner-up, worst, best — each in its announcement window
// (fGMKontesutoHp, 游戏评选发表) whose names flicker until the winner stands. An own winner keeps the
// award in its record and brings its prize (the worst award a fine); a best award may set the
// achievement-time record.

#include "core/game.h"
#include "core/timed_window.h"

#include <array>
#include <functional>
#include <string>

namespace xl {

// The categories, numbered as GameTitle.award keeps them.
enum AwardCategory : int {
    kAwardBest = 1,
    kAwardRunnerUp = 2,
    kAwardMusic = 3,
    kAwardGraphics = 4,
    kAwardWorst = 5,
};
inline constexpr int kAwardCategories = 5;
inline constexpr int kAwardLastStage = 6;

// The category a stage of the show announces, 0 for the opening and the closing.
int awardCategoryOfStage(int stage);
// The prize an own winner of the category receives; the worst award's is a fine.
double awardPrize(int category);
const char* awardName(int category); // "最优奖", …

// Int(Rnd × n): the rules draw through it, so that a test can pin each draw.
using AwardDraw = std::function<int(int n)>;

struct AwardOutcome {
    int ownWinner = 0; // 1: `winner` is a GameTitle; 0: a row of AwardShow.nominee
    int winner = 0;
};

// Whether one own title passes the category's test; a chance is drawn only in the band the title's
// value falls in. The worst award's first pass (the average) and second pass (fun) are `pass` 1 and 2.
bool passesAward(const GameTitle& title, int category, const AwardDraw& draw, int pass = 1);
// The category's winner among this year's own entries (AwardShow.ownEntry): the last entry that
// passes; when none does, a row of the field drawn at random.
AwardOutcome decideAward(const GameState& state, int category, const AwardDraw& draw);

// The field of 31 rival titles and the own titles released this year, as the show opens.
void openAwardField(Game& game);

// A row of the show's board: the category, its title and company, "--" until announced.
struct AwardBoardRow {
    int category = 0;
    std::string name;
    std::string title = "--";
    std::string company = "--";
};

class AwardShowWindow : public WindowModel {
public:
    static constexpr int kTickMs = 75;

    // Opens the show: the field, the own entries, stage 0.
    explicit AwardShowWindow(Game& game);

    // In the order of the board: 最优奖, 准优奖, 画面奖, 音乐奖, 恶评奖.
    const std::array<AwardBoardRow, kAwardCategories>& board() const { return board_; }
    int stage() const { return game_.state.awardShow.stage; }
    static const char* introduction();

    // One period: the stage's lines and announcement, then the next stage.
    void tick();
    bool closed() const { return closed_; }
    bool settled() const { return closed_; }

    // The announcement has come to its winner: the category is decided and the board shows it.
    void reveal(int category);
    bool revealed(int category) const;

private:
    void announce(int category);
    void congratulate(int category);
    AwardBoardRow& row(int category);

    Game& game_;
    std::array<AwardBoardRow, kAwardCategories> board_{};
    std::array<bool, kAwardCategories + 1> revealed_{};
    bool closed_ = false;
    bool running_ = false;
};

class AwardAnnouncementWindow : public WindowModel {
public:
    static constexpr int kTickMs = 75;
    static constexpr int kRevealTick = 13;    // the winner stands
    static constexpr int kClickableTick = 15; // a click closes the window from here on

    AwardAnnouncementWindow(Game& game, AwardShowWindow& show, int category);

    const std::string& shownName() const { return shown_; }
    bool winnerShown() const;
    void tick();
    // A click on the window, its picture or its label; true when it closed the window.
    bool click();
    bool closed() const { return closed_; }
    // Only the player's click is left once the winner has stood long enough.
    bool settled() const { return closed_ || game_.state.awardShow.revealTick >= kClickableTick; }

private:
    Game& game_;
    AwardShowWindow& show_;
    int category_;
    std::string shown_;
    bool closed_ = false;
};

// The December show, from its opening to its closing lines.
void OpenAwardShow(Game& game);

} // namespace xl
