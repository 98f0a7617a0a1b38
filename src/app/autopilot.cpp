#include "app/autopilot.h"

#include "core/game.h"
#include "staff/hiring.h"

#include <cstdio>

namespace xl {

void AutoPilot::showConversation(const Conversation& conversation) {
    linesRead += conversation.lines.size();
    if (!verbose) return;
    for (const std::string& line : conversation.lines)
        std::fprintf(stderr, "[%s] %s: %s\n", conversation.caption.c_str(), conversation.speaker.c_str(),
                     line.c_str());
}

bool AutoPilot::askYesNo(std::string_view question) {
    ++questions;
    if (verbose)
        std::fprintf(stderr, "[应答] %.*s -> 是\n", static_cast<int>(question.size()), question.data());
    return true;
}

void AutoPilot::warn(std::string_view caption, std::string_view text) {
    warnings.emplace_back(text);
}

void AutoPilot::playSound(int) {}

void AutoPilot::returnToTitle() {
    atTitle = true;
}

int AutoPilot::hireUpTo(Game& game, int staff, double reserve) {
    const GameState& s = game.state;
    auto employed = [&] {
        int n = 0;
        for (const StaffMember& p : s.people) n += p.employed;
        return n;
    };
    int hired = 0;
    while (employed() < staff && officeHasRoom(s)) {
        HiringWindowModel window(game);
        int best = -1;
        for (int row = 0; row < static_cast<int>(window.candidates().size()); ++row) {
            const double fee = s.people[window.candidates()[static_cast<std::size_t>(row)]].contractFee;
            const bool affordable = s.company.funds - fee >= reserve;
            if (affordable &&
                (best < 0 || fee < s.people[window.candidates()[static_cast<std::size_t>(best)]].contractFee))
                best = row;
        }
        if (best < 0) break;
        window.pickRow(best);
        if (window.hire() != HiringWindowModel::Outcome::Hired) break;
        ++hired;
    }
    return hired;
}

} // namespace xl
