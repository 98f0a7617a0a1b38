#include "core/beginner_stage.h"

namespace xl {

namespace {

// The beginner's starting capital arrives with the guide's hiring text, not with the company: the
// new-game setup has already given every company its normal funds by then.
constexpr double kBeginnerFunds = 1'200'000'000;

} // namespace

bool AdvanceBeginnerStage(Game& game, int at, int to) {
    GameState& s = game.state;
    if (s.beginnerStage != at) return false;
    s.beginnerStage = to;
    s.guideTypedLength = 0;
    // The guide window sets the funds when it shows this stage's text; doing it here keeps the rule
    // the same whether or not a guide window is on screen (the headless runner has none).
    if (to == kGuideHire) s.company.funds = kBeginnerFunds;
    return true;
}

} // namespace xl
