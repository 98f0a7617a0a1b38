#pragma once
// A player for the headless runner: reads every line, agrees to every question, hears nothing.

#include "core/ui.h"

#include <cstdint>
#include <string>
#include <vector>

namespace xl {

class AutoPilot final : public Ui {
public:
    void showConversation(const Conversation& conversation) override;
    bool askYesNo(std::string_view question) override;
    void warn(std::string_view caption, std::string_view text) override;
    void playSound(int n) override;
    void returnToTitle() override;
    void closeGameWindows() override {}
    void openGameWindows() override {}

    bool verbose = false;
    std::uint64_t linesRead = 0;
    std::uint64_t questions = 0;
    bool atTitle = false;
    std::vector<std::string> warnings;
};

} // namespace xl
