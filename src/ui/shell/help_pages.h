#pragma once
// The five topics of the help window, each a page of headings and paragraphs from top to bottom.

#include <array>
#include <string_view>
#include <vector>

namespace xl::ui {

// The game's web page (the help's "关于游戏" page) and its publisher's (the about box).
inline constexpr std::string_view kGameWebAddress = "https://qingyou-soft.example/xingli2/";
inline constexpr std::string_view kPublisherWebAddress = "https://qingyou-soft.example/";

struct HelpBlock {
    enum class Kind {
        Heading,    // the page's own heading
        Section,    // a part of the page
        Topic,      // a subject inside a part
        Text,       // a paragraph
        Arrow,      // "↓" between the steps of the game's flow
        WebAddress, // the game's web address in a read-only box
        Picture,    // the title picture
    };
    Kind kind;
    std::string_view text;
};

struct HelpPage {
    std::string_view link; // the topic's link on the topic list
    std::vector<HelpBlock> blocks;
};

inline constexpr int kHelpPageCount = 5;
const std::array<HelpPage, kHelpPageCount>& helpPages();

} // namespace xl::ui
