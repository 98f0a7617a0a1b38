#pragma once
// The alpha and beta meetings (scenes α版完成企划会议 and β版完成企划会议). At alpha the staff propose a
// handful of themes that suit the target group and the player decides what the game is about (fGMalpha);
// at beta the player picks its genre from what the genre library allows (fGMbeta), and a genre that goes
// well with the theme makes the game more fun. Both windows stay until something is chosen or the
// project is stopped.

#include "core/event_scene.h"
#include "core/game.h"
#include "dev/dev_room.h"

#include <string>
#include <vector>

namespace xl {

// The themes the staff propose for a project aimed at targetAge (a TargetAge index): each theme that
// suits the group with chance 1/6, then passes over all themes, each missing one with chance 1/10, until
// there are five. In the order they were proposed, no theme twice; more than five when many suitable
// themes were drawn.
std::vector<int> proposeThemes(Game& game, int targetAge);

inline constexpr int kGoodMatchFun = 20;

// What the alpha and beta windows share: the room on show as in its desk window, the choice list and
// the two buttons 继续开发 >> and 终止开发.
class MeetingWindow : public WindowModel {
public:
    struct Row {
        int index = 0; // GameTheme or GameGenre index
        std::string name, work, price;
    };

    int room() const { return room_; }
    std::string caption() const;
    DeskWindowView roomView() const { return deskWindowView(game_.state, room_); }
    const std::vector<Row>& rows() const { return rows_; }
    int selectedRow() const { return selected_; } // −1 while the list is empty
    void select(int row);

    // 继续开发 >> (or a double click on a row): refused with "资金不足！" while the funds do not cover the
    // chosen row; otherwise the choice is paid and made, and the window closes. Returns whether it did.
    bool proceed();
    // 终止开发: asks, and on 是 stops the project and closes the window. Returns whether it did.
    bool stop();
    bool closed() const { return closed_; }

protected:
    MeetingWindow(Game& game, const char* captionHead);
    virtual double priceOf(int index) const = 0;
    virtual void choose(int index) = 0;

    Game& game_;
    int room_ = 0;
    std::vector<Row> rows_;

private:
    const char* captionHead_;
    int selected_ = -1;
    bool closed_ = false;
};

// fGMalpha for the room GameState.currentRoom, listing the themes given.
class AlphaWindow : public MeetingWindow {
public:
    AlphaWindow(Game& game, const std::vector<int>& themes);

private:
    double priceOf(int theme) const override;
    void choose(int theme) override;
};

// fGMbeta for the room GameState.currentRoom: every genre the genre library allows.
class BetaWindow : public MeetingWindow {
public:
    explicit BetaWindow(Game& game);

private:
    double priceOf(int genre) const override;
    void choose(int genre) override;
};

// Open the windows as the meetings do: the guide moves on, the staff propose and comment (alpha) or
// talk about the game so far (beta), and the window runs until it closes.
void openAlphaWindow(Game& game);
void openBetaWindow(Game& game);

// Scene kinds 4 and 5: the meeting's window opens on the scene's first tick, then the scene closes.
SceneEnd alphaMeetingScript(Game& game, SceneWindowModel& scene);
SceneEnd betaMeetingScript(Game& game, SceneWindowModel& scene);

} // namespace xl
