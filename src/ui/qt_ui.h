#pragma once
// The simulation's port, answered with the game's windows: modal requests run the view of their
// window (window_views.cpp), child windows open in the main window's area.

#include "core/ui.h"

namespace xl {
struct Game;
}

namespace xl::ui {

class MainWindow;
class SoundPlayer;

class QtUi final : public Ui {
public:
    void attach(Game* game, MainWindow* main, SoundPlayer* sound);

    Answer ask(const Request& request) override;
    void openWindow(WindowId id) override;
    void closeWindow(WindowId id) override;
    bool isOpen(WindowId id) const override;
    void playSound(int n) override;
    void returnToTitle() override;

private:
    Game* game_ = nullptr;
    MainWindow* main_ = nullptr;
    SoundPlayer* sound_ = nullptr;
};

} // namespace xl::ui
