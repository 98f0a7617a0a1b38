/*
 * Handles conversation lines, dialogs, notices and sounds. Lines collect in state.dialogQueue, and
 * only a line with show 1 opens the conversation window. That window carries every queued line and
 * the speaker of the last one. Every window goes through Ask, which pauses game time around ui.ask
 * and then restores it.
 */
#include "core/messages.h"

#include "core/main_loop.h"

#include <utility>
#include <vector>

namespace xl {

namespace {

// Time is paused only by the window that found it running, and only that window resumes it: a line
// said from inside another dialog, or while nothing runs, leaves the run flag as it found it.
template <class Fn> auto withTimeStopped(Game& game, Fn&& fn) {
    const bool wasRunning = game.state.running;
    if (wasRunning) PauseTime(game);
    // The destructor resumes time on every exit from fn, including an exception, and only if this
    // call paused it.
    struct Resume {
        Game& game;
        bool on;
        ~Resume() {
            if (on) ResumeTime(game);
        }
    } resume{game, wasRunning};
    return fn();
}

// Indices of the people with employed == 1, in table order, used to pick a random speaker.
std::vector<int> employedPeople(const GameState& s) {
    std::vector<int> list;
    for (int i = 0; i < s.people.count; ++i)
        if (s.people[i].employed == 1) list.push_back(i);
    return list;
}

} // namespace

void SayLine(Game& game, const SecretaryMessage& line) {
    GameState& s = game.state;
    s.dialogQueue.push_back(line.text);

    Conversation conv;
    conv.caption = line.caption;
    // A random developer needs someone employed; with nobody employed, the portrait and speaker
    // stay as Conversation sets them.
    if (line.portrait == kPortraitRandomDeveloper) {
        const std::vector<int> staff = employedPeople(s);
        if (!staff.empty()) {
            const int person =
                staff[static_cast<std::size_t>(game.rng.below(static_cast<int>(staff.size())))];
            conv.portrait = s.people[person].portrait;
            conv.speaker = "开发者　" + s.people[person].name;
        }
    } else if (line.portrait == kPortraitSecretary) {
        const int sec = s.company.secretary;
        if (sec >= 0 && sec < s.secretaries.count) {
            conv.portrait = s.secretaries[sec].portrait;
            conv.speaker = "秘书　" + s.secretaries[sec].name;
        } else {
            // Before any game (the beginner's introduction on the title screen) nobody is hired yet:
            // the secretary of a new company speaks.
            conv.portrait = 1;
            conv.speaker = "秘书";
        }
        conv.secretaryBadge = true;
    } else {
        conv.portrait = line.portrait;
        conv.speaker = line.speaker;
    }
    // Recorded before the show check, so a queued line still updates the portrait.
    s.dialogPortrait = conv.portrait;
    if (line.show != 1) return;

    // For example, SecretaryQueues("A") followed by SecretarySays("B") opens one window with lines
    // A and B.
    conv.lines = std::move(s.dialogQueue);
    // A moved-from vector's contents are unspecified; clearing it leaves the queue empty for the
    // next conversation.
    s.dialogQueue.clear();
    Ask(game,
        Request{.window = WindowId::Conversation, .caption = conv.caption, .conversation = std::move(conv)});
}

void SecretarySays(Game& game, std::string text) {
    SayLine(game, SecretaryMessage{.text = std::move(text)});
}

void SecretaryQueues(Game& game, std::string text) {
    SayLine(game, SecretaryMessage{.text = std::move(text), .show = 0});
}

// show is passed through, so an employee's line can be queued like the secretary's.
void EmployeeSays(Game& game, int person, std::string text, int show) {
    const StaffMember& p = game.state.people[person];
    SayLine(game, SecretaryMessage{.text = std::move(text),
                                   .caption = "社员",
                                   .portrait = p.portrait,
                                   .speaker = "社员　" + p.name,
                                   .show = show});
}

Answer Ask(Game& game, const Request& request) {
    return withTimeStopped(game, [&] { return game.ui.ask(request); });
}

bool AskYesNo(Game& game, const Question& question, std::string_view text) {
    const bool yes = Ask(game, Request{.window = WindowId::YesNo,
                                       .kind = AskKind::YesNo,
                                       .question = &question,
                                       .caption = "应答",
                                       .text = std::string(text)})
                         .accepted;
    // Stored as 0 for yes and 1 for no.
    game.state.yesNoAnswer = yes ? 0 : 1;
    return yes;
}

void ShowWarning(Game& game, std::string caption, std::string text) {
    Ask(game,
        Request{.window = WindowId::MessageBox, .caption = std::move(caption), .text = std::move(text)});
}

void ShowNotice(GameState& state, std::string text) {
    state.statusTicker = 0;
    state.statusText = std::move(text);
}

void PlaySound(Game& game, int n) {
    // Numbers outside 1..4, or sound switched off (soundOff 1), play nothing.
    if (game.state.soundOff == 1 || n < 1 || n > 4) return;
    game.ui.playSound(n);
}

void ReturnToTitle(Game& game) {
    GameState& s = game.state;
    // Clearing both flags stops frames and marks that no game is in progress before the UI shows
    // the title.
    s.running = false;
    s.inProgress = false;
    s.statusText = kTitleNotice;
    game.ui.returnToTitle();
}

} // namespace xl
