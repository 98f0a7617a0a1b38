// xingli-sim: plays the game without windows, as fast as the machine allows. Used for soak and
// determinism runs and to look at the whole state of a game after a number of weeks.

#include "app/autopilot.h"
#include "app/state_json.h"
#include "core/game.h"
#include "game/new_game.h"
#include "game/step_frame.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

struct Options {
    std::uint64_t seed = 1;
    long long frames = -1;
    long long weeks = -1;
    std::string companyName = "测试";
    bool beginner = false;
    long long staff = 0; // employees the autopilot hires at the start
    bool verbose = false;
    std::string dumpPath; // "-" for standard output
    bool dump = false;
};

void usage() {
    std::fputs("usage: xingli-sim [--seed N] [--frames N | --weeks N] [--new NAME] [--beginner] [--staff N]\n"
               "                  [--dump-json [FILE]] [--verbose]\n",
               stderr);
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs %s\n", argv[i], what);
                return nullptr;
            }
            return argv[++i];
        };
        auto number = [&](long long& out) {
            const char* v = value("a number");
            if (!v) return false;
            char* end = nullptr;
            out = std::strtoll(v, &end, 10);
            if (*end != '\0' || out < 0) {
                std::fprintf(stderr, "not a number: %s\n", v);
                return false;
            }
            return true;
        };
        if (a == "--seed") {
            long long n = 0;
            if (!number(n)) return false;
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--frames") {
            if (!number(o.frames)) return false;
        } else if (a == "--weeks") {
            if (!number(o.weeks)) return false;
        } else if (a == "--new") {
            const char* v = value("a company name");
            if (!v) return false;
            o.companyName = v;
        } else if (a == "--staff") {
            if (!number(o.staff)) return false;
        } else if (a == "--beginner") {
            o.beginner = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--dump-json") {
            o.dump = true;
            if (i + 1 < argc && argv[i + 1][0] != '-')
                o.dumpPath = argv[++i];
            else
                o.dumpPath = "-";
        } else if (a == "--help" || a == "-h") {
            usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "unknown option: %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        usage();
        return 2;
    }
    try {
        xl::AutoPilot pilot;
        pilot.verbose = opt.verbose;
        xl::ManualClock clock;
        auto game = std::make_unique<xl::Game>(pilot, clock, opt.seed);
        pilot.attach(game.get());
        xl::StartNewGame(*game, opt.companyName, opt.beginner);
        if (opt.staff > 0) pilot.hireUpTo(*game, static_cast<int>(opt.staff));

        long long frames = opt.frames;
        if (opt.weeks >= 0) frames = opt.weeks * xl::framesPerWeek(game->state);
        if (frames < 0) frames = 48LL * xl::framesPerWeek(game->state);

        long long done = 0;
        bool ended = false;
        for (; done < frames; ++done) {
            clock.now += xl::kFrameMs;
            if (xl::stepFrame(*game) == xl::FrameResult::GameEnded) {
                ended = true;
                ++done;
                break;
            }
        }
        const xl::GameCalendar& cal = game->state.calendar;
        std::fprintf(stderr, "%lld frames, year %d month %d week %d, funds %.0f%s\n", done, cal.year,
                     cal.month, cal.week, game->state.company.funds, ended ? ", game ended" : "");

        if (opt.dump) {
            const std::string text = xl::stateToJson(game->state).dump(1);
            if (opt.dumpPath == "-") {
                std::cout << text << '\n';
            } else {
                std::ofstream out(opt.dumpPath, std::ios::binary);
                out << text << '\n';
                if (!out) {
                    std::fprintf(stderr, "cannot write %s\n", opt.dumpPath.c_str());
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
