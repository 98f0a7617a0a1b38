// The beginner guide. In a beginner game the pilot does what the guide asks, when it asks; in a normal
// game these moves do nothing. Before each frame, ahead of the project moves, the pilot
// - hires up to four employees (the guide asks for 3 to 4) through the hiring window while the guide
//   waits for it, so that the first room's project has its team before it starts;
// - reships the first game once the guide asks for it and the game has sold some of its stock, as a
//   click on the stock does (the normal rule waits for an empty stock, which may never come).
// The rest of the guide's steps are the normal rules' own (dev_rules.cpp): the first room's board,
// the set-up, the planning document, seating, the alpha, beta and completion windows, and the
// release from the desk window after the bugs were hunted.
//
// The pilot reads the guide: whenever the guide window shows a new stage's text (checked after each
// move and around every window the game opens), --verbose prints it as "[初学者模式] …".

#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "core/beginner_stage.h"
#include "dev/reshipment.h"
#include "game/window_openers.h"
#include "staff/beginner_guide.h"

#include <cstdio>

namespace xl {

namespace {

constexpr int kGuideStaff = 4;

void hireForGuide(Game& game, AutoPilot& pilot) {
    if (game.state.beginnerStage == kGuideHire) pilot.hireUpTo(game, kGuideStaff);
}

void reshipForGuide(Game& game, AutoPilot&) {
    const GameState& s = game.state;
    if (s.beginnerStage != kGuideReship) return;
    for (int t = 0; t < s.titles.count; ++t) {
        const GameTitle& title = s.titles[t];
        if (title.status == 2 && title.unitsSold > 0 && title.salesActive == 1 &&
            canReship(s, t) == ReshipRefusal::None) {
            PlayerOpens(game, WindowId::Reshipment, t);
            return;
        }
    }
}

} // namespace

void readGuide(const Game& game, AutoPilot& pilot) {
    const int stage = game.state.beginnerStage;
    if (stage == pilot.guideStageRead || !pilot.isOpen(WindowId::Guide)) return;
    pilot.guideStageRead = stage;
    const std::string_view text = guideText(stage);
    if (text.empty()) return;
    pilot.guideStagesRead.push_back(stage);
    if (pilot.verbose)
        std::fprintf(stderr, "[初学者模式] %.*s\n", static_cast<int>(text.size()), text.data());
}

void addGuideRules(PilotRules& rules) {
    rules.moves.push_back(hireForGuide);
    rules.moves.push_back(reshipForGuide);
}

} // namespace xl
