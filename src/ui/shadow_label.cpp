/*
 * Draws its text twice, first in grey one pixel down-right and then in the chosen colour, and lets
 * mouse events pass to the widget beneath.
 */
#include "ui/shadow_label.h"

#include <QPainter>

namespace xl::ui {

ShadowLabel::ShadowLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShadowLabel::setText(const QString& text) {
    // Setting the same text again skips the repaint.
    if (text == text_) return;
    text_ = text;
    update();
}
// The wrap, alignment and colour setters do not call update; they take effect at the next repaint.
void ShadowLabel::setWordWrap(bool on) {
    wrap_ = on;
}
void ShadowLabel::setAlignment(Qt::Alignment a) {
    align_ = a;
}
void ShadowLabel::setTextColor(const QColor& c) {
    color_ = c;
}

QSize ShadowLabel::sizeHint() const {
    // Empty text is measured as one wide character, so the label still has a line's height; the
    // extra 2 pixels leave room for the shadow.
    const QSize s = fontMetrics().size(0, text_.isEmpty() ? QStringLiteral("国") : text_);
    return s + QSize(2, 2);
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int flags = int(align_) | (wrap_ ? Qt::TextWordWrap : 0);
    // The rectangle is one pixel smaller, so the shadow shifted by (1,1) still falls inside the
    // widget.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(QColor(160, 160, 160));
    p.drawText(r.translated(1, 1), flags, text_);
    p.setPen(color_);
    p.drawText(r, flags, text_);
}

} // namespace xl::ui
