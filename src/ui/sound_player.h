#pragma once
// The four sound effects, played without waiting. Without a sound device the game stays silent.

#include <QObject>

#include <array>

class QSoundEffect;

namespace xl::ui {

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    void play(int n);

private:
    std::array<QSoundEffect*, 4> effects_{};
};

} // namespace xl::ui
