#pragma once

#include <string>
#include <vector>

namespace xl {

// Portrait selectors of a line.
constexpr int kPortraitRandomDeveloper = -1;
constexpr int kPortraitSecretary = -2;

struct SecretaryMessage {
    std::string text;
    std::string caption = "秘书";
    int portrait = kPortraitSecretary;
    std::string speaker;
    int show = 1;
};

// What the conversation window needs to open: everything is resolved by the simulation beforehand.
struct Conversation {
    std::string caption;
    int portrait = 1;
    std::string speaker;
    bool secretaryBadge = false;
    std::vector<std::string> lines;
};

} // namespace xl
