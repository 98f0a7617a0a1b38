#pragma once
// The sixteen icons of the main window's strip, by their place from the left, and the window each
// one opens. An icon whose window has no view yet is drawn dimmed and does nothing.

#include "core/windows.h"

#include <array>
#include <optional>

namespace xl::ui {

enum StripIcon : int {
    kIconSave = 0,
    kIconLoad = 1,
    kIconHelp = 2,
    kIconHiring = 3,
    kIconComputer = 4,
    kIconLicence = 5,
    kIconStaffList = 6,
    kIconSalesChart = 7,
    kIconOwnTitles = 8,
    kIconSkills = 9,
    kIconSecretary = 10,
    kIconPause = 11, // acts on the press: the pause switch
    kIconFame = 12,  // 12..14: the week's one expansion of the company
    kIconGenres = 13,
    kIconProductivity = 14,
    kIconBank = 15,
    kStripIconCount = 16,
};

inline bool isExpansionIcon(int icon) {
    return icon >= kIconFame && icon <= kIconProductivity;
}

struct IconWindow {
    std::optional<WindowId> window;
    bool toggles = false; // a child window that the icon minimises and restores
    int subject = -1;     // what the window opens for (the kind of expansion), −1 none
};

inline constexpr std::array<IconWindow, kStripIconCount> kIconWindows = {{
    {WindowId::SaveGame},
    {WindowId::LoadGame},
    {WindowId::Help},
    {WindowId::Hiring},
    {WindowId::BuyComputer},
    {WindowId::Licence},
    {WindowId::StaffList, true},
    {WindowId::SalesChart, true},
    {WindowId::OwnTitles, true},
    {WindowId::BuySkill},
    {WindowId::SecretarySetup},
    {std::nullopt},
    {WindowId::Productivity, false, 0},
    {WindowId::Productivity, false, 1},
    {WindowId::Productivity, false, 2},
    {WindowId::Bank},
}};

} // namespace xl::ui
