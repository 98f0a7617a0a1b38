#pragma once
// The visitors who speak in the scene window — the reporter, the consumer group, the partners the
// lawyers bargain with — and the small helpers the incident scenes share: which room and title a
// scene is about, and numbers read out as plain figures.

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

inline constexpr SceneGuest kReporter{"取材", 1, "记者"};
inline constexpr SceneGuest kConsumerGroup{"消费者团体", 5, "消费者团体代表"};
inline constexpr SceneGuest kTransportPresident{"运输会社社长", 4, "运输会社社长"};
inline constexpr SceneGuest kStoreManager{"零售店 店长", 4, "零售店 店长"};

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

// The room of the last incident, 0 when it names none.
int sceneRoom(const GameState& state);
// "第" & (r + 1) & "开发室".
std::string sceneRoomName(const GameState& state);
// A whole number of yen or copies as a line reads it out, without grouping: "5800".
std::string plainNumber(double value);

} // namespace xl
