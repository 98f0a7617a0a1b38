#pragma once
// fGMSyain, the staff list under the scene window: one row per employee, refreshed every 100 ms; a
// click on a name selects the employee for the tool window and the scene.

#include "core/game.h"
#include "staff/staff_list.h"
#include "ui/list_window.h"

namespace xl::ui {

class RowList;

class StaffListWindow : public ListWindow {
    Q_OBJECT
public:
    explicit StaffListWindow(Game& game, QWidget* parent = nullptr);

    void refresh() override;
    RowList* list() const { return list_; }

signals:
    // A name was clicked and its employee is now the selection.
    void personChosen();

private:
    Game& game_;
    StaffListModel model_;
    RowList* list_ = nullptr;
};

} // namespace xl::ui
