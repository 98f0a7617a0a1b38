#pragma once
// A player for the headless runner: answers every window by its policy (src/app/pilot, one file per
// subsystem), makes its own moves between frames as a player would, and hears nothing.

#include "core/ui.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace xl {

struct Game;

class AutoPilot final : public Ui {
public:
    // The game whose windows the pilot keeps the books of; set once the game exists.
    void attach(Game* game) { game_ = game; }

    Answer ask(const Request& request) override;
    void openWindow(WindowId id) override;
    void closeWindow(WindowId id) override;
    bool isOpen(WindowId id) const override { return open_.contains(id); }
    void playSound(int n) override;
    void returnToTitle() override;

    // A player's moves before a frame: starting projects, reshipping, renewing … (the rules of
    // src/app/pilot). The runner calls it before every frame.
    void play(Game& game);

    // Opens the hiring window as the player does, again and again, taking the cheapest candidate it can
    // pay while keeping `reserve`, until the company has `staff` employees, the office is full or
    // nobody affordable is offered. Returns how many were hired.
    int hireUpTo(Game& game, int staff, double reserve = 100'000'000);
    // While hireUpTo plays the hiring window: the reserve its policy keeps.
    struct Hiring {
        double reserve = 0;
    };
    std::optional<Hiring> hiring;

    // The team the runner asked for (--staff): staff_rules.cpp hires again when it has shrunk.
    int keepStaff = 0;
    bool verbose = false;
    std::uint64_t linesRead = 0;
    std::uint64_t questions = 0;
    bool atTitle = false;
    std::vector<std::string> warnings;
    // The four scores of every review window it read, for the dump: the game keeps only whether a
    // title entered the hall of fame.
    struct ReviewSeen {
        int title = -1;
        std::array<int, 4> scores{};
    };
    std::vector<ReviewSeen> reviews;
    // The beginner guide's stages whose text the pilot has read, in order, and the last one it saw.
    std::vector<int> guideStagesRead;
    int guideStageRead = -1;
    // Races the runner asked for (--races) that the pilot has still to run at the racecourse, and
    // what a 100 円 win bet on each of the first forecaster's ranks (0..7) staked and returned.
    int racesToRun = 0;
    struct RaceBook {
        int races = 0;
        std::array<double, 8> stakes{}, returns{};
    };
    RaceBook raceBook;

    // The card tables: how many rounds a table plays before it is closed (the runner's --casino),
    // and the coins those rounds staked and brought back.
    struct CardPlay {
        std::uint64_t rounds = 1;
        WindowId table = WindowId::Blackjack; // the table the club's games window leads to
        std::uint64_t played = 0;
        double staked = 0;
        double returned = 0;
    };
    CardPlay cards;

    // The tenant kind a move is setting up in the building slot it opened (−1 none): the tenant choice
    // window's policy chooses it (tenant_rules.cpp); the own console's move sets up the new-hardware
    // laboratory through it (console_rules.cpp).
    int tenantToSetUp = -1;

private:
    Game* game_ = nullptr;
    std::set<WindowId> open_;
};

} // namespace xl
