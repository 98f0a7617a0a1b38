#pragma once
// fGMSyain, the staff list under the scene window: one row per employee, refreshed every 100 ms; a
// click on a name selects the employee for the tool window and the scene.

#include "core/game.h"
#include "staff/staff_list.h"

#include <QTimer>
#include <QWidget>

class QScrollArea;

namespace xl::ui {

class RowList;

class StaffListWindow : public QWidget {
    Q_OBJECT
public:
    explicit StaffListWindow(Game& game, QWidget* parent = nullptr);

    void refresh(); // one timer tick; public for tests
    RowList* list() const { return list_; }
    QSize sizeHint() const override;

signals:
    // A name was clicked and its employee is now the selection.
    void personChosen();

private:
    Game& game_;
    StaffListModel model_;
    QTimer timer_;
    RowList* list_ = nullptr;
    QScrollArea* area_ = nullptr;
};

} // namespace xl::ui
