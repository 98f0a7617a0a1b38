// xingli-sim: plays the game without windows, as fast as the machine allows. Used for soak and
// determinism runs and to look at the whole state of a game after a number of weeks.

#include "app/autopilot.h"
#include "app/state_json.h"
#include "core/company_state.h"
#include "core/game.h"
#include "game/load_game.h"
#include "game/new_game.h"
#include "game/step_frame.h"
#include "game/window_openers.h"
#include "world/ranking.h"
#include "world/save_file.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// A run longer than this is a typing mistake, not a soak: 2e9 frames are already more than a day of
// stepping, and the count times anything the loop does with it stays far inside 64 bits.
constexpr std::uint64_t kMaxFrames = 2'000'000'000;
// The game runs at 200 frames a week (speedDivisor 2).
constexpr std::uint64_t kMaxWeeks = kMaxFrames / 200;

struct Options {
    std::uint64_t seed = 1;
    std::uint64_t frames = 0;
    std::uint64_t weeks = 48;
    bool framesGiven = false;
    std::string companyName = "测试";
    bool beginner = false;
    std::uint64_t staff = 0; // the team the autopilot keeps
    bool verbose = false;
    bool dump = false;
    std::string dumpPath;    // "-" for standard output
    std::string loadPath;    // a save file to play on instead of a new game
    std::string savePath;    // where the game is saved after the run
    std::string autosaveDir; // the autosave on, writing into this folder
    std::string casino;      // GAME:ROUNDS, a card table played instead of frames
    xl::WindowId casinoTable = xl::WindowId::Blackjack;
    std::uint64_t casinoRounds = 0;
    std::uint64_t races = 0; // races the pilot runs at the racecourse before the frames
    bool weeksGiven = false;
    std::string rankingPath; // the achievement-time ranking read and written; none without it
};

// Far more than a player sits through; each race is a few hundred ticks.
constexpr std::uint64_t kMaxRaces = 100'000'000;

// CLI11 reads "-1" into an unsigned number as its two's complement and clamps what overflows, so
// every number goes through this first: decimal digits only, inside [lo, hi].
CLI::Validator wholeNumber(std::uint64_t lo, std::uint64_t hi) {
    const std::string range = std::to_string(lo) + ".." + std::to_string(hi);
    return CLI::Validator(
        [lo, hi, range](std::string& text) -> std::string {
            const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                             [](char c) { return c >= '0' && c <= '9'; });
            if (!digits) return "not a whole number: " + text;
            std::uint64_t value = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (ec != std::errc() || value < lo || value > hi) return text + " is out of range " + range;
            return {};
        },
        "");
}

// The same rule as the name window: the name goes into save files and window captions unchanged.
CLI::Validator companyName() {
    return CLI::Validator(
        [](std::string& name) -> std::string { return xl::companyNameProblem(name).value_or(""); }, "");
}

// Whether the dump can be written is known before a long run, not after it.
std::string unwritable(const std::string& path) {
    if (path == "-") return {};
    std::ofstream probe(path, std::ios::binary | std::ios::app);
    if (!probe) return "cannot write " + path + ": " + std::strerror(errno);
    return {};
}

// A save goes beside the file's name: the folder must be there and writable before a long run.
std::string unsavable(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    if (file.filename().empty()) return "not a file name: " + path;
    std::error_code ec;
    const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (!fs::is_directory(dir, ec)) return "no folder " + dir.string();
    if (fs::is_directory(file, ec)) return path + " is a folder";
    if (::access(dir.c_str(), W_OK) != 0)
        return "cannot write in " + dir.string() + ": " + std::strerror(errno);
    return {};
}

constexpr std::uint64_t kMaxCasinoRounds = 1'000'000'000;

struct CasinoGame {
    const char* name;
    xl::WindowId table;
};
constexpr CasinoGame kCasinoGames[] = {
    {"blackjack", xl::WindowId::Blackjack},
    {"poker", xl::WindowId::Poker},
    {"exchange", xl::WindowId::CardExchange},
};

// "blackjack:1000": the table and how many rounds the pilot plays at it.
CLI::Validator casinoRun() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const auto colon = text.find(':');
            const std::string game = text.substr(0, colon);
            bool known = false;
            for (const CasinoGame& g : kCasinoGames) known = known || game == g.name;
            if (!known) return "not a card game (blackjack, poker, exchange): " + game;
            std::string rounds = colon == std::string::npos ? std::string() : text.substr(colon + 1);
            return wholeNumber(1, kMaxCasinoRounds)(rounds);
        },
        "");
}

// Plays the rounds from a new game with one coin for each, and prints the purse, the payback and the
// speed.
int playCasino(xl::Game& game, xl::AutoPilot& pilot, const Options& o) {
    game.state.company.casinoCoins = static_cast<double>(o.casinoRounds);
    pilot.cards.rounds = o.casinoRounds;
    pilot.cards.table = o.casinoTable;
    const auto start = std::chrono::steady_clock::now();
    xl::PlayerOpens(game, o.casinoTable);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const double seconds = std::max(took.count(), 1e-9);
    const double payback = pilot.cards.staked > 0 ? pilot.cards.returned / pilot.cards.staked : 0;
    std::printf("%s: %llu rounds in %.3f s (%.0f rounds/s), staked %.0f, returned %.0f, payback %.4f, "
                "purse %.0f\n",
                o.casino.substr(0, o.casino.find(':')).c_str(),
                static_cast<unsigned long long>(pilot.cards.played), seconds,
                static_cast<double>(pilot.cards.played) / seconds, pilot.cards.staked, pilot.cards.returned,
                payback, game.state.company.casinoCoins);
    return 0;
}

// Returns -1 to go on, otherwise the exit code. Every mistake is one line on standard error.
int parse(int argc, char** argv, Options& o) {
    CLI::App app{"Plays the game without windows, with an autopilot that answers every question.",
                 "xingli-sim"};
    app.add_option("--seed", o.seed, "seed of the game's random generator (default 1)")
        ->type_name("N")
        ->check(wholeNumber(0, UINT64_MAX));
    CLI::Option* frames =
        app.add_option("--frames", o.frames, "frames to play, up to " + std::to_string(kMaxFrames))
            ->type_name("N")
            ->check(wholeNumber(0, kMaxFrames));
    CLI::Option* weeks =
        app.add_option("--weeks", o.weeks,
                       "weeks of 200 frames to play, up to " + std::to_string(kMaxWeeks) + " (default 48)")
            ->type_name("N")
            ->check(wholeNumber(0, kMaxWeeks));
    frames->excludes(weeks);
    CLI::Option* name = app.add_option("--new", o.companyName,
                                       "the company's name, as the name window takes it (default 测试)")
                            ->type_name("NAME")
                            ->check(companyName());
    CLI::Option* beginner = app.add_flag("--beginner", o.beginner, "play the beginner mode");
    CLI::Option* load = app.add_option("--load", o.loadPath, "play on from a save file instead of a new game")
                            ->type_name("FILE");
    load->excludes(name)->excludes(beginner);
    CLI::Option* save =
        app.add_option("--save", o.savePath, "save the game to FILE after the run (not in the beginner mode)")
            ->type_name("FILE")
            ->excludes(beginner);
    app.add_option(
           "--staff", o.staff,
           "the team the autopilot keeps: hired at the start of a new game, hired again on its weekly round "
           "when some have left, up to " +
               std::to_string(xl::kRosterSlots))
        ->type_name("N")
        ->check(wholeNumber(0, xl::kRosterSlots));
    CLI::Option* dump =
        app.add_option("--dump-json", o.dumpPath,
                       "write the final state as JSON to FILE (standard output without FILE or with -)")
            ->expected(0, 1)
            // What a bare --dump-json stands for, so that an empty name is one the user gave.
            ->default_str("-")
            ->type_name("[FILE]");
    app.add_flag("--verbose", o.verbose, "print every line the game says to standard error");
    CLI::Option* autosave =
        app.add_option("--autosave", o.autosaveDir,
                       "save at the start of each game month into DIR, keeping the last three, as the "
                       "game's autosave setting does")
            ->type_name("DIR")
            ->check(CLI::ExistingDirectory)
            ->excludes(beginner);
    CLI::Option* casino =
        app.add_option(
               "--casino", o.casino,
               "play ROUNDS rounds of a card table (blackjack, poker or exchange) in a new game, one "
               "coin a round, and print the purse, the payback and the speed instead of playing frames")
            ->type_name("GAME:ROUNDS")
            ->check(casinoRun());
    casino->excludes(frames)->excludes(weeks)->excludes(load)->excludes(save)->excludes(dump);
    app.add_option("--races", o.races,
                   "run N races at the racecourse first, betting as the autopilot does, and print the "
                   "company's yen and what a win bet on each forecast rank returned; then play no weeks "
                   "unless --weeks or --frames says so")
        ->type_name("N")
        ->check(wholeNumber(0, kMaxRaces));
    CLI::Option* ranking =
        app.add_option("--ranking", o.rankingPath,
                       "read the achievement-time ranking from FILE and write every new record to it "
                       "(without it no ranking is written)")
            ->type_name("FILE");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "xingli-sim: %s (see --help)\n", e.what());
        return 2;
    }
    o.framesGiven = frames->count() > 0;
    if (casino->count() > 0) {
        const auto colon = o.casino.find(':');
        for (const CasinoGame& g : kCasinoGames)
            if (o.casino.substr(0, colon) == g.name) o.casinoTable = g.table;
        o.casinoRounds = std::stoull(o.casino.substr(colon + 1));
    }
    o.weeksGiven = weeks->count() > 0;
    o.dump = dump->count() > 0;
    // An empty name names no file: it would play a new game instead of the file, save nowhere, or
    // dump where no file was asked for.
    for (CLI::Option* file : {load, save, dump, autosave, ranking}) {
        if (file->count() > 0 && file->as<std::string>().empty()) {
            std::fprintf(stderr, "xingli-sim: %s: the file name is empty\n", file->get_name().c_str());
            return 2;
        }
    }
    if (o.dump) {
        if (const std::string problem = unwritable(o.dumpPath); !problem.empty()) {
            std::fprintf(stderr, "xingli-sim: --dump-json: %s\n", problem.c_str());
            return 2;
        }
    }
    if (!o.savePath.empty()) {
        if (const std::string problem = unsavable(o.savePath); !problem.empty()) {
            std::fprintf(stderr, "xingli-sim: --save: %s\n", problem.c_str());
            return 2;
        }
    }
    if (!o.rankingPath.empty()) {
        if (const std::string problem = unsavable(o.rankingPath); !problem.empty()) {
            std::fprintf(stderr, "xingli-sim: --ranking: %s\n", problem.c_str());
            return 2;
        }
    }
    return -1;
}

// The races go through the racecourse window as the player opens it; the pilot bets and watches.
void runRaces(xl::Game& game, xl::AutoPilot& pilot, std::uint64_t races) {
    pilot.racesToRun = static_cast<int>(races);
    while (pilot.racesToRun > 0) {
        const int before = pilot.racesToRun;
        xl::PlayerOpens(game, xl::WindowId::Racecourse);
        if (pilot.racesToRun == before) break; // the window did not open
    }
    std::fprintf(stderr, "%d races, funds %.0f円\n", pilot.raceBook.races, game.state.company.funds);
    std::fputs("a win bet on forecast rank: stakes, returns, return per yen\n", stderr);
    for (std::size_t rank = 0; rank < pilot.raceBook.stakes.size(); ++rank) {
        const double stake = pilot.raceBook.stakes[rank];
        const double back = pilot.raceBook.returns[rank];
        std::fprintf(stderr, "  rank %zu: %.0f円, %.0f円, %.3f\n", rank, stake, back,
                     stake > 0 ? back / stake : 0.0);
    }
}

} // namespace

int main(int argc, char** argv) {
    Options opt;
    if (const int code = parse(argc, argv, opt); code >= 0) return code;
    try {
        xl::AutoPilot pilot;
        pilot.verbose = opt.verbose;
        xl::ManualClock clock;
        auto game = std::make_unique<xl::Game>(pilot, clock, opt.seed);
        if (!opt.autosaveDir.empty()) {
            game->paths.dataDir = opt.autosaveDir;
            game->autosave = true;
        }
        pilot.attach(game.get());
        if (!opt.rankingPath.empty()) {
            // A file that is not there yet is a ranking without records; one that cannot be read is
            // said, and what was sound in it stays, as the game does.
            game->rankingFile = opt.rankingPath;
            std::error_code ec;
            std::string problem;
            if (std::filesystem::exists(game->rankingFile, ec) &&
                !xl::readRankingFile(game->rankingFile, game->ranking, &problem))
                std::fprintf(stderr, "xingli-sim: --ranking %s: %s\n", opt.rankingPath.c_str(),
                             problem.c_str());
        }
        if (!opt.loadPath.empty()) {
            if (const auto problem = xl::LoadGameFile(*game, opt.loadPath)) {
                std::fprintf(stderr, "xingli-sim: --load %s: %s\n", opt.loadPath.c_str(), problem->c_str());
                return 1;
            }
        } else {
            // As the new-game windows do it: the mode first (the beginner's introduction and guide),
            // then the company's name.
            if (opt.beginner) xl::StartBeginnerMode(*game);
            xl::StartNewGame(*game, opt.companyName, opt.beginner);
        }
        if (opt.staff > 0) {
            // The team size is a standing order: a new company hires its team at once, and from then
            // on the weekly rule keeps it. A loaded game goes on with that weekly rule alone, so that
            // save, load and going on plays exactly the game that never stopped.
            pilot.keepStaff = static_cast<int>(opt.staff);
            if (opt.loadPath.empty()) pilot.hireUpTo(*game, pilot.keepStaff);
        }

        if (opt.casinoRounds > 0) return playCasino(*game, pilot, opt);
        if (opt.races > 0) {
            runRaces(*game, pilot, opt.races);
            if (!opt.framesGiven && !opt.weeksGiven) opt.weeks = 0;
        }

        const std::uint64_t frames =
            opt.framesGiven ? opt.frames
                            : opt.weeks * static_cast<std::uint64_t>(xl::framesPerWeek(game->state));
        std::uint64_t done = 0;
        bool ended = false;
        for (; done < frames; ++done) {
            clock.now += xl::kFrameMs;
            pilot.play(*game);
            if (xl::stepFrame(*game) == xl::FrameResult::GameEnded) {
                ended = true;
                ++done;
                break;
            }
        }
        const xl::GameCalendar& cal = game->state.calendar;
        std::fprintf(stderr, "%llu frames, year %d month %d week %d, funds %.0f%s\n",
                     static_cast<unsigned long long>(done), cal.year, cal.month, cal.week,
                     game->state.company.funds, ended ? ", game ended" : "");

        if (!opt.savePath.empty()) {
            if (ended) {
                std::fputs("xingli-sim: --save: the game has ended, there is nothing to save\n", stderr);
                return 1;
            }
            if (const auto problem = xl::writeSaveFile(opt.savePath, game->state, game->rng)) {
                std::fprintf(stderr, "xingli-sim: --save %s: %s\n", opt.savePath.c_str(), problem->c_str());
                return 1;
            }
        }
        if (opt.dump) {
            nlohmann::json state = xl::stateToJson(game->state);
            // The scores the reviewers gave; the game itself keeps only the hall-of-fame flag.
            nlohmann::json reviews = nlohmann::json::array();
            for (const xl::AutoPilot::ReviewSeen& r : pilot.reviews) {
                if (r.title < 0 || r.title >= game->state.titles.count) continue;
                const xl::GameTitle& t = game->state.titles[r.title];
                int total = 0;
                for (const int score : r.scores) total += score;
                reviews.push_back({{"title", r.title},
                                   {"name", t.name},
                                   {"scores", r.scores},
                                   {"total", total},
                                   {"hallOfFame", t.hallOfFame}});
            }
            state["reviews"] = std::move(reviews);
            const std::string text = state.dump(1);
            if (opt.dumpPath == "-") {
                std::cout << text << '\n' << std::flush;
                if (!std::cout) {
                    std::fputs("xingli-sim: cannot write the state to standard output\n", stderr);
                    return 1;
                }
            } else {
                std::ofstream out(opt.dumpPath, std::ios::binary | std::ios::trunc);
                out << text << '\n';
                out.close();
                if (!out) {
                    std::fprintf(stderr, "xingli-sim: cannot write %s\n", opt.dumpPath.c_str());
                    return 1;
                }
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "xingli-sim: %s\n", e.what());
        return 1;
    }
    return 0;
}
