// The market: the top-100 chart, the own titles, one title's sales, and the milestone window.

#include "ui/dev/milestone_dialog.h"
#include "ui/dev/own_titles_window.h"
#include "ui/dev/sales_chart_window.h"
#include "ui/dev/title_sales_window.h"
#include "ui/window_host.h"
#include "ui/window_views.h"

#include <QMdiSubWindow>

#include <algorithm>

namespace xl::ui {

namespace {

constexpr int kMinHeight = 1301 / 15;
constexpr int kMaxWidth = 5669 / 15;

// Frame around the content: what the window adds to its widget's size.
QSize frameOf(QMdiSubWindow* w) {
    return w->size() - w->widget()->size();
}

void placeChart(WindowHost& host, QMdiSubWindow* w) {
    w->setWindowTitle(w->widget()->windowTitle());
    w->widget()->resize(w->widget()->sizeHint());
    w->adjustSize();
    // Always 5669 twips wide and never lower than 1301 twips; it stands right of the tool window, as
    // tall as the scene and the list under it.
    w->setFixedWidth(w->width());
    w->setMinimumHeight(kMinHeight + frameOf(w).height());
    QMdiSubWindow* tool = host.window(WindowId::Tool);
    if (!tool) return;
    w->move(tool->geometry().right() + 1, 0);
    w->resize(w->width(), std::max(w->height(), tool->height()));
}

void placeOwnTitles(WindowHost& host, QMdiSubWindow* w) {
    w->setWindowTitle(w->widget()->windowTitle());
    w->widget()->resize(w->widget()->sizeHint());
    w->adjustSize();
    w->setMinimumHeight(kMinHeight + frameOf(w).height());
    w->setMaximumWidth(kMaxWidth + frameOf(w).width());
    // 1000 twips from the left, just under the scene window. When the staff list stands there, it
    // stands beside the list under the tool window instead, so that both lists show whole.
    QMdiSubWindow* scene = host.window(WindowId::Scene);
    QMdiSubWindow* staff = host.window(WindowId::StaffList);
    QMdiSubWindow* tool = host.window(WindowId::Tool);
    if (staff && tool)
        w->move(staff->geometry().right() + 1, tool->geometry().bottom() + 1);
    else
        w->move(1000 / 15, scene ? scene->geometry().bottom() + 1 : 0);
}

void placeTitleSales(WindowHost& host, QMdiSubWindow* w) {
    w->setWindowTitle(w->widget()->windowTitle());
    w->widget()->resize(w->widget()->sizeHint());
    w->adjustSize();
    w->setFixedSize(w->size());
    // Under the tool window, beside the lists under the scene.
    QMdiSubWindow* tool = host.window(WindowId::Tool);
    if (tool) w->move(tool->x(), tool->geometry().bottom() + 1);
}

} // namespace

void addMarketViews(ViewList& views) {
    views.push_back({.id = WindowId::SalesChart,
                     .makeChild = [](Game& g, WindowHost&) -> QWidget* { return new SalesChartWindow(g); },
                     .place = placeChart});
    views.push_back({.id = WindowId::OwnTitles,
                     .makeChild = [](Game& g, WindowHost&) -> QWidget* { return new OwnTitlesWindow(g); },
                     .place = placeOwnTitles});
    views.push_back({.id = WindowId::TitleSales,
                     .makeChild = [](Game& g, WindowHost&) -> QWidget* { return new TitleSalesWindow(g); },
                     .place = placeTitleSales});
    views.push_back({.id = WindowId::Sale, .ask = modalView<MilestoneDialog>([](Game& g, const Request& r) {
                                               return MilestoneDialog(g, r);
                                           })});
}

} // namespace xl::ui
