// The racecourse window in the real program: + held down repeats, the exacta page shows the first
// horse's tabs, and the start pays the bets and locks every button while the race picture runs.

#include "amuse/racecourse.h"
#include "core/money_text.h"
#include "game/window_openers.h"
#include "modal_helpers.h"
#include "program.h"
#include "ui/amuse/racecourse_dialog.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace xl {
namespace racecourse_window_test {

using test::waitUntil;
using test::whenModal;

// Returns null when no such button exists; the callers below that click straight away expect the
// button to be there.
QPushButton* button(QWidget* w, const QString& name) {
    return w->findChild<QPushButton*>(name);
}

TEST(RacecourseWindow, HeldPlusRepeatsAndTheStartLocksTheButtons) {
    test::InGame p;
    // 1'000'000 yen shows as 100万0000円 in the cash label.
    p.s().company.funds = 1'000'000;
    bool checked = false;
    // The whole test runs inside the dialog's event loop, which starts when PlayerOpens below
    // calls exec().
    whenModal("fKeibaMain", [&](QWidget* w) {
        auto* d = qobject_cast<ui::RacecourseDialog*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("LabelCash"))->text(), QStringLiteral("100万0000円"));
        QPushButton* plus = button(w, QStringLiteral("CommandPlus0"));
        ASSERT_TRUE(plus && plus->isVisible());
        // Press without release: the held button keeps adding to the first horse's win bet until
        // it reaches at least 300.
        QTest::mousePress(plus, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return d->model().card().winBet[0] >= 300; })) << "held + repeats";
        QTest::mouseRelease(plus, Qt::LeftButton);
        // Read after the release, since the repeat can overshoot 300; this is the exact amount
        // both the label and the payment must use.
        const double bet = d->model().card().winBet[0];
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("LabelBet0"))->text(),
                  QString::fromStdString(MoneyText(bet, kMoneyComma)) + QStringLiteral("円"));

        // Command4 switches to the exacta page, and Image3_2 picks horse 2 as the first horse.
        button(w, QStringLiteral("Command4"))->click();
        EXPECT_EQ(d->model().page(), RacecourseWindow::BetPage::Exacta);
        button(w, QStringLiteral("Image3_2"))->click();
        EXPECT_EQ(d->model().exactaFirst(), 2);
        EXPECT_FALSE(button(w, QStringLiteral("CommandPlus7"))->isVisible()) << "seven rows of pairs";

        // Command1 starts the race: the bet is paid at once and every button is disabled.
        button(w, QStringLiteral("Command1"))->click();
        EXPECT_EQ(p.s().company.funds, 1'000'000 - bet);
        for (const char* name :
             {"Command1", "Command2", "Command3", "Command4", "CommandPlus0", "CommandMinus0"})
            EXPECT_FALSE(button(w, QString::fromLatin1(name))->isEnabled()) << name;
        auto* view = d->findChild<QStackedWidget*>();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->currentWidget()->objectName(), QStringLiteral("PictureRace"));
        EXPECT_TRUE(waitUntil([&] { return d->model().card().tick >= 3; })) << "the race runs on its clock";
        checked = true;
        // Every button is locked, so the dialog is closed directly; done() ends the exec() that
        // PlayerOpens is waiting on.
        static_cast<QDialog*>(d)->done(QDialog::Rejected);
    });
    PlayerOpens(*p.game, WindowId::Racecourse);
    EXPECT_TRUE(checked);
    // Closing the dialog lets game time run again.
    EXPECT_TRUE(p.s().running);
}

} // namespace racecourse_window_test
} // namespace xl
