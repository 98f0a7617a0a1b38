#pragma once
// The simulation's only way to reach the player. The Qt adapter opens the game's windows, the test
// adapter answers from a script, the autopilot of the headless runner decides by itself. A new window
// is one row in the window table (core/windows.h) and one view; the port itself never grows.

#include "core/messages_types.h"
#include "core/windows.h"

#include <string>
#include <string_view>
#include <vector>

namespace xl {

// A window with rules of its own keeps them in a model of the simulation; the request hands the
// model to the view, which drives it and draws what it says.
class WindowModel {
public:
    virtual ~WindowModel() = default;
};

// What a modal question asks of the player.
enum class AskKind {
    Acknowledge, // read it and close (a conversation, a message box, an animation)
    YesNo,       // 是 or 否
    Choose,      // one of `choices`, or cancel
    Text,        // a text of at most `maxLength` characters, or cancel
    Number,      // a number within [minValue, maxValue], or cancel
};

// Which question a yes/no window asks, declared beside the code that asks it:
//   inline constexpr Question kRepairQuestion{"dev.repair"};
// A player without eyes (the autopilot, a test's script) answers a question by which one it is, never by
// its wording, which names people and sums and may change. The name is only for logs.
struct Question {
    std::string_view name;
};

struct Request {
    WindowId window = WindowId::Conversation;
    AskKind kind = AskKind::Acknowledge;
    const Question* question = nullptr; // yes/no questions: which one
    std::string caption;
    std::string text;          // the question, the message or the prompt
    Conversation conversation; // WindowId::Conversation: the lines and who says them
    std::vector<std::string> choices;
    int initialChoice = 0;
    std::string initialText;
    int maxLength = 0;
    double minValue = 0;
    double maxValue = 0;
    double initialValue = 0;
    WindowModel* model = nullptr;
};

// The model of a window that cannot open without one: a request that lacks it, or carries another
// window's, is a fault of the code that asked, and stops here rather than showing an empty window.
[[noreturn]] void missingModel(const Request& request);
template <class M> M& modelOf(const Request& request) {
    auto* model = dynamic_cast<M*>(request.model);
    if (!model) missingModel(request);
    return *model;
}

struct Answer {
    bool accepted = false; // 是, 决定, OK; false for 否 and 取消
    int choice = -1;
    std::string text;
    double number = 0;

    static Answer yes() { return Answer{.accepted = true}; }
    static Answer no() { return Answer{}; }
    static Answer chose(int c) { return Answer{.accepted = true, .choice = c}; }
};

class Ui {
public:
    virtual ~Ui() = default;

    // A modal window: returns once the player has answered and the window has closed.
    virtual Answer ask(const Request& request) = 0;
    // Child windows of the main window, opened without blocking. Opening one that is open brings it
    // back; closing one that is closed does nothing.
    virtual void openWindow(WindowId id) = 0;
    virtual void closeWindow(WindowId id) = 0;
    virtual bool isOpen(WindowId id) const = 0;
    virtual void playSound(int n) = 0;
    // Closes every window of the running game and shows the title screen.
    virtual void returnToTitle() = 0;
};

} // namespace xl
