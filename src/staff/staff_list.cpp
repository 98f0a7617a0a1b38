/*
 * Turns the game state into the rows of the staff list. The constructor sets both refresh flags.
 * Each tick() then works in three steps. First, a set flag 0 rebuilds the rows from listEmployed
 * and snapshots the caption's count and yearly total; this also sets flag 1. Second, stress, its
 * colour, experience, location and the highlighted row are rewritten on every tick. Third, a set
 * flag 1 rewrites the slower texts: name, level and abilities. figureOf links a person to the
 * walking figure through its roster slot.
 */
#include "staff/staff_list.h"

#include "core/money_text.h"
#include "core/numbers.h"
#include "office/office_layout.h"
#include "office/selection.h"
#include "staff/people.h"

namespace xl {

namespace {

// Renders a value as the decimal text of IntL(v), so every figure on the list shows as a whole
// number.
std::string num(double v) {
    return std::to_string(IntL(v));
}

// Gives null unless the person is employed (exactly 1) and the roster slot indexes an existing
// walker, so callers must handle a person with no figure.
const Walker* figureOf(const GameState& s, int person) {
    const StaffMember& p = s.people[person];
    if (p.employed != 1 || p.rosterSlot < 0 || p.rosterSlot >= s.walkers.count) return nullptr;
    return &s.walkers[p.rosterSlot];
}

} // namespace

// A person without a figure reads as seat 0. The workstation test runs first, so a workstation
// seat is never counted as a desk of room 1 or 2. Any other seat is 3.
int staffLocation(const GameState& s, int person) {
    const Walker* w = figureOf(s, person);
    const int seat = w ? w->sitSeat : 0;
    if (office::isWorkstation(seat)) return 2;
    if (seat >= office::kFirstDesk && seat <= 11) return 0;
    if (seat >= 12 && seat <= office::kLastDesk) return 1;
    return 3;
}

void selectFromStaffList(GameState& s, int person) {
    selectPerson(s, person);
}

StaffListModel::StaffListModel(GameState& state) : s_(state) {
    s_.staffListRefresh[0] = 1;
    s_.staffListRefresh[1] = 1;
}

std::string StaffListModel::caption() const {
    return "自社社员 (" + std::to_string(captionCount_) + "人) 年内合约金 " +
           MoneyText(captionTotal_, s_.moneyFormat) + "円";
}

// Rebuilding sets flag 1, so the new rows get their names and abilities in this same tick rather
// than the next one.
void StaffListModel::tick() {
    if (s_.staffListRefresh[0] == 1) {
        s_.staffListRefresh[0] = 0;
        s_.staffListRefresh[1] = 1;
        listEmployed(s_);
        rows_.assign(static_cast<std::size_t>(s_.employedList.count), StaffListRow{});
        for (int k = 0; k < s_.employedList.count; ++k)
            rows_[static_cast<std::size_t>(k)].person = s_.employedList[k];
        captionCount_ = s_.employedList.count;
        captionTotal_ = yearlyContractTotal(s_);
        ++rebuilds_;
    }
    highlight_ = -1;
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        StaffListRow& row = rows_[k];
        const StaffMember& p = s_.people[row.person];
        const Walker* w = figureOf(s_, row.person);
        row.stress = num(p.stress);
        // A resting figure shows blue even at high stress; otherwise stress of 80 or more is red.
        // For example, stress 79.9 reads as 79 and stays black.
        row.stressColour = w && w->state == kWalkerResting ? StaffListRow::StressColour::Blue
                           : IntL(p.stress) >= 80          ? StaffListRow::StressColour::Red
                                                           : StaffListRow::StressColour::Black;
        row.experience = num(p.experience) + "/" + num(p.expToNext);
        row.location = staffLocation(s_, row.person);
        if (row.person == s_.selectedPerson) highlight_ = static_cast<int>(k);
    }
    if (s_.staffListRefresh[1] == 1) {
        s_.staffListRefresh[1] = 0;
        for (StaffListRow& row : rows_) {
            const StaffMember& p = s_.people[row.person];
            row.name = p.name;
            row.level = "Lv." + std::to_string(p.level);
            row.abilities = {num(p.fun), num(p.graphics), num(p.music), num(p.originality), num(p.accuracy)};
        }
    }
}

} // namespace xl
