/*
 * Runs the hard-programming roulette and its outcome scenes. ChallengeWindow takes its wheel from
 * the challenger's talent. pressButton first starts the wheel, then sets it slowing for 5 or 6
 * more slots. tick moves the highlight and closes the window after the stopped wheel has stood for
 * 13 ticks. openChallengeWindow reads the slot under the highlight and starts the matching scene,
 * whose script changes the incident room and the challenger's experience. The challenger is looked
 * up again from incidentWalker each time it is needed.
 */
#include "dev/challenge.h"

#include "core/messages.h"
#include "dev/desk_work.h"
#include "dev/project_setup.h"

namespace xl {

namespace {

constexpr int kSlowEvery = 3;      // ticks per slot while the wheel slows down
constexpr int kStandingTicks = 13; // ticks the stopped wheel stays on show
constexpr double kFailureBugs = 60;
constexpr double kFailureCapacity = 6;
constexpr double kSuccessPoints = 40;
constexpr double kGreatSuccessPoints = 100;
constexpr double kSuccessExperience = 30;

// Each row is one slot's outcome by talent band. For example, the top row has four failures, four
// successes and two great successes, while the bottom row has eight failures and two successes.
constexpr ChallengeWheel kWheels[] = {
    {2, 0, 1, 0, 1, 1, 2, 0, 1, 0}, // talent 80 and more
    {1, 0, 1, 0, 2, 1, 0, 0, 1, 0}, // 60..79
    {0, 0, 1, 0, 2, 0, 1, 0, 0, 1}, // 40..59
    {0, 1, 0, 0, 1, 0, 0, 1, 0, 0}, // 20..39
    {0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, // below 20
};

// An incident room out of range falls back to room 0, and roomNumber gives the matching 1-based
// number.
DevRoom& incidentRoom(GameState& s) {
    const int r = s.incidentRoom >= 0 && s.incidentRoom < kProjectRooms ? s.incidentRoom : 0;
    return s.devRooms[static_cast<std::size_t>(r)];
}

std::string roomNumber(const GameState& s) {
    return std::to_string((s.incidentRoom >= 0 && s.incidentRoom < kProjectRooms ? s.incidentRoom : 0) + 1);
}

// The challenger's person index, −1 when the slot is empty by now.
int challenger(const GameState& s) {
    const int slot = s.incidentWalker;
    if (slot < 0 || slot >= static_cast<int>(s.company.roster.size())) return -1;
    const int person = s.company.roster[static_cast<std::size_t>(slot)];
    return person >= 0 && person < s.people.count ? person : -1;
}

std::string challengerName(const GameState& s) {
    const int p = challenger(s);
    return p >= 0 ? s.people[p].name : std::string();
}

void challengerSays(Game& game, const char* text) {
    if (const int p = challenger(game.state); p >= 0) EmployeeSays(game, p, text);
}

// Success and great success share their script: one quality, drawn, gains the points.
SceneEnd succeed(Game& game, const std::string& opening, double points) {
    GameState& s = game.state;
    SecretarySays(game, challengerName(s) + opening);
    DevRoom& room = incidentRoom(s);
    static const char* const kQualities[] = {"趣味性", "独创性", "画面", "音乐"};
    double* const values[] = {&room.fun, &room.originality, &room.graphics, &room.music};
    const int k = game.rng.below(4);
    *values[k] += points;
    SecretarySays(game, "第" + roomNumber(s) + "开发室的" + kQualities[k] + "增加了" +
                            std::to_string(static_cast<int>(points)) + "点！！");
    static const char* const kLines[] = {
        "好险，差点就失败了，好在最后想办法成功完成了。",
        "我的大成功，对其他人的开发也会有所帮助吧！",
        "嚯嚯嚯，这样明年的合约应该没啥问题了。",
    };
    challengerSays(game, kLines[game.rng.below(3)]);
    // Experience is given only while the roster slot still holds a valid person.
    if (const int p = challenger(s); p >= 0) addExperience(s.people[p], kSuccessExperience);
    return SceneEnd::Close;
}

} // namespace

// Bands are closed below. For example, talent 59.9 uses the 40..59 wheel and 60 uses the next.
const ChallengeWheel& challengeWheel(double talent) {
    if (talent >= 80) return kWheels[0];
    if (talent >= 60) return kWheels[1];
    if (talent >= 40) return kWheels[2];
    if (talent >= 20) return kWheels[3];
    return kWheels[4];
}

// Any value other than 1 or 2 leads to the fatal-bug scene.
int challengeScene(int outcome) {
    switch (outcome) {
    case kChallengeSucceeded:
        return kSceneChallengeSuccess;
    case kChallengeGreat:
        return kSceneChallengeGreatSuccess;
    default:
        return kSceneFatalBug;
    }
}

// Without a challenger the name is empty, the portrait is 0 and talent 0 selects the bottom wheel.
ChallengeWindow::ChallengeWindow(Game& game) : game_(game) {
    const GameState& s = game.state;
    const int p = challenger(s);
    line_ = challengerName(s) + "挑战高难度的程序。";
    portrait_ = p >= 0 ? s.people[p].portrait : 0;
    wheel_ = challengeWheel(p >= 0 ? s.people[p].talent : 0);
}

// A third or later press does nothing, because the button only acts while the wheel is waiting or
// spinning.
void ChallengeWindow::pressButton() {
    if (spin_ == kWaiting) {
        spin_ = kSpinning;
    } else if (spin_ == kSpinning) {
        spin_ = kSlowing;
        stepsLeft_ = 5 + game_.rng.below(2);
        slowTicks_ = 0;
    }
}

// While slowing, the highlight moves on every third tick. With stepsLeft_ 5 the wheel stands after
// 15 ticks, five slots further on. A waiting wheel does not move.
void ChallengeWindow::tick() {
    if (closed_) return;
    switch (spin_) {
    case kSpinning:
        highlight_ = (highlight_ + 1) % kChallengeSlots;
        break;
    case kSlowing:
        if (++slowTicks_ < kSlowEvery) break;
        slowTicks_ = 0;
        highlight_ = (highlight_ + 1) % kChallengeSlots;
        if (--stepsLeft_ <= 0) spin_ = kStopped;
        break;
    case kStopped:
        if (++stoppedTicks_ >= kStandingTicks) closed_ = true;
        break;
    default:
        break;
    }
}

void openChallengeWindow(Game& game) {
    ChallengeWindow window(game);
    Ask(game, Request{.window = WindowId::Challenge, .caption = "挑战高难度程序", .model = &window});
    startScene(game, challengeScene(window.outcome()));
}

SceneEnd fatalBugScript(Game& game, SceneWindowModel&) {
    GameState& s = game.state;
    SecretarySays(game, "啊！出大事了！" + challengerName(s) + "挑战高难度程序失败了！！");
    SecretarySays(game, "第" + roomNumber(s) + "开发室的错误增加了60个！！");
    static const char* const kLines[] = {
        "对不起，是我的责任，对开发造成了严重的后果……",
        "失败了！！对不起……！",
        "我犯了大错，其他的社员也受到了牵连。不过，请不要开除我。",
        "是我不好。我的手太霉了。",
    };
    challengerSays(game, kLines[game.rng.below(4)]);
    DevRoom& room = incidentRoom(s);
    // A failure adds both bugs and capacity to the room.
    room.bugs += kFailureBugs;
    room.capacity += kFailureCapacity;
    return SceneEnd::Close;
}

SceneEnd challengeSuccessScript(Game& game, SceneWindowModel&) {
    return succeed(game, "挑战高难度程序，成功了！！", kSuccessPoints);
}

SceneEnd challengeGreatSuccessScript(Game& game, SceneWindowModel&) {
    return succeed(game, "挑战高难度程序，获得了巨大成功！！", kGreatSuccessPoints);
}

} // namespace xl
