#pragma once
// The list child windows that stand around the scene (own titles, the top-100 chart, the console
// information, the staff list) share one look and one clock: a pale page with an optional centred
// header, a row of column heads, the rows in a scroll area, and a refresh every 100 ms.

#include <QSize>
#include <QTimer>
#include <QWidget>

class QLabel;
class QScrollArea;

namespace xl::ui {

class ListWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 100;

    // One timer tick; public so a test can drive the window without waiting.
    virtual void refresh() = 0;
    QSize sizeHint() const override { return size_; }

protected:
    ListWindow(const QString& form, QSize size, QWidget* parent);

    // The strip of column heads, `height` pixels high, to put head() labels on.
    QWidget* headStrip(int height);
    // A column head at x; with a width the text is aligned inside it, without one it takes its own
    // width and `align` only decides whether x is its left or its right edge.
    static QLabel* head(QWidget* strip, const QString& text, int x, int width = 0,
                        Qt::Alignment align = Qt::AlignLeft);
    // Lays the window out: the header line (none when empty), the heads and the rows, which scroll.
    QScrollArea* layOut(const QString& header, QWidget* heads, QWidget* rows, int scrollStep);
    // The first refresh and the timer, once the subclass is built.
    void startRefresh();
    // A caption that changes with the game: the window's frame shows it too.
    void showCaption(const QString& caption);

private:
    QSize size_;
    QTimer timer_;
};

} // namespace xl::ui
