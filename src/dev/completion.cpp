/*
 * Shows a finished game's result sheet and takes the player's release choice. The constructor
 * copies the current room's values into display strings. The first tick has the developers judge
 * the game: at most one praise line, for the first of fun, originality, music and graphics to
 * reach 100, then one of four bug bands. release or huntBugs records the choice, which closes the
 * window and moves the beginner guide. openCompletionWindow opens the release window only after
 * Release.
 */
#include "dev/completion.h"

#include "core/beginner_stage.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "dev/project_setup.h"
#include "dev/release.h"
#include "world/hardware_rules.h"

namespace xl {

namespace {

constexpr double kPraisedPoints = 100;
constexpr double kFatalBugs = 60;
constexpr double kManyBugs = 30;
constexpr double kSomeBugs = 10;

// A current room out of range falls back to room 0.
int roomOf(const GameState& s) {
    return s.currentRoom >= 0 && s.currentRoom < kProjectRooms ? s.currentRoom : 0;
}

std::string whole(double v) {
    return std::to_string(IntL(v));
}

// Every line of the verdict comes from a developer, in a window captioned 秘书.
void developerSays(Game& game, std::string text, int show = 1) {
    SayLine(game,
            SecretaryMessage{.text = std::move(text), .portrait = kPortraitRandomDeveloper, .show = show});
}

} // namespace

// Console, genre and theme names stay empty when their index is out of range.
CompletionWindow::CompletionWindow(Game& game) : game_(game), room_(roomOf(game.state)) {
    const GameState& s = game.state;
    const DevRoom& r = s.devRooms[static_cast<std::size_t>(room_)];
    const double points[] = {r.fun, r.originality, r.graphics, r.music};
    for (std::size_t k = 0; k < points_.size(); ++k) points_[k] = whole(points[k]) + "点";
    fame_ = whole(r.fame) + "%";
    if (r.console >= 0 && r.console < s.hardware.count) console_ = s.hardware[r.console].name;
    if (r.genre >= 0 && r.genre < s.genres.count) genre_ = s.genres[r.genre].name;
    if (r.theme >= 0 && r.theme < s.themes.count) theme_ = s.themes[r.theme].name;
    capacity_ = capacityText(s, r.console, r.capacity);
    bugs_ = whole(r.bugs);
    consolePicture_ = xl::consolePicture(s, r.console);
}

// judged_ makes the verdict run on the first tick only.
void CompletionWindow::tick() {
    if (judged_ || closed()) return;
    judged_ = true;
    const DevRoom& r = game_.state.devRooms[static_cast<std::size_t>(room_)];
    developerSays(game_, "好消息，第" + std::to_string(room_ + 1) + "开发室的游戏制作完成了。");
    if (r.fun >= kPraisedPoints)
        developerSays(game_, "趣味性的完成度很高，很棒！", 0);
    else if (r.originality >= kPraisedPoints)
        developerSays(game_, "独创性的完成度很高，很棒！", 0);
    else if (r.music >= kPraisedPoints)
        developerSays(game_, "音乐的完成度很高，很棒！", 0);
    else if (r.graphics >= kPraisedPoints)
        developerSays(game_, "画面的完成度很高，很棒！", 0);
    // Bands are checked from the top. For example, 45 bugs gives the many-bugs lines and 9 bugs
    // gives the ready-to-release line.
    if (r.bugs >= kFatalBugs) {
        developerSays(game_, "全都是错误，这样的东西怎么都无法作为游戏来玩啊！", 0);
        developerSays(game_, "我认为最好先别急着发售，先努力减少错误数量吧。");
    } else if (r.bugs >= kManyBugs) {
        developerSays(game_, "错误太多了，如果就这么发售的话，会很危险的。", 0);
        developerSays(game_, "我认为最好先别急着发售，先努力减少错误数量吧。");
    } else if (r.bugs >= kSomeBugs) {
        developerSays(game_, "不过，稍微有一些错误啊！");
        developerSays(game_, "虽然并不要紧，但是在最终发售前，最好还是进行一下错误的检测。");
    } else {
        developerSays(game_, "错误也已经很少了，准备发售吧！");
    }
}

// Once a choice is recorded, closed() is true, so the first choice made is the one kept.
void CompletionWindow::release() {
    if (closed()) return;
    choice_ = Choice::Release;
    AdvanceBeginnerStage(game_, kGuideDebugOrRelease, kGuideConfirmRelease);
}

void CompletionWindow::huntBugs() {
    if (closed()) return;
    choice_ = Choice::HuntBugs;
    AdvanceBeginnerStage(game_, kGuideDebugOrRelease, kGuideShipFromDesk);
}

void CompletionWindow::talkToSecretary() {
    if (closed()) return;
    // Below 60 bugs the secretary says nothing.
    if (game_.state.devRooms[static_cast<std::size_t>(room_)].bugs < kFatalBugs) return;
    SecretaryQueues(game_, "错误太多了。如果就这样发售的话，也许会出现重大问题。");
    SecretarySays(game_, "延迟发售，让错误都消失吧！");
}

void openCompletionWindow(Game& game) {
    AdvanceBeginnerStage(game, kGuideWaitCompletion);
    CompletionWindow window(game);
    Ask(game, Request{.window = WindowId::Completion, .caption = "游戏软件完成", .model = &window});
    // The release window opens only after Ask has returned, so the completion window is already
    // done.
    if (window.choice() == CompletionWindow::Choice::Release) openReleaseWindow(game);
}

} // namespace xl
