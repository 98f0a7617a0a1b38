#pragma once
// The hard-programming challenge (fGMKoudo, 挑战高难度程序): a developer takes on a hard piece of code
// and a roulette of ten slots decides how it goes. How many slots fail, succeed or succeed greatly
// depends on the challenger's talent; the player starts the wheel and stops it, and it slows down for
// a few more slots before it stands. Failure costs the room 60 bugs, success brings 40 points of one
// quality and great success 100, each told in the scene window.

#include "core/event_scene.h"
#include "core/game.h"
#include "core/timed_window.h"

#include <array>
#include <string>

namespace xl {

enum ChallengeOutcome : int { kChallengeFailed = 0, kChallengeSucceeded = 1, kChallengeGreat = 2 };
inline constexpr int kChallengeSlots = 10;
using ChallengeWheel = std::array<int, kChallengeSlots>; // ChallengeOutcome per slot

// The wheel a challenger of this talent spins: the more talent, the fewer failures.
const ChallengeWheel& challengeWheel(double talent);

// The scene that tells an outcome: 重大错误, 高难度程序成功！ or 高难度程序超成功！.
int challengeScene(int outcome);

class ChallengeWindow : public WindowModel {
public:
    enum Spin : int { kWaiting = 0, kSpinning = 1, kSlowing = 2, kStopped = 3 };
    static constexpr int kTickMs = 80;

    // The challenger is the roster slot GameState.incidentWalker.
    explicit ChallengeWindow(Game& game);

    const std::string& line() const { return line_; } // name & "挑战高难度的程序。"
    int portrait() const { return portrait_; }        // 0 without a challenger
    const ChallengeWheel& wheel() const { return wheel_; }
    int highlight() const { return highlight_; }
    int spin() const { return spin_; }

    // Command1: "开始" starts the wheel, "停止" lets it run out; then it is disabled.
    std::string buttonCaption() const { return spin_ == kWaiting ? "开始" : "停止"; }
    bool buttonEnabled() const { return spin_ <= kSpinning; }
    void pressButton();

    // One period of the window's clock: the highlight moves, slows down, stands, the window closes.
    void tick();
    bool closed() const { return closed_; }
    // Only the player's button moves a waiting or spinning wheel on.
    bool settled() const { return closed_ || spin_ <= kSpinning; }
    // What the slot under the highlight says; final once the window has closed.
    int outcome() const { return wheel_[static_cast<std::size_t>(highlight_)]; }

private:
    Game& game_;
    std::string line_;
    int portrait_ = 0;
    ChallengeWheel wheel_{};
    int highlight_ = 0;
    int spin_ = kWaiting;
    int stepsLeft_ = 0;
    int slowTicks_ = 0;
    int stoppedTicks_ = 0;
    bool closed_ = false;
};

// Runs the window for the challenger GameState.incidentWalker in room GameState.incidentRoom, then
// the scene of the outcome. The window cannot be cancelled.
void openChallengeWindow(Game& game);

// Scene kinds 6, 10 and 17.
SceneEnd fatalBugScript(Game& game, SceneWindowModel& scene);
SceneEnd challengeSuccessScript(Game& game, SceneWindowModel& scene);
SceneEnd challengeGreatSuccessScript(Game& game, SceneWindowModel& scene);

} // namespace xl
