/*
 * Gives each scene kind its caption, picture and script through two tables indexed by SceneKind,
 * and plays a scene through SceneWindowModel. startScene resets the scene counters, records the
 * kind, and hands a model on its own stack to the scene window through Ask. The window then calls
 * tick, which runs the kind's script once per tick until it returns SceneEnd::Close. When the
 * window has closed, startScene runs whatever action the model kept for afterwards.
 */
#include "dev/event_scene.h"

#include "core/messages.h"
#include "dev/advertising.h"
#include "dev/alpha_beta.h"
#include "dev/challenge.h"
#include "dev/consumer_group.h"
#include "dev/incident_scenes.h"
#include "dev/licence_scenes.h"
#include "dev/planning_meeting.h"
#include "dev/tenant_scenes.h"

#include <array>

namespace xl {

namespace {

// Kind 1 shows the picture of the campaign's medium instead.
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

// One row per kind; the kinds of incidents and windows still to come have none yet.
constexpr std::array<SceneScript, kSceneKindCount> kScripts = {{
    planningMeetingScript,       // kScenePlanningMeeting
    advertisingScript,           // kSceneAdvertising
    staffSendOffScript,          // kSceneStaffSendOff
    licenceTalksScript,          // kSceneLicenceTalks
    alphaMeetingScript,          // kSceneAlphaMeeting
    betaMeetingScript,           // kSceneBetaMeeting
    fatalBugScript,              // kSceneFatalBug
    magazineScript,              // kSceneMagazine
    imageSpaceScript,            // kSceneImageSpace
    breakdownScript,             // kSceneBreakdown
    challengeSuccessScript,      // kSceneChallengeSuccess
    consumerCheckScript,         // kSceneConsumerCheck
    consumerVerdictScript,       // kSceneConsumerVerdict
    transportTalksScript,        // kSceneLawyerTransport
    retailTalksScript,           // kSceneLawyerRetail
    fateScript,                  // kSceneFate
    nullptr,                     // kScenePublisherTalks
    challengeGreatSuccessScript, // kSceneChallengeGreatSuccess
}};

// Guards both tables, whose rows run from 0 to kSceneKindCount − 1.
bool validKind(int kind) {
    return kind >= 0 && kind < kSceneKindCount;
}

} // namespace

// An out-of-range kind falls back to row 0's look, so every call returns a caption and a picture.
const SceneLook& sceneLook(int kind) {
    return kLooks[static_cast<std::size_t>(validKind(kind) ? kind : 0)];
}

// An out-of-range kind returns nullptr, just like the publisher-talks row, which has no script.
SceneScript sceneScript(int kind) {
    return validKind(kind) ? kScripts[static_cast<std::size_t>(kind)] : nullptr;
}

SceneWindowModel::SceneWindowModel(Game& game, int kind)
    : game_(game), kind_(kind), caption_(sceneLook(kind).caption), picture_(sceneLook(kind).picture) {
    // The medium's picture replaces row 1's fixed picture 6.
    if (kind == kSceneAdvertising) picture_ = advertisingPicture(game.state.adMedium);
}

void SceneWindowModel::tick() {
    // running_ stops a script from re-entering tick while it is still running. Once the scene has
    // closed, later ticks do nothing.
    if (closed_ || running_) return;
    running_ = true;
    const SceneScript script = sceneScript(kind_);
    // A kind without a script ends its scene on the first tick.
    const SceneEnd end = script ? script(game_, *this) : SceneEnd::Close;
    // Scripts that count ticks read the count before this tick is added.
    game_.state.sceneTick += 1;
    running_ = false;
    // Any other end keeps the window open for the next tick.
    if (end == SceneEnd::Close) closed_ = true;
}

void startScene(Game& game, int kind) {
    // Kinds that sceneScripted rejects open no window and leave meetingKind and the tick counters
    // as they were.
    if (!sceneScripted(kind)) return;
    GameState& s = game.state;
    s.meetingKind = kind;
    s.sceneTick = 0;
    s.sceneCaptionTick = 0;
    SceneWindowModel scene(game, kind);
    // The model lives on this stack, so the window may use it only until Ask returns.
    Ask(game, Request{.window = WindowId::EventScene, .caption = scene.caption(), .model = &scene});
    // The kept action runs once, after the window is gone, so it may open windows of its own.
    if (const auto then = scene.takeAfterClosing()) then(game);
}

} // namespace xl
