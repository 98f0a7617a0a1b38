#pragma once
// The company's facilities: bank loans, the tenants of the three building slots and the company's own
// console.

#include "core/transfer.h"

#include <array>

namespace xl {

constexpr int kLoanSlots = 3;
constexpr int kTenantSlots = 3;
constexpr int kTenantListRows = 11; // tenantListMap 0..10, one row per tenant kind

// One running loan; it is repaid with interest one game year after it was taken.
struct Loan {
    int tier = 0; // 0 slot free; 1 10,000,000, 2 50,000,000, 3 100,000,000, 4 200,000,000 yen
    int yearTaken = 0;
    int monthTaken = 0;
    int weekTaken = 0;

    bool operator==(const Loan&) const = default;
};

template <class IO, RecordOf<Loan> W> void transfer(IO& io, W& w) {
    io("tier", w.tier), io("yearTaken", w.yearTaken), io("monthTaken", w.monthTaken),
        io("weekTaken", w.weekTaken), io.endLine();
}

// The facilities a building slot can hold, by their index in the TenantKind catalogue.
enum Tenant : int {
    kTenantGameSchool = 0,
    kTenantHotSpring = 1,
    kTenantUsedGoodsShop = 2,
    kTenantTrainingInstitute = 3,
    kTenantClub = 4,
    kTenantLawOffice = 5,
    kTenantFateLab = 6,
    kTenantProductivityLab = 7,
    kTenantHardwareLab = 8,
    kTenantKindCount = 9,
};

// A building slot of the office and the facility standing in it.
struct TenantSlot {
    int kind = -1;   // Tenant, −1 empty
    int sprite = -1; // the slot's picture in the scene

    bool operator==(const TenantSlot&) const = default;
};

template <class IO, RecordOf<TenantSlot> W> void transfer(IO& io, W& w) {
    io(refOrNone("kind", Ref::TenantKind), w.kind), io("sprite", w.sprite), io.endLine();
}

// The fee of each tenant's action, in yen: set by a new game and never changed.
struct TenantCosts {
    double onsenTripCost = 0;
    double trainingCost = 0;
    double lawyerCost = 0;
    double productivityLabCost = 0;
    double fortuneLabCost = 0;

    bool operator==(const TenantCosts&) const = default;
};

template <class IO, RecordOf<TenantCosts> W> void transfer(IO& io, W& w) {
    io("onsenTripCost", w.onsenTripCost), io("trainingCost", w.trainingCost), io("lawyerCost", w.lawyerCost),
        io("productivityLabCost", w.productivityLabCost), io("fortuneLabCost", w.fortuneLabCost),
        io.endLine();
}

// The fate laboratory's research: a countdown that ends in an event with a drawn outcome.
struct TenantState {
    int fateCounterSprite = -1;
    double fateCounter = 0; // 0 no research running; climbs by 0.2 a frame from 1 to above 100
    int fortuneValue = 0;   // 0..6, drawn when the research starts

    bool operator==(const TenantState&) const = default;
};

template <class IO, RecordOf<TenantState> W> void transfer(IO& io, W& w) {
    io("fateCounterSprite", w.fateCounterSprite), io("fateCounter", w.fateCounter),
        io("fortuneValue", w.fortuneValue), io.endLine();
}

// The console the company may build once, with the new-hardware laboratory.
struct OwnHardware {
    int released = 0;
    double stock = 0;   // saved; nothing sets or shows it
    double price = 0;   // saved; nothing sets or shows it
    int medium = 0;     // 0 cartridge, 1 CD-ROM
    int formFactor = 0; // 0 home console, 1 handheld

    bool operator==(const OwnHardware&) const = default;
};

// The line holds one of the state's reserved values (the 29th) between stock and price.
template <class IO, RecordOf<OwnHardware> W, RecordOf<double> R> void transfer(IO& io, W& w, R& reserved29) {
    io("released", w.released), io("stock", w.stock), io("GameState.reserved", 28, reserved29),
        io("price", w.price), io("medium", w.medium), io("formFactor", w.formFactor), io.endLine();
}

struct CompanyTables {
    std::array<Loan, kLoanSlots> loans{};
    std::array<TenantSlot, kTenantSlots> tenantSlots{};
    TenantCosts tenantCosts;
    TenantState tenantState;
    OwnHardware ownHardware;

    // The tenant windows' own bookkeeping: saved with a game, without meaning after a load.
    int selectedTenantSlot = 0; // the slot whose window is open
    int tenantListCount = 0;
    int selectedTenantKind = 0;                       // the kind chosen in the choice window
    std::array<int, kTenantListRows> tenantListMap{}; // choice-window row → TenantKind index

    bool operator==(const CompanyTables&) const = default;
};

} // namespace xl
