#pragma once
// Advertising (fGMSendenBaitai, 宣传媒体): a campaign in one of six media raises the fame (知名度) of a game
// in development, from alpha on, or of a released title. The campaign plays in the scene window
// (宣传活动) and is paid when it has run; each further campaign for the same game gains less.

#include "core/event_scene.h"
#include "core/game.h"

#include <string>
#include <vector>

namespace xl {

// The fame a campaign may gain: uniform whole numbers from low to high.
struct FameGain {
    int low = 0, high = 0;
};
// By the medium (AdMedium index 0..5) and the campaigns the game has had before.
FameGain campaignGain(int medium, int campaignsBefore);

// The scene picture of a medium's campaign.
int advertisingPicture(int medium);

class AdvertisingWindow : public WindowModel {
public:
    explicit AdvertisingWindow(Game& game);

    struct Row {
        std::string name, cost;
    };
    std::string caption() const; // "宣传媒体 资金" and the funds
    const std::vector<Row>& rows() const { return rows_; }
    int selectedRow() const { return game_.state.adMedium; }
    void select(int row);

    // 决定 (or a double click on a row): refused with "资金不足哦。" while the funds do not cover the
    // medium; otherwise the campaign plays and the window closes. Returns whether it ran.
    bool decide();
    void cancel() { closed_ = true; }
    bool closed() const { return closed_; }

private:
    Game& game_;
    std::vector<Row> rows_;
    bool closed_ = false;
};

// Opens the window for the room GameState.currentRoom (targetIsTitle false) or the title
// GameState.selectedTitle.
void openAdvertising(Game& game, bool targetIsTitle);

// Scene kind 1: the caption runs while the campaign plays; on the 28th tick the game's fame rises and
// the campaign is paid.
SceneEnd advertisingScript(Game& game, SceneWindowModel& scene);

} // namespace xl
