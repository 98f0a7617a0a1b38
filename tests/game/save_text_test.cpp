// The state's field list carries a played game through the save file's text and back: what a load
// reads into a freshly built world is what was written.

#include "game/new_game.h"
#include "game/step_frame.h"
#include "save_text.h"
#include "scripted_ui.h"
#include "staff/hiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace xl {
namespace {

using test::newTestGame;
using test::SaveTextReader;
using test::SaveTextWriter;

std::string saveText(const GameState& s) {
    SaveTextWriter w;
    transfer(w, s);
    return w.text;
}

// What a load does: a world built beside the running game, then the file read over it.
std::unique_ptr<Game> loadText(Game& running, const std::string& text) {
    std::unique_ptr<Game> loaded = DetachedGame(running);
    NewGameSetup(*loaded);
    SaveTextReader r(text);
    transfer(r, loaded->state);
    EXPECT_TRUE(r.atEnd());
    return loaded;
}

TEST(SaveText, APlayedGameComesBackAsItWasWritten) {
    auto t = newTestGame(11);
    hirePerson(*t->game, 20, Purchase::check(t->s(), t->s().people[20].contractFee));
    for (int f = 0; f < 3 * 200 + 37; ++f) stepFrame(*t->game);
    const GameState& s = t->s();
    ASSERT_GE(s.walkers.count, 2);

    const std::string text = saveText(s);
    const auto loaded = loadText(*t->game, text);
    EXPECT_EQ(saveText(loaded->state), text);

    const GameState& l = loaded->state;
    EXPECT_EQ(l.company, s.company);
    EXPECT_EQ(l.calendar, s.calendar);
    EXPECT_EQ(l.people, s.people);
    EXPECT_EQ(l.sprites, s.sprites);
    EXPECT_EQ(l.rivalTitles, s.rivalTitles);
    EXPECT_EQ(l.hardware, s.hardware);
}

TEST(SaveText, EveryTableCarriesOneRecordPastItsCount) {
    auto t = newTestGame();
    const std::string text = saveText(t->s());
    // Titles: none released, so the file holds one empty title: 9 lines and 13 weekly sales.
    auto s = std::make_unique<GameState>(t->s());
    s->titles.append(GameTitle{.name = "一号"});
    const std::string more = saveText(*s);
    auto lines = [](const std::string& x) { return std::count(x.begin(), x.end(), '\n'); };
    EXPECT_EQ(lines(more) - lines(text), 9 + 13);
}

std::string replaceLine(const std::string& text, const std::string& start, const std::string& with) {
    const std::size_t at = text.find("\r\n" + start);
    EXPECT_NE(at, std::string::npos);
    const std::size_t end = text.find("\r\n", at + 2);
    return text.substr(0, at + 2) + with + text.substr(end);
}

TEST(SaveText, AReadRefusesWhatDoesNotFitAndNamesTheField) {
    auto t = newTestGame();
    const std::string text = saveText(t->s());
    const struct {
        std::string line, with, field;
    } cases[] = {
        // The people's count and the first person: a count the table cannot hold.
        {"60,35,48,", "300,35,48,0", "personCount"},
        // The calendar's line with a text where the year stands.
        {"450000000,", "450000000,\"测试会社\",\"一\",4,1", "GameCalendar.year"},
        // A line one value short.
        {"50,12,", "50,12,23,5000000", "CompanyState.strengthenedThisWeek"},
    };
    for (const auto& c : cases) {
        const std::string bad = replaceLine(text, c.line, c.with);
        std::unique_ptr<Game> loaded = DetachedGame(*t->game);
        NewGameSetup(*loaded);
        SaveTextReader r(bad);
        try {
            transfer(r, loaded->state);
            ADD_FAILURE() << "accepted " << c.with;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace xl
