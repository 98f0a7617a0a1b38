#pragma once
// The scene window fGMKikakuKaigi: a small modal window with a picture and a 100 ms timer that plays
// one short scripted scene — the planning meeting, the alpha and beta meetings, a magazine visit, a
// broken room, the consumer group, a licence negotiation and the rest. Every kind shares the window;
// each kind is one script, a function that runs on a timer tick and says whether the window closes.
// The window and its kinds sit here so that every subsystem can play a scene; the scripts stay with
// the subsystem whose rules they play, and each subsystem adds its own to the book below.

#include "core/game.h"
#include "core/timed_window.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace xl {

// GameState.meetingKind: what the scene window plays.
enum SceneKind : int {
    kScenePlanningMeeting = 0,
    kSceneAdvertising = 1,
    kSceneStaffSendOff = 2,
    kSceneLicenceTalks = 3,
    kSceneAlphaMeeting = 4,
    kSceneBetaMeeting = 5,
    kSceneFatalBug = 6,
    kSceneMagazine = 7,
    kSceneImageSpace = 8,
    kSceneBreakdown = 9,
    kSceneChallengeSuccess = 10,
    kSceneConsumerCheck = 11,
    kSceneConsumerVerdict = 12,
    kSceneLawyerTransport = 13,
    kSceneLawyerRetail = 14,
    kSceneFate = 15,
    kScenePublisherTalks = 16,
    kSceneChallengeGreatSuccess = 17,
    kSceneKindCount = 18,
};

// Caption and scene picture (0..27 of the scene picture set) a kind opens with.
struct SceneLook {
    const char* caption;
    int picture;
};
const SceneLook& sceneLook(int kind);

class SceneWindowModel;

// A scene's script runs on a timer tick of the open window. Close ends the scene; Again runs the
// script from its start on the next tick (a scene that waits for something, or counts ticks).
enum class SceneEnd { Close, Again };
using SceneScript = SceneEnd (*)(Game& game, SceneWindowModel& scene);

// The picture a scene opens with where it depends on the game rather than on the kind.
using ScenePicture = int (*)(const GameState& state);

// Which script plays each kind. Each subsystem adds the scripts of its scenes; two subsystems claiming
// one kind is a fault of the program, not of a game, so add fails loudly (std::logic_error), as it does
// for a kind outside the table or no script at all.
class SceneScripts {
public:
    void add(int kind, SceneScript script, ScenePicture picture = nullptr);
    SceneScript script(int kind) const;
    ScenePicture picture(int kind) const; // nullptr: the look's picture
private:
    struct Entry {
        SceneScript script = nullptr;
        ScenePicture picture = nullptr;
    };
    std::array<Entry, kSceneKindCount> entries_{};
};

// The game's book, filled on first use by addSceneScripts.
const SceneScripts& sceneScripts();
// Defined at the top of the simulation (game/scene_scripts.cpp), the one place that knows every
// subsystem: it calls each subsystem's own list in turn.
void addSceneScripts(SceneScripts& book);

// The script of a kind, or nullptr while that kind's scene is not part of the game yet.
SceneScript sceneScript(int kind);
inline bool sceneScripted(int kind) {
    return sceneScript(kind) != nullptr;
}

// What the scene window shows and does, driven by the view's timer.
class SceneWindowModel : public WindowModel {
public:
    static constexpr int kTickMs = 100;

    SceneWindowModel(Game& game, int kind);

    int kind() const { return kind_; }
    const std::string& caption() const { return caption_; }
    int picture() const { return picture_; }
    // Scripts that animate the caption or change the picture.
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    void setPicture(int picture) { picture_ = picture; }
    // The ticks the window has run since it opened; a script reads the count before its own tick is
    // added. A script whose caption runs in cycles keeps its place in the cycle here.
    int ticks() const { return ticks_; }
    int captionTick() const { return captionTick_; }
    void setCaptionTick(int tick) { captionTick_ = tick; }

    // One tick of the window's timer: runs the script unless the window has closed. A tick that
    // arrives while the script is still running (it waits in a conversation) does nothing.
    void tick();
    bool closed() const { return closed_; }
    // A scene plays on by itself until its script closes the window.
    bool settled() const { return closed_; }

    // What happens once the window has closed: the planning meeting's document opens then, not over
    // the meeting.
    void afterClosing(std::function<void(Game&)> then) { after_ = std::move(then); }
    std::function<void(Game&)> takeAfterClosing() { return std::exchange(after_, {}); }

private:
    Game& game_;
    int kind_;
    std::string caption_;
    int picture_;
    int ticks_ = 0;
    int captionTick_ = 0;
    bool closed_ = false;
    bool running_ = false;
    std::function<void(Game&)> after_;
};

// Plays a scene to its end: the window opens modally, its script runs on the timer, and this returns
// once the window has closed and whatever the script left for afterwards is done. A kind without a
// script opens nothing. Callers set the scene's inputs (room, walker, title) first.
void startScene(Game& game, int kind);

} // namespace xl
