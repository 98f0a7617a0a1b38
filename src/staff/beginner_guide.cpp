#include "staff/beginner_guide.h"

namespace xl {

namespace {

// The beginner's starting capital arrives with the guide's second text, not with the company: the
// new-game setup has already given every company its normal funds by then.
constexpr double kBeginnerFunds = 1'200'000'000;
constexpr int kFundsStage = 2;

} // namespace

// The guide window and its stage texts come with the beginner mode itself.
void OpenBeginnerGuide(Game&) {}

void RestartGuideText(Game& game) {
    GameState& s = game.state;
    if (s.beginnerStage == kFundsStage) s.company.funds = kBeginnerFunds;
}

} // namespace xl
