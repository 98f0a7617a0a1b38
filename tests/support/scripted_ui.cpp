#include "scripted_ui.h"

#include "game/new_game.h"

namespace xl::test {

void ScriptedUi::showConversation(const Conversation& c) {
    conversations.push_back(c);
    runningWhenShown.push_back(observed ? observed->running : false);
}

bool ScriptedUi::askYesNo(std::string_view question) {
    questions.emplace_back(question);
    runningWhenShown.push_back(observed ? observed->running : false);
    if (script_.yesNo.empty()) return false;
    const bool answer = script_.yesNo.front();
    script_.yesNo.pop_front();
    return answer;
}

void ScriptedUi::warn(std::string_view, std::string_view text) {
    warnings.emplace_back(text);
}

std::vector<std::string> ScriptedUi::lines() const {
    std::vector<std::string> all;
    for (const Conversation& c : conversations) all.insert(all.end(), c.lines.begin(), c.lines.end());
    return all;
}

TestGame::TestGame(std::uint64_t seed, Script script) : ui(std::move(script)) {
    game = std::make_unique<Game>(ui, clock, seed);
    ui.observed = &game->state;
}

std::unique_ptr<TestGame> newTestGame(std::uint64_t seed, Script script) {
    auto t = std::make_unique<TestGame>(seed, std::move(script));
    StartNewGame(*t->game, "测试会社", false);
    return t;
}

} // namespace xl::test
