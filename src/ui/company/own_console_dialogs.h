#pragma once
// The company's own console: the set-up window fGMTenantHardS, the project window fGMDevH (a child
// window following the room every 50 ms), the release window fGMSyukkaH and the own-console window
// fGMZishaH (a child window, every 100 ms). Each draws its model and forwards the player's clicks.

#include "company/own_console.h"
#include "ui/modal_dialog.h"

#include <QTimer>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QProgressBar;

namespace xl::ui {

class RowList;

class ConsoleSetupDialog : public ModalDialog {
    Q_OBJECT
public:
    ConsoleSetupDialog(Game& game, ConsoleSetupWindow& model, QWidget* parent = nullptr);

    // The three groups: 0 room, 1 form, 2 medium.
    RowList* group(int g) const { return groups_[static_cast<std::size_t>(g)]; }
    QString costText() const;
    void choose(int group, int option);
    // 决定开发: the window closes once the project has started.
    void decide();

private:
    void showChoices();

    ConsoleSetupWindow& model_;
    std::array<RowList*, 3> groups_{};
    QLabel* cost_ = nullptr;
};

class ConsoleProjectWindow : public QWidget {
    Q_OBJECT
public:
    explicit ConsoleProjectWindow(Game& game, QWidget* parent = nullptr);

    const ConsoleProjectView& shown() const { return view_; }
    void refresh();

private:
    Game& game_;
    ConsoleProjectView view_;
    QTimer timer_;
    QLabel* form_ = nullptr;
    QLabel* medium_ = nullptr;
    std::array<QLabel*, 4> qualities_{};
    std::array<QLabel*, 4> techniques_{};
    QLabel* progress_ = nullptr;
    QProgressBar* bar_ = nullptr;
};

class ConsoleReleaseDialog : public ModalDialog {
    Q_OBJECT
public:
    ConsoleReleaseDialog(Game& game, ConsoleReleaseWindow& model, QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return name_; }
    // 决定: the window closes once the console is on sale.
    void decide();

private:
    ConsoleReleaseWindow& model_;
    QLineEdit* name_ = nullptr;
};

class OwnConsoleWindow : public QWidget {
    Q_OBJECT
public:
    explicit OwnConsoleWindow(Game& game, QWidget* parent = nullptr);

    QString installedBase() const;
    void refresh();

private:
    Game& game_;
    QTimer timer_;
    QLabel* name_ = nullptr;
    QLabel* installedBase_ = nullptr;
    QLabel* form_ = nullptr;
    QLabel* medium_ = nullptr;
};

} // namespace xl::ui
