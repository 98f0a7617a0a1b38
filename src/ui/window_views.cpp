#include "ui/window_views.h"

#include "game/window_openers.h"

#include <QMdiSubWindow>
#include <QVariant>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace xl::ui {

// The frame a child window puts around its content, measured once while the content fills it; the
// scene's size limits belong to the content and the frame comes on top.
void fitToContent(QMdiSubWindow* w) {
    QWidget* content = w->widget();
    if (!content) return;
    // Not "frameSize": every QWidget has a property of that name.
    QVariant frame = w->property("xlContentFrame");
    if (!frame.isValid()) {
        frame = QVariant(w->size() - content->size());
        w->setProperty("xlContentFrame", frame);
    }
    const QSize around = frame.toSize();
    w->setMinimumSize(content->minimumSize() + around);
    w->setMaximumSize(content->maximumSize() + around);
}

std::array<std::optional<WindowView>, kWindowCount> viewTable(ViewList views) {
    std::array<std::optional<WindowView>, kWindowCount> t;
    for (WindowView& v : views) {
        auto& row = t[static_cast<std::size_t>(v.id)];
        if (row) throw std::logic_error("a second view for window " + std::string(windowInfo(v.id).form));
        row = std::move(v);
    }
    return t;
}

bool canOpen(WindowId id) {
    return hasView(id) && hasOpener(id);
}

const WindowView* windowView(WindowId id) {
    static const std::array<std::optional<WindowView>, kWindowCount> table = [] {
        ViewList views;
        addCoreViews(views);
        addOfficeViews(views);
        addStaffViews(views);
        addShellViews(views);
        addDevViews(views);
        addMarketViews(views);
        addWorldViews(views);
        addCompanyViews(views);
        addCardViews(views);
        addRaceViews(views);
        return viewTable(std::move(views));
    }();
    const auto& row = table[static_cast<std::size_t>(id)];
    return row ? &*row : nullptr;
}

} // namespace xl::ui
