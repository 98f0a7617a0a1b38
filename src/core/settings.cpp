/*
 * Each setter clamps its option to two allowed values, so any other input falls back to the
 * default: SetSceneZoom with 5 gives zoom 0 and resets the scroll.
 */
#include "core/settings.h"

namespace xl {

void SetSoundOn(GameState& s, bool on) {
    s.soundOff = on ? 0 : 1;
}

void SetSceneZoom(GameState& s, int zoom) {
    s.sceneZoom = zoom == 1 ? 1 : 0;
    if (s.sceneZoom == 0) {
        s.sceneScrollX = 0;
        s.sceneScrollY = 0;
    }
}

void SetMoneyFormat(GameState& s, int style) {
    s.moneyFormat = style == 1 ? 1 : 0;
}

void TogglePause(GameState& s) {
    s.paused = s.paused == 0 ? 1 : 0;
}

bool TakeMainWindowRaise(GameState& s) {
    if (s.raiseMainWindow != 1) return false;
    s.raiseMainWindow = 0;
    return true;
}

} // namespace xl
