#pragma once
// fGMGameKaishi (normal or beginner mode) and fGMGameNew (the company's name). Starting a game from a
// running one goes through the same windows; cancelling leaves the running game as it was.

#include "ui/modal_dialog.h"

class QLineEdit;

namespace xl::ui {

class ModeDialog : public ModalDialog {
    Q_OBJECT
public:
    enum Choice { Normal = 0, Beginner = 1, Cancel = 2 };
    ModeDialog(Game& game, QWidget* parent = nullptr);
    Choice choice() const { return choice_; }
    Answer answer() const override { return choice_ == Cancel ? Answer::no() : Answer::chose(choice_); }

private:
    Choice choice_ = Cancel;
};

class CompanyNameDialog : public ModalDialog {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 10;
    CompanyNameDialog(Game& game, QWidget* parent = nullptr);
    QString name() const;
    QLineEdit* nameEdit() const { return edit_; }
    Answer answer() const override;

private:
    void decide();
    QLineEdit* edit_ = nullptr;
};

// The whole path from "开始新游戏" to a started game. True when a new game was set up (the caller then
// shows the in-game frame); false when the player cancelled.
bool runNewGameDialogs(Game& game);

} // namespace xl::ui
