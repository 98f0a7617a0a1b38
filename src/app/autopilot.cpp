#include "app/autopilot.h"

#include <cstdio>

namespace xl {

void AutoPilot::showConversation(const Conversation& conversation) {
    linesRead += conversation.lines.size();
    if (!verbose) return;
    for (const std::string& line : conversation.lines)
        std::printf("[%s] %s: %s\n", conversation.caption.c_str(), conversation.speaker.c_str(),
                    line.c_str());
}

bool AutoPilot::askYesNo(std::string_view question) {
    ++questions;
    if (verbose) std::printf("[应答] %.*s -> 是\n", static_cast<int>(question.size()), question.data());
    return true;
}

void AutoPilot::warn(std::string_view caption, std::string_view text) {
    warnings.emplace_back(text);
}

void AutoPilot::playSound(int) {}

void AutoPilot::returnToTitle() {
    atTitle = true;
}

} // namespace xl
