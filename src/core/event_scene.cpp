/*
 * Holds each scene kind's opening caption and picture, a book of scripts filled once, and the
 * window model that runs a kind's script on each timer tick. startScene records the kind, opens
 * the window modally over a local model, then runs what the script left for after closing.
 */
#include "core/event_scene.h"

#include "core/messages.h"

#include <array>
#include <stdexcept>
#include <string>

namespace xl {

namespace {

// Kind 1 opens with the picture of the campaign's medium instead, which dev adds with its script.
constexpr std::array<SceneLook, kSceneKindCount> kLooks = {{
    {"企划会议中", 0},
    {"宣传活动", 6},
    {"社员的声援", 10},
    {"开发许可获得交涉", 2},
    {"α版完成企划会议", 0},
    {"β版完成企划会议", 0},
    {"重大错误", 11},
    {"专业杂志取材", 12},
    {"容量增加", 27},
    {"开发设备故障", 11},
    {"高难度程序成功！", 16},
    {"消费者团体", 15},
    {"消费者团体", 15},
    {"律师和运输会社交涉", 12},
    {"律师和零售店交涉", 12},
    {"命运！", 17},
    {"和出版社交涉", 2},
    {"高难度程序超成功！", 16},
}};

bool validKind(int kind) {
    return kind >= 0 && kind < kSceneKindCount;
}

} // namespace

const SceneLook& sceneLook(int kind) {
    // A kind outside 0..17 falls back to the planning meeting's look.
    return kLooks[static_cast<std::size_t>(validKind(kind) ? kind : 0)];
}

void SceneScripts::add(int kind, SceneScript script, ScenePicture picture) {
    if (!validKind(kind)) throw std::logic_error("no scene kind " + std::to_string(kind));
    if (!script) throw std::logic_error("scene kind " + std::to_string(kind) + " added without a script");
    Entry& e = entries_[static_cast<std::size_t>(kind)];
    // A second script for one kind throws rather than replacing the first.
    if (e.script) throw std::logic_error("scene kind " + std::to_string(kind) + " has its script already");
    e = Entry{script, picture};
}

SceneScript SceneScripts::script(int kind) const {
    return validKind(kind) ? entries_[static_cast<std::size_t>(kind)].script : nullptr;
}

ScenePicture SceneScripts::picture(int kind) const {
    return validKind(kind) ? entries_[static_cast<std::size_t>(kind)].picture : nullptr;
}

const SceneScripts& sceneScripts() {
    // The static is built by the first call only, so each subsystem's list is added once.
    static const SceneScripts book = [] {
        SceneScripts b;
        addSceneScripts(b);
        return b;
    }();
    return book;
}

SceneScript sceneScript(int kind) {
    return sceneScripts().script(kind);
}

SceneWindowModel::SceneWindowModel(Game& game, int kind)
    : game_(game), kind_(kind), caption_(sceneLook(kind).caption), picture_(sceneLook(kind).picture) {
    // A kind's picture function, when added, overrides the table's picture with one chosen from
    // the state.
    if (const ScenePicture opening = sceneScripts().picture(kind)) picture_ = opening(game.state);
}

void SceneWindowModel::tick() {
    // running_ keeps a tick that arrives while the script is still running from starting it again.
    if (closed_ || running_) return;
    running_ = true;
    const SceneScript script = sceneScript(kind_);
    // A kind with no script closes on its first tick.
    const SceneEnd end = script ? script(game_, *this) : SceneEnd::Close;
    // Scripts that count ticks read the count before this tick is added.
    ticks_ += 1;
    running_ = false;
    if (end == SceneEnd::Close) closed_ = true;
}

void startScene(Game& game, int kind) {
    // Without a script, meetingKind stays unchanged and no window opens.
    if (!sceneScripted(kind)) return;
    GameState& s = game.state;
    s.meetingKind = kind;
    SceneWindowModel scene(game, kind);
    Ask(game, Request{.window = WindowId::EventScene, .caption = scene.caption(), .model = &scene});
    // takeAfterClosing empties the stored action, so it runs once, after the window has closed.
    if (const auto then = scene.takeAfterClosing()) then(game);
}

} // namespace xl
