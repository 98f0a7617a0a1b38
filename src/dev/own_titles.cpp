/*
 * Builds the rows of the own-titles window and the sheet of the title sales window from GameState.
 * Two flags in zishaRefresh drive OwnTitlesModel::tick. Flag [0] rebuilds the row list from titles
 * of status 2 and then raises [1]. Flag [1] rewrites the row texts, which a change of moneyFormat
 * also does. The constructor raises [0] and ticks, so the window opens filled, and pressName
 * raises [1]. titleSalesSheet reads a single title and picks its graph scale through
 * salesGraphScale.
 */
#include "dev/own_titles.h"

#include "core/money_text.h"
#include "core/window_state.h"
#include "dev/project_setup.h"
#include "dev/reshipment.h"
#include "world/hardware_rules.h"

#include <algorithm>

namespace xl {

namespace {

bool released(const GameState& s, int t) {
    // The same status test the row list uses, so the sheet only shows titles that appear as rows.
    return t >= 0 && t < s.titles.count && s.titles[t].status == 2;
}

} // namespace

OwnTitlesModel::OwnTitlesModel(Game& game) : game_(game) {
    game.state.zishaRefresh[0] = 1;
    tick();
}

void OwnTitlesModel::tick() {
    GameState& s = game_.state;
    // The total counts every entry of titles, not only the rows.
    caption_ = "自社发售软件 (合计：" + MoneyText(s.titles.count, s.moneyFormat) + "份)";
    if (s.zishaRefresh[0] == 1) {
        s.zishaRefresh[0] = 0;
        s.zishaRefresh[1] = 1;
        rows_.clear();
        // Walking the indices downward puts the newest title in the first row.
        for (int t = s.titles.count - 1; t >= 0; --t)
            if (s.titles[t].status == 2) rows_.push_back(OwnTitleRow{.title = t});
        s.ownTitleListCount = static_cast<int>(rows_.size());
        // A selection past the end of a shrunken list moves back to the first row.
        if (selectedRow_ >= static_cast<int>(rows_.size())) selectedRow_ = 0;
        ++rebuilds_;
    }
    // A change of the number style rewrites the texts too, without touching the game's flags.
    if (s.zishaRefresh[1] == 1 || s.moneyFormat != textFormat_) {
        s.zishaRefresh[1] = 0;
        textFormat_ = s.moneyFormat;
        for (OwnTitleRow& row : rows_) {
            const GameTitle& t = s.titles[row.title];
            row.name = t.name;
            row.price = MoneyText(t.price, s.moneyFormat) + "円";
            row.sold = MoneyText(t.unitsSold, s.moneyFormat) + "份";
            row.stock = MoneyText(t.stock, s.moneyFormat) + "份";
        }
    }
}

std::string OwnTitlesModel::selectedName() const {
    if (selectedRow_ < 0 || selectedRow_ >= static_cast<int>(rows_.size())) return {};
    return rows_[static_cast<std::size_t>(selectedRow_)].name;
}

void OwnTitlesModel::pressName(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    selectedRow_ = row;
    game_.state.selectedTitle = rows_[static_cast<std::size_t>(row)].title;
    // Raising [1] and ticking rewrites the row texts at once.
    game_.state.zishaRefresh[1] = 1;
    tick();
}

void OwnTitlesModel::openDetails(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    // pressName updates the selection and ticks before the sales window opens, so that window
    // reads the new selectedTitle.
    pressName(row);
    OpenWindow(game_, WindowId::TitleSales);
}

void OwnTitlesModel::pressStock(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    // selectedRow_ is left alone, so the highlight stays where it was while the stock row's title
    // is reshipped.
    game_.state.selectedTitle = rows_[static_cast<std::size_t>(row)].title;
    openReshipment(game_);
}

SalesGraphScale salesGraphScale(double m) {
    // Each band's top label times its factor reaches kSalesGraphTopLabel: 400000 × 0.00016, 200000
    // × 0.00032, 80000 × 0.0008, 40000 × 0.0016 and 20000 × 0.0032 all give 64 pixels; a largest
    // week of 150000 uses the second band.
    if (m >= 200'000) return {{"40万", "30万", "20万", "10万"}, 0.00016};
    if (m >= 100'000) return {{"20万", "15万", "10万", "5万"}, 0.00032};
    if (m >= 40'000) return {{"8万", "6万", "4万", "2万"}, 0.0008};
    if (m >= 20'000) return {{"4万", "3万", "2万", "1万"}, 0.0016};
    return {{"2.0万", "1.5万", "1.0万", "0.5万"}, 0.0032};
}

TitleSalesSheet titleSalesSheet(const GameState& s, int t) {
    static constexpr std::array<const char*, 6> kAwards = {"无",         "获得最优奖", "获得准优奖",
                                                           "获得音乐奖", "获得画面奖", "获得恶评奖……"};
    TitleSalesSheet sheet;
    if (!released(s, t)) return sheet;
    const GameTitle& title = s.titles[t];
    sheet.shown = true;
    sheet.name = title.name;
    sheet.releaseDate = title.releaseDate;
    sheet.sold = MoneyText(title.unitsSold, s.moneyFormat) + "份";
    sheet.stock = MoneyText(title.stock, s.moneyFormat) + "份";
    if (title.console >= 0 && title.console < s.hardware.count)
        sheet.consoleName = s.hardware[title.console].name;
    sheet.consolePicture = consolePicture(s, title.console);
    // An award outside 0..5 is shown as 0, "无", and keeps kAwards in range.
    sheet.award = title.award >= 0 && title.award <= 5 ? title.award : 0;
    sheet.awardText = kAwards[static_cast<std::size_t>(sheet.award)];
    sheet.hallOfFame = title.hallOfFame == 1;
    sheet.hallOfFameText = sheet.hallOfFame ? "选入殿堂" : "无";
    double largest = 0;
    for (int i = 0; i < kSalesGraphWeeks; ++i) {
        // The order is reversed, weeklySales[11] going to bars[0], so the bars run oldest week
        // first as the sheet expects.
        sheet.bars[static_cast<std::size_t>(i)] = title.weeklySales[static_cast<std::size_t>(11 - i)];
        largest = std::max(largest, sheet.bars[static_cast<std::size_t>(i)]);
    }
    // An all-zero history falls to the smallest band.
    sheet.scale = salesGraphScale(largest);
    return sheet;
}

} // namespace xl
