#pragma once
// Millisecond time for frame pacing, injectable so tests never wait for real time.

#include <chrono>
#include <cstdint>

namespace xl {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t nowMs() = 0;
};

class SteadyClock final : public Clock {
public:
    std::uint64_t nowMs() override {
        using namespace std::chrono;
        return static_cast<std::uint64_t>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
};

class ManualClock final : public Clock {
public:
    std::uint64_t nowMs() override { return now; }
    std::uint64_t now = 0;
};

} // namespace xl
