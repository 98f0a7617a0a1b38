#pragma once
// fGMDevW1 / fGMDevW2, the desk window of a development room: the project's points, size, progress and
// bugs, refreshed every 50 ms, with the release, advertising and stop buttons. It closes itself once
// the room is idle.

#include "dev/dev_room.h"

#include <QTimer>
#include <QWidget>

namespace xl::ui {

class ImageButton;
class RoomPanel;

class DeskWindow : public QWidget {
    Q_OBJECT
public:
    DeskWindow(Game& game, int room, QWidget* parent = nullptr);

    int room() const { return room_; }
    const DeskWindowView& shown() const { return view_; }
    void refresh();

    // The buttons and the game size, as a click on them does.
    void release();
    void advertise();
    void stop();
    void showMedia();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Game& game_;
    int room_;
    DeskWindowView view_;
    QTimer timer_;
    RoomPanel* panel_ = nullptr;
    ImageButton* release_ = nullptr;
};

} // namespace xl::ui
