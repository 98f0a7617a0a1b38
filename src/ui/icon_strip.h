#pragma once
// The strip of sixteen picture buttons across the top of the main window, with the money panel.
// Hovering posts the icon's notice; pressing shows the pressed picture; releasing acts.

#include "core/game.h"
#include "ui/icon_ids.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

namespace xl::ui {

class IconStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIcons = kStripIconCount;
    IconStrip(Game& game, QWidget* parent = nullptr);

    // Whether icon i's action can run (its window exists yet); others are drawn dimmed and do nothing.
    void setAvailable(int icon, bool available);
    bool available(int icon) const { return available_[static_cast<std::size_t>(icon)]; }
    // Icon index → x of the icon's left edge.
    QRect iconRect(int icon) const;
    int iconAt(QPoint p) const;
    void refreshMoney();
    // The game speed the buttons beside the year show as chosen.
    void setSpeed(int speed);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The money panel and the places of its three texts, in strip coordinates.
    struct MoneyPanel {
        QRect panel, label, funds, year;
        std::array<QRect, 3> speeds; // the game-speed buttons after the year: 1×, 2×, 4×
    };
    MoneyPanel moneyPanel() const;
    static constexpr int kNarrowPanelX = 407;

signals:
    void iconActivated(int icon);
    void fundsLabelClicked();
    void speedClicked(int speed);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;

private:
    bool greyed(int icon) const;
    void hover(int icon, bool buttonHeld);
    QPixmap pictureFor(int icon) const;

    Game& game_;
    std::array<bool, kIcons> available_{};
    int hovered_ = -1;
    int pressed_ = -1;
    QString fundsText_;
    QString yearText_;
    int look_ = -1;
    int speed_ = 1;
};

} // namespace xl::ui
