/*
 * Keeps one opener per window in an array indexed by WindowId. The array is filled once by add and
 * addChild and read through find. missingModel, which modelOf calls, turns a request that lacks
 * its model into a std::logic_error naming the window's form.
 */
#include "core/window_openers.h"

#include "core/messages.h"

#include <stdexcept>
#include <string>

namespace xl {

namespace {

std::string formOf(WindowId id) {
    return std::string(windowInfo(id).form);
}

} // namespace

void missingModel(const Request& request) {
    throw std::logic_error("window " + formOf(request.window) + " was asked without its model");
}

// Each WindowId owns one slot. A slot that is already filled, or an empty function, throws
// std::logic_error, so a duplicate registration fails while the openers are being assembled.
void WindowOpeners::add(WindowId id, WindowOpener opener) {
    auto& slot = openers_[static_cast<std::size_t>(id)];
    if (slot) throw std::logic_error("a second opener for window " + formOf(id));
    if (!opener) throw std::logic_error("an empty opener for window " + formOf(id));
    slot = std::move(opener);
}

void WindowOpeners::addChild(WindowId id) {
    if (windowInfo(id).kind != WindowKind::Child)
        throw std::logic_error("window " + formOf(id) + " is not a child window");
    // The opener ignores its subject and returns Answer{}, which is never accepted.
    add(id, [id](Game& game, int) {
        game.ui.openWindow(id);
        return Answer{};
    });
}

const WindowOpener* WindowOpeners::find(WindowId id) const {
    const auto& slot = openers_[static_cast<std::size_t>(id)];
    return slot ? &slot : nullptr;
}

void addCoreOpeners(WindowOpeners& openers) {
    openers.addChild(WindowId::Help);
    openers.add(WindowId::About, [](Game& game, int) {
        return Ask(game, Request{.window = WindowId::About, .caption = game.state.titleText});
    });
}

} // namespace xl
