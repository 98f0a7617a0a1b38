/*
 * Answers the game's requests from a script and records them. Named questions come first, then the
 * yes/no queue, then per-window queued replies, then standing replies. Window opens and closes are
 * tracked and copied into the game's window state once a game is attached. TestGame joins a Game
 * to this Ui and a manual clock.
 */
#include "scripted_ui.h"

#include "core/window_state.h"
#include "game/new_game.h"

namespace xl::test {

Answer ScriptedUi::ask(const Request& r) {
    requests.push_back(r);
    // Without an attached game the flag is recorded as false.
    runningWhenShown.push_back(game ? game->state.running : false);
    switch (r.window) {
    case WindowId::Conversation:
        conversations.push_back(r.conversation);
        break;
    case WindowId::MessageBox:
        if (r.kind != AskKind::YesNo) {
            warnings.push_back(r.text);
            break;
        }
        [[fallthrough]]; // the system's question box answers like the game's own
    case WindowId::YesNo:
        questions.push_back(r.text);
        // Only a request that names a question is looked up; a named answer wins over the queue.
        if (const auto named = byQuestion_.find(r.question); r.question && named != byQuestion_.end())
            return named->second ? Answer::yes() : Answer::no();
        if (script_.yesNo.empty()) return Answer::no();
        {
            const bool yes = script_.yesNo.front();
            script_.yesNo.pop_front();
            return yes ? Answer::yes() : Answer::no();
        }
    default:
        break;
    }
    // Conversations, warnings and all other windows end here: a queued reply first, then a
    // standing one, else an empty Answer.
    auto found = script_.replies.find(r.window);
    if (found == script_.replies.end() || found->second.empty()) {
        const auto standing = standing_.find(r.window);
        return standing == standing_.end() ? Answer{} : standing->second(r);
    }
    Reply next = std::move(found->second.front());
    found->second.pop_front();
    return next(r);
}

void ScriptedUi::openWindow(WindowId id) {
    opened.push_back(id);
    open_.insert(id);
    if (game) setWindowShow(game->state, id, kWindowOpen);
}

void ScriptedUi::closeWindow(WindowId id) {
    // Closing a window that is not open records nothing and leaves the game state alone.
    if (open_.erase(id) == 0) return;
    closed.push_back(id);
    if (game) setWindowShow(game->state, id, kWindowClosed);
}

// Each closeWindow erases its window from open_, so the loop ends once every window is closed.
void ScriptedUi::returnToTitle() {
    ++titleReturns;
    while (!open_.empty()) closeWindow(*open_.begin());
}

std::vector<Request> ScriptedUi::requestsFor(WindowId id) const {
    std::vector<Request> out;
    for (const Request& r : requests)
        if (r.window == id) out.push_back(r);
    return out;
}

std::vector<std::string> ScriptedUi::lines() const {
    std::vector<std::string> all;
    for (const Conversation& c : conversations) all.insert(all.end(), c.lines.begin(), c.lines.end());
    return all;
}

TestGame::TestGame(std::uint64_t seed, Script script) : ui(std::move(script)) {
    // ui is built before clock and game, being declared first. The game is attached to ui only
    // after it exists, so that ask and openWindow can reach its state.
    game = std::make_unique<Game>(ui, clock, seed);
    ui.game = game.get();
}

std::unique_ptr<TestGame> newTestGame(std::uint64_t seed, Script script) {
    auto t = std::make_unique<TestGame>(seed, std::move(script));
    StartNewGame(*t->game, "测试会社", false);
    return t;
}

} // namespace xl::test
