#pragma once
// The simulation's only way to reach the player. The Qt adapter opens modal dialogs, the test adapter
// answers from a script, the autopilot of the headless runner decides by itself. Every call returns
// once the player has answered, exactly as the game reads.

#include "core/messages_types.h"

#include <string_view>

namespace xl {

class Ui {
public:
    virtual ~Ui() = default;

    // Shows the lines one after another in one window; returns when the window has closed.
    virtual void showConversation(const Conversation& conversation) = 0;
    // The yes/no window; true for "是".
    virtual bool askYesNo(std::string_view question) = 0;
    // A warning box, used for file errors; play continues afterwards.
    virtual void warn(std::string_view caption, std::string_view text) = 0;
    virtual void playSound(int n) = 0;
    // Closes every window of the running game and shows the title screen.
    virtual void returnToTitle() = 0;
    // The child windows a running game keeps beside the main window (scene, tool window, own titles,
    // staff list …): closed when a game is set up, opened again once it stands.
    virtual void closeGameWindows() = 0;
    virtual void openGameWindows() = 0;
};

} // namespace xl
