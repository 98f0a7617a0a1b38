#pragma once
// The only source of randomness in the simulation. Our own generator (xoshiro256**, seeded through
// splitmix64) so a seed replays the same game with every compiler and standard library.

#include <array>
#include <cstdint>

namespace xl {

// The generator's whole state, as a save file carries it so that a loaded game goes on drawing
// exactly what the running one would have drawn.
using RngState = std::array<std::uint64_t, 4>;

class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed);
    std::uint64_t next();

    // Uniform in [0, 1) with 53 random bits.
    double Rnd() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // Int(Rnd × n): uniform integer 0 .. n − 1.
    int below(int n) { return static_cast<int>(Rnd() * n); }

    RngState state() const { return s_; }
    // False, and nothing changes, for the all-zero state: the generator would draw 0 for ever.
    bool setState(const RngState& state);

private:
    RngState s_{};
};

} // namespace xl
