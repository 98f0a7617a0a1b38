/*
 * Passes the simulation's Ui calls on to the main window, its window host and the sound player.
 * Until attach supplies those objects, each call does nothing and ask returns a default Answer.
 */
#include "ui/qt_ui.h"

#include "core/game.h"
#include "ui/main_window.h"
#include "ui/sound_player.h"
#include "ui/window_host.h"
#include "ui/window_views.h"

namespace xl::ui {

void QtUi::attach(Game* game, MainWindow* main, SoundPlayer* sound) {
    game_ = game;
    main_ = main;
    sound_ = sound;
}

Answer QtUi::ask(const Request& request) {
    const WindowView* view = windowView(request.window);
    // Every window the simulation asks through has a view before the rule that asks is built.
    Q_ASSERT(view && view->ask);
    // When the assert is compiled out, a missing view or a missing game gives an empty Answer
    // rather than a call through null.
    if (!game_ || !view || !view->ask) return Answer{};
    return view->ask(*game_, request);
}

void QtUi::openWindow(WindowId id) {
    if (main_) main_->windows()->open(id);
}

void QtUi::closeWindow(WindowId id) {
    if (main_) main_->windows()->close(id);
}

bool QtUi::isOpen(WindowId id) const {
    return main_ && main_->windows()->isOpen(id);
}

void QtUi::playSound(int n) {
    if (sound_) sound_->play(n);
}

void QtUi::returnToTitle() {
    if (main_) main_->showTitleScreen();
}

} // namespace xl::ui
