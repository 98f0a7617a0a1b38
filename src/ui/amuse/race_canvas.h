#pragma once
// The race picture: composed off-screen once per tick of the race — the stage's background, then
// every sprite as its mask ANDed and its colour XORed — and shown whole. It reads the card and draws
// no random numbers.

#include "amuse/race_card.h"

#include <QImage>
#include <QWidget>

namespace xl::ui {

class RaceCanvas : public QWidget {
    Q_OBJECT
public:
    explicit RaceCanvas(QWidget* parent = nullptr);

    // Composes the picture of the card as it stands and shows it.
    void render(const RaceCard& card);
    const QImage& picture() const { return buffer_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void sprite(int x, int y, int cellX, int cellY, int w, int h);
    void band(const QImage& background, int top, int bottom, int offset);
    void badges(const RaceCard& card);

    QImage start_, closeUp_, stretch_, colour_, mask_;
    QImage buffer_;
};

} // namespace xl::ui
