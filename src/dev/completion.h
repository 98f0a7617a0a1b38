#pragma once
// fGMKansei, 游戏软件完成: the window a game opens once all its work is done. It shows the result, the
// developers judge it and its bugs on the first tick, and the player releases the game at once or lets
// the developers hunt bugs first.

#include "core/game.h"
#include "core/timed_window.h"

#include <array>
#include <string>

namespace xl {

class CompletionWindow : public WindowModel {
public:
    // The game of the room GameState.currentRoom.
    explicit CompletionWindow(Game& game);

    int room() const { return room_; }
    // The four points each with "点" (fun, originality, graphics, music), and the rest of the sheet.
    const std::array<std::string, 4>& points() const { return points_; }
    const std::string& fame() const { return fame_; }
    const std::string& console() const { return console_; }
    const std::string& genre() const { return genre_; }
    const std::string& theme() const { return theme_; }
    const std::string& capacity() const { return capacity_; }
    const std::string& bugs() const { return bugs_; }
    int consolePicture() const { return consolePicture_; }

    static constexpr int kTickMs = 100;
    // The developers' verdict, on the first tick.
    void tick();
    bool settled() const { return judged_ || closed(); }

    enum class Choice { None, Release, HuntBugs };
    // 发售: the release window follows once this window has closed.
    void release();
    // 消除错误: the room stays complete and its developers hunt bugs until the game is released.
    void huntBugs();
    // 和秘书交谈: the secretary's advice while there are many bugs; the window stays.
    void talkToSecretary();
    Choice choice() const { return choice_; }
    bool closed() const { return choice_ != Choice::None; }

private:
    Game& game_;
    int room_ = 0;
    std::array<std::string, 4> points_;
    std::string fame_, console_, genre_, theme_, capacity_, bugs_;
    int consolePicture_ = 0;
    bool judged_ = false;
    Choice choice_ = Choice::None;
};

// Opens the window for GameState.currentRoom (the guide moves on) and, when the player chose 发售,
// the release window after it.
void openCompletionWindow(Game& game);

} // namespace xl
