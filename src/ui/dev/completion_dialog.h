#pragma once
// fGMKansei, 游戏软件完成: the finished game's sheet beside the meeting picture; the developers' verdict
// comes on the first tick of its 100 ms timer.

#include "dev/completion.h"
#include "ui/modal_dialog.h"

#include <QTimer>

namespace xl::ui {

class CompletionDialog : public ModalDialog {
    Q_OBJECT
public:
    CompletionDialog(Game& game, CompletionWindow& model, QWidget* parent = nullptr);

    CompletionWindow& model() { return *model_; }
    void tick();
    void release();
    void huntBugs();
    void talk();

private:
    CompletionWindow* model_;
    QTimer timer_;
};

} // namespace xl::ui
