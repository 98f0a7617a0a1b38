#pragma once
// Derived games: the sequel of a title that entered the hall of fame (fGMZokuhen) and the game made
// from a manga (fGMManga), whose rights are bargained for with its publisher in the scene window.
// What a derived project takes over later (its starting values, its theme and genre, its name and
// place in the series) is done by the steps that build the project: the planning document, the room's
// alpha and beta, the release and the review.

#include "core/event_scene.h"
#include "core/game.h"

#include <array>
#include <string>
#include <vector>

namespace xl {

inline constexpr Question kAskSequel{"dev.sequel"};
inline constexpr Question kAskMangaFee{"dev.mangaFee"};

// Titles a sequel may continue: in the hall of fame and without a released sequel, newest first.
std::vector<int> sequelCandidates(const GameState& state);
// The development room (0 or 1) that makes a sequel of title `base`, or −1.
int roomDevelopingSequelOf(const GameState& state, int base);

// 开发续作: the candidates, the one selected with its details, and 决定.
class SequelChooser : public WindowModel {
public:
    explicit SequelChooser(Game& game);

    static constexpr const char* kCaption = "开发续作";
    struct Row {
        int title = 0;
        std::string name, series, sold; // "2作", "12万0000份"
    };
    const std::vector<Row>& rows() const { return rows_; }
    int selectedRow() const { return selected_; } // −1 with no candidate
    void select(int row);
    bool canDecide() const { return selected_ >= 0; }

    // The selected title's details: its console, target group, genre, theme and four values.
    struct Detail {
        std::string console, target, genre, theme;
        int consolePicture = -1;
        std::array<std::string, 4> values; // 趣味性, 独创性, 画面, 音乐
    };
    Detail detail() const;

    enum class Outcome { NoTitle, InDevelopment, Declined, Chosen };
    // 决定: refused while the title's sequel is in development, then the question; Chosen closes the
    // window and the set-up window follows.
    Outcome decide();
    bool chosen() const { return chosen_; }

private:
    Game& game_;
    std::vector<Row> rows_;
    int selected_ = -1;
    bool chosen_ = false;
};

// 漫画进行游戏化: every manga of the catalogue with its popularity and rights fee; 交涉 starts the
// talks with its publisher.
class MangaChooser : public WindowModel {
public:
    explicit MangaChooser(Game& game);

    static constexpr const char* kCaption = "漫画进行游戏化";
    struct Row {
        std::string title, popularity, fee; // fee: "1000万円"
        std::string author, publisher;
    };
    const std::vector<Row>& rows() const { return rows_; }
    int selectedRow() const { return selected_; }
    void select(int row);
    // 交涉: the window closes and the publisher's representative comes.
    void negotiate();
    bool chosen() const { return chosen_; }

private:
    Game& game_;
    std::vector<Row> rows_;
    int selected_ = -1;
    bool chosen_ = false;
};

// The choosers as the project-kind chooser opens them; the set-up window follows a choice (for a
// manga, once its rights are agreed).
void openSequelChooser(Game& game);
void openMangaChooser(Game& game);

// Scene kind 16: the publisher of ProjectDraft.manga agrees to a game of it for the rights fee. The
// fee is only agreed here; the planning document pays it with the project.
SceneEnd publisherTalksScript(Game& game, SceneWindowModel& scene);

} // namespace xl
