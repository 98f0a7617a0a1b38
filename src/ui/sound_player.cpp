#include "ui/sound_player.h"

#include "ui/assets.h"

#include <QSoundEffect>
#include <QUrl>

namespace xl::ui {

namespace {
const char* const kFiles[4] = {"Sound/Gold.wav", "Sound/Up.wav", "Sound/Bakuhatu.wav", "Sound/Fire.wav"};
}

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

void SoundPlayer::play(int n) {
    if (n < 1 || n > 4) return;
    QSoundEffect*& fx = effects_[static_cast<std::size_t>(n - 1)];
    // Loaded on first use so that a game that never plays a sound never opens the audio device.
    if (!fx) {
        fx = new QSoundEffect(this);
        fx->setSource(QUrl::fromLocalFile(assetPath(QLatin1String(kFiles[n - 1]))));
    }
    fx->stop();
    fx->play();
}

} // namespace xl::ui
