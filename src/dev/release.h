#pragma once
// Releasing a finished game (fGMSyukka, 发售游戏软件): the player names it, sets the price per copy and
// the first shipment, and pays for manufacturing; the game becomes a GameTitle with its entry on the
// market list. At that moment its market appeal is decided from its quality and luck, and the magazine's
// reviewers judge it. The reshipment window (dev/reshipment.h) shares the money sheet and the
// press-and-hold buttons.

#include "core/game.h"
#include "core/purchase.h"
#include "core/timed_window.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xl {

inline constexpr double kPackagingCost = 200;
inline constexpr double kStartingPrice = 5800;
inline constexpr double kStartingShipment = 5000;
inline constexpr double kFewestCopies = 100;
inline constexpr int kTitleNameMaxLength = 16;

// The medium tier (0..3) a game of this size needs on the console: the first tier that holds it,
// tier 3 beyond the third.
int mediaTierFor(const GameState& state, int console, double capacity);
// Copies one production can make: 100 per point of productivity, never fewer than 100.
double mostCopies(const GameState& state);

// What a +/− button held for `ticks` ticks adds or takes each tick.
double priceStep(int ticks);
double amountStep(int ticks);

// Why a typed title cannot be used, as the line to say; nullopt when it can. (Taken names are the
// release's own check.)
std::optional<std::string> titleNameProblem(std::string_view name);

// Whether the lists of released titles are full: the own titles or the market list that every release
// joins. Nothing can be released any more; a finished game waits in its room.
bool releaseTablesFull(const GameState& state);

// The money sheet of a production (== 游戏软件的收支表 ==), as text.
struct ShippingSheet {
    std::string mediumName, mediumPrice, packaging, unitCost, totalCost;
    std::string price, amount, retailerShare, shippingShare, profitPerCopy, revenueAll;
};

// What the release and the reshipment windows share: the medium, the money sheet and the +/− buttons
// that change the price (the release only) and the copies while they are held.
class ShippingWindow : public WindowModel {
public:
    enum HoldTarget : int { kHoldPrice = 0, kHoldAmount = 1 };
    static constexpr int kTickMs = 80;

    int consolePicture() const;
    ShippingSheet sheet() const;
    bool priceAdjustable() const { return priceAdjustable_; }

    // A +/− button pressed (direction +1 or −1) and released; each tick moves the value while one is
    // held, by more the longer it is held.
    void press(int target, int direction);
    void releaseButtons();
    void tick();
    bool settled() const;
    // The copies set at once, kept within 100 .. the productivity ceiling as the buttons keep them.
    void setAmount(double copies);

    bool closed() const { return closed_; }
    void cancel() { closed_ = true; }

protected:
    ShippingWindow(Game& game, int console, int tier, bool priceAdjustable);
    virtual double price() const = 0;

    Game& game_;
    int console_ = 0;
    int tier_ = 0;
    bool closed_ = false;

private:
    bool priceAdjustable_;
    int holdTarget_ = kHoldPrice;
    int holdDirection_ = 0; // +1, −1, 0 while no button is held
    int holdTicks_ = 0;     // how long the button has been held
};

// The market appeal of a release: what it is decided from, the draws of luck, and the outcome.
struct AppealFacts {
    int kind = 0;            // DevRoom.kind
    int mangaPopularity = 0; // MangaTitle.popularityScore of a manga adaptation
    double fun = 0, originality = 0, music = 0;
    int titlesBefore = 0; // own titles released before this one
};
// Each draw is made only where it decides something; 0 means the chance came up.
struct AppealDraws {
    int balance = 19;    // Int(Rnd × 20): 0 great balance, 1..2 good, 3..5 poor
    int originality = 1; // Int(Rnd × 2): 0 the originality is rejected
    int fun = 1;         // Int(Rnd × 3) when very fun, else Int(Rnd × 2): 0 the fun pays off
    int music = 1;       // Int(Rnd × 3) above 150 points, Int(Rnd × 10) above 100: 0 the music pays off
};
AppealDraws drawAppeal(Game& game, const AppealFacts& facts);
struct MarketAppeal {
    double value = 1;
    std::vector<std::string> lines; // the secretary's, in order
};
MarketAppeal marketAppeal(const AppealFacts& facts, const AppealDraws& draws);

// The secretary's word on a price, or nullptr for an ordinary one (4000..6999).
const char* priceComment(double price);
// The market's reaction to an appeal, or nullptr below 1.2.
const char* marketReaction(double appeal);

// fGMSyukka for the game of the room GameState.currentRoom.
class ReleaseWindow : public ShippingWindow {
public:
    ReleaseWindow(Game& game, std::string proposedName);

    std::string caption() const;
    int room() const { return room_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    double salePrice() const { return game_.state.salePrice; }
    // The price set at once; never below nothing.
    void setPrice(double price);
    double shipAmount() const { return game_.state.shipAmount; }

    // The media price window over this one, with the release's tier marked when it was asked for; the
    // window shows it once on opening.
    void showMedia();

    enum class Outcome { Released, NameTaken, NoMoney, BadName, TableFull, Closed };
    // 决定: each refusal is said and the window stays; a release closes it.
    Outcome confirm();
    // The new title's index once released, −1 before.
    int releasedTitle() const { return released_; }

private:
    double price() const override { return game_.state.salePrice; }
    void release(const Purchase& manufacturing);

    int room_ = 0;
    std::string name_;
    int released_ = -1;
};

// Opens the release window for GameState.currentRoom as the desk window's and the completion window's
// 发售 do: the tier, the proposed name, the starting price and shipment. Once a title was released
// the market reacts, the reviewers judge it, and its sales window opens.
void openReleaseWindow(Game& game);

} // namespace xl
