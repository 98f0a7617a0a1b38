#pragma once
// The club in a building slot (fGMTenantCasino) and its games window (fGMTenantCasinoSn): coins are
// sold there in packs, and it leads to the racecourse and the three card tables. Once a table or the
// racecourse has gone, the player stands in the club again.

#include "core/game.h"
#include "core/messages.h"

#include <string>

namespace xl {

inline constexpr Question kAskCloseClub{"club.close"};
inline constexpr Question kAskBuyCoins{"club.buyCoins"};
inline constexpr double kCoinPackPrice = 10'000'000;
inline constexpr double kCoinPack = 50;

// The club's window, for the slot GameState.selectedTenantSlot.
class ClubWindowModel : public WindowModel {
public:
    explicit ClubWindowModel(Game& game);

    const std::string& caption() const { return caption_; }
    std::string description() const;
    static constexpr int kPicture = 21; // ImageFormG(n)

    // 游戏: the games window, then the table it chose; the club stays open.
    void play();
    // 关闭: closes the club down after the question, nothing refunded; true when it is gone.
    bool demolish();
    bool closed() const { return closed_; }

private:
    Game& game_;
    std::string caption_;
    bool closed_ = false;
};

class ClubGamesModel : public WindowModel {
public:
    enum Choice { Racecourse, Poker, Blackjack, CardExchange };
    explicit ClubGamesModel(Game& game) : game_(game) {}

    // A card table with an empty purse is the secretary's line and the window stays; otherwise the
    // window closes and the table opens. The racecourse needs no coins: it opens over this window,
    // betting the company's funds, and this window closes after it.
    bool choose(Choice choice);
    // 购买游戏币: after the question, a pack of coins through the balances without a look at the
    // funds, and the window closes; on 否 it stays.
    bool buyCoins();
    bool closed() const { return closed_; }
    // The table to open once this window has gone, WindowId::ClubGames for none.
    WindowId tableAfter() const { return tableAfter_; }

private:
    Game& game_;
    bool closed_ = false;
    WindowId tableAfter_ = WindowId::ClubGames;
};

// The club's slot opened from the scene or the tool window.
Answer OpenClub(Game& game);

} // namespace xl
