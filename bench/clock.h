#pragma once

// The clock the start-up figures are taken on: the launcher reads it as it starts a probe,
// the probe at the end of its first paint, and the difference is the start-up.

#include <ctime>

namespace tovrane::bench {

// The monotonic clock, in nanoseconds.
inline long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace tovrane::bench
