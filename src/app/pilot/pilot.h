#pragma once
// The autopilot's rules: how it answers each window the game opens, and which moves it makes on its
// own before a frame. Each subsystem's rules live in one file of this folder and add themselves to
// the table; a window without a policy is closed without a choice, as a cautious player would.
// Every policy is simple, deterministic and documented in its file, so a seed replays a whole game.
// A move opens a window as the player does (PlayerOpens, game/window_openers.h) and decides by the
// game's own queries (canReship, canStartProject, …), never by a copy of a rule.

#include "core/game.h"
#include "core/ui.h"

#include <array>
#include <functional>
#include <vector>

namespace xl {

class AutoPilot;

using Policy = std::function<Answer(Game&, AutoPilot&, const Request&)>;
using Move = std::function<void(Game&, AutoPilot&)>;

struct PilotRules {
    std::array<Policy, kWindowCount> answers{};
    std::vector<Move> moves; // in order, before every frame

    // The policy of a window; a second one for the same window throws std::logic_error.
    void answer(WindowId id, Policy p);
    // The policy of a window with a model of its own, handed the model the request carries.
    template <class M, class F> void answerWith(WindowId id, F policy) {
        answer(id, [policy](Game& game, AutoPilot& pilot, const Request& r) {
            return policy(game, pilot, modelOf<M>(r));
        });
    }
};

const PilotRules& pilotRules();

// One per subsystem, each in its own file.
void addMessageRules(PilotRules& rules);
void addDevRules(PilotRules& rules);
void addStaffRules(PilotRules& rules);
void addMarketRules(PilotRules& rules);
void addGuideRules(PilotRules& rules);
void addCompanyRules(PilotRules& rules);
void addCardRules(PilotRules& rules);
void addRaceRules(PilotRules& rules);
void addMeansRules(PilotRules& rules);
void addSeriesRules(PilotRules& rules);
void addYearRules(PilotRules& rules);
void addTenantRules(PilotRules& rules);
void addConsoleRules(PilotRules& rules);

// An employee resting in the lounge that the pilot leaves there for now (staff_rules.cpp).
bool pilotKeepsResting(const GameState& state, int slot);
// An employee the pilot sent to a workstation to learn a skill, on its way or training (means_rules.cpp).
bool pilotKeepsTraining(Game& game, int slot);

// What the pilot's usual new project costs (dev_rules.cpp): its console and target group.
double pilotProjectCost(const GameState& state);
// The kind of the next project, ProjectKind (series_rules.cpp).
int pilotProjectKind(const GameState& state);
// Whether the pilot pays the rights fee of ProjectDraft.manga (series_rules.cpp).
bool pilotPaysRights(const GameState& state);

// Whether the pilot buys and learns this skill before others: a skill of a technique the own console
// still needs while the new-hardware laboratory stands, when nobody knows it yet (console_rules.cpp).
bool pilotWantsSkill(const GameState& state, int skill);
// Whether the person's experience is kept for using a skill of a technique the own console still
// needs, rather than spent on learning (console_rules.cpp).
bool pilotSavesExperience(const GameState& state, int person);

// Reads the beginner guide's text when its stage has moved (guide_rules.cpp); the pilot calls it
// around every window as well, since a window can move the guide on more than once.
void readGuide(const Game& game, AutoPilot& pilot);

} // namespace xl
