#pragma once
// The windows of the building slots: the choice of a tenant for an empty slot (fGMTenaSel), the window
// of each tenant the company runs itself (the club belongs to the amusements) and the training
// institute's choice of a trainee (fGMTenantTechSel). A slot's window is opened for
// GameState.selectedTenantSlot; game/tenant_slot sets it and picks the window by the slot's tenant.

#include "core/game.h"
#include "core/messages.h"
#include "core/purchase.h"

#include <string>
#include <vector>

namespace xl {

inline constexpr Question kAskDemolishTenant{"tenant.demolish"};
inline constexpr Question kAskOnsenTrip{"tenant.onsenTrip"};
inline constexpr Question kAskSellStock{"tenant.sellStock"};
inline constexpr Question kAskRetailTalks{"tenant.retailTalks"};
inline constexpr Question kAskTransportTalks{"tenant.transportTalks"};
inline constexpr Question kAskFateResearch{"tenant.fateResearch"};
inline constexpr Question kAskProductivityLab{"tenant.productivityLab"};

inline constexpr const char* kNobodyEmployedLine = "一名社员都没有！";
inline constexpr const char* kTraineeNoMoneyLine = "资金不足哦。";
inline constexpr const char* kFateRunningLine = "已经在命运研究中。";
inline constexpr double kUsedGoodsPricePerCopy = 500;

// Setting up tenant `kind` now: its price, refused too while a slot holds it already. The price is then
// taken from the funds directly, outside the balances.
Purchase tenantChoice(const GameState& state, int kind);
// The hot spring's trip: nobody to send, or too little money.
Purchase onsenTrip(const GameState& state);
// The training institute before its trainee window: nobody to train ("" when there is somebody).
std::string trainingRefusal(const GameState& state);
// The trainee window's 进行研修: the fee.
Purchase traineeTraining(const GameState& state);
// Either of the law office's talks: the fee.
Purchase lawyerTalks(const GameState& state);

int employedCount(const GameState& state);
// The unsold copies of every released own title: what the used-goods shop would take.
double unsoldStock(const GameState& state);
// The window of a tenant's kind.
WindowId tenantWindow(int kind);
// The kind's name in the catalogue, "" for none.
const std::string& tenantName(const GameState& state, int kind);
// "真要将…要关闭吗？" and the question; on 是 the selected slot is emptied, nothing refunded. The club's
// window closes down the same way.
bool askToDemolishTenant(Game& game);

class TenantChoiceModel : public WindowModel {
public:
    struct Row {
        std::string name;
        std::string price;
    };
    // Lists every kind in catalogue order, also those standing in a slot already; row 0 is chosen.
    explicit TenantChoiceModel(Game& game);

    const std::string& caption() const { return caption_; }
    const std::vector<Row>& rows() const { return rows_; }
    int selected() const { return selected_; } // the row
    void select(int row);
    int kind() const; // the chosen row's tenant
    std::string description() const;

    enum class Outcome { SetUp, Refused };
    // 决定 (or a double click): a refusal is the secretary's line and the window stays; otherwise the
    // price leaves the funds directly, outside the balances, and the slot holds the tenant.
    Outcome decide();
    bool setUp() const { return setUp_; }

private:
    Game& game_;
    std::string caption_;
    std::vector<Row> rows_;
    int selected_ = 0;
    bool setUp_ = false;
};

// The window of the tenant in the selected slot, for every kind but the club.
class TenantWindowModel : public WindowModel {
public:
    explicit TenantWindowModel(Game& game);

    int kind() const { return kind_; }
    WindowId window() const { return tenantWindow(kind_); }
    const std::string& caption() const { return caption_; }
    std::string description() const;
    int picture() const; // ImageFormG(n)
    // The fee's caption and amount, both "" for the kinds without one.
    std::string feeCaption() const;
    std::string fee() const;
    // The captions of the tenant's own commands, in the order act() numbers them.
    std::vector<std::string> actions() const;

    enum class Outcome { Stays, Closes };
    // One of the tenant's commands, as the window's button.
    Outcome act(int action);
    // 关闭: closes the tenant down after the question.
    Outcome demolish();
    bool closed() const { return closed_; }
    // What follows once the window has gone: the law office's talks, the own console's set-up.
    int sceneAfter() const { return sceneAfter_; }
    bool consoleSetUpAfter() const { return consoleSetUpAfter_; }

private:
    Outcome onsenTrip();
    Outcome sellStock();
    Outcome train();
    Outcome lawyerTalks(bool retail);
    Outcome fateResearch();
    Outcome raiseProductivity();
    Outcome developHardware();
    Outcome close() {
        closed_ = true;
        return Outcome::Closes;
    }

    Game& game_;
    int kind_;
    std::string caption_;
    bool closed_ = false;
    int sceneAfter_ = -1;
    bool consoleSetUpAfter_ = false;
};

class TraineeChoiceModel : public WindowModel {
public:
    struct Row {
        int person = -1;
        std::string name;
        std::string skillSlots;
    };
    explicit TraineeChoiceModel(Game& game);

    const std::vector<Row>& rows() const { return rows_; }
    int selected() const { return selected_; } // the row
    void select(int row);

    enum class Outcome { Trained, NoMoney };
    // 进行研修: the fee through the balances and one more skill slot for the chosen person.
    Outcome train();
    bool trained() const { return trained_; }

private:
    Game& game_;
    std::vector<Row> rows_;
    int selected_ = 0;
    bool trained_ = false;
};

// An empty slot's choice window.
Answer OpenTenantChoice(Game& game);
// The window of the tenant in the selected slot (not the club) and what its commands start after it
// closed, but the own console's set-up, which the caller opens when consoleSetUpAfter says so.
struct TenantWindowEnd {
    bool consoleSetUp = false;
};
TenantWindowEnd OpenTenantWindow(Game& game);

} // namespace xl
