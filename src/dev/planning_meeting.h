#pragma once
// The planning meeting (scene 企划会议中) and its planning document (fGMKikakusyo): the developers
// split the effort over fun, originality, graphics and music; the player decides development (the
// cost is paid and the room starts), asks for another meeting, or cancels.

#include "core/event_scene.h"
#include "core/game.h"

#include <array>
#include <string>
#include <vector>

namespace xl {

// Fun, originality, graphics, music: the room's focus shares in percent.
using FocusShares = std::array<int, 4>;

// One of the seven opinions a meeting can reach: where its shares start and what is said.
struct MeetingOpinion {
    FocusShares start;
    std::vector<const char*> lines;     // always said, in order
    std::vector<const char*> earlyOnly; // said after them while the company has released at most two games
    const char* closing = nullptr;      // said last whatever the company has released
};
const MeetingOpinion& meetingOpinion(int k); // k = 0..6

// Completes the opinion's shares to 100: the remainder is handed out one point at a time, a cursor
// going round fun, originality, graphics, music and each visit giving a point with chance 1/3.
FocusShares distributeFocus(Game& game, FocusShares start);

// The scene's script: the developers talk, the split is written into the room of GameState.setupRoom,
// and the planning document opens once the meeting window has closed.
SceneEnd planningMeetingScript(Game& game, SceneWindowModel& scene);

// The planning document for the project of ProjectDraft in room GameState.setupRoom.
class PlanningDocument : public WindowModel {
public:
    explicit PlanningDocument(const GameState& state);

    const std::string& caption() const { return caption_; }
    const std::string& consoleName() const { return console_; }
    const std::string& targetName() const { return target_; }
    int consolePicture() const { return picture_; }
    const std::array<std::string, 4>& shares() const { return shares_; } // "40%", fun first
    const std::string& workText() const { return work_; }
    const std::string& costText() const { return cost_; }

private:
    std::string caption_, console_, target_, work_, cost_;
    std::array<std::string, 4> shares_;
    int picture_ = 0;
};

// The document's buttons, in the order of its Command1 array.
enum PlanningChoice : int { kDecideDevelopment = 0, kMeetAgain = 1, kCancelProject = 2 };
inline constexpr std::array<const char*, 3> kPlanningButtons = {"决定开发 >>", "再开企划会议", "取消"};

// Opens the document and does what the player chose.
void openPlanningDocument(Game& game);

// 决定开发: pays the draft's cost and starts the project in the room. Refused with nothing paid (the
// room stays idle) when the funds no longer cover the cost. Returns whether the room started.
bool StartProject(Game& game, int room);

} // namespace xl
