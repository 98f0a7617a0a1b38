/*
 * Runs the Gamedex trade show in two window models. GamedexSelectWindow lists the rooms developing
 * a game and the released titles, keeps its sorted exhibit codes in step with the marks, and on
 * exhibit charges the fee and closes. OpenTradeShow then hands those codes to GamedexShowWindow.
 * Its tick grows the caption, adds visitors every fourth step and closes after 90 ticks, updating
 * the company's visitor record and giving each exhibit one point of fame per 500 visitors.
 */
#include "dev/trade_show.h"

#include "core/funds.h"
#include "core/messages.h"
#include "core/money_text.h"
#include "core/numbers.h"
#include "dev/dev_room.h"
#include "dev/project_setup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace xl {

namespace {

// Only rooms stop at this; a released title's fame grows without a cap.
constexpr double kRoomFameCap = 100;

std::string money(const GameState& s, double amount) {
    return MoneyText(amount, s.moneyFormat);
}

std::string phasePrefix(int phase) {
    switch (phase) {
    case kAlphaDone:
        return "α版";
    case kBetaDone:
        return "β版";
    case kGameComplete:
        return "完成版";
    default:
        return "";
    }
}

// Gains are whole points unless a room's fraction of a point cut them.
std::string wholeOrDecimal(double v) {
    // A whole value skips the formatting; 2.5 prints as "2.50" and loses its trailing zero to read
    // "2.5".
    if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string text = buf;
    while (text.back() == '0') text.pop_back();
    return text;
}

} // namespace

GamedexSelectWindow::GamedexSelectWindow(Game& game) : game_(game) {
    const GameState& s = game.state;
    for (int r = 0; r < kProjectRooms; ++r) {
        const DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
        GamedexRoomRow& row = rooms_[static_cast<std::size_t>(r)];
        row.name = "第" + std::to_string(r + 1) + "开发室";
        row.enabled = room.state == kRoomGame;
        if (row.enabled) {
            // Progress is the floored share of work done, 0 when no work total is set: 42.7 of 100
            // done after the alpha reads "α版42%".
            const double share = room.workTotal > 0 ? room.workDone / room.workTotal * 100 : 0;
            row.progress =
                phasePrefix(room.phase) + std::to_string(static_cast<int>(std::floor(share))) + "%";
        }
    }
    // Walks the titles from the highest index down and keeps only those with status 2.
    for (int t = s.titles.count - 1; t >= 0; --t)
        if (s.titles[t].status == 2)
            titles_.push_back({.title = t, .name = s.titles[t].name, .releaseDate = s.titles[t].releaseDate});
}

bool GamedexSelectWindow::toggle(bool& mark) {
    // Only adding a mark can be refused; removing one always goes through, and every change
    // rebuilds the exhibit list.
    if (!mark && count() >= kGamedexMaxExhibits) {
        SecretarySays(game_, "最多可以展示5款游戏软件。");
        return false;
    }
    mark = !mark;
    rebuild();
    return true;
}

bool GamedexSelectWindow::clickRoom(int room) {
    if (room < 0 || room >= static_cast<int>(rooms_.size())) return false;
    GamedexRoomRow& row = rooms_[static_cast<std::size_t>(room)];
    // A disabled room returns false before toggle runs, so its mark never changes.
    return row.enabled && toggle(row.marked);
}

bool GamedexSelectWindow::clickTitle(int row) {
    if (row < 0 || row >= static_cast<int>(titles_.size())) return false;
    return toggle(titles_[static_cast<std::size_t>(row)].marked);
}

// Room codes come first in room order (−1, then −2), then the marked titles sorted by index,
// whatever the order of the clicks.
void GamedexSelectWindow::rebuild() {
    exhibits_.clear();
    for (int r = 0; r < static_cast<int>(rooms_.size()); ++r)
        if (rooms_[static_cast<std::size_t>(r)].marked) exhibits_.push_back(gamedexRoomExhibit(r));
    std::vector<int> marked;
    for (const GamedexTitleRow& row : titles_)
        if (row.marked) marked.push_back(row.title);
    std::sort(marked.begin(), marked.end());
    exhibits_.insert(exhibits_.end(), marked.begin(), marked.end());
}

std::string GamedexSelectWindow::feeText() const {
    return money(game_.state, fee()) + "円";
}

GamedexRefusal GamedexSelectWindow::refusal() const {
    if (count() == 0) return GamedexRefusal::NothingChosen;
    // Funds that exactly cover the fee are enough: three exhibits need 30,000,000 and leave 0.
    if (game_.state.company.funds - fee() < 0) return GamedexRefusal::TooLittleMoney;
    return GamedexRefusal::None;
}

bool GamedexSelectWindow::exhibit() {
    switch (refusal()) {
    case GamedexRefusal::NothingChosen:
        SecretarySays(game_, "好像还没选择吧～");
        return false;
    case GamedexRefusal::TooLittleMoney:
        SecretarySays(game_, "资金不足哦。");
        return false;
    case GamedexRefusal::None:
        break;
    }
    AddMoney(game_, -fee());
    SecretarySays(game_, "我社决定" + std::to_string(count()) + "款商品参加展示。");
    exhibiting_ = true;
    closed_ = true;
    return true;
}

GamedexShowWindow::GamedexShowWindow(Game& game, std::vector<int> exhibits)
    : game_(game), exhibits_(std::move(exhibits)), record_(game.state.company.gamedexVisitorRecord) {}

std::string GamedexShowWindow::recordText() const {
    return money(game_.state, record_) + "人";
}

std::string GamedexShowWindow::visitorsText() const {
    return counted_ ? money(game_.state, visitors_) + "人" : "人";
}

void GamedexShowWindow::tick() {
    // running_ keeps a nested call from ticking twice, and a closed show ignores further ticks.
    if (closed_ || running_) return;
    running_ = true;
    GameState& s = game_.state;
    tick_ += 1;
    s.gamedexCaptionStep += 1;
    static constexpr std::array<const char*, kGamedexCaptionSteps + 1> kDots = {"", "", "·", "··", "···"};
    caption_ = std::string("Gamedex举办中") +
               kDots[static_cast<std::size_t>(std::clamp(s.gamedexCaptionStep, 0, kGamedexCaptionSteps))] + ">>";
    // On the fourth step visitors grow by 450 + rng.below(350) and the step returns to 0. Starting
    // from step 0, the counts fall on ticks 4, 8, …, 88, which is 22 in all.
    if (s.gamedexCaptionStep >= kGamedexCaptionSteps) {
        visitors_ += game_.rng.below(350) + 450;
        counted_ = true;
        s.gamedexCaptionStep = 0;
    }
    // Tick 90 closes the show from inside tick, so later ticks return at once.
    if (tick_ >= kShowTicks) close();
    running_ = false;
}

// Exhibit −1 is room 0, −2 room 1. With a gain of 20 and room 0 at fame 90 first in the list, the
// room reaches 100 and every later exhibit gets 10.
double giveGamedexFame(GameState& s, const std::vector<int>& exhibits, double gain) {
    for (const int exhibit : exhibits) {
        if (exhibit < 0) {
            const int r = -1 - exhibit;
            if (r >= kProjectRooms) continue;
            DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
            // A room already at the cap takes nothing, rather than losing fame to the show.
            if (room.fame + gain > kRoomFameCap) gain = std::max(0.0, kRoomFameCap - room.fame);
            room.fame += gain;
        } else if (exhibit < s.titles.count) {
            s.titles[exhibit].fame += gain;
        }
    }
    return gain;
}

void GamedexShowWindow::close() {
    GameState& s = game_.state;
    double& record = s.company.gamedexVisitorRecord;
    SecretarySays(game_, "Gamedex在一片好评中落幕了。");
    // A record of 0 counts as no earlier show and is set without the comparison line; otherwise
    // the record moves only on a strictly higher count.
    if (record != 0 && visitors_ > record) {
        SecretarySays(game_, "我社展示厅的访客数从过去的" + money(s, record) + "人，上升到" +
                                 money(s, visitors_) + "人啦！！");
        record = visitors_;
    } else {
        SecretarySays(game_,
                      "我社展示厅的访客数为" + money(s, visitors_) + "人。我们的宣传获得了不错的效果。");
        if (record == 0) record = visitors_;
    }
    // 10,000 visitors give Int(20) = 20 points of fame.
    gain_ = giveGamedexFame(s, exhibits_, Int(visitors_ / 500));
    SecretarySays(game_, "参展游戏的知名度上升了" + wholeOrDecimal(gain_) + "%。");
    closed_ = true;
}

void OpenTradeShow(Game& game) {
    GamedexSelectWindow select(game);
    Ask(game, Request{.window = WindowId::GamedexSelect, .caption = "Gamedex参展", .model = &select});
    if (!select.exhibiting()) return;
    // The show window takes its own copy of the exhibit codes, since the parameter is by value.
    GamedexShowWindow show(game, select.exhibits());
    Ask(game, Request{.window = WindowId::GamedexShow, .caption = show.caption(), .model = &show});
    // The show runs its course even when nobody watches it to the end.
    runTicks(show, GamedexShowWindow::kShowTicks * 2);
}

} // namespace xl
