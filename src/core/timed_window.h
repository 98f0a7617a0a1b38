#pragma once
// Windows with a clock of their own — a roulette, scores that roll, a scene, buttons held down — keep
// that clock in their model: the model's header names the period (`kTickMs`), `tick()` does what one
// period does and is the only place the model draws random numbers, and `settled()` says the clock has
// nothing left to decide without the player. A front end only forwards its timer to `tick()`; a player
// who does not watch (the autopilot, a test) runs the ticks at once with `runTicks`.

#include <concepts>

namespace xl {

template <class M>
concept TimedWindow = requires(M& model, const M& shown) {
    { M::kTickMs } -> std::convertible_to<int>;
    model.tick();
    { shown.settled() } -> std::convertible_to<bool>;
};

// Ticks until the window has settled, at most `limit` times; returns how many ticks ran. A window
// that waits for something the game does not have (money for a repair) never settles: the limit
// keeps the caller from waiting for ever.
template <TimedWindow M> int runTicks(M& model, int limit) {
    int ticks = 0;
    while (ticks < limit && !model.settled()) {
        model.tick();
        ++ticks;
    }
    return ticks;
}

} // namespace xl
