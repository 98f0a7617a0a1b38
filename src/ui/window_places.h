#pragma once
// Where a child window opens: fully inside the main window's area, and over nobody's caption or
// buttons. Plain geometry, so the rules can be checked without windows.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace xl::ui {

struct PlaceRequest {
    QRect wanted;  // the window at the place its view chose, in area coordinates
    QSize area;    // the area as it stands
    QSize largest; // the largest the area may grow to (the screen's room); at least `area`
    // The other windows: their frames, which may be covered when nothing better is left, and their
    // captions and buttons, which may not.
    std::vector<QRect> frames;
    std::vector<QRect> keepClear;
};

struct Placement {
    QPoint at;
    QSize area; // the area the window needs: `area` itself unless the main window must grow
};

// The place the view chose when it covers no other window's caption or buttons, the area grown to
// hold it if it lies beyond. Otherwise the nearest place inside the area that covers none; then the
// nearest such place in a grown area; at last the place inside the area that covers the least. The
// window opened last lies on top: the others' bodies it may cover.
Placement placeWindow(const PlaceRequest& request);

// The window moved the least so that it lies inside the area; a window larger than the area keeps its
// top-left corner in it.
QPoint insideArea(QRect window, QSize area);
// The same within any rectangle, e.g. a screen's available part: a window larger than it keeps its
// top-left corner in it, so its caption can still be grabbed.
QPoint insideRect(QRect window, QRect bounds);

} // namespace xl::ui
