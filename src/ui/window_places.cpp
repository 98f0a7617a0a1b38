#include "ui/window_places.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace xl::ui {

namespace {

long long overlap(const QRect& a, const QRect& b) {
    const QRect both = a & b;
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

struct Cost {
    long long clear = 0;  // of captions and buttons covered
    long long frames = 0; // of other windows covered
};

Cost costOf(const PlaceRequest& r, const QRect& w) {
    Cost c;
    for (const QRect& k : r.keepClear) c.clear += overlap(w, k);
    for (const QRect& f : r.frames) c.frames += overlap(w, f);
    return c;
}

int distance(QPoint a, QPoint b) {
    return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y());
}

bool holds(QSize area, const QRect& w) {
    return w.left() >= 0 && w.top() >= 0 && w.right() < area.width() && w.bottom() < area.height();
}

// Places where the window meets an edge of the area or of another window, or stays where it was
// wanted on one axis.
std::vector<QPoint> candidates(const PlaceRequest& r, QSize within) {
    const QSize size = r.wanted.size();
    std::vector<int> xs = {r.wanted.x(), 0, within.width() - size.width()};
    std::vector<int> ys = {r.wanted.y(), 0, within.height() - size.height()};
    auto edgesOf = [&](const QRect& o) {
        xs.insert(xs.end(), {o.left(), o.right() + 1, o.left() - size.width(), o.right() + 1 - size.width()});
        ys.insert(ys.end(),
                  {o.top(), o.bottom() + 1, o.top() - size.height(), o.bottom() + 1 - size.height()});
    };
    for (const QRect& f : r.frames) edgesOf(f);
    for (const QRect& k : r.keepClear) edgesOf(k);
    std::vector<QPoint> points;
    points.reserve(xs.size() * ys.size());
    for (const int x : xs)
        for (const int y : ys) points.push_back(insideArea(QRect(QPoint(x, y), size), within));
    return points;
}

// The nearest place within `within` that covers no caption and no button; the newest window may lie
// over the others' bodies.
std::optional<QPoint> nearestFree(const PlaceRequest& r, QSize within) {
    std::optional<QPoint> best;
    for (const QPoint p : candidates(r, within)) {
        if (costOf(r, QRect(p, r.wanted.size())).clear != 0) continue;
        if (!best || distance(p, r.wanted.topLeft()) < distance(*best, r.wanted.topLeft())) best = p;
    }
    return best;
}

QSize grownFor(QSize area, const QRect& w) {
    return area.expandedTo(QSize(w.right() + 1, w.bottom() + 1));
}

} // namespace

QPoint insideArea(QRect window, QSize area) {
    return insideRect(window, QRect(QPoint(0, 0), area));
}

QPoint insideRect(QRect window, QRect bounds) {
    return {
        std::clamp(window.x(), bounds.left(), std::max(bounds.left(), bounds.right() + 1 - window.width())),
        std::clamp(window.y(), bounds.top(), std::max(bounds.top(), bounds.bottom() + 1 - window.height()))};
}

Placement placeWindow(const PlaceRequest& r) {
    const QSize largest = r.largest.expandedTo(r.area);
    const bool free = costOf(r, r.wanted).clear == 0;
    if (free && holds(r.area, r.wanted)) return {r.wanted.topLeft(), r.area};
    if (free && holds(largest, r.wanted)) return {r.wanted.topLeft(), grownFor(r.area, r.wanted)};
    if (const auto p = nearestFree(r, r.area)) return {*p, r.area};
    if (const auto p = nearestFree(r, largest)) return {*p, grownFor(r.area, QRect(*p, r.wanted.size()))};
    // Something has to be covered: a window's body rather than its caption or buttons, and as little
    // as can be.
    QPoint best = insideArea(r.wanted, r.area);
    auto rank = [&](QPoint p) {
        const Cost c = costOf(r, QRect(p, r.wanted.size()));
        return std::make_tuple(c.clear, c.frames, distance(p, r.wanted.topLeft()));
    };
    for (const QPoint p : candidates(r, r.area))
        if (rank(p) < rank(best)) best = p;
    return {best, r.area};
}

} // namespace xl::ui
