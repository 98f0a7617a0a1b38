// Sound effects, synthesised: 1 Gold (a coin), 2 Up (a rising chime), 3 Bakuhatu (an explosion),
// 4 Fire (a blaze of inspiration). Square and triangle voices with short envelopes keep them in the
// same chiptune family as the pictures.

#include "artwork.h"
#include "rng.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

struct Mix {
    std::vector<double> s;
    explicit Mix(double seconds) : s(static_cast<std::size_t>(seconds * kSampleRate), 0.0) {}

    // A note from t0 lasting len seconds; shape 0 square, 1 triangle; decays exponentially.
    void note(double t0, double len, double freq, double amp, int shape, double decay = 8) {
        auto start = static_cast<std::size_t>(t0 * kSampleRate);
        auto n = static_cast<std::size_t>(len * kSampleRate);
        for (std::size_t i = 0; i < n && start + i < s.size(); ++i) {
            double t = static_cast<double>(i) / kSampleRate;
            double ph = std::fmod(freq * t, 1.0);
            double v = shape == 0 ? (ph < 0.5 ? 1.0 : -1.0) : (ph < 0.5 ? 4 * ph - 1 : 3 - 4 * ph);
            double env = std::exp(-decay * t) * std::min(1.0, t * 400); // a 2.5 ms attack avoids clicks
            s[start + i] += amp * v * env;
        }
    }

    // Low-passed noise with a falling cut-off.
    void noise(double t0, double len, double amp, double cutoffStart, double cutoffEnd, double decay,
               std::uint32_t seed) {
        Rng rng(seed);
        auto start = static_cast<std::size_t>(t0 * kSampleRate);
        auto n = static_cast<std::size_t>(len * kSampleRate);
        double y = 0;
        for (std::size_t i = 0; i < n && start + i < s.size(); ++i) {
            double t = static_cast<double>(i) / kSampleRate;
            double cutoff = cutoffStart + (cutoffEnd - cutoffStart) * t / len;
            double a = 1 - std::exp(-kTau * cutoff / kSampleRate);
            double white = (rng.next() / 4294967295.0) * 2 - 1;
            y += a * (white - y);
            s[start + i] += amp * y * std::exp(-decay * t) * std::min(1.0, t * 200);
        }
    }

    std::vector<std::int16_t> pcm() const {
        std::vector<std::int16_t> out(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            double fade = i + 200 > s.size() ? (s.size() - i) / 200.0 : 1.0;
            out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i] * fade, -1.0, 1.0) * 32000));
        }
        return out;
    }
};

} // namespace

std::vector<std::int16_t> synthSound(int n) {
    switch (n) {
    case 1: { // Gold: the classic two-step coin
        Mix m(0.42);
        m.note(0.0, 0.07, 988, 0.30, 0);
        m.note(0.07, 0.35, 1319, 0.30, 0, 7);
        return m.pcm();
    }
    case 2: { // Up: a quick rising arpeggio
        Mix m(0.45);
        const double f[] = {523.25, 659.25, 783.99, 1046.5};
        for (int i = 0; i < 4; ++i) m.note(0.055 * i, 0.25, f[i], 0.22, i == 3 ? 0 : 1, 10);
        m.note(0.22, 0.22, 1568, 0.10, 1, 9);
        return m.pcm();
    }
    case 3: { // Bakuhatu: a bang rolling away
        Mix m(1.1);
        m.noise(0.0, 1.1, 1.6, 3000, 120, 3.2, 77);
        m.note(0.0, 0.5, 55, 0.35, 1, 5);
        m.note(0.0, 0.3, 82, 0.25, 0, 9);
        return m.pcm();
    }
    default: { // Fire: a whoosh that rises into sparkles
        Mix m(0.8);
        m.noise(0.0, 0.55, 1.2, 400, 4000, 2.5, 99);
        const double f[] = {1046.5, 1318.5, 1568.0, 2093.0};
        for (int i = 0; i < 4; ++i) m.note(0.25 + 0.07 * i, 0.3, f[i], 0.12, 1, 12);
        return m.pcm();
    }
    }
}

} // namespace artgen
