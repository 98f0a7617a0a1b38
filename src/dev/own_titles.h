#pragma once
// What the own-titles window (fGMZisha) and the title sales window (fGMZishaKW) show: the released
// titles newest first with price, copies sold and stock, and one title's details with its sales of
// the last twelve weeks. Both windows only read the game, except for the selection.

#include "core/game.h"

#include <array>
#include <string>
#include <vector>

namespace xl {

struct OwnTitleRow {
    int title = -1;
    std::string name, price, sold, stock; // written when GameState.zishaRefresh[1] asks for it
};

class OwnTitlesModel {
public:
    // Opening the window asks for its rows and selects the first.
    explicit OwnTitlesModel(Game& game);

    // One 100 ms tick: the caption, and the rows and numbers when the refresh flags ask for them.
    void tick();

    const std::string& caption() const { return caption_; }
    const std::vector<OwnTitleRow>& rows() const { return rows_; }
    int selectedRow() const { return selectedRow_; }
    // The name under the selection marker; empty without rows.
    std::string selectedName() const;
    int rebuilds() const { return rebuilds_; }

    // A click on a name: the title other windows act on.
    void pressName(int row);
    // A double click: selects and opens the title sales window.
    void openDetails(int row);
    // A click on a stock value: selects the title (the highlight stays) and reships it.
    void pressStock(int row);

private:
    Game& game_;
    std::string caption_;
    std::vector<OwnTitleRow> rows_;
    int textFormat_ = -1; // the number style the row texts were written in
    int selectedRow_ = 0;
    int rebuilds_ = 0;
};

// The weekly sales graph's scale, chosen by the largest of the twelve weeks shown.
struct SalesGraphScale {
    std::array<const char*, 4> labels; // top to bottom, above "0"
    double pixelsPerCopy;
};
SalesGraphScale salesGraphScale(double largestWeek);
inline constexpr int kSalesGraphWeeks = 12;
inline constexpr int kSalesGraphTopLabel = 64; // pixels from the base line to the top label

// Everything the title sales window shows of one title.
struct TitleSalesSheet {
    bool shown = false; // false: no released title selected
    std::string name, releaseDate, sold, stock, consoleName;
    int consolePicture = -1;
    int award = 0;
    std::string awardText;
    bool hallOfFame = false;
    std::string hallOfFameText;
    std::array<double, kSalesGraphWeeks> bars{}; // oldest week first, this week last
    SalesGraphScale scale{};
};
TitleSalesSheet titleSalesSheet(const GameState& state, int title);

} // namespace xl
