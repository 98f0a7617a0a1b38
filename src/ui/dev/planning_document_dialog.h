#pragma once
// fGMKikakusyo, the planning document: what the meeting decided, and 决定开发 >>, 再开企划会议, 取消.

#include "dev/planning_meeting.h"
#include "ui/modal_dialog.h"

namespace xl::ui {

class PlanningDocumentDialog : public ModalDialog {
    Q_OBJECT
public:
    // Without a document of the game's own the window reads the one of the set-up room.
    PlanningDocumentDialog(Game& game, const PlanningDocument& document, QWidget* parent = nullptr);
    Answer answer() const override;
    void choose(int choice);

private:
    int chosen_ = -1;
};

} // namespace xl::ui
