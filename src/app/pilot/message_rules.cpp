// The pilot reads every line (printing them with --verbose), agrees to every yes/no question (the
// system's question box too) and keeps the warnings it was shown, with one exception:
// - a broken development room is repaired (10,000,000 円) only when the funds still hold a reserve of
//   50,000,000 円 afterwards; otherwise the room stays out of service for five weeks. So the pilot
//   never asks for a repair it cannot pay, and the breakdown scene never plays over and over;
// - a manga's rights fee is agreed only while the funds pay it (series_rules.cpp).

#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "dev/incident_scenes.h"
#include "dev/series.h"

#include <cstdio>

namespace xl {

namespace {

constexpr double kRepairReserve = 50'000'000;

bool agrees(const Game& game, const Request& r) {
    if (r.question == &kAskRepair) return game.state.company.funds - kRepairCost >= kRepairReserve;
    if (r.question == &kAskMangaFee) return pilotPaysRights(game.state);
    return true;
}

} // namespace

void addMessageRules(PilotRules& rules) {
    rules.answer(WindowId::Conversation, [](Game&, AutoPilot& pilot, const Request& r) {
        const Conversation& c = r.conversation;
        pilot.linesRead += c.lines.size();
        if (pilot.verbose)
            for (const std::string& line : c.lines)
                std::fprintf(stderr, "[%s] %s: %s\n", c.caption.c_str(), c.speaker.c_str(), line.c_str());
        return Answer{};
    });
    rules.answer(WindowId::YesNo, [](Game& game, AutoPilot& pilot, const Request& r) {
        ++pilot.questions;
        const bool yes = agrees(game, r);
        if (pilot.verbose) std::fprintf(stderr, "[应答] %s -> %s\n", r.text.c_str(), yes ? "是" : "否");
        return yes ? Answer::yes() : Answer::no();
    });
    rules.answer(WindowId::MessageBox, [](Game&, AutoPilot& pilot, const Request& r) {
        if (r.kind == AskKind::YesNo) {
            ++pilot.questions;
            return Answer::yes();
        }
        pilot.warnings.push_back(r.text);
        return Answer{};
    });
}

} // namespace xl
