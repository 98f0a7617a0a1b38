// The pilot reads every line (printing them with --verbose), agrees to every yes/no question (the
// system's question box too) and keeps the warnings it was shown.

#include "app/autopilot.h"
#include "app/pilot/pilot.h"

#include <cstdio>

namespace xl {

void addMessageRules(PilotRules& rules) {
    rules.answer(WindowId::Conversation, [](Game&, AutoPilot& pilot, const Request& r) {
        const Conversation& c = r.conversation;
        pilot.linesRead += c.lines.size();
        if (pilot.verbose)
            for (const std::string& line : c.lines)
                std::fprintf(stderr, "[%s] %s: %s\n", c.caption.c_str(), c.speaker.c_str(), line.c_str());
        return Answer{};
    });
    rules.answer(WindowId::YesNo, [](Game&, AutoPilot& pilot, const Request& r) {
        ++pilot.questions;
        if (pilot.verbose) std::fprintf(stderr, "[应答] %s -> 是\n", r.text.c_str());
        return Answer::yes();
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
