#pragma once
// The simulation's port, answered with the game's windows.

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

    void showConversation(const Conversation& conversation) override;
    bool askYesNo(std::string_view question) override;
    void warn(std::string_view caption, std::string_view text) override;
    void playSound(int n) override;
    void returnToTitle() override;
    void closeGameWindows() override;
    void openGameWindows() override;

private:
    Game* game_ = nullptr;
    MainWindow* main_ = nullptr;
    SoundPlayer* sound_ = nullptr;
};

} // namespace xl::ui
