/*
 * Tests the whole life of the company's own console: the setup window that picks form factor,
 * medium and room and pays the cost; the project in a development room, where seated staff add
 * work and qualities up to their targets; the techniques that hold the release back until each is
 * on; and the release, which turns the project into catalogue entry 11, updates the ranking record
 * and its file, and opens the own console window. ConsoleStudio builds a project that already
 * meets its targets, so each test only sets the piece it checks. A save round trip at the end
 * checks that both the mid-project and released states load back.
 */
#include "company/own_console.h"
#include "core/window_openers.h"
#include "dev/dev_room.h"
#include "dev/project_setup.h"
#include "game/load_game.h"
#include "game/walker_step.h"
#include "game/window_openers.h"
#include "office/office_layout.h"
#include "office/office_walk.h"
#include "scripted_ui.h"
#include "staff/skill_use.h"
#include "temp_dir.h"
#include "world/hardware_rules.h"
#include "world/ranking.h"
#include "world/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace xl {
namespace {

using test::newTestGame;
using test::TestGame;

// The index the released console takes, one past the catalogue a new game holds.
constexpr int kOwnIndex = 11; // the catalogue holds consoles 0..10 at a new game

// Searches every spoken line, because release and skill use speak several lines in a row.
bool saidLine(const TestGame& t, const std::string& line) {
    const auto lines = t.ui.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A company with the money for any console and a console project that has done its work and reached
// its targets, in room r; only the techniques are still to switch on.
struct ConsoleStudio {
    // Funds of 2,000,000,000 cover any form and medium. The four qualities are paired with targets
    // A, B, D and C in that order: fun, originality, graphics and music.
    explicit ConsoleStudio(int r = 0) : t(newTestGame()), room(r) {
        s().company.funds = 2'000'000'000;
        EXPECT_TRUE(StartConsoleProject(game(), room, kHomeConsole, kCdRom));
        DevRoom& d = dev();
        d.workDone = d.workTotal;
        d.fun = d.hwTargetA;
        d.originality = d.hwTargetB;
        d.graphics = d.hwTargetD;
        d.music = d.hwTargetC;
    }
    Game& game() { return *t->game; }
    GameState& s() { return t->game->state; }
    DevRoom& dev() { return s().devRooms[static_cast<std::size_t>(room)]; }
    void allTechniquesOn() {
        dev().hwPartDoneA = dev().hwPartDoneB = dev().hwPartDoneC = dev().hwPartDoneD = 1;
    }

    // The next employee nobody employs yet, seated at a desk of the console room; returns the slot.
    int developer() {
        int person = -1;
        // Only people before schoolGradFirst are considered, so the hire comes from the first
        // group of people.
        for (int i = 0; i < s().schoolGradFirst && person < 0; ++i)
            if (s().people[i].employed == 0) person = i;
        const int slot = JoinCompany(game(), person);
        // The desk for this room: six seats per room starting at kFirstDesk, taking the third of
        // them.
        const int seat = office::kFirstDesk + 6 * room + 2;
        SendWalker(game(), slot, seat);
        Walker& w = s().walkers[slot];
        // The walker is placed in the seated state directly rather than walked there, so work
        // starts on the next frame.
        w.state = kWalkerSeated;
        w.sitSeat = seat;
        w.seated = 1;
        return slot;
    }
    void frames(int n) {
        // One frame steps every walker that is not free, in slot order; nothing else in the game
        // is advanced.
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < s().walkers.count; ++k)
                if (s().walkers[k].state != kWalkerFree) StepWalker(game(), k);
    }
    // The release window answered with `name`, as the player types it.
    void releaseAs(const std::string& name) {
        // The name is captured by value, so the reply stays valid after the caller's string is
        // gone.
        t->ui.replyWith<ConsoleReleaseWindow>(WindowId::ConsoleRelease, [name](ConsoleReleaseWindow& w) {
            w.decide(name);
            return Answer::yes();
        });
    }

    std::unique_ptr<TestGame> t;
    int room;
};

TEST(ConsoleSetup, CostsFollowTheChoicesAndTheChoicesOutliveTheWindow) {
    struct Case {
        int form, medium;
        const char* cost;
    };
    // The total is the form price plus the medium price: home 2亿 plus cartridge 2亿 makes 4亿,
    // handheld 1亿 plus CD-ROM 1亿 makes 2亿.
    const Case cases[] = {
        {kHomeConsole, kCartridge, "4亿0000万0000円"},
        {kHomeConsole, kCdRom, "3亿0000万0000円"},
        {kHandheldConsole, kCartridge, "3亿0000万0000円"},
        {kHandheldConsole, kCdRom, "2亿0000万0000円"},
    };
    auto t = newTestGame();
    t->s().company.funds = 123'456'789;
    {
        ConsoleSetupWindow window(*t->game);
        EXPECT_EQ(window.caption(), "游戏硬件开发1亿2345万6789円");
        EXPECT_EQ(window.room(), 0);
        EXPECT_EQ(window.formFactor(), kHomeConsole) << "before the first choice";
        EXPECT_EQ(window.medium(), kCartridge);
        // The labels beside the options are what the total adds.
        EXPECT_EQ(window.formPriceText(kHomeConsole), "2亿0000万0000円");
        EXPECT_EQ(window.formPriceText(kHandheldConsole), "1亿0000万0000円");
        EXPECT_EQ(window.mediumPriceText(kCartridge), "2亿0000万0000円");
        EXPECT_EQ(window.mediumPriceText(kCdRom), "1亿0000万0000円");
        for (const Case& c : cases) {
            window.chooseForm(c.form);
            window.chooseMedium(c.medium);
            EXPECT_EQ(window.costText(), c.cost) << c.form << "/" << c.medium;
            EXPECT_EQ(window.cost(), consoleFormCost(c.form) + consoleMediumCost(c.medium));
        }
        window.chooseRoom(1);
        // Index 2 is out of range for the two rooms and is ignored, so room 1 stays chosen.
        window.chooseRoom(2); // no third room
        EXPECT_EQ(window.room(), 1);
    }
    // The form and medium from the last case are kept in the game state, while the room goes back
    // to 0.
    ConsoleSetupWindow again(*t->game);
    EXPECT_EQ(again.room(), 0) << "the room is chosen anew";
    EXPECT_EQ(again.formFactor(), kHandheldConsole);
    EXPECT_EQ(again.medium(), kCdRom);

    auto other = newTestGame();
    ConsoleSetupWindow fresh(*other->game);
    EXPECT_EQ(fresh.formFactor(), kHomeConsole) << "another program's choices are not this one's";
    EXPECT_EQ(fresh.medium(), kCartridge);
}

TEST(ConsoleSetup, FundsOfExactlyTheCostStartTheProjectAndTheProjectWindowOpens) {
    auto t = newTestGame();
    GameState& s = t->s();
    const double cost = consoleDevelopmentCost(kHomeConsole, kCartridge);
    s.company.funds = cost;
    const double week = s.company.balanceWeek;
    DevRoom& room = s.devRooms[1];
    // The console project leaves this flag as it was, so a value left in the room can switch a
    // technique on from the start.
    room.hwPartDoneB = 1; // a flag a console project leaves as it finds it
    room.fame = 30;
    t->ui.replyWith<ConsoleSetupWindow>(WindowId::ConsoleSetup, [](ConsoleSetupWindow& w) {
        w.chooseRoom(1);
        EXPECT_EQ(w.decide(), ConsoleSetupWindow::Outcome::Started);
        return Answer::yes();
    });
    EXPECT_TRUE(PlayerOpens(*t->game, WindowId::ConsoleSetup).accepted);

    EXPECT_EQ(s.company.funds, 0);
    EXPECT_EQ(s.company.balanceWeek, week - cost);
    EXPECT_EQ(room.state, kRoomConsole);
    // The room reuses its game fields: genre holds the form factor and theme holds the medium.
    EXPECT_EQ(room.genre, kHomeConsole);
    EXPECT_EQ(room.theme, kCartridge);
    EXPECT_EQ(room.workTotal, 2500);
    EXPECT_EQ(room.workDone, 0);
    EXPECT_EQ(room.fun + room.originality + room.graphics + room.music, 0);
    // All four quality targets start at 800 and the work total at 2,500, whatever the choices
    // were.
    for (const double target : {room.hwTargetA, room.hwTargetB, room.hwTargetC, room.hwTargetD})
        EXPECT_EQ(target, 800);
    EXPECT_EQ(room.hwPartDoneB, 1);
    EXPECT_EQ(room.phase, 0);
    EXPECT_EQ(room.weekCount, 1);
    EXPECT_EQ(s.devRooms[0].state, kRoomIdle);
    EXPECT_TRUE(t->ui.isOpen(WindowId::ConsoleProject));
    EXPECT_EQ(consoleRoom(s), 1);
}

TEST(ConsoleSetup, RefusesShortFundsAndABusyRoomAndTheWindowStays) {
    struct Case {
        double funds;
        int busyRoom;
        const char* line;
    };
    const double cost = consoleDevelopmentCost(kHomeConsole, kCartridge);
    // Funds are checked before the room: with both too little money and a busy room, the funds
    // line is the one said.
    const Case cases[] = {
        {cost - 1, -1, "资金不足！"},
        {cost, 0, "第1开发室使用中。"},
        {cost - 1, 0, "资金不足！"},
    };
    for (const Case& c : cases) {
        auto t = newTestGame();
        GameState& s = t->s();
        s.company.funds = c.funds;
        if (c.busyRoom >= 0) s.devRooms[static_cast<std::size_t>(c.busyRoom)].state = kRoomGame;
        const GameState before = s;
        // Tests the refusal text on its own and then through the window, which must speak the same
        // line.
        EXPECT_EQ(consoleStartRefusal(s, 0, cost), c.line);
        ConsoleSetupWindow window(*t->game);
        EXPECT_EQ(window.decide(), ConsoleSetupWindow::Outcome::Refused);
        EXPECT_FALSE(window.started());
        EXPECT_TRUE(saidLine(*t, c.line)) << c.line;
        EXPECT_EQ(s.company.funds, before.company.funds);
        EXPECT_EQ(s.devRooms, before.devRooms);
    }
}

TEST(ConsoleProject, TheWindowShowsTheRoomAndClosesWhenNoRoomBuildsTheConsole) {
    auto t = newTestGame();
    GameState& s = t->s();
    EXPECT_FALSE(consoleProjectView(s).open);
    EXPECT_FALSE(PlayerOpens(*t->game, WindowId::ConsoleProject).accepted);
    EXPECT_FALSE(t->ui.isOpen(WindowId::ConsoleProject));

    s.company.funds = 1'000'000'000;
    ASSERT_TRUE(StartConsoleProject(*t->game, 1, kHandheldConsole, kCdRom));
    DevRoom& room = s.devRooms[1];
    // Fractions are cut off on display: 1250.7 of 2,500 shows as 1250 and 50 percent, and fun 12.9
    // shows as 12.
    room.workDone = 1250.7;
    room.fun = 12.9;
    room.originality = 800;
    room.graphics = 3;
    room.music = 4;
    room.hwTargetD = 900;
    room.hwPartDoneC = 1;
    const ConsoleProjectView v = consoleProjectView(s);
    EXPECT_TRUE(v.open);
    EXPECT_EQ(v.room, 1);
    EXPECT_EQ(v.form, "携带型游戏");
    EXPECT_EQ(v.medium, "CD-ROM");
    // The display order is fun, originality, graphics and music, with graphics compared to
    // hwTargetD; raising that target to 900 shows only in the third entry.
    EXPECT_EQ(v.qualities, (std::array<std::string, 4>{"12/800点", "800/800点", "3/900点", "4/800点"}));
    // Techniques appear in the order A, B, C, D, so hwPartDoneC is the third flag.
    EXPECT_EQ(v.techniques, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(v.progress, "1250/2500点");
    EXPECT_EQ(v.percent, 50);

    // A click on the busy room's board brings this window, never a desk window.
    EXPECT_EQ(ClickRoomBoard(*t->game, 1), WindowId::ConsoleProject);
    EXPECT_TRUE(PlayerOpens(*t->game, WindowId::ConsoleProject, 1).accepted);
    // Asking for the desk window of a room that is building a console leaves it closed.
    PlayerOpens(*t->game, WindowId::DeskWindow2, 1);
    EXPECT_FALSE(t->ui.isOpen(WindowId::DeskWindow2));

    // Once the room is idle, the view reports itself closed again.
    room.state = kRoomIdle;
    EXPECT_FALSE(consoleProjectView(s).open);
}

TEST(ConsoleProject, CannotBeAbandoned) {
    ConsoleStudio c;
    // A yes answer is ready in case the stop question is asked, so the false result cannot come
    // from a no; the empty question list then shows nobody was asked.
    c.t->ui.answer(kAskStopProject, true);
    EXPECT_FALSE(AbandonProject(c.game(), 0));
    EXPECT_EQ(c.dev().state, kRoomConsole);
    EXPECT_TRUE(c.t->ui.questions.empty()) << "nobody is even asked";
}

TEST(ConsoleProject, UnitsStopForTargetsReachedAndPointsStayAtTheirTargets) {
    ConsoleStudio c;
    DevRoom& d = c.dev();
    // Only the work and graphics are set back. The three qualities already at their targets must
    // stay there, and graphics must climb without passing its target.
    d.workDone = 0;
    d.graphics = 100;
    d.hwPartDoneA = 1;
    c.developer();
    c.frames(3000);
    EXPECT_EQ(d.fun, d.hwTargetA);
    EXPECT_EQ(d.originality, d.hwTargetB);
    EXPECT_EQ(d.music, d.hwTargetC);
    EXPECT_GT(d.graphics, 100) << "the one target not reached draws its units";
    EXPECT_LE(d.graphics, d.hwTargetD);
    EXPECT_GT(d.workDone, 0);
}

TEST(ConsoleProject, ATechniqueStillOffHoldsTheReleaseBackUntilItsSkillIsUsedInTheRoom) {
    ConsoleStudio c;
    DevRoom& d = c.dev();
    // Techniques A, B and D are on; C stays off, and it is switched on by a graphics skill.
    d.hwPartDoneA = d.hwPartDoneB = d.hwPartDoneD = 1;
    const int slot = c.developer();
    StaffMember& p = c.s().people[c.s().company.roster[static_cast<std::size_t>(slot)]];
    // The experience and skill level give the hire a graphics skill that UseSkill can use below.
    p.experience = 1000;
    int graphics = -1;
    for (int k = 0; k < c.s().skills.count; ++k)
        if (c.s().skills[k].effectKind == kEffectGraphics) graphics = k;
    ASSERT_GE(graphics, 0);
    p.skillLevel[static_cast<std::size_t>(graphics)] = 1;
    c.releaseAs("星机");

    // 400 frames with everything else done, and still no release: the one technique left off holds
    // it back.
    c.frames(400);
    EXPECT_TRUE(c.t->ui.requestsFor(WindowId::ConsoleRelease).empty());
    EXPECT_FALSE(consoleFinished(d));

    c.t->ui.answer(kAskUseSkill, true);
    ASSERT_EQ(UseSkill(c.game(), c.s().company.roster[static_cast<std::size_t>(slot)], graphics),
              SkillUseResult::Used);
    // Steps one frame at a time and stops as soon as the release window is requested, at most
    // 5,000 frames.
    for (int f = 0; f < 5000 && c.t->ui.requestsFor(WindowId::ConsoleRelease).empty(); ++f) c.frames(1);
    EXPECT_TRUE(saidLine(*c.t, "第1开发室的画面技术状态为“开”了！"));
    EXPECT_TRUE(saidLine(*c.t, "开发中的游戏机终于完成了！"));
    ASSERT_EQ(c.t->ui.requestsFor(WindowId::ConsoleRelease).size(), 1u);
    EXPECT_EQ(c.s().currentRoom, 0);
    EXPECT_EQ(c.s().ownHardware.released, 1);
    EXPECT_EQ(d.state, kRoomIdle);
    // Fifty more frames bring no second release window, since the room is idle now.
    c.frames(50);
    EXPECT_EQ(c.t->ui.requestsFor(WindowId::ConsoleRelease).size(), 1u) << "released once";
}

TEST(ConsoleRelease, RegistersConsole11ByItsMediumAndOpensTheOwnConsoleWindow) {
    struct Case {
        int form, medium;
        int picture, maker;
        double installedBase;
        int growthFactor, devWork;
        const char* shownBase;
        const char* firstMedium;
        const char* lastMedium;
        int lastCapacity;
        double lastCost;
        const char* formText;
        const char* mediumText;
    };
    // Per case: picture index, maker value, starting installed base, growth factor, development
    // work, the displayed base, the first and last media, and the last medium's capacity and unit
    // cost.
    const Case cases[] = {
        {kHomeConsole, kCdRom, 12, 4, 10, 36, 600, "10万0000台", "20MB CD-ROM", "80MB以上 CD-ROM", 80, 1500,
         "家庭用游戏机", "CD-ROM"},
        {kHandheldConsole, kCartridge, 13, 3, 0, 50, 400, "0台", "64KB卡带", "512KB以上卡带", 512, 2000,
         "携带型游戏机", "卡带"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mediumText);
        // Uses room 1 and sets currentRoom to match, so the release window reads the right room.
        ConsoleStudio c(1);
        GameState& s = c.s();
        c.dev().genre = k.form;
        c.dev().theme = k.medium;
        c.allTechniquesOn();
        PlayerOpens(c.game(), WindowId::ConsoleProject);
        s.currentRoom = 1;
        s.company.funds = 50'000;
        ConsoleReleaseWindow window(c.game());
        // Funds set to 50,000 just show the caption format; the release costs nothing, as the
        // console's fees below are zero.
        EXPECT_EQ(window.caption(), "发售游戏机5万0000円");
        EXPECT_EQ(s.ownHardware.formFactor, k.form);
        EXPECT_EQ(s.ownHardware.medium, k.medium);
        EXPECT_EQ(window.picture(), k.picture);
        // Before the release, the own console window is refused.
        EXPECT_EQ(PlayerOpens(c.game(), WindowId::OwnConsole).accepted, false);

        // The release appends the console, so the catalogue grows from 11 entries to 12.
        ASSERT_EQ(window.decide("星机"), ConsoleReleaseWindow::Outcome::Released);
        ASSERT_EQ(s.hardware.count, 12);
        const GameHardware& h = s.hardware[kOwnIndex];
        EXPECT_EQ(h.id, kOwnConsoleId);
        EXPECT_EQ(h.name, "星机");
        EXPECT_EQ(h.maker, k.maker);
        EXPECT_EQ(h.bits, 64);
        EXPECT_EQ(h.licenceFee, 0);
        EXPECT_EQ(h.status, 1);
        EXPECT_EQ(h.licensed, 1);
        EXPECT_EQ(h.installedBase, k.installedBase);
        EXPECT_EQ(h.reserveFlag, 1);
        EXPECT_EQ(h.growthFactor, k.growthFactor);
        EXPECT_EQ(h.devWork, k.devWork);
        EXPECT_EQ(h.devCost, 0);
        EXPECT_EQ(h.reserveAmount, 400000);
        EXPECT_EQ(h.description, "自社发售的游戏机。");
        EXPECT_EQ(h.launchText, "");
        EXPECT_EQ(h.growthWeeks, 240);
        EXPECT_EQ(h.growthMomentum, 10);
        ASSERT_EQ(h.mediumCount, 4);
        EXPECT_EQ(h.media[0].name, k.firstMedium);
        EXPECT_EQ(h.media[3].name, k.lastMedium);
        EXPECT_EQ(h.media[3].capacity, k.lastCapacity);
        EXPECT_EQ(h.media[3].unitPrice, k.lastCost);

        EXPECT_EQ(s.ownHardware.released, 1);
        EXPECT_EQ(c.dev().state, kRoomIdle);
        EXPECT_FALSE(c.t->ui.isOpen(WindowId::ConsoleProject));
        EXPECT_TRUE(c.t->ui.isOpen(WindowId::OwnConsole));
        const OwnConsoleView v = ownConsoleView(s);
        EXPECT_EQ(v.name, "星机");
        EXPECT_EQ(v.installedBase, k.shownBase);
        EXPECT_EQ(v.form, k.formText);
        EXPECT_EQ(v.medium, k.mediumText);
        EXPECT_EQ(v.picture, k.picture);

        // Games can be made for it like for any console on sale.
        EXPECT_EQ(consoleMakerText(s, kOwnIndex), s.company.companyName);
        EXPECT_STREQ(sizeUnit(s, kOwnIndex), "MB");
        EXPECT_EQ(consolePicture(s, kOwnIndex), k.picture);
        // A game project in room 0 on the new console, so the media price and project setup
        // windows list it like any other console.
        s.devRooms[0].state = kRoomGame;
        s.devRooms[0].console = kOwnIndex;
        s.currentRoom = 0;
        const MediaPriceWindow media(s);
        ASSERT_EQ(media.rows().size(), 4u);
        EXPECT_EQ(media.rows()[0].name, k.firstMedium);
        EXPECT_EQ(media.consolePicture(), k.picture);
        ProjectSetupWindow setup(c.game());
        const auto& rows = setup.consoleRows();
        const auto own = std::find_if(rows.begin(), rows.end(), [](const ProjectSetupWindow::ConsoleRow& r) {
            return r.console == kOwnIndex;
        });
        ASSERT_NE(own, rows.end());
        EXPECT_TRUE(own->licensed);
        EXPECT_EQ(own->name, "星机");
    }
}

TEST(ConsoleRelease, TypedNamesTheSaveFileCannotCarryAreRefusedAndAnEmptyNameIsTaken) {
    struct Case {
        std::string name;
        bool taken;
    };
    // Sixteen full-width characters are the most a name may have; seventeen are refused, as are
    // the escaped byte sequence and a double quote. An empty name is accepted.
    const Case cases[] = {
        {"", true},
        {"１２３４５６７８９０１２３４５６", true},
        {"１２３４５６７８９０１２３４５６７", false},
        {"星\xF0\x9F\x98\x80", false},
        {"星\"机", false},
    };
    for (const Case& k : cases) {
        ConsoleStudio c;
        c.allTechniquesOn();
        c.s().currentRoom = 0;
        ConsoleReleaseWindow window(c.game());
        const auto outcome = window.decide(k.name);
        EXPECT_EQ(outcome == ConsoleReleaseWindow::Outcome::Released, k.taken) << k.name;
        EXPECT_EQ(consoleNameProblem(k.name).has_value(), !k.taken) << k.name;
        // A refused name leaves the catalogue at 11 entries and the console unreleased.
        EXPECT_EQ(c.s().hardware.count, k.taken ? 12 : 11) << k.name;
        EXPECT_EQ(c.s().ownHardware.released, k.taken ? 1 : 0) << k.name;
        if (!k.taken) {
            EXPECT_TRUE(saidLine(*c.t, *consoleNameProblem(k.name))) << k.name;
        }
    }
}

TEST(ConsoleRelease, AFirstReleaseSetsTheRankingRecordAndWritesTheFile) {
    test::TempDir dir;
    ConsoleStudio c;
    c.allTechniquesOn();
    c.s().currentRoom = 0;
    // The ranking file goes into a temporary directory, so the write can be checked and read back.
    c.game().rankingFile = dir.path / kRankingFileName;
    ReleaseOwnConsole(c.game(), "星机");
    const RankingEntry& e = c.game().ranking.entries[kRankOwnConsole];
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.companyName, c.s().company.companyName);
    EXPECT_EQ(e.gameTimeText, gameTimeText(c.s().calendar));
    EXPECT_TRUE(saidLine(*c.t, "发售自社硬件的达成时间排名被更新了！"));
    Rankings read;
    // The entry is read back from disk to show that the write reached the file, not just the
    // in-memory ranking.
    ASSERT_TRUE(readRankingFile(c.game().rankingFile, read));
    EXPECT_EQ(read.entries[kRankOwnConsole].gameTimeText, e.gameTimeText);
}

TEST(ConsoleRelease, AnEarlierRecordStandsAndNothingIsWritten) {
    test::TempDir dir;
    ConsoleStudio c;
    c.allTechniquesOn();
    c.s().currentRoom = 0;
    c.game().rankingFile = dir.path / kRankingFileName;
    RankingEntry& e = c.game().ranking.entries[kRankOwnConsole];
    e.state = 1;
    e.companyName = "先驱";
    // A record set on today's date: a release on the same date does not beat it, so no ranking
    // line is said and no file appears.
    e.year = c.s().calendar.year;
    e.month = c.s().calendar.month;
    e.week = c.s().calendar.week;
    ReleaseOwnConsole(c.game(), "星机");
    EXPECT_EQ(e.companyName, "先驱") << "an equal time is no new record";
    EXPECT_FALSE(saidLine(*c.t, "发售自社硬件的达成时间排名被更新了！"));
    EXPECT_FALSE(std::filesystem::exists(c.game().rankingFile));
    EXPECT_EQ(c.s().ownHardware.released, 1);
}

TEST(OwnConsoleWindow, TheMenuBeforeTheReleaseOnlyHearsTheSecretary) {
    auto t = newTestGame();
    EXPECT_FALSE(PlayerOpens(*t->game, WindowId::OwnConsole).accepted);
    EXPECT_TRUE(saidLine(*t, "尚未发售自社的游戏机。"));
    EXPECT_FALSE(t->ui.isOpen(WindowId::OwnConsole));
}

// A game saved while the console is developed, and again once it is on sale, loads back whole.
TEST(OwnConsoleSave, MidProjectAndAfterTheReleaseLoadBack) {
    test::TempDir dir;
    ConsoleStudio c;
    c.dev().hwPartDoneC = 1;
    PlayerOpens(c.game(), WindowId::ConsoleProject);
    // Writes the current state, loads it into a game with a different seed, and compares the room,
    // the own console state, every catalogue entry and the open-window flags.
    const auto roundTrip = [&](const char* file) {
        const auto path = dir.path / file;
        // Both calls report trouble by returning a value, so an empty result from either one means
        // success.
        ASSERT_FALSE(writeSaveFile(path, c.s(), c.game().rng));
        auto other = newTestGame(99);
        ASSERT_EQ(LoadGameFile(*other->game, path), std::nullopt);
        const GameState& back = other->game->state;
        EXPECT_EQ(back.devRooms, c.s().devRooms);
        EXPECT_EQ(back.ownHardware, c.s().ownHardware);
        EXPECT_EQ(back.hardware.count, c.s().hardware.count);
        for (int h = 0; h < back.hardware.count; ++h) EXPECT_EQ(back.hardware[h], c.s().hardware[h]) << h;
        EXPECT_EQ(back.windowOpen, c.s().windowOpen);
    };
    roundTrip("GameSave1.QX2");
    EXPECT_EQ(c.s().windowOpen[5], 1) << "the project window's slot is kept";

    // Completes and releases the project, then round-trips again with the 12-entry catalogue.
    c.allTechniquesOn();
    c.s().currentRoom = 0;
    ReleaseOwnConsole(c.game(), "星机");
    ASSERT_EQ(c.s().hardware.count, 12);
    roundTrip("GameSave2.QX2");
}

} // namespace
} // namespace xl
