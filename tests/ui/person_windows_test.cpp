// The hiring and tool windows show a person with one shared panel; each words it its own way.

#include "modal_helpers.h"
#include "program.h"
#include "ui/staff/hiring_dialog.h"
#include "ui/staff/person_widgets.h"
#include "ui/tool/tool_window.h"
#include "ui/window_host.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace xl {
namespace {

using Program = test::InGame;

// Captions in pentagon order, indices 0 to 4.
std::vector<QString> captions(const ui::PersonPanel& panel) {
    std::vector<QString> c;
    for (int k = 0; k < 5; ++k) c.push_back(panel.abilityCaption(k));
    return c;
}

// Beside the pentagon the numbers follow it clockwise from the top.
void expectClockwiseValues(const ui::PersonPanel& panel, const StaffMember& m) {
    // Same order as the pentagon, clockwise from the top; each value is cast to int, so 22.0 must
    // show as "22".
    const double values[] = {m.fun, m.originality, m.accuracy, m.music, m.graphics};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(panel.abilityText(k), QString::number(static_cast<int>(values[k]))) << "ability " << k;
}

TEST(PersonWindows, HiringAndToolWindowsCaptionOriginalityEachTheirWay) {
    Program p;
    // Distinct abilities, so a value in the wrong row shows.
    for (int i = 0; i < p.s().schoolGradFirst; ++i) {
        StaffMember& m = p.s().people[i];
        m.fun = 11, m.originality = 22, m.accuracy = 33, m.music = 44, m.graphics = 55;
    }
    HiringWindowModel model(*p.game);
    ui::HiringDialog hiring(*p.game, model);
    using V = std::vector<QString>;
    // Only the second caption differs between the two windows: 意外性 here, 独创性 in the tool window.
    EXPECT_EQ(captions(*hiring.panel()), (V{"趣味性", "意外性", "正确性", "音乐性", "画面"}));
    expectClockwiseValues(*hiring.panel(), p.s().people[hiring.model().picked()]);

    auto* tool = qobject_cast<ui::ToolWindow*>(p.windows().window(WindowId::Tool)->widget());
    ASSERT_TRUE(tool);
    auto* toolPanel = tool->findChild<ui::PersonPanel*>();
    ASSERT_TRUE(toolPanel);
    EXPECT_EQ(captions(*toolPanel), (V{"趣味性", "独创性", "正确性", "音乐性", "画面"}));
    // Page 1 with walker 0 and the first employee selected makes the tool panel show that person;
    // refresh() redraws at once instead of waiting for a timer.
    p.s().toolWindowPage = 1;
    p.s().selectedWalker = 0;
    p.s().selectedPerson = p.s().company.roster[0];
    tool->refresh();
    expectClockwiseValues(*toolPanel, p.s().people[p.s().selectedPerson]);
}

TEST(PersonWindows, TheLargestFeeFitsItsColumnAndTheHighlightReachesPastIt) {
    Program p;
    for (int i = 0; i < p.s().schoolGradFirst; ++i) p.s().people[i].contractFee = 500'000'000;
    p.s().people[0].contractFee = 999'999'999'999'999; // as far as money text goes
    // Only persons 0 to 4 are unemployed, so they are the candidate rows and row 0 holds the 999兆
    // fee.
    for (int i = 0; i < p.s().schoolGradFirst; ++i) p.s().people[i].employed = i >= 5; // rows: persons 0..4
    HiringWindowModel model(*p.game);
    ui::HiringDialog hiring(*p.game, model);
    hiring.show();
    ui::RowList* list = hiring.list();
    ASSERT_GE(list->rowCount(), 5);
    EXPECT_EQ(list->text(0, 7), QStringLiteral("999兆9999亿9999万9999円"));
    EXPECT_EQ(list->text(1, 7), QStringLiteral("5亿0000万0000円"));

    // The whole list is in view across: the scroll area is no narrower than the list.
    auto* area = hiring.findChild<QScrollArea*>(QStringLiteral("CandidateArea"));
    ASSERT_TRUE(area);
    EXPECT_GE(area->viewport()->width(), list->width());

    // The fee is drawn whole: the fee column's right edge holds no text pixels but the highlight.
    const QImage shot = list->grab().toImage();
    const QFontMetrics fm(list->font());
    // The fee column is taken to run from x 272 to four pixels short of the list's right edge; the
    // fee text is right-aligned against that edge.
    const int feeRight = list->width() - 4;
    const int feeWidth = fm.horizontalAdvance(list->text(0, 7));
    EXPECT_LE(feeWidth, feeRight - 272) << "the fee column is narrower than its text";
    const QColor highlight(255, 226, 150);
    // Row 0 is the picked row, so at y 0 the left margin, the gap two pixels before the fee text,
    // and the list's last column must all be the highlight colour.
    for (int x : {2, feeRight - feeWidth - 2, list->width() - 1})
        EXPECT_EQ(shot.pixelColor(x, 0), highlight) << "x " << x;
}

TEST(PersonWindows, ArrowKeysMoveThroughTheCandidates) {
    Program p;
    HiringWindowModel model(*p.game);
    ui::HiringDialog hiring(*p.game, model);
    hiring.show();
    ui::RowList* list = hiring.list();
    // Focus can arrive a few events after show(), so it is polled.
    ASSERT_TRUE(test::waitUntil([&] { return list->hasFocus() || QApplication::focusWidget() == list; }))
        << "the list has the keyboard when the window opens";
    const int last = list->rowCount() - 1;
    struct Step {
        Qt::Key key;
        int row;
    };
    // Down and Up move one row, End and Home jump to the ends, and Down on the last row or Up on
    // row 0 stays put.
    for (const Step step :
         {Step{Qt::Key_Down, 1}, Step{Qt::Key_Down, 2}, Step{Qt::Key_Up, 1}, Step{Qt::Key_End, last},
          Step{Qt::Key_Down, last}, Step{Qt::Key_Home, 0}, Step{Qt::Key_Up, 0}}) {
        QTest::keyClick(list, step.key);
        EXPECT_EQ(hiring.model().pickedRow(), step.row) << "after key " << step.key;
        EXPECT_EQ(list->highlight(), step.row);
        // The panel's name must follow each move, so a stale panel fails here.
        EXPECT_EQ(hiring.panel()->findChild<QLabel*>(QStringLiteral("PersonName"))->text(),
                  QString::fromStdString(p.s().people[hiring.model().picked()].name));
    }
}

} // namespace
} // namespace xl
