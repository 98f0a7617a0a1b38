// The main window's own windows: help and the about box.

#include "ui/shell/about_dialog.h"
#include "ui/shell/help_window.h"
#include "ui/window_views.h"

namespace xl::ui {

void addShellViews(ViewList& views) {
    views.push_back({.id = WindowId::Help,
                     .makeChild = [](Game& g, WindowHost&) -> QWidget* { return new HelpWindow(g); },
                     .floating = true});
    views.push_back({.id = WindowId::About,
                     .ask = modalView<AboutDialog>([](Game& g, const Request&) { return AboutDialog(g); })});
}

} // namespace xl::ui
