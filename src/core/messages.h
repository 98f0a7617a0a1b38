#pragma once
// How the simulation speaks: conversation lines through the secretary (or an employee), yes/no
// questions, the status-bar notice, sounds, and the way back to the title screen.

#include "core/game.h"

#include <string>
#include <string_view>

namespace xl {

// Queues the line; when its show flag is 1, opens the conversation window with every queued line and
// returns after it has closed.
void SayLine(Game& game, const SecretaryMessage& line);
// Shorthands for the secretary's lines, the most common speaker.
void SecretarySays(Game& game, std::string text);
void SecretaryQueues(Game& game, std::string text);
// An employee speaking with caption "社员", own portrait and the label "社员　" + name.
void EmployeeSays(Game& game, int person, std::string text, int show = 1);

// Opens a modal window and returns the player's answer; game time stands still meanwhile (only if
// it was running, and only what this window stopped is resumed).
Answer Ask(Game& game, const Request& request);

// Asks `text` in the yes/no window as the question `question`; the answer is also left in
// GameState.yesNoAnswer (0 = "是").
bool AskYesNo(Game& game, const Question& question, std::string_view text);

// The system's warning box, used for file errors; play continues afterwards.
void ShowWarning(Game& game, std::string caption, std::string text);

void ShowNotice(GameState& state, std::string text);
void PlaySound(Game& game, int n);

// Ends the running game and shows the title screen; the state stays as it was until the next game.
void ReturnToTitle(Game& game);

} // namespace xl
