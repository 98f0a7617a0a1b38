/*
 * A drawn button with three looks: normal, highlighted and pressed. All three are painted once
 * into pixmaps from the caption and the widget's font, and paintEvent draws the current look.
 * Pressing the left button shows Pressed unless showsPress_ is off. Releasing it shows Highlighted
 * and emits clicked only inside the button. Any mouse move emits hovered.
 */
#include "ui/tool/image_button.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace xl::ui {

namespace {

// Picture size comes from the caption alone: its advance plus 14 by 20 px, e.g. a caption 60 px
// wide gives 74×20. This keeps the three looks the same size.
QPixmap drawButton(const QString& caption, const QFont& font, int look) {
    const QFontMetrics fm(font);
    const QSize size(fm.horizontalAdvance(caption) + 14, 20);
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor face = look == ImageButton::Pressed       ? QColor(214, 176, 96)
                        : look == ImageButton::Highlighted ? QColor(255, 236, 170)
                                                           : QColor(246, 222, 150);
    // The half-pixel inset puts the 1-px antialiased outline on whole pixels inside the pixmap.
    const QRectF box(0.5, 0.5, size.width() - 1, size.height() - 1);
    p.setPen(QColor(150, 112, 52));
    p.setBrush(face);
    p.drawRoundedRect(box, 4, 4);
    // The light line along the top appears on the raised looks only.
    if (look != ImageButton::Pressed) {
        p.setPen(QColor(255, 250, 228));
        p.drawLine(QPointF(4, 2), QPointF(size.width() - 5, 2));
    }
    p.setFont(font);
    p.setPen(QColor(80, 52, 20));
    // The pressed look drops its text one pixel to look pushed in.
    p.drawText(QRect(QPoint(0, look == ImageButton::Pressed ? 1 : 0), size), Qt::AlignCenter, caption);
    return pm;
}

} // namespace

ImageButton::ImageButton(const QString& caption, QWidget* parent) : QWidget(parent) {
    // The pictures use font() at this point; a later font change does not redraw them.
    for (int k = 0; k < 3; ++k) pictures_[static_cast<std::size_t>(k)] = drawButton(caption, font(), k);
    setFixedSize(pictures_[0].size());
    // Mouse tracking makes moves without a held button reach mouseMoveEvent, so hovering emits
    // hovered.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void ImageButton::setLook(Look look) {
    // Setting the look it already has does no repaint.
    if (look == look_) return;
    look_ = look;
    update();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A disabled button draws the same picture faded to 0.45 opacity.
    if (!isEnabled()) p.setOpacity(0.45);
    p.drawPixmap(0, 0, pictures_[static_cast<std::size_t>(look_)]);
}

void ImageButton::mouseMoveEvent(QMouseEvent*) {
    emit hovered();
}

void ImageButton::mousePressEvent(QMouseEvent* e) {
    // With showsPress_ off, the look stays as it was during the press.
    if (e->button() == Qt::LeftButton && showsPress_) setLook(Pressed);
}

void ImageButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    setLook(Highlighted);
    // A release outside still sets Highlighted but emits no click.
    if (rect().contains(e->position().toPoint())) emit clicked();
}

void ImageButton::changeEvent(QEvent* e) {
    // The faded drawing depends on the enabled state, so a change of it must repaint.
    if (e->type() == QEvent::EnabledChange) update();
    QWidget::changeEvent(e);
}

} // namespace xl::ui
