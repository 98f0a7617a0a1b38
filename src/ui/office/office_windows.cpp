/*
 * Creates and tracks the office's child windows in the MDI area. addWindow wraps each content
 * widget in a subwindow that is deleted on close, so the QPointer members fall back to null once
 * it goes. The show and toggle methods use that to choose between opening a fresh window and
 * bringing the open one back. The scene sits at the origin, and the tool window and staff list are
 * placed beside and under it, so their placement expects the scene to be open first.
 */
#include "ui/office/office_windows.h"

#include "ui/office/scene_widget.h"
#include "ui/staff/hiring_dialog.h"
#include "ui/staff/staff_list_window.h"
#include "ui/tool/tool_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace xl::ui {

namespace {

// CustomizeWindowHint limits the title bar to the hints listed, so child windows get a system
// menu, minimise and close but no maximise button.
constexpr Qt::WindowFlags kChildFlags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

} // namespace

OfficeWindows::OfficeWindows(Game& game, QMdiArea* area, QObject* parent)
    : QObject(parent), game_(game), area_(area) {}

QMdiSubWindow* OfficeWindows::addWindow(QWidget* content, const QString& objectName, Qt::WindowFlags extra) {
    auto* w = new QMdiSubWindow;
    w->setObjectName(objectName);
    w->setWidget(content);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowFlags(kChildFlags | extra);
    area_->addSubWindow(w);
    return w;
}

SceneWidget* OfficeWindows::sceneWidget() const {
    return scene_ ? qobject_cast<SceneWidget*>(scene_->widget()) : nullptr;
}

void OfficeWindows::openGameWindows() {
    showScene();
    showTool();
    openStaffList();
}

void OfficeWindows::closeGameWindows() {
    // The pointers are cleared right away instead of waiting for the deferred deletion, so an
    // openGameWindows that follows at once creates new windows.
    for (QPointer<QMdiSubWindow>* w : {&scene_, &tool_, &staff_}) {
        if (*w) (*w)->close();
        *w = nullptr;
    }
}

void OfficeWindows::fitSceneWindow() {
    // The limits belong to the client area; the frame around it comes on top.
    SceneWidget* widget = sceneWidget();
    if (!widget) return;
    // Example: a 330×240 subwindow around a 320×200 widget gives a 10×40 frame, so a widget
    // minimum of 160×100 becomes 170×140 for the subwindow.
    const QSize frame = scene_->size() - widget->size();
    scene_->setMinimumSize(widget->minimumSize() + frame);
    scene_->setMaximumSize(widget->maximumSize() + frame);
}

void OfficeWindows::showScene() {
    if (scene_) {
        bringBack(scene_);
        return;
    }
    auto* widget = new SceneWidget(game_);
    scene_ = addWindow(widget, QStringLiteral("SceneWindow"));
    scene_->setWindowTitle(QStringLiteral("场景窗口"));
    scene_->move(0, 0);
    scene_->show();
    widget->resize(widget->sizeHint());
    scene_->adjustSize();
    fitSceneWindow();
    // Later changes to the widget's limits recompute the subwindow's limits through the same frame
    // arithmetic.
    connect(widget, &SceneWidget::limitsChanged, this, &OfficeWindows::fitSceneWindow);
    widget->redraw();
}

void OfficeWindows::showTool() {
    if (tool_) {
        bringBack(tool_);
        return;
    }
    auto* widget = new ToolWindow(game_);
    tool_ = addWindow(widget, QStringLiteral("ToolWindow"));
    tool_->setWindowTitle(QStringLiteral("工具窗口"));
    tool_->show();
    widget->resize(widget->sizeHint());
    tool_->adjustSize();
    tool_->setFixedSize(tool_->size());
    // It stands at the right of the scene window, at the top.
    tool_->move(scene_ ? scene_->geometry().right() + 1 : 0, 0);
}

void OfficeWindows::openStaffList() {
    auto* widget = new StaffListWindow(game_);
    staff_ = addWindow(widget, QStringLiteral("StaffListWindow"));
    staff_->setWindowTitle(widget->windowTitle());
    staff_->show();
    widget->resize(widget->sizeHint());
    staff_->adjustSize();
    // Always 5669 twips wide, never lower than 1301 twips; it stands under the scene window.
    staff_->setFixedWidth(staff_->width());
    // 1301 / 15 is 86 pixels for the list's client area, plus the frame height measured as the
    // subwindow's height minus the widget's.
    staff_->setMinimumHeight(1301 / 15 + staff_->height() - widget->height());
    staff_->move(0, scene_ ? scene_->geometry().bottom() + 1 : 0);
    // A name clicked in the list starts the staff page at its first skill line, even when the same
    // person was shown already.
    connect(widget, &StaffListWindow::personChosen, this, [this] {
        if (auto* tool = tool_ ? qobject_cast<ToolWindow*>(tool_->widget()) : nullptr)
            tool->chooseSkillLine(0);
    });
}

void OfficeWindows::toggleStaffList() {
    if (!staff_) {
        openStaffList();
        return;
    }
    // Only the active list toggles: a minimised one is restored and a shown one is minimised; a
    // list that is not active is brought forward instead.
    if (area_->activeSubWindow() == staff_) {
        if (staff_->isMinimized())
            staff_->showNormal();
        else
            staff_->showMinimized();
        return;
    }
    bringBack(staff_);
}

void OfficeWindows::openHiring() {
    HiringDialog dialog(game_);
    // exec blocks until the dialog closes; the dialog lives on the stack and goes away when this
    // call returns.
    dialog.exec();
}

void OfficeWindows::bringBack(QMdiSubWindow* w) {
    if (w->isMinimized()) w->showNormal();
    w->show();
    w->raise();
    w->setFocus();
}

void OfficeWindows::frameStepped() {
    if (SceneWidget* widget = sceneWidget()) widget->redraw();
}

} // namespace xl::ui
