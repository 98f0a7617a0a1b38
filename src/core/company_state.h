#pragma once
// Company-wide scalars and the in-game date. Their fields share the save file's lines with the
// state's other values, so they are listed in the state's list (core/game_state.h).

#include <array>
#include <string>

namespace xl {

constexpr int kRosterSlots = 65; // office roster slots 0..64

struct CompanyState {
    double funds = 0;
    std::string companyName;
    double productivity = 0;
    double fame = 0;
    double genreLibraryLevel = 0;
    double strengthenCost = 0;
    int strengthenedThisWeek = 0;
    double balanceWeek = 0;
    double balanceMonth = 0;
    double balanceYear = 0;
    double retailerShare = 0;
    double shippingShare = 0;
    int devComputer = 0;
    int secretary = 0;
    int hasBackupDevice = 0;
    std::array<int, kRosterSlots> roster = filledRoster();
    int releasedThisWeek = 0;
    int hallOfFameCount = 0;
    double gamedexVisitorRecord = 0;
    double casinoCoins = 0;

    static constexpr std::array<int, kRosterSlots> filledRoster() {
        std::array<int, kRosterSlots> r{};
        for (auto& v : r) v = -1;
        return r;
    }

    bool operator==(const CompanyState&) const = default;
};

struct GameCalendar {
    int year = 0;
    int month = 0;
    int week = 0;
    int weekTick = 0;
    int monthSprite = -1;
    int weekSprite = -1;

    bool operator==(const GameCalendar&) const = default;
};

} // namespace xl
