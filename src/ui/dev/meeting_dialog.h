#pragma once
// fGMalpha and fGMbeta: the room as its desk window shows it, the proposed themes or the genres the
// library allows, and the buttons 继续开发 >> and 终止开发. Only a choice or a stop closes the window.

#include "dev/alpha_beta.h"
#include "ui/modal_dialog.h"

namespace xl::ui {

class ImageButton;
class RoomPanel;
class RowList;

class MeetingDialog : public ModalDialog {
    Q_OBJECT
public:
    MeetingDialog(Game& game, WindowId id, MeetingWindow& model, QWidget* parent = nullptr);

    MeetingWindow& model() { return *model_; }
    RowList* list() const { return list_; }
    void chooseRow(int row);
    void proceed();
    void stop();

private:
    void refresh();

    MeetingWindow* model_;
    RoomPanel* panel_ = nullptr;
    RowList* list_ = nullptr;
};

} // namespace xl::ui
