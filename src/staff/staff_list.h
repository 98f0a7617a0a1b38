#pragma once
// fGMSyain, the staff list: every employee with level, abilities, stress, experience and where the
// employee is, refreshed every 100 ms. The list is rebuilt only when hiring, leaving or a level-up
// asks for it (GameState.staffListRefresh).

#include "core/game_state.h"

#include <string>
#include <vector>

namespace xl {

struct StaffListRow {
    int person = -1;
    // Rewritten only when refresh flag 1 is set.
    std::string name, level;
    std::array<std::string, 5> abilities; // fun, graphics, music, originality, accuracy
    // Every tick.
    enum class StressColour { Black, Red, Blue };
    std::string stress;
    StressColour stressColour = StressColour::Black;
    std::string experience;
    int location = 3; // 0 room 1, 1 room 2, 2 workstations, 3 lounge or on the way
};

class StaffListModel {
public:
    // Opening the window sets both refresh flags.
    explicit StaffListModel(GameState& state);

    // One timer tick.
    void tick();

    const std::vector<StaffListRow>& rows() const { return rows_; }
    // The count and the yearly fees as of the last rebuild, the money in the number style of now.
    std::string caption() const;
    // The row of GameState.selectedPerson, −1 when nobody listed is selected.
    int highlightRow() const { return highlight_; }
    // Counts of how often the list was rebuilt and its texts rewritten, for the view's own upkeep.
    int rebuilds() const { return rebuilds_; }

private:
    GameState& s_;
    std::vector<StaffListRow> rows_;
    int captionCount_ = 0;
    double captionTotal_ = 0;
    int highlight_ = -1;
    int rebuilds_ = 0;
};

// Where an employee is, by the seat the figure sits on: the location icon of the list.
int staffLocation(const GameState& state, int person);

// Clicking a name: the employee becomes the selection of the scene and the tool window's staff page.
void selectFromStaffList(GameState& state, int person);

} // namespace xl
