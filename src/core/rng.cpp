/*
 * Seeds the four state words from successive splitmix64 outputs and advances them with
 * xoshiro256** steps; setState rejects the all-zero state so a restored generator keeps drawing.
 */
#include "core/rng.h"

namespace xl {

namespace {
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    // Works for k from 1 to 63, since a shift by 64 would be undefined; the callers pass 7 and 45.
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Rng::reseed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& word : s_) word = splitmix64(x);
}

bool Rng::setState(const RngState& state) {
    if (state == RngState{}) return false;
    s_ = state;
    return true;
}

std::uint64_t Rng::next() {
    // The result is taken from s_[1] before the state is mixed, so the order of the XORs below
    // decides only later draws.
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

} // namespace xl
