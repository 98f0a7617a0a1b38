// The save and load windows as a player uses them: save into a slot, play on, load the slot and find
// the game and its windows where they were.

#include "core/files.h"
#include "core/window_state.h"
#include "game/step_frame.h"
#include "game/window_openers.h"
#include "modal_helpers.h"
#include "program.h"
#include "temp_dir.h"
#include "ui/conversation_dialog.h"
#include "ui/staff/person_widgets.h"
#include "ui/window_host.h"
#include "ui/world/save_dialogs.h"
#include "world/save_file.h"
#include "world/save_slots.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace xl {
namespace {

namespace fs = std::filesystem;
using test::clickButton;
using test::waitUntil;
using test::whenModal;

// Clicks through every conversation that comes up while the test runs.
struct ConversationClicker {
    QTimer timer;
    std::vector<std::string> lines;
    // Every 5 ms the active modal window is checked, and a conversation is advanced; the timer
    // lives and stops with the clicker.
    ConversationClicker() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<ui::ConversationDialog*>(QApplication::activeModalWidget()))
                d->advance();
        });
        timer.start(5);
    }
};

struct SavingProgram : test::Program {
    test::TempDir dir;
    SavingProgram() : test::Program(Start::NewGame) {
        // Program files and data both go to the temporary directory, so saves never touch real
        // slots.
        game->paths = {.programDir = dir.path, .dataDir = dir.path};
    }
    // Other games in the first slots, so that the new row saves into `slot`.
    void fillSlotsBefore(int slot) {
        // Slots 0 to slot−1 get copies of the current state under other company names; an ASSERT
        // failure returns only from this helper.
        for (int k = 0; k < slot; ++k) {
            auto other = std::make_unique<GameState>(game->state);
            other->company.companyName = "别家" + std::to_string(k);
            // A false result from writeSaveFile is taken as success.
            ASSERT_FALSE(writeSaveFile(dir.path / saveSlotFileName(k), *other, game->rng));
        }
    }
};

TEST(SaveWindows, SaveToSlotThreePlayOnAndLoadItBackWithTheWindows) {
    SavingProgram p;
    ConversationClicker clicker;
    // Slots 0 to 2 are taken, so the save window lists three saves plus the new row at index 3.
    p.fillSlotsBefore(3);
    GameState& s = p.game->state;
    // 450 frames move the game on before the save, so the date check later has something to
    // compare.
    for (int f = 0; f < 450; ++f) stepFrame(*p.game);
    QMdiSubWindow* tool = p.windows().window(WindowId::Tool);
    ASSERT_TRUE(tool);
    // The tool window is moved, the staff list closed and the scene minimised, so each kind of
    // window state has to survive save and load.
    tool->move(tool->pos() + QPoint(40, 30));
    const QPoint toolAt = tool->pos();
    p.windows().close(WindowId::StaffList);
    p.windows().window(WindowId::Scene)->showMinimized();
    ASSERT_EQ(windowShow(s, WindowId::Scene), kWindowMinimised);
    const GameCalendar date = s.calendar;
    const double funds = s.company.funds;

    int rows = 0;
    whenModal("fGMGameSave", [&](QWidget* d) {
        auto* dialog = qobject_cast<ui::SaveGameDialog*>(d);
        rows = dialog->list()->rowCount();
        // Row 3 is the new-save row, because slots 0 to 2 already hold games.
        EXPECT_EQ(dialog->list()->text(3, 0), QString::fromUtf8(kNewSaveRow));
        dialog->pickRow(3);
        clickButton(d, QStringLiteral("Command1"));
    });
    p.window.action(QStringLiteral("mMenuSave"))->trigger();
    EXPECT_EQ(rows, 4);
    ASSERT_TRUE(fs::exists(p.dir.path / "GameSave3.QX2"));
    EXPECT_NE(s.windowPlace[kMainWindowPlace].width, 0) << "the main window's frame, in twips";
    // Window positions are stored in twips: the pixel x times kTwipsPerPixel.
    EXPECT_EQ(s.windowPlace[3].left, toolAt.x() * kTwipsPerPixel);

    // Play on, and move things about.
    for (int f = 0; f < 900; ++f) stepFrame(*p.game);
    s.company.funds -= 12345;
    tool->move(0, 200);
    p.windows().open(WindowId::StaffList);
    p.windows().open(WindowId::Scene);
    ASSERT_NE(s.calendar, date);

    whenModal("fGMGameLoad", [&](QWidget* d) {
        auto* dialog = qobject_cast<ui::LoadGameDialog*>(d);
        EXPECT_EQ(dialog->list()->rowCount(), 4);
        // Row 3 now holds this game, listed under the company name 测试 that the new game was
        // started with.
        EXPECT_EQ(dialog->list()->text(3, 0), QStringLiteral("测试"));
        dialog->pickRow(3);
        clickButton(d, QStringLiteral("Command1"));
    });
    p.window.action(QStringLiteral("mMenuLoad"))->trigger();
    EXPECT_EQ(s.calendar, date);
    EXPECT_EQ(s.company.funds, funds);
    EXPECT_TRUE(s.running);
    ASSERT_TRUE(p.windows().window(WindowId::Tool));
    // The restored position is polled rather than read at once.
    EXPECT_TRUE(waitUntil([&] { return p.windows().window(WindowId::Tool)->pos() == toolAt; }));
    EXPECT_FALSE(p.windows().window(WindowId::StaffList)) << "it was closed when the game was saved";
    ASSERT_TRUE(p.windows().window(WindowId::Scene));
    // The minimised state is polled too, the same way as the position.
    EXPECT_TRUE(waitUntil([&] { return p.windows().window(WindowId::Scene)->isMinimized(); }))
        << "it was minimised when saved";
    EXPECT_TRUE(p.window.inGame());
}

TEST(SaveWindows, TheLoadWindowWithoutSavesOffersNothing) {
    SavingProgram p;
    whenModal("fGMGameLoad", [&](QWidget* d) {
        auto* dialog = qobject_cast<ui::LoadGameDialog*>(d);
        // With no saves the list is hidden and the action button disabled, so the only way out is
        // Command2.
        EXPECT_FALSE(dialog->list()->isVisible());
        EXPECT_FALSE(dialog->actionButton()->isEnabled());
        clickButton(d, QStringLiteral("Command2"));
    });
    p.window.action(QStringLiteral("mMenuLoad"))->trigger();
    // Game time runs again after the load window is cancelled.
    EXPECT_TRUE(p.game->state.running);
}

TEST(SaveWindows, TheOverwriteQuestionIsTheSystemsAndNoIsItsDefault) {
    SavingProgram p;
    ConversationClicker clicker;
    p.fillSlotsBefore(1);
    // The file's bytes before the save attempt; they must still be the same after No is answered.
    const std::string before = readFile(p.dir.path / "GameSave0.QX2").value();
    QString asked;
    whenModal("fGMGameSave", [&](QWidget* d) {
        // The question is queued from inside the save dialog's handler, before Command1 is
        // clicked, because the question box's exec() blocks within that click.
        whenModal("QMessageBox", [&](QWidget* box) {
            auto* m = qobject_cast<QMessageBox*>(box);
            asked = m->text();
            EXPECT_EQ(m->defaultButton(), m->button(QMessageBox::No));
            // Clicking the default button answers No.
            m->defaultButton()->click();
        });
        clickButton(d, QStringLiteral("Command1"));
    });
    PlayerOpens(*p.game, WindowId::SaveGame);
    EXPECT_EQ(asked, QString::fromUtf8(kOverwriteQuestion));
    // Answering No leaves slot 0's file byte for byte as it was.
    EXPECT_EQ(readFile(p.dir.path / "GameSave0.QX2").value(), before);
}

} // namespace
} // namespace xl
