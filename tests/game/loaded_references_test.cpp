// Every reference a save file holds, as the records' lists name them: a file that points one past the
// table, far beyond it, or at none where there must be one is refused with the line the value stands
// on; a file whose reference stays within its table loads and plays on. The cases come from the lists
// themselves, so a reference added to a list is tried here without a line of this file changing.

#include "app/autopilot.h"
#include "core/text_codec.h"
#include "game/load_game.h"
#include "game/loaded_state_checks.h"
#include "game/new_game.h"
#include "game/step_frame.h"
#include "world/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace xl {
namespace {

struct PilotedGame {
    AutoPilot pilot;
    ManualClock clock;
    std::unique_ptr<Game> game;

    explicit PilotedGame(std::uint64_t seed) {
        game = std::make_unique<Game>(pilot, clock, seed);
        pilot.attach(game.get());
        pilot.keepStaff = 6;
        StartNewGame(*game, "测试", false);
    }
    void frames(int n) {
        for (int f = 0; f < n; ++f) {
            clock.now += kFrameMs;
            pilot.play(*game);
            if (stepFrame(*game) == FrameResult::GameEnded) return;
        }
    }
};

// A company two years on with a project under way and titles on the market, given besides a sequel, a
// manga adaptation in the works and an award won, so that the references that depend on a record's
// kind name something too.
struct Played {
    std::string text; // the file as UTF-8
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    std::vector<ValuePlace> places;

    Played() {
        PilotedGame g(7);
        g.pilot.hireUpTo(*g.game, 6);
        g.frames(100 * 200);
        GameState& s = g.game->state;
        EXPECT_GE(s.titles.count, 2);
        s.titles[1].kind = 1;
        s.titles[1].source = 0;
        s.devRooms[0].kind = 2;
        s.devRooms[0].source = 3;
        s.awardShow.count = 1;
        s.awardShow.ownWinner1 = 1;
        s.awardShow.winner1 = 1;
        const std::string bytes = saveFileBytes(s, g.game->rng).value();
        text = gbkToUtf8(bytes).value();
        std::optional<RngState> rng;
        EXPECT_FALSE(readSaveBytes(bytes, *state, rng, &places));
    }
};

const Played& played() {
    static const Played p;
    return p;
}

// "Walker[].seat" for "Walker[3].seat".
std::string fieldOf(const Reference& r) {
    return std::regex_replace(r.path, std::regex("\\[[0-9]+\\]"), "[]");
}

// One reference of each field: the first row where it names something, else its first row.
std::vector<Reference> oneOfEachField(const GameState& s) {
    std::map<std::string, Reference> picked;
    std::vector<std::string> order;
    for (const Reference& r : referencesOf(s)) {
        const std::string field = fieldOf(r);
        const auto at = picked.find(field);
        if (at == picked.end()) {
            order.push_back(field);
            picked.emplace(field, r);
        } else if (*at->second.value == -1 && *r.value != -1) {
            at->second = r;
        }
    }
    std::vector<Reference> out;
    for (const std::string& field : order) out.push_back(picked.at(field));
    return out;
}

struct Case {
    Reference ref;
    std::string written; // as the file holds it
    int value = 0;       // as the game reads it
    bool valid = false;
};

// 0, −1, one past the table and a huge number, each written where the reference stands.
std::vector<Case> casesFor(const GameState& s, const Reference& r) {
    const RefRange range = refRange(s, r.to);
    std::vector<Case> out;
    for (const int v : {0, -1, range.last + 1, 1'000'000'000}) {
        // The file keeps a sprite's "none" as 0.
        const int read = r.to == Ref::Sprite && v == 0 ? -1 : v;
        out.push_back({r, std::to_string(v), read,
                       (read >= range.first && read <= range.last) || (read == -1 && r.orNone)});
    }
    return out;
}

std::string fileWith(const Played& p, const Case& c) {
    const ValuePlace* at = placeOf(p.places, c.ref.value);
    if (!at) return {};
    std::string text = p.text;
    text.replace(at->begin, at->end - at->begin, c.written);
    return utf8ToGbk(text).value();
}

TEST(LoadedReferences, EveryListNamesSomeAndTheGameHoldsThemAll) {
    const Played& p = played();
    std::vector<std::string> fields;
    for (const Reference& r : oneOfEachField(*p.state)) fields.push_back(fieldOf(r));
    // A few of every kind the lists know, so that a walk that lost its way would show here.
    for (const char* expected :
         {"DevRoom[].console", "DevRoom[].source", "DevRoom[].gaugeSprite", "RoomLamp[].lampSprite",
          "GameTitle[].genre", "GameTitle[].source", "CompanyState.roster[]", "Walker[].seat",
          "Seat[].occupant", "TenantSlot[].kind", "TenantState.fateCounterSprite",
          "GameState.spriteRegOrder[]", "AwardShow.winner1"})
        EXPECT_NE(std::find(fields.begin(), fields.end(), expected), fields.end()) << expected;
    for (const Reference& r : referencesOf(*p.state)) {
        const RefRange range = refRange(*p.state, r.to);
        const int v = *r.value;
        EXPECT_TRUE((v >= range.first && v <= range.last) || (v == -1 && r.orNone)) << r.path << " = " << v;
        EXPECT_TRUE(placeOf(p.places, r.value)) << r.path << " was not read from the file";
    }
}

TEST(LoadedReferences, OutsideItsTableIsRefusedWithItsLineAndWithinPlaysOn) {
    const Played& p = played();
    PilotedGame running(3);
    for (const Reference& r : oneOfEachField(*p.state)) {
        for (const Case& c : casesFor(*p.state, r)) {
            SCOPED_TRACE(r.path + " = " + c.written);
            const std::string file = fileWith(p, c);
            ASSERT_FALSE(file.empty());
            const auto problem = LoadGameBytes(*running.game, file);
            if (!c.valid) {
                EXPECT_TRUE(problem) << "accepted";
                if (!problem) {
                    StartNewGame(*running.game, "测试", false);
                    continue;
                }
                const std::string where =
                    r.path + " on line " + std::to_string(placeOf(p.places, r.value)->line);
                EXPECT_EQ(*problem, where + " is out of range");
                continue;
            }
            ASSERT_FALSE(problem) << *problem;
            for (const Reference& loaded : referencesOf(running.game->state))
                if (loaded.path == r.path) {
                    EXPECT_EQ(*loaded.value, c.value);
                }
            EXPECT_NO_THROW(running.frames(200));
        }
    }
}

} // namespace
} // namespace xl
