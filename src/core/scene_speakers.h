#pragma once
// The visitors who speak in the scene window — the reporter, the consumer group, the partners the
// lawyers bargain with: each subsystem names its own, in the one form the window shows them.

#include "core/game.h"
#include "core/messages.h"

#include <string>

namespace xl {

// A visitor's window: its caption, the face (one of the ten shared portraits) and the name label.
struct SceneGuest {
    const char* caption;
    int portrait;
    const char* label;
};

inline void GuestSays(Game& game, const SceneGuest& guest, std::string text, int show = 1) {
    SayLine(game, SecretaryMessage{.text = std::move(text),
                                   .caption = guest.caption,
                                   .portrait = guest.portrait,
                                   .speaker = guest.label,
                                   .show = show});
}
inline void GuestQueues(Game& game, const SceneGuest& guest, std::string text) {
    GuestSays(game, guest, std::move(text), 0);
}

} // namespace xl
