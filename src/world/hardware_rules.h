#pragma once
// Rules that follow from the console catalogue alone.

#include "core/game_state.h"

#include <string>

namespace xl {

constexpr int kOwnConsoleId = 11;

// Name of a hardware maker; any index outside the table gives the empty text.
std::string makerName(int maker);
// Who makes the console, as windows show it: the company itself for its own console.
std::string consoleMakerText(const GameState& state, int console);
// The console picture (0..14) a window shows for a console: the catalogue's consoles by index, the
// company's own console by its form and medium.
int consolePicture(const GameState& state, int console);
// "KB" or "MB": the unit game sizes on this console are counted in.
const char* sizeUnit(const GameState& state, int console);
// A game size as the windows show it, for example "48KB".
std::string capacityText(const GameState& state, int console, double capacity);
// The bits of the company's development computer, 0 without one: a console of more bits cannot be
// developed for.
int devComputerBits(const GameState& state);

} // namespace xl
