#include "ui/backdrop_area.h"

#include <QPainter>

namespace xl::ui {

BackdropArea::BackdropArea(QWidget* parent) : QMdiArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void BackdropArea::setBackdrop(const QPixmap& picture, Fit fit) {
    backdrop_ = picture;
    fit_ = fit;
    viewport()->update();
}

void BackdropArea::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), QColor(64, 72, 88));
    if (backdrop_.isNull()) return;
    if (fit_ == Fit::Tile) {
        p.drawTiledPixmap(viewport()->rect(), backdrop_);
        return;
    }
    // Pixel art keeps its crisp edges: scale by whole steps only, and centre what is left.
    const QSize area = viewport()->size();
    int scale = std::max(1, std::min(area.width() / backdrop_.width(), area.height() / backdrop_.height()));
    const QSize drawn = backdrop_.size() * scale;
    if (drawn.width() < area.width() || drawn.height() < area.height()) {
        // Fill the margins with the picture's own edge colour so the frame looks finished.
        p.fillRect(viewport()->rect(), QColor(backdrop_.toImage().pixel(0, 0)));
    }
    const QPoint at((area.width() - drawn.width()) / 2, (area.height() - drawn.height()) / 2);
    p.drawPixmap(QRect(at, drawn), backdrop_);
}

} // namespace xl::ui
