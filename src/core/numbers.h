#pragma once

#include <cmath>

namespace xl {

// Int(x): truncation toward minus infinity, as every rule of the game counts.
inline int Int(double x) {
    return static_cast<int>(std::floor(x));
}
inline long long IntL(double x) {
    return static_cast<long long>(std::floor(x));
}

} // namespace xl
