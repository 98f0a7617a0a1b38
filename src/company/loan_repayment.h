#pragma once
// Loans fall due one game year after they were taken and are repaid with 30 % interest.

#include "core/game.h"

namespace xl {

// The amount of a loan tier 1..4 in yen; 0 for a free slot or an unknown tier.
double loanAmount(int tier);
// What a loan of that tier costs to repay, interest included.
double loanRepayment(int tier);
// Repays every loan whose due date is today, with the secretary's line, and frees its slot.
void RepayDueLoans(Game& game);

} // namespace xl
