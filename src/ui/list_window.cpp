/*
 * Gives the list windows their shared page and clock. The constructor names the window, paints a
 * pale background and wires a 100 ms timer to the subclass's refresh() without starting it. The
 * subclass then builds a strip with headStrip(), places column labels on it with head(), and
 * stacks header, heads and rows with layOut(). startRefresh() comes last, and showCaption() copies
 * a changing caption onto the enclosing frame.
 */
#include "ui/list_window.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace xl::ui {

namespace {
const QString kHeadStyle = QStringLiteral("color:#6b5a3e;");
}

ListWindow::ListWindow(const QString& form, QSize size, QWidget* parent) : QWidget(parent), size_(size) {
    setObjectName(form);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(250, 245, 230));
    setPalette(pal);
    // The timer is only wired here, not started: refresh() is pure virtual and the subclass is not
    // built yet, so startRefresh() runs the first tick once it is.
    timer_.setInterval(kRefreshMs);
    connect(&timer_, &QTimer::timeout, this, [this] { refresh(); });
}

QWidget* ListWindow::headStrip(int height) {
    auto* strip = new QWidget(this);
    strip->setFixedHeight(height);
    return strip;
}

QLabel* ListWindow::head(QWidget* strip, const QString& text, int x, int width, Qt::Alignment align) {
    auto* l = new QLabel(text, strip);
    l->setStyleSheet(kHeadStyle);
    // With a width the label spans the whole strip height, so AlignVCenter centres it vertically
    // inside its column.
    if (width > 0) {
        l->setAlignment(align | Qt::AlignVCenter);
        l->setGeometry(x, 0, width, strip->height());
    } else {
        l->adjustSize();
        // Without a width, AlignRight makes x the right edge: a label 40 pixels wide at x = 200 is
        // placed at 160.
        l->move(align & Qt::AlignRight ? x - l->width() : x, 0);
    }
    return l;
}

QScrollArea* ListWindow::layOut(const QString& header, QWidget* heads, QWidget* rows, int scrollStep) {
    auto* area = new QScrollArea(this);
    area->setWidget(rows);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    area->verticalScrollBar()->setSingleStep(scrollStep);

    // The layout installs itself on this window, so layOut is meant to run once per window.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    if (!header.isEmpty()) {
        auto* title = new QLabel(header, this);
        title->setObjectName(QStringLiteral("Header"));
        title->setAlignment(Qt::AlignCenter);
        title->setStyleSheet(kHeadStyle);
        layout->addWidget(title);
    }
    layout->addWidget(heads);
    // Stretch 1 gives the scroll area all spare height; the header line and the heads keep their
    // natural heights.
    layout->addWidget(area, 1);
    return area;
}

void ListWindow::startRefresh() {
    refresh();
    timer_.start();
}

void ListWindow::showCaption(const QString& caption) {
    // Returning early skips setting the same title again, which refresh may ask for on every tick.
    if (windowTitle() == caption) return;
    setWindowTitle(caption);
    if (QWidget* frame = parentWidget()) frame->setWindowTitle(caption);
}

} // namespace xl::ui
