#pragma once
// The only source of randomness in the simulation. Our own generator (xoshiro256**, seeded through
// splitmix64) so a seed replays the same game with every compiler and standard library.

#include <cstdint>

namespace xl {

class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed);
    std::uint64_t next();

    // Uniform in [0, 1) with 53 random bits.
    double Rnd() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // Int(Rnd × n): uniform integer 0 .. n − 1.
    int below(int n) { return static_cast<int>(Rnd() * n); }

private:
    std::uint64_t s_[4]{};
};

} // namespace xl
