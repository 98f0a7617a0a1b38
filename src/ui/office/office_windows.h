#pragma once
// The child windows of a running game that belong to the office and its people: the scene window,
// the tool window and the staff list, and the hiring dialog. Opens them, shows them from the menus,
// and keeps track of the ones open.

#include "core/game.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>

namespace xl::ui {

class SceneWidget;

class OfficeWindows : public QObject {
    Q_OBJECT
public:
    OfficeWindows(Game& game, QMdiArea* area, QObject* parent = nullptr);

    // A game was started or loaded: scene, tool window and staff list open, in this order.
    void openGameWindows();
    // Closes the office windows at once: a new game opens fresh ones in the same breath, before the
    // closed ones are deleted.
    void closeGameWindows();
    // 窗口 → 场景窗口 / 工具窗口: open the window or bring it back.
    void showScene();
    void showTool();
    // Icon 18 and 全体社员信息: open, or minimise / restore / raise an open one.
    void toggleStaffList();
    // Icon 9 and 招募新社员.
    void openHiring();

    // After every frame.
    void frameStepped();

    QMdiSubWindow* sceneWindow() const { return scene_; }
    QMdiSubWindow* toolWindow() const { return tool_; }
    QMdiSubWindow* staffList() const { return staff_; }
    SceneWidget* sceneWidget() const;

private:
    QMdiSubWindow* addWindow(QWidget* content, const QString& objectName, Qt::WindowFlags extra = {});
    void fitSceneWindow();
    void openStaffList();
    static void bringBack(QMdiSubWindow* w);

    Game& game_;
    QMdiArea* area_;
    QPointer<QMdiSubWindow> scene_;
    QPointer<QMdiSubWindow> tool_;
    QPointer<QMdiSubWindow> staff_;
};

} // namespace xl::ui
