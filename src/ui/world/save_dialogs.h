#pragma once
// fGMGameSave and fGMGameLoad: the saved games in a scrolling list (company, date, funds), one row
// picked, and the window's own button to save into it or to load it.

#include "ui/modal_dialog.h"

class QPushButton;
class QScrollArea;

namespace xl {
class SaveSlotList;
class SaveWindowModel;
class LoadWindowModel;
} // namespace xl

namespace xl::ui {

class RowList;

class SlotListDialog : public ModalDialog {
    Q_OBJECT
public:
    RowList* list() const { return list_; }
    QPushButton* actionButton() const { return action_; }
    void pickRow(int row);

protected:
    SlotListDialog(Game& game, SaveSlotList& list, const char* form, const char* caption, const char* action,
                   QWidget* parent);
    virtual void act() = 0;

    SaveSlotList& slots_;

private:
    RowList* list_ = nullptr;
    QScrollArea* area_ = nullptr;
    QPushButton* action_ = nullptr;
};

class SaveGameDialog : public SlotListDialog {
    Q_OBJECT
public:
    SaveGameDialog(Game& game, SaveWindowModel& model, QWidget* parent = nullptr);

private:
    // Records where the windows stand, saves, and closes whatever came of it.
    void act() override;
    SaveWindowModel& model_;
};

class LoadGameDialog : public SlotListDialog {
    Q_OBJECT
public:
    LoadGameDialog(Game& game, LoadWindowModel& model, QWidget* parent = nullptr);

private:
    // Closes with the row chosen; the game loads it once the window is gone.
    void act() override;
};

} // namespace xl::ui
