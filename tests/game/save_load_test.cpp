// Saving and loading whole games: a loaded game is the saved one and goes on exactly as it would
// have; a file that is damaged, cut short or made up is refused and the running game goes on
// untouched; the save and load windows list the slots and save where the player chose.

#include "app/state_json.h"
#include "core/beginner_stage.h"
#include "core/text_codec.h"
#include "core/window_state.h"
#include "game/load_game.h"
#include "game/new_game.h"
#include "game/step_frame.h"
#include "office/office_walk.h"
#include "office/selection.h"
#include "scripted_ui.h"
#include "staff/hiring.h"
#include "staff/skill_learning.h"
#include "temp_dir.h"
#include "world/save_file.h"
#include "world/save_slots.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace xl {
namespace {

namespace fs = std::filesystem;
using test::newTestGame;
using test::TestGame;

// Each frame first advances the test clock by 40, so both games in a comparison see the same
// times.
void runFrames(TestGame& t, int n) {
    for (int i = 0; i < n; ++i) {
        t.clock.now += 40;
        stepFrame(*t.game);
    }
}

void hire(TestGame& t, int person) {
    // A negative result from hirePerson fails the assertion; the fatal failure leaves only this
    // helper, not the calling test.
    ASSERT_GE(hirePerson(*t.game, person, Purchase::check(t.s(), t.s().people[person].contractFee)), 0);
}

// On failure the problem text is reported and an empty string returned, so comparisons fail
// visibly instead of stopping on an empty optional.
std::string saveBytes(TestGame& t) {
    std::string problem;
    auto bytes = saveFileBytes(t.s(), t.game->rng, &problem);
    EXPECT_TRUE(bytes) << problem;
    return bytes.value_or("");
}

// A game played to some point: the starting employee alone, or more hired and sent about the office.
struct PlayedGame {
    const char* name;
    int hires;
    int frames;
    bool training = false; // the one sent to the workstation trains there
};

void PrintTo(const PlayedGame& g, std::ostream* os) {
    *os << g.name;
}

std::unique_ptr<TestGame> play(const PlayedGame& g) {
    auto t = newTestGame(23);
    // hires indexes this list, so it must stay at eight or fewer.
    const int people[] = {20, 21, 22, 25, 26, 27, 29, 30};
    for (int k = 0; k < g.hires; ++k) hire(*t, people[k]);
    if (g.hires > 0) {
        // One to a desk, one to a workstation, one picked in the tool window.
        SendWalker(*t->game, 1, 6);
        if (g.hires > 1) SendWalker(*t->game, 2, 3);
        // Used only with three hires, so walker 2 has already been sent to the workstation when
        // its training starts.
        if (g.training) startTraining(t->s().walkers[2], 0);
        selectEmployee(t->s(), 1);
        t->s().toolWindowPage = kToolPageStaff;
    }
    runFrames(*t, g.frames);
    return t;
}

class SavedGame : public ::testing::TestWithParam<PlayedGame> {};

// Loading into a game of another seed (99, not 23) means the generator and every value must come
// from the file; saving again must then give the same bytes.
TEST_P(SavedGame, SavedLoadedAndSavedAgainIsTheSameFile) {
    auto t = play(GetParam());
    const std::string bytes = saveBytes(*t);
    auto other = newTestGame(99);
    const auto problem = LoadGameBytes(*other->game, bytes);
    ASSERT_FALSE(problem) << *problem;
    EXPECT_EQ(saveBytes(*other), bytes);
    EXPECT_EQ(savedStateToJson(other->s()), savedStateToJson(t->s()));
}

// Both games run 6 weeks plus 17 frames (1217 frames), from the same clock; the generator state
// and saved JSON must then match exactly.
TEST_P(SavedGame, ALoadedGameGoesOnAsTheSavedOneWould) {
    auto t = play(GetParam());
    const std::string bytes = saveBytes(*t);
    auto loaded = newTestGame(99);
    loaded->clock.now = t->clock.now;
    ASSERT_FALSE(LoadGameBytes(*loaded->game, bytes));
    // The chart order is rebuilt after a load; the uninterrupted game rebuilds it too, or the two
    // would only differ in a flag no rule has read yet.
    t->s().chartOrderReset = 1;
    constexpr int kWeeks = 6;
    runFrames(*t, kWeeks * 200 + 17);
    runFrames(*loaded, kWeeks * 200 + 17);
    EXPECT_EQ(loaded->game->rng.state(), t->game->rng.state());
    const nlohmann::json a = savedStateToJson(t->s()), b = savedStateToJson(loaded->s());
    EXPECT_TRUE(a == b) << nlohmann::json::diff(a, b).dump(1).substr(0, 2000);
}

// Points: a new game; about two weeks with three hires; about one week with training under way;
// about thirty weeks with six hires.
INSTANTIATE_TEST_SUITE_P(Points, SavedGame,
                         ::testing::Values(PlayedGame{"NewGame", 0, 0},
                                           PlayedGame{"MidGameWithHires", 3, 2 * 200 + 37},
                                           PlayedGame{"MidTraining", 3, 200 + 37, true},
                                           PlayedGame{"AfterManyWeeks", 6, 30 * 200 + 111}),
                         [](const auto& info) { return std::string(info.param.name); });

// The file comes from a normal game whose staff list is closed and own-titles window minimised; it
// is loaded over a running beginner game with the guide window open.
TEST(LoadGame, TheLoadedGameRunsInNormalModeWithItsWindowsAsTheyStood) {
    auto saved = newTestGame();
    GameState& s = saved->s();
    saved->ui.closeWindow(WindowId::StaffList);
    setWindowShow(s, WindowId::OwnTitles, kWindowMinimised);
    const std::string bytes = saveBytes(*saved);

    auto t = newTestGame(5);
    StartBeginnerMode(*t->game);
    StartNewGame(*t->game, "初学", true);
    t->ui.openWindow(WindowId::Guide);
    ASSERT_TRUE(inBeginnerMode(t->s()));
    // Cleared so that only windows opened by the load are compared below.
    t->ui.opened.clear();
    ASSERT_FALSE(LoadGameBytes(*t->game, bytes));
    EXPECT_EQ(t->s().beginnerStage, kNormalGame);
    EXPECT_FALSE(t->ui.isOpen(WindowId::Guide));
    EXPECT_EQ(t->s().chartOrderReset, 1);
    EXPECT_TRUE(t->s().running);
    EXPECT_TRUE(t->s().inProgress);
    EXPECT_EQ(t->s().company.companyName, "测试会社");
    // In the order of the placement table: scene 1, own titles 2, tool window 3; the staff list was shut.
    EXPECT_EQ(t->ui.opened, (std::vector<WindowId>{WindowId::Scene, WindowId::OwnTitles, WindowId::Tool}));
    EXPECT_EQ(windowShow(t->s(), WindowId::OwnTitles), kWindowMinimised);
    EXPECT_EQ(windowShow(t->s(), WindowId::StaffList), kWindowClosed);
    // The racecourse is not in the file: a new game's.
    EXPECT_EQ(t->s().raceHorses, s.raceHorses);
}

// The training institute has no limit: an employee trained more often than there are skills still loads.
TEST(LoadGame, AnEmployeeTrainedPastTheSkillCatalogueLoads) {
    auto saved = newTestGame();
    const int person = saved->s().company.roster[0];
    ASSERT_GE(person, 0);
    // Ten more skill slots than the catalogue holds; the load must keep the count unchanged.
    saved->s().people[person].skillSlots = kSkillSlotsPerPerson + 10;
    const std::string bytes = saveBytes(*saved);
    auto t = newTestGame(5);
    ASSERT_FALSE(LoadGameBytes(*t->game, bytes));
    EXPECT_EQ(t->s().people[person].skillSlots, kSkillSlotsPerPerson + 10);
}

// The file's tail holds the generator line, then the carried-values line; markerBobTick is one of
// the carried values.
TEST(LoadGame, AFileWithoutTheGeneratorStartsItAsAProgramStartsIt) {
    auto saved = newTestGame();
    saved->s().markerBobTick = 3;
    const std::string bytes = saveBytes(*saved);
    auto t = newTestGame(31);
    // One draw moves the generator away from a fresh Rng(31), so equality afterwards shows the
    // loader reseeded it from the game's seed.
    t->game->rng.next();
    // Cut at the generator line: the generator starts as Rng(31), and the carried values keep a
    // new game's value, 0.
    ASSERT_FALSE(LoadGameBytes(*t->game, bytes.substr(0, bytes.rfind("\"xoshiro"))));
    EXPECT_EQ(t->game->rng.state(), Rng(31).state());
    EXPECT_EQ(t->s().markerBobTick, 0);

    // The generator without the carried values: those keep a new game's values.
    ASSERT_FALSE(LoadGameBytes(*t->game, bytes.substr(0, bytes.rfind("\"carried"))));
    EXPECT_EQ(t->game->rng.state(), saved->game->rng.state());
    EXPECT_EQ(t->s().markerBobTick, 0);
    ASSERT_FALSE(LoadGameBytes(*t->game, bytes));
    EXPECT_EQ(t->s().markerBobTick, 3);
}

// ---------------------------------------------------------------------------------------------------
// Damaged files

std::string asText(const std::string& gbk) {
    // Save files hold GBK text; the helpers edit it as UTF-8 and convert it back.
    return gbkToUtf8(gbk).value();
}
std::string asFile(const std::string& text) {
    return utf8ToGbk(text).value();
}
// Replaces the first line that begins with `start`.
std::string replaceLine(const std::string& bytes, const std::string& start, const std::string& with) {
    std::string text = asText(bytes);
    // The search includes the preceding "\r\n", so the first line, the header, can never be
    // matched.
    const std::size_t at = text.find("\r\n" + start);
    EXPECT_NE(at, std::string::npos) << start;
    if (at == std::string::npos) return bytes;
    const std::size_t end = text.find("\r\n", at + 2);
    // at + 2 is the start of the matched line and end its own "\r\n", so exactly one line is
    // replaced.
    return asFile(text.substr(0, at + 2) + with + text.substr(end));
}
std::string setLine(const std::string& bytes, int index, const std::string& with) {
    std::string text = asText(bytes);
    std::size_t start = 0;
    // index counts from 0 and skips index line ends: index 2 begins after the second "\r\n", the
    // third line of the file.
    for (int k = 0; k < index; ++k) start = text.find("\r\n", start) + 2;
    return asFile(text.substr(0, start) + with + text.substr(text.find("\r\n", start)));
}

// A file saved from a played game with one value changed, as a made-up file would hold it.
std::function<std::string(const std::string&)> savedWith(void (*change)(GameState&)) {
    // The good bytes are ignored: a fresh seed-23 game is changed and saved, which writes values
    // no edit of a single line could reach.
    return [change](const std::string&) {
        auto t = newTestGame(23);
        change(t->s());
        std::string problem;
        return saveFileBytes(t->s(), t->game->rng, &problem).value_or("");
    };
}

struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> spoil;
    // Only a substring of the reason is checked, so the wording around it may change.
    const char* says; // a part of the reason
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

// Line indexes (from 0) of fixed items: the company's line, productivity, the week tick, the cursor.
constexpr int kCompanyLine = 2;
constexpr int kWeekTickLine = 18;
constexpr int kCursorLine = 21;

// Traces: CutInsideANumber keeps "4500" of 450000000; CutInsideAGbkCharacter keeps one two-byte
// character and half the next; CutBeforeTheLastLineEnd drops the "\r\n" before the generator line,
// leaving the last window line open; CountOnePastCapacity writes 258 people; each savedWith case
// changes one value of a new game.
const Damage kDamages[] = {
    // Cut short at every kind of place.
    {"Empty", [](const std::string&) { return std::string(); }, "the header"},
    {"CutInTheHeader", [](const std::string& b) { return b.substr(0, 5); }, "the header"},
    {"CutAfterTheHeader", [](const std::string& b) { return b.substr(0, b.find("\r\n") + 2); },
     "GameState.versionText"},
    {"CutInsideANumber", [](const std::string& b) { return b.substr(0, b.find(asFile("450000000")) + 4); },
     "where the line should end"},
    {"CutInsideAGbkCharacter",
     [](const std::string& b) { return b.substr(0, b.find(asFile("测试会社")) + 3); }, "GBK"},
    {"CutAtALineEndHalfWay",
     [](const std::string& b) { return b.substr(0, b.size() / 2 + b.substr(b.size() / 2).find("\r\n") + 2); },
     "the file ends early"},
    {"CutBeforeTheLastLineEnd", [](const std::string& b) { return b.substr(0, b.rfind("\"xoshiro") - 2); },
     "WindowPlace[15]"},
    {"CutInsideTheGenerator", [](const std::string& b) { return b.substr(0, b.rfind("\"xoshiro") + 30); },
     "the generator"},
    {"CutInsideTheCarriedValues", [](const std::string& b) { return b.substr(0, b.rfind(",")); },
     "GameState.idleCompanyTicks"},
    // Not this game's file, or not its text.
    {"NoHeader", [](const std::string& b) { return b.substr(b.find("\r\n") + 2); }, "the header"},
    {"AnotherHeader", [](const std::string& b) { return asFile("\"星砾工房1\"") + b.substr(b.find("\r\n")); },
     "the header"},
    {"MissingValue",
     [](const std::string& b) { return setLine(b, kCompanyLine, "450000000,\"测试会社\",1,4"); },
     "GameCalendar.week"},
    {"InvalidGbkBytes",
     [](const std::string& b) {
         std::string s = b;
         // The first two bytes of the name, one GBK character, become 0xFF 0xFF, which GBK does
         // not use as a lead byte.
         s.replace(s.find(asFile("测试会社")), 2, "\xFF\xFF");
         return s;
     },
     "GBK"},
    {"Utf8Instead", [](const std::string& b) { return asText(b); }, "GBK"},
    {"LineFeedsOnly",
     [](const std::string& b) {
         std::string s;
         for (char c : b)
             if (c != '\r') s += c;
         return s;
     },
     "line 1"},
    {"BareCarriageReturn", [](const std::string& b) { return setLine(b, kWeekTickLine, "0\r0"); },
     "GameCalendar.weekTick"},
    // Over-long.
    {"ALineTooLong", [](const std::string& b) { return setLine(b, kWeekTickLine, "0,0"); },
     "holds more values"},
    {"ALineAfterTheLast", [](const std::string& b) { return b + "0\r\n"; }, "runs on after its last line"},
    {"CarriedValuesOfAnotherGame",
     [](const std::string& b) { return b.substr(0, b.rfind("\"carried")) + "\"kept\",0,0\r\n"; },
     "the carried values"},
    {"OneCarriedValueTooMany", [](const std::string& b) { return b.substr(0, b.size() - 2) + ",0\r\n"; },
     "holds more values"},
    {"LargerThanAnySave", [](const std::string& b) { return b + std::string(kMaxSaveFileBytes, '0'); },
     "larger than any save"},
    // Counts that do not fit their tables.
    {"HugeCount", [](const std::string& b) { return replaceLine(b, "60,35,48,", "100000,35,48,0"); },
     "personCount"},
    {"NegativeCount", [](const std::string& b) { return replaceLine(b, "60,35,48,", "-1,35,48,0"); },
     "personCount"},
    {"CountOnePastCapacity", [](const std::string& b) { return replaceLine(b, "60,35,48,", "258,35,48,0"); },
     "personCount"},
    {"ShorterCount", [](const std::string& b) { return replaceLine(b, "60,35,48,", "59,35,48,0"); },
     "holds more values"},
    // Values of the wrong kind.
    {"TextForANumber",
     [](const std::string& b) { return setLine(b, kCompanyLine, "\"很多\",\"测试会社\",1,4,1"); },
     "CompanyState.funds"},
    {"NumberForAText", [](const std::string& b) { return setLine(b, kCompanyLine, "450000000,12,1,4,1"); },
     "CompanyState.companyName"},
    {"UnclosedQuote",
     [](const std::string& b) { return setLine(b, kCompanyLine, "450000000,\"测试会社,1,4,1"); },
     "closing quote"},
    {"QuoteInsideANumber",
     [](const std::string& b) { return setLine(b, kCompanyLine, "450\"000\",\"a\",1,4,1"); },
     "CompanyState.funds"},
    {"ExponentForm", [](const std::string& b) { return setLine(b, kCompanyLine, "4.5E+8,\"a\",1,4,1"); },
     "should be a number"},
    {"Hexadecimal", [](const std::string& b) { return setLine(b, kCompanyLine, "0x10,\"a\",1,4,1"); },
     "should be a number"},
    {"NotANumber", [](const std::string& b) { return setLine(b, kCompanyLine, "nan,\"a\",1,4,1"); },
     "should be a number"},
    {"SpaceBeforeANumber", [](const std::string& b) { return setLine(b, kCompanyLine, " 5,\"a\",1,4,1"); },
     "should be a number"},
    {"FractionInAWholeNumber",
     [](const std::string& b) { return setLine(b, kCompanyLine, "1,\"a\",1.5,4,1"); }, "GameCalendar.year"},
    {"ControlCharacterInAText",
     [](const std::string& b) { return setLine(b, kCompanyLine, "1,\"a\tb\",1,4,1"); }, "control character"},
    {"GeneratorOfZeros",
     [](const std::string& b) { return b.substr(0, b.rfind("\"xoshiro")) + "\"xoshiro256**\",0,0,0,0\r\n"; },
     "all zeros"},
    {"AnotherGenerator",
     [](const std::string& b) { return b.substr(0, b.rfind("\"xoshiro")) + "\"mt19937\",1,2,3,4\r\n"; },
     "the generator"},
    // Numbers out of range for their fields.
    {"HugeAmount",
     [](const std::string& b) { return setLine(b, kCompanyLine, std::string(300, '9') + ",\"a\",1,4,1"); },
     "out of range"},
    {"WholeNumberPastItsRange",
     [](const std::string& b) { return setLine(b, kCompanyLine, "1,\"a\",3000000000,4,1"); }, "out of range"},
    {"ThirteenthMonth", [](const std::string& b) { return setLine(b, kCompanyLine, "1,\"a\",1,13,1"); },
     "GameCalendar.month"},
    {"SpriteOutOfTheTable", [](const std::string& b) { return setLine(b, kCursorLine, "501"); },
     "GameState.cursorSprite"},
    {"NegativeSprite", [](const std::string& b) { return setLine(b, kCursorLine, "-2"); },
     "GameState.cursorSprite"},
    // Values that reach into other tables and fixed layouts.
    {"RosterPastThePeople", savedWith([](GameState& s) { s.company.roster[5] = 900; }),
     "CompanyState.roster[5]"},
    {"SeatOffTheOffice", savedWith([](GameState& s) { s.walkers[1].seat = 99; }), "Walker[1].seat"},
    {"TooManyFigures", savedWith([](GameState& s) { s.walkers.count = 100; }), "walkerCount"},
    {"ScreenPictureOffTheSheet", savedWith([](GameState& s) { s.seats[9].screenFrame = 100'000'000; }),
     "Seat[9].screenFrame"},
    {"DrawListPastTheSprites", savedWith([](GameState& s) { s.sprites[4].drawList = 900; }),
     "Sprite[4].drawList"},
    {"UnknownSecretary", savedWith([](GameState& s) { s.company.secretary = 5; }), "CompanyState.secretary"},
    {"FarAwayFigure", savedWith([](GameState& s) { s.sprites[0].x = 200'000'000; }), "Sprite[0].x"},
    // Values no rule of the game produces, which would travel on into what the game makes of them.
    {"EmptyCompanyName", [](const std::string& b) { return setLine(b, kCompanyLine, "1,\"\",1,4,1"); },
     "CompanyState.companyName on line 3"},
    {"CompanyNameOfElevenCharacters",
     [](const std::string& b) { return setLine(b, kCompanyLine, "1,\"一二三四五六七八九十一\",1,4,1"); },
     "CompanyState.companyName on line 3"},
    {"CompanyNameOf4096Characters",
     [](const std::string& b) {
         // 4096 characters, far past the ten the name check allows.
         return setLine(b, kCompanyLine, "1,\"" + std::string(4096, 'a') + "\",1,4,1");
     },
     "CompanyState.companyName on line 3"},
    {"NegativeTenantListCount", savedWith([](GameState& s) { s.tenantListCount = -1; }),
     "GameState.tenantListCount"},
    {"HugeTenantListCount", savedWith([](GameState& s) { s.tenantListCount = 1'000'000'000; }),
     "GameState.tenantListCount"},
    {"RoomGenreBelowNone", savedWith([](GameState& s) { s.devRooms[1].genre = -7; }), "DevRoom[1].genre"},
    {"RoomThemePastTheCatalogue", savedWith([](GameState& s) { s.devRooms[0].theme = 1000; }),
     "DevRoom[0].theme"},
    {"RoomTargetGroupBelowZero", savedWith([](GameState& s) { s.devRooms[0].targetAge = -7; }),
     "DevRoom[0].targetAge"},
    {"RoomConsolePastTheCatalogue", savedWith([](GameState& s) { s.devRooms[0].console = 65; }),
     "DevRoom[0].console"},
    {"RoomGaugeWithoutItsSprite", savedWith([](GameState& s) { s.devRooms[1].gaugeSprite = -1; }),
     "DevRoom[1].gaugeSprite"},
    {"SecondOwnConsole", savedWith([](GameState& s) { s.ownHardware.released = 2; }), "OwnHardware.released"},
    {"ThirdConsoleMedium", savedWith([](GameState& s) { s.ownHardware.medium = 2; }), "OwnHardware.medium"},
    {"RestSettingPastItsChoices", savedWith([](GameState& s) { s.secretarySettings.restAt = 4; }),
     "SecretarySettings.restAt"},
    {"ReturnSettingBelowItsChoices", savedWith([](GameState& s) { s.secretarySettings.returnAt = -1; }),
     "SecretarySettings.returnAt"},
    {"TradeShowCaptionPastItsSteps", savedWith([](GameState& s) { s.gamedexCaptionStep = 2'000'000'000; }),
     "GameState.gamedexCaptionStep"},
};

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsRefusedWithTheGameUntouched) {
    // Built once as a static local and shared by every case: two hires and 300 frames of play.
    static const std::string good = [] {
        auto t = play({"base", 2, 300});
        return saveBytes(*t);
    }();
    const std::string bad = GetParam().spoil(good);
    // A spoil that changed nothing would test nothing, so it fails here instead of passing.
    ASSERT_NE(bad, good);

    auto t = newTestGame(8);
    hire(*t, 20);
    runFrames(*t, 50);
    // The running game is snapshotted whole, with its generator and its count of closed windows,
    // before the load is tried.
    const auto before = std::make_unique<GameState>(t->s());
    const RngState rng = t->game->rng.state();
    const std::size_t closed = t->ui.closed.size();

    const auto problem = LoadGameBytes(*t->game, bad);
    ASSERT_TRUE(problem) << "accepted";
    EXPECT_NE(problem->find(GetParam().says), std::string::npos) << *problem;
    // Every refusal must come before anything is written: state, generator and windows must all be
    // as they were.
    EXPECT_TRUE(t->s() == *before) << "the running game changed";
    EXPECT_EQ(t->game->rng.state(), rng);
    EXPECT_EQ(t->ui.closed.size(), closed) << "no window of the running game closed";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadGame, ThePlayerIsToldOnceAndPlaysOn) {
    test::TempDir dir;
    auto t = newTestGame();
    t->game->paths = {.programDir = dir.path, .dataDir = dir.path};
    // A file holding only a header line; with it the missing file checks two reasons for the same
    // warning.
    std::ofstream(dir.path / "GameSave4.QX2", std::ios::binary) << "\"星砾工房2\"\r\n";
    EXPECT_FALSE(LoadGame(*t->game, dir.path / "GameSave4.QX2"));
    EXPECT_FALSE(LoadGame(*t->game, dir.path / "GameSave5.QX2")) << "no such file";
    ASSERT_EQ(t->ui.warnings, (std::vector<std::string>{kReadErrorText, kReadErrorText}));
    EXPECT_EQ(t->ui.requestsFor(WindowId::MessageBox)[0].caption, kReadErrorCaption);
    EXPECT_TRUE(t->s().running);
}

// ---------------------------------------------------------------------------------------------------
// The save and load windows

struct Slots {
    test::TempDir dir;
    std::unique_ptr<TestGame> t = newTestGame();

    // The temporary folder serves as both program and data folder, so every slot file is written
    // there.
    Slots() { t->game->paths = {.programDir = dir.path, .dataDir = dir.path}; }
    fs::path file(int slot) const { return dir.path / saveSlotFileName(slot); }
    void saveAs(int slot, const std::string& company) {
        // A copy is renamed and saved, so the running game keeps its own company name.
        auto g = std::make_unique<GameState>(t->s());
        g->company.companyName = company;
        ASSERT_FALSE(writeSaveFile(file(slot), *g, t->game->rng));
    }
    std::string read(int slot) const {
        std::ifstream in(file(slot), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The save window answered by choosing a row and pressing 保存.
    void saveFromWindow(int row) {
        // The reply is queued before OpenSaveWindow shows the window; it picks the row and saves
        // as a player would.
        t->ui.reply(WindowId::SaveGame, [row](const Request& r) {
            auto* m = &modelOf<SaveWindowModel>(r);
            m->slotList().select(row);
            m->save();
            return Answer::yes();
        });
        OpenSaveWindow(*t->game);
    }
};

// Slots 0, 1 and 3 take rows 0 to 2 and the new-save row comes last with slot -1; saving from it
// writes slot 2, the first gap.
TEST(SaveWindow, ListsTheSavedSlotsAndSavesANewOneIntoTheFirstGap) {
    Slots s;
    s.saveAs(0, "零号");
    s.saveAs(1, "一号");
    s.saveAs(3, "三号");
    SaveWindowModel window(*s.t->game);
    const auto& rows = window.slotList().rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].company, "零号");
    EXPECT_EQ(rows[2].slot, 3);
    EXPECT_EQ(rows[2].date, "1年4月1周");
    // Funds of 450'000'000 are shown split into 4亿, 5000万 and 0000円.
    EXPECT_EQ(rows[2].funds, "4亿5000万0000円");
    EXPECT_EQ(rows[3].company, kNewSaveRow);
    EXPECT_EQ(rows[3].slot, -1);
    EXPECT_EQ(window.slotList().selectedRow(), 0);

    s.t->s().company.funds = 7;
    s.saveFromWindow(3);
    ASSERT_TRUE(fs::exists(s.file(2)));
    SavePreview p;
    ASSERT_TRUE(readSavePreview(s.file(2), p));
    EXPECT_EQ(p.funds, 7);
    EXPECT_TRUE(s.t->ui.questions.empty()) << "a new slot is not overwritten";
    EXPECT_EQ(s.t->ui.lines().back(), kSavedLine);
    EXPECT_EQ(s.t->ui.requestsFor(WindowId::SaveGame)[0].caption, kSaveWindowCaption);
}

// With 99 saves the list has no new row; with slot 99 saved as well it lists 100 rows, one per
// file.
TEST(SaveWindow, With99SavesThereIsNoNewRow) {
    Slots s;
    for (int slot = 0; slot < 99; ++slot) s.saveAs(slot, "满");
    EXPECT_EQ(SaveWindowModel(*s.t->game).slotList().rows().size(), 99u);
    EXPECT_EQ(LoadWindowModel(*s.t->game).slotList().rows().size(), 99u);
    s.saveAs(99, "满");
    EXPECT_EQ(SaveWindowModel(*s.t->game).slotList().rows().size(), 100u);
}

TEST(SaveWindow, AnsweringNoToTheOverwriteQuestionWritesNothing) {
    Slots s;
    s.saveAs(0, "旧的");
    const std::string before = s.read(0);
    s.t->s().company.funds = 1;
    // The answer is queued before the window opens, as the overwrite question is asked during
    // save.
    s.t->ui.answerYesNo(false);
    s.saveFromWindow(0);
    ASSERT_EQ(s.t->ui.questions, std::vector<std::string>{kOverwriteQuestion});
    // The overwrite question uses the game's title text as its caption.
    EXPECT_EQ(s.t->ui.requestsFor(WindowId::MessageBox).back().caption, s.t->s().titleText);
    EXPECT_EQ(s.read(0), before);
    EXPECT_TRUE(s.t->ui.lines().empty() || s.t->ui.lines().back() != kSavedLine);

    s.t->ui.answerYesNo(true);
    s.saveFromWindow(0);
    EXPECT_NE(s.read(0), before);
    EXPECT_EQ(s.t->ui.lines().back(), kSavedLine);
}

// In beginner mode the save window is never shown; the beginner message is given instead and no
// file is created.
TEST(SaveWindow, ABeginnerIsToldThatTheModeCannotSave) {
    Slots s;
    StartNewGame(*s.t->game, "初学", true);
    ASSERT_TRUE(inBeginnerMode(s.t->s()));
    OpenSaveWindow(*s.t->game);
    EXPECT_TRUE(s.t->ui.requestsFor(WindowId::SaveGame).empty());
    ASSERT_FALSE(s.t->ui.lines().empty());
    EXPECT_EQ(s.t->ui.lines().back(), kBeginnerCannotSave);
    EXPECT_TRUE(fs::is_empty(s.dir.path));
}

TEST(SaveWindow, AFailedWriteIsReportedAndTheOldSlotKept) {
    Slots s;
    s.saveAs(2, "原样");
    const std::string before = s.read(2);
    // A folder where the temporary file goes: the write fails before the slot is touched.
    fs::create_directory(s.dir.path / (saveSlotFileName(2) + ".tmp"));
    s.t->ui.answerYesNo(true);
    // Slot 2 is the only saved slot, so row 0 targets it; the overwrite is answered yes, and only
    // the write warning appears.
    s.saveFromWindow(0);
    EXPECT_EQ(s.t->ui.warnings, std::vector<std::string>{kWriteErrorText});
    EXPECT_EQ(s.read(2), before);
}

TEST(LoadWindow, LoadsTheChosenSlotAndReportsADamagedOne) {
    Slots s;
    s.saveAs(1, "一号");
    s.saveAs(6, "六号");
    // A header, a second line and a company line cut off after its third value.
    std::ofstream(s.file(8), std::ios::binary) << asFile("\"星砾工房2\"\r\n\"1.50\",\"x\"\r\n99,\"坏了\",1,");
    s.t->ui.reply(WindowId::LoadGame, [](const Request& r) {
        auto* m = &modelOf<LoadWindowModel>(r);
        EXPECT_EQ(m->slotList().rows().size(), 3u);
        // A damaged slot still gets a row, filled with what could be read before the damage.
        EXPECT_EQ(m->slotList().rows()[2].company, "坏了") << "listed with what could be read";
        m->slotList().select(1);
        return Answer::yes();
    });
    EXPECT_TRUE(OpenLoadWindow(*s.t->game));
    EXPECT_EQ(s.t->s().company.companyName, "六号");
    // The one warning came while the list was read, not from loading slot 6.
    EXPECT_EQ(s.t->ui.warnings.size(), 1u) << "the damaged slot, when the list was read";

    const auto before = std::make_unique<GameState>(s.t->s());
    s.t->ui.reply(WindowId::LoadGame, [](const Request& r) {
        modelOf<LoadWindowModel>(r).slotList().select(2);
        return Answer::yes();
    });
    // Choosing the damaged row fails with the read error and leaves the state equal to the copy
    // taken before.
    EXPECT_FALSE(OpenLoadWindow(*s.t->game));
    EXPECT_EQ(s.t->ui.warnings.back(), kReadErrorText);
    EXPECT_TRUE(s.t->s() == *before);
}

TEST(LoadWindow, WithoutSavesThereIsNothingToLoad) {
    Slots s;
    s.t->ui.reply(WindowId::LoadGame, [](const Request& r) {
        // With no save files the model is empty; OpenLoadWindow then returns false without a
        // warning.
        EXPECT_TRUE(modelOf<LoadWindowModel>(r).empty());
        return Answer::yes();
    });
    EXPECT_FALSE(OpenLoadWindow(*s.t->game));
    EXPECT_TRUE(s.t->ui.warnings.empty());
}

} // namespace
} // namespace xl
