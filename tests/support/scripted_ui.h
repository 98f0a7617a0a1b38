#pragma once
// A Ui that answers from a script and records what the game asked, so rules run without windows.

#include "core/event_scene.h"
#include "core/game.h"
#include "core/timed_window.h"
#include "core/ui.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace xl::test {

// How the script answers one request; it may also act on the window's model.
using Reply = std::function<Answer(const Request&)>;

struct Script {
    // Answers to the yes/no window and the system's question box, in order; once empty every
    // question is answered "否".
    std::deque<bool> yesNo;
    // Answers per window, in order; a window without (or out of) answers is acknowledged or
    // cancelled: Answer{} with accepted = false.
    std::map<WindowId, std::deque<Reply>> replies;
};

class ScriptedUi final : public Ui {
public:
    ScriptedUi() = default;
    explicit ScriptedUi(Script script) : script_(std::move(script)) {}

    Answer ask(const Request& request) override;
    void openWindow(WindowId id) override;
    void closeWindow(WindowId id) override;
    bool isOpen(WindowId id) const override { return open_.contains(id); }
    void playSound(int n) override { sounds.push_back(n); }
    void returnToTitle() override;

    // Queues one more answer for a window.
    void reply(WindowId id, Reply r) { script_.replies[id].push_back(std::move(r)); }
    // Answers every request of a window that finds no queued answer.
    void always(WindowId id, Reply r) { standing_[id] = std::move(r); }
    void answerYesNo(bool yes) { script_.yesNo.push_back(yes); }
    // Answers every asking of one question, ahead of the yes/no queue.
    void answer(const Question& question, bool yes) { byQuestion_[&question] = yes; }
    // Queues one more answer for a window with a model of its own, handed the model.
    template <class M, class F> void replyWith(WindowId id, F f) {
        reply(id, [f](const Request& r) { return f(modelOf<M>(r)); });
    }

    // Every line shown, in order, and the windows they came in.
    std::vector<std::string> lines() const;
    // Every request in order, and the ones of one window.
    std::vector<Request> requests;
    std::vector<Request> requestsFor(WindowId id) const;
    std::vector<Conversation> conversations;
    std::vector<std::string> questions;
    std::vector<std::string> warnings;
    std::vector<int> sounds;
    std::vector<WindowId> opened; // every openWindow call, in order
    std::vector<WindowId> closed; // every closeWindow call for a window that was open
    int titleReturns = 0;
    // The run flag as each modal window found it when it opened.
    std::vector<bool> runningWhenShown;
    Game* game = nullptr;

private:
    Script script_;
    std::map<WindowId, Reply> standing_;
    std::map<const Question*, bool> byQuestion_;
    std::set<WindowId> open_;
};

// Ticks a scene window until its script closes it, as a player who watches it to its end.
inline Answer playScene(const Request& r) {
    runTicks(modelOf<SceneWindowModel>(r), 1000);
    return Answer{};
}

// A game owned with its port and clock, ready for a test.
struct TestGame {
    explicit TestGame(std::uint64_t seed = 7, Script script = {});
    ScriptedUi ui;
    ManualClock clock;
    std::unique_ptr<Game> game;
    GameState& s() { return game->state; }
};

// A company in the middle of its first week: fresh new game, loop entered.
std::unique_ptr<TestGame> newTestGame(std::uint64_t seed = 7, Script script = {});

} // namespace xl::test
