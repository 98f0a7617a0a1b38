// The office: the scene window and the tool window.

#include "game/window_openers.h"
#include "staff/secretary.h"
#include "ui/office/scene_widget.h"
#include "ui/tool/tool_window.h"
#include "ui/window_host.h"
#include "ui/window_views.h"

#include <QMdiSubWindow>

namespace xl::ui {

namespace {

void placeScene(WindowHost& host, QMdiSubWindow* w) {
    auto* scene = qobject_cast<SceneWidget*>(w->widget());
    w->setWindowTitle(QStringLiteral("场景窗口"));
    w->move(0, 0);
    scene->resize(scene->sizeHint());
    w->adjustSize();
    fitToContent(w);
    QObject::connect(scene, &SceneWidget::placeClicked, w, [&host](SceneClick click) {
        if (click.kind == SceneClick::OpenRoom) openRoomFromScene(host, click.index);
        if (click.kind == SceneClick::SecretaryAdvice) SecretaryAdvice(host.game());
        if (click.kind == SceneClick::OpenTenantSlot)
            PlayerOpens(host.game(), WindowId::TenantChoice, click.index);
    });
    QObject::connect(scene, &SceneWidget::limitsChanged, w, [w] {
        fitToContent(w);
        // Back to normal size the window shrinks to the picture; it never keeps the doubled size.
        w->resize(w->size().boundedTo(w->maximumSize()));
    });
    scene->redraw();
}

void placeTool(WindowHost& host, QMdiSubWindow* w) {
    w->setWindowTitle(QStringLiteral("工具窗口"));
    w->widget()->resize(w->widget()->sizeHint());
    w->adjustSize();
    w->setFixedSize(w->size());
    // It stands at the right of the scene window, at the top.
    QMdiSubWindow* scene = host.window(WindowId::Scene);
    w->move(scene ? scene->geometry().right() + 1 : 0, 0);
}

} // namespace

void addOfficeViews(ViewList& views) {
    views.push_back({.id = WindowId::Scene,
                     .makeChild = [](Game& g, WindowHost&) -> QWidget* { return new SceneWidget(g); },
                     .place = placeScene});
    views.push_back({.id = WindowId::Tool,
                     .makeChild = [](Game& g, WindowHost&) -> QWidget* { return new ToolWindow(g); },
                     .place = placeTool});
}

} // namespace xl::ui
