#pragma once
// A room's project as the desk window and the alpha and beta windows show it: the four points with
// their focus shares, game size, fame, console, genre and theme, target group, the project line,
// progress and bugs.

#include "dev/dev_room.h"

#include <QWidget>

#include <array>

class QLabel;

namespace xl::ui {

class ValueBar;

class RoomPanel : public QWidget {
    Q_OBJECT
public:
    explicit RoomPanel(QWidget* parent = nullptr);

    void showRoom(const DeskWindowView& view);
    // The game size: the desk window opens the media prices from it.
    QLabel* capacityLabel() const { return capacity_; }

private:
    std::array<QLabel*, 4> points_{};
    std::array<QLabel*, 4> focus_{};
    QLabel* capacity_ = nullptr;
    QLabel* fame_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* console_ = nullptr;
    QLabel* genre_ = nullptr;
    QLabel* theme_ = nullptr;
    QLabel* target_ = nullptr;
    QLabel* project_ = nullptr;
    QLabel* progress_ = nullptr;
    QLabel* percent_ = nullptr;
    ValueBar* bar_ = nullptr;
    QLabel* bugs_ = nullptr;
    int shownPicture_ = -1;
};

} // namespace xl::ui
