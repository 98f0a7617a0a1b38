#pragma once
// The Gamedex trade show, in the first week of April (Gamedex春) and October (Gamedex秋): the player
// picks up to five exhibits — games in development and released own titles — in the selection window
// (fGMGameDexSn, Gamedex参展) and pays a fee for each; the show window (fGMGameDexKs, Gamedex举办中)
// counts the booth's visitors for about nine seconds, and every exhibit gains fame from them.

#include "core/game.h"
#include "core/timed_window.h"

#include <array>
#include <string>
#include <vector>

namespace xl {

inline constexpr double kGamedexFee = 10'000'000; // per exhibit
inline constexpr int kGamedexMaxExhibits = 5;
// The show's caption grows a dot a tick; at the last step the visitors are counted and it starts over.
inline constexpr int kGamedexCaptionSteps = 4;
// Exhibit codes: a development room is −1 − room, an own title its index.
constexpr int gamedexRoomExhibit(int room) {
    return -1 - room;
}

struct GamedexRoomRow {
    std::string name;     // 第1开发室
    std::string progress; // "α版42%"; empty while the row is disabled
    bool enabled = false; // only while the room develops a game
    bool marked = false;
};

struct GamedexTitleRow {
    int title = 0;
    std::string name;
    std::string releaseDate;
    bool marked = false;
};

enum class GamedexRefusal { None, NothingChosen, TooLittleMoney };

class GamedexSelectWindow : public WindowModel {
public:
    explicit GamedexSelectWindow(Game& game);

    const std::array<GamedexRoomRow, 2>& rooms() const { return rooms_; }
    // Released own titles, newest first; the list is hidden when there is none.
    const std::vector<GamedexTitleRow>& titles() const { return titles_; }

    // A click toggles the row's mark; a sixth mark is refused with the secretary's line. False when
    // nothing changed.
    bool clickRoom(int room);
    bool clickTitle(int row);

    // Rooms first (room 1, room 2), then the titles in ascending index.
    const std::vector<int>& exhibits() const { return exhibits_; }
    int count() const { return static_cast<int>(exhibits_.size()); }
    double fee() const { return count() * kGamedexFee; }
    std::string feeText() const; // "费用": MoneyText & "円"

    GamedexRefusal refusal() const;
    // 决定参展: the refusal's line and the window stays, or the fee paid and the window closes.
    bool exhibit();
    void cancel() { closed_ = true; }
    bool closed() const { return closed_; }
    bool exhibiting() const { return exhibiting_; }

private:
    bool toggle(bool& mark);
    void rebuild();

    Game& game_;
    std::array<GamedexRoomRow, 2> rooms_{};
    std::vector<GamedexTitleRow> titles_;
    std::vector<int> exhibits_;
    bool closed_ = false;
    bool exhibiting_ = false;
};

class GamedexShowWindow : public WindowModel {
public:
    static constexpr int kTickMs = 100;
    static constexpr int kShowTicks = 90;

    GamedexShowWindow(Game& game, std::vector<int> exhibits);

    // "Gamedex举办中" until the first tick, then with the dots of the step the tick reached.
    const std::string& caption() const { return caption_; }
    std::string recordText() const;             // 过去最高自社展示厅访客数
    std::string visitorsText() const;           // 自社展示厅访客数
    bool closeEnabled() const { return false; } // 关闭 stays disabled for the whole show
    int ticks() const { return tick_; }
    const std::vector<int>& exhibits() const { return exhibits_; }
    double visitors() const { return visitors_; }
    // The fame every exhibit gained, once the show is over.
    double gain() const { return gain_; }

    void tick();
    bool closed() const { return closed_; }
    bool settled() const { return closed_; }

private:
    void close();

    Game& game_;
    std::vector<int> exhibits_;
    double record_ = 0; // as the show opened
    std::string caption_ = "Gamedex举办中";
    int tick_ = 0;
    double visitors_ = 0;
    bool counted_ = false; // the visitor field shows a number
    double gain_ = 0;
    bool closed_ = false;
    bool running_ = false;
};

// Fame of `gain` for every exhibit in order; a room stops at 100 and what it could not take is lost
// for every later exhibit too. Returns the gain that was left.
double giveGamedexFame(GameState& state, const std::vector<int>& exhibits, double gain);

// The weekly step's trade show: the selection, and the show when the player exhibits.
void OpenTradeShow(Game& game);

} // namespace xl
