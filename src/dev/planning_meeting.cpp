/*
 * Runs the planning meeting scene and the planning document that follows it. The script draws one
 * of seven opinions, has developers speak its lines, and completes the opinion's starting shares
 * to 100 with distributeFocus. It writes the result into the room of setupRoom. The document opens
 * once the meeting window has closed and reads those shares back. Deciding calls StartProject,
 * which pays the draft's cost and resets the room for a new game; meeting again restarts the
 * scene.
 */
#include "dev/planning_meeting.h"

#include "core/beginner_stage.h"
#include "core/messages.h"
#include "core/money_text.h"
#include "core/numbers.h"
#include "core/purchase.h"
#include "core/window_state.h"
#include "dev/dev_room.h"
#include "dev/project_setup.h"

namespace xl {

namespace {

// The starting shares sum to 88 or 98, so distributeFocus hands out 12 or 2 further points:
// 40+16+16+16 = 88, 22×4 = 88, 34+34+15+15 = 98.
const std::array<MeetingOpinion, 7> kOpinions = {{
    {{40, 16, 16, 16},
     {"是这样啊，我认为游戏趣味性是最重要的。", "以趣味性为重点的话，其他部分稍微牺牲些也是可以接受的。"},
     {"这次游戏的重点尝试放在趣味性上吧。"}},
    {{16, 40, 16, 16},
     {"如果这样的话，这次将重点放在独创性上试试吧。", "但是，独创的内容太多，也许会不被玩家所接受啊。",
      "不过开发新的内容，工作起来会更有干劲。"},
     {"这次游戏的重点尝试放在独创性上吧。"}},
    {{16, 16, 40, 16},
     {"是这样啊，我认为游戏画面很重要。", "不论是杂志还是外包装，画面的好坏很大程度影响着玩家的第一印象。"},
     {"这次将开发重点放在画面上看看吧！"}},
    {{16, 16, 16, 40},
     {"是这样啊，将重点放在音乐上试试吧。", "就算音乐再动听，其他方面不行还是卖不动的。",
      "不过音乐发烧友说不定还是会买的。"},
     {"总之，这次将音乐作为开发重点试试吧。"},
     "说不定会卖的很好……"},
    {{22, 22, 22, 22},
     {"是这样啊，我觉得不管如何平衡性还是很重要的。", "尝试平衡地开发各方面要素吧。",
      "这样的话，我同意大家的看法。"},
     {"那么，这次注重平衡性地开发吧。"}},
    {{34, 34, 15, 15},
     {"我认为可以将重点同时放在趣味性和独创性两个方面。", "这样的话可以制作出优秀的游戏。",
      "画面和音乐固然重要，但是内容的好坏才是最主要的吧！"},
     {"以趣味性和独创性为重点进行开发吧。"}},
    {{15, 15, 34, 34},
     {"嗯～是这样啊，那就将画面和音乐作为重点进行开发吧。",
      "游戏的趣味性也是相当重要的啊！否则会很难吸引玩家的……",
      "画面和音乐当然很重要！！不过如果能有创新的要素会更吸引玩家吧。"},
     {},
     "嗯～但是趣味性和独创性也是很重要的……"},
}};

// Every line of the meeting comes from a developer drawn for that line, in a window captioned 秘书.
void developerSays(Game& game, std::string text) {
    // The portrait is chosen per line, so each line may come from a different developer.
    SayLine(game, SecretaryMessage{.text = std::move(text), .portrait = kPortraitRandomDeveloper});
}

// An out-of-range setupRoom is read as room 0 by both the script and the document.
int validRoom(int room) {
    return room >= 0 && room < kProjectRooms ? room : 0;
}

} // namespace

const MeetingOpinion& meetingOpinion(int k) {
    // at() throws std::out_of_range for k outside 0..6.
    return kOpinions.at(static_cast<std::size_t>(k));
}

FocusShares distributeFocus(Game& game, FocusShares shares) {
    // Whatever the start sums to is taken from 100; a sum of 100 or more leaves nothing to hand
    // out and the loop does not run.
    int remainder = 100;
    for (int v : shares) remainder -= v;
    // The cursor keeps circling until every point is given. From 88, twelve points spread unevenly
    // at random, each visit adding one with chance 1/3.
    for (std::size_t cursor = 0; remainder > 0; cursor = (cursor + 1) % shares.size()) {
        if (game.rng.below(3) == 0) {
            shares[cursor] += 1;
            remainder -= 1;
        }
    }
    return shares;
}

SceneEnd planningMeetingScript(Game& game, SceneWindowModel& scene) {
    GameState& s = game.state;
    const ProjectDraft& d = s.projectDraft;
    const int titles = s.titles.count;
    // With at most three titles released, a developer first repeats the draft's console and target
    // age.
    if (titles <= 3) {
        const std::string console = d.console < s.hardware.count ? s.hardware[d.console].name : "";
        const std::string target = d.targetAge < s.targetAges.count ? s.targetAges[d.targetAge].name : "";
        developerSays(game, "硬件" + console + "对象用户" + target + "是吗……");
    }
    // Each of the seven opinions is equally likely.
    const MeetingOpinion& opinion = meetingOpinion(game.rng.below(static_cast<int>(kOpinions.size())));
    for (const char* line : opinion.lines) developerSays(game, line);
    // earlyOnly lines are said only while the company has released at most two titles, one fewer
    // than the threshold above.
    if (titles <= 2)
        for (const char* line : opinion.earlyOnly) developerSays(game, line);
    if (opinion.closing) developerSays(game, opinion.closing);

    const FocusShares shares = distributeFocus(game, opinion.start);
    DevRoom& room = s.devRooms[static_cast<std::size_t>(validRoom(s.setupRoom))];
    room.focusFun = shares[0];
    room.focusOriginality = shares[1];
    room.focusGraphics = shares[2];
    room.focusMusic = shares[3];
    // Deferred so the document opens only after the meeting window has gone.
    scene.afterClosing(openPlanningDocument);
    return SceneEnd::Close;
}

PlanningDocument::PlanningDocument(const GameState& s) {
    const int r = validRoom(s.setupRoom);
    const DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
    const ProjectDraft& d = s.projectDraft;
    // The plan is numbered from 1: setupRoom 1 gives "第2策划案".
    caption_ = "第" + std::to_string(r + 1) + "策划案 资金" + yen(s, s.company.funds);
    if (d.console >= 0 && d.console < s.hardware.count) console_ = s.hardware[d.console].name;
    if (d.targetAge >= 0 && d.targetAge < s.targetAges.count) target_ = s.targetAges[d.targetAge].name;
    picture_ = xl::consolePicture(s, d.console);
    const double focus[] = {room.focusFun, room.focusOriginality, room.focusGraphics, room.focusMusic};
    for (std::size_t k = 0; k < shares_.size(); ++k) shares_[k] = std::to_string(IntL(focus[k])) + "%";
    work_ = std::to_string(IntL(d.workTotal));
    cost_ = yen(s, d.cost);
}

void openPlanningDocument(Game& game) {
    PlanningDocument doc(game.state);
    const Answer a = Ask(game, Request{.window = WindowId::PlanningDoc,
                                       .kind = AskKind::Choose,
                                       .caption = doc.caption(),
                                       .choices = {kPlanningButtons.begin(), kPlanningButtons.end()},
                                       .model = &doc});
    // A cancelled or closed document leaves the room idle and the draft as it was.
    if (!a.accepted) return;
    switch (a.choice) {
    case kDecideDevelopment:
        StartProject(game, game.state.setupRoom);
        break;
    case kMeetAgain:
        SecretarySays(game, "这份策划案被推翻了，再次召开企划会议。");
        // Restarting the scene draws a fresh opinion and overwrites the room's shares.
        startScene(game, kScenePlanningMeeting);
        break;
    default:
        break;
    }
}

bool StartProject(Game& game, int room) {
    GameState& s = game.state;
    if (room < 0 || room >= kProjectRooms) return false;
    DevRoom& r = s.devRooms[static_cast<std::size_t>(room)];
    const ProjectDraft& d = s.projectDraft;
    // Time stands still from the set-up window to here, so the funds that covered the cost there
    // still do; the check keeps any other way into this step from spending money that is not there.
    const Purchase cost = Purchase::check(s, d.cost);
    // Pay checks the funds itself; on refusal its message is said and the room keeps its state.
    if (!Pay(game, cost)) {
        SecretarySays(game, cost.refusal());
        return false;
    }
    r.state = kRoomGame;
    r.workTotal = d.workTotal;
    r.workDone = 0;
    if (d.kind == kSequel && d.sequelBase >= 0 && d.sequelBase < s.titles.count) {
        const GameTitle& base = s.titles[d.sequelBase];
        // A sequel inherits 30% of each base value: a base fun of 50 starts the new room at 15.
        r.fun = Int(0.3 * base.fun);
        r.originality = Int(0.3 * base.originality);
        r.graphics = Int(0.3 * base.graphics);
        r.music = Int(0.3 * base.music);
        r.fame = Int(0.3 * base.fame);
        SecretaryQueues(game, "【" + base.name + "】的续作，趣味性、独创性、音乐、");
        SecretarySays(game, "画面、知名度的数值部分将被继承。");
    } else {
        // Any other kind starts every value at zero.
        r.fun = r.originality = r.graphics = r.music = r.fame = 0;
    }
    // These counters are cleared so nothing carries over from the room's previous game.
    r.capacity = 0;
    r.bugs = 0;
    r.bonusFlag = 0;
    r.magazineCovered = 0;
    r.outOfService = 0;
    r.outOfServiceWeeks = 0;
    r.adCount = 0;
    r.skillUses.fill(0);
    r.console = d.console;
    // Genre and theme start at −1; the magazine scene treats a theme of −1 as unknown.
    r.genre = -1;
    r.theme = -1;
    r.targetAge = d.targetAge;
    r.kind = d.kind;
    // source is written only for sequels and manga games, so an original game keeps whatever
    // source the room held.
    if (d.kind == kSequel) r.source = d.sequelBase;
    if (d.kind == kMangaGame) r.source = d.manga;
    r.phase = 0;
    r.nearlyDoneNoticed = 0;
    // Counting starts at week 1.
    r.weekCount = 1;
    OpenWindow(game, deskWindowOf(room));
    AdvanceBeginnerStage(game, kGuideDecide);
    return true;
}

} // namespace xl
