#pragma once
// The magazine's cross-review (fGMCrossR, 游戏新作互动调查): right after a release four reviewers play the
// game and each gives a score from 1 to 10 with a comment. The scores roll like a counter and stop one
// after another; their total decides the secretary's verdict and whether the game enters the
// magazine's hall of fame (fGMCrossRDen), which a series needs before it may have a sequel.

#include "core/game.h"
#include "core/timed_window.h"

#include <array>
#include <string>
#include <vector>

namespace xl {

inline constexpr int kReviewers = 4;
inline constexpr int kHallOfFameTotal = 32;

// What the reviewers judge: the four points times the appeal, weighted by how popular the theme is.
double reviewValue(const GameState& state, const GameTitle& title);

// The scores a reviewer may give a game of this value: uniform whole numbers from low to high.
struct ScoreRange {
    int low = 1, high = 1;
};
ScoreRange scoreRange(double value, double appeal);

// The mood picture (0..4) a score shows; −1 for a 9, which keeps the reviewer's own picture.
int moodOf(int score);

// The comments a reviewer chooses from for a score, with the genre, theme and company named.
std::vector<std::string> reviewComments(int score, const std::string& genre, const std::string& theme,
                                        const std::string& company);

// The review window for the title just released (titleCount − 1): each tick rolls the digits still
// open and scores the next reviewer when its tick comes, then the verdict is given.
class ReviewWindow : public WindowModel {
public:
    static constexpr int kTickMs = 100;

    explicit ReviewWindow(Game& game);

    int title() const { return title_; }
    void tick();
    // "关闭" is enabled once the verdict was given.
    bool canClose() const { return verdictGiven_; }
    bool settled() const { return canClose(); }

    // The digit a reviewer shows: rolling until scored, then the score.
    int shownScore(int reviewer) const { return shown_[static_cast<std::size_t>(reviewer)]; }
    bool scored(int reviewer) const;
    bool moodShown(int reviewer) const;
    int mood(int reviewer) const { return mood_[static_cast<std::size_t>(reviewer)]; } // −1: own picture
    const std::string& comment(int reviewer) const { return comments_[static_cast<std::size_t>(reviewer)]; }
    int total() const;

private:
    void score(int reviewer);
    void giveVerdict();

    Game& game_;
    int title_ = -1;
    std::array<int, kReviewers> shown_{};
    std::array<int, kReviewers> mood_{};
    std::array<std::string, kReviewers> comments_;
    bool verdictGiven_ = false;
    bool running_ = false;
};

// Opens the review window for the title just released; GameState.enteredHallOfFame says afterwards
// whether it entered the hall of fame.
void openReviewWindow(Game& game);

// fGMCrossRDen, 恭喜！！: two celebration pictures take turns.
class HallOfFameWindow : public WindowModel {
public:
    static constexpr int kTickMs = 100;

    HallOfFameWindow() = default;
    void tick();
    // The pictures take turns for as long as the window is open; nothing waits on them.
    bool settled() const { return true; }
    int picture() const { return picture_; } // 0 or 1

private:
    int frame_ = 0;
    int picture_ = 0;
};

// Counts the company's hall-of-fame titles and shows the window until it is closed.
void openHallOfFameWindow(Game& game);

} // namespace xl
