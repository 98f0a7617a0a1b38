#pragma once
// The main window's client area: holds the child windows and shows the backdrop picture behind them.

#include <QMdiArea>
#include <QPixmap>

namespace xl::ui {

class BackdropArea : public QMdiArea {
    Q_OBJECT
public:
    explicit BackdropArea(QWidget* parent = nullptr);
    enum class Fit { Centre, Tile };
    void setBackdrop(const QPixmap& picture, Fit fit = Fit::Centre);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap backdrop_;
    Fit fit_ = Fit::Centre;
};

} // namespace xl::ui
