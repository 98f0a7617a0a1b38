#pragma once
// The card tables' windows: blackjack, poker and card exchange, each opened with coins in the purse.

#include "core/window_openers.h"

namespace xl {

void addCardOpeners(WindowOpeners& openers);

} // namespace xl
