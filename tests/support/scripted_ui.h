#pragma once
// A Ui that answers from a script and records what the game said, so rules run without windows.

#include "core/game.h"
#include "core/ui.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace xl::test {

struct Script {
    std::deque<bool> yesNo; // answers in order; once empty every question is answered "否"
};

class ScriptedUi final : public Ui {
public:
    ScriptedUi() = default;
    explicit ScriptedUi(Script script) : script_(std::move(script)) {}

    void showConversation(const Conversation& c) override;
    bool askYesNo(std::string_view question) override;
    void warn(std::string_view caption, std::string_view text) override;
    void playSound(int n) override { sounds.push_back(n); }
    void returnToTitle() override { ++titleReturns; }
    void closeGameWindows() override { ++windowCloses; }
    void openGameWindows() override { ++windowOpens; }

    // Every line shown, in order, and the windows they came in.
    std::vector<std::string> lines() const;
    std::vector<Conversation> conversations;
    std::vector<std::string> questions;
    std::vector<std::string> warnings;
    std::vector<int> sounds;
    int titleReturns = 0;
    int windowCloses = 0;
    int windowOpens = 0;
    // The run flag as each window found it when it opened.
    std::vector<bool> runningWhenShown;
    const GameState* observed = nullptr;

private:
    Script script_;
};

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
