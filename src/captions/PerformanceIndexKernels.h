#pragma once
// The host benchmark kernels of the performance index: N x N passes of a few
// statements on dynamically typed values, N = 10 x scale, timed on the clock
// seam before and after the loops only.
#include "core/Clock.h"

#include <cstdint>

namespace tw {

inline constexpr int kMaxBenchmarkScale = 3276;  // N stays within 32760
inline constexpr int kHostMipsKinds = 3;
inline constexpr int kHostMflopsKinds = 10;

// N for a scale: 10 x scale, the scale clamped to 0 .. kMaxBenchmarkScale.
std::int32_t benchmarkPassCount(int scale);

// N x k x N / seconds / 10^6, in double; 0 when no time passed (the caller
// reports that as not measurable).
double benchmarkRate(std::int32_t n, int k, double seconds);

// Millions of statements per second, kinds 0 to 2; 0 for any other kind
// without reading the clock.
float HostMIPS(int kind, int scale, Clock& clock);
float HostMIPS(int kind, int scale);

// Millions of floating-point statements per second, kinds 0 to 9; 0 for any
// other kind without reading the clock.
float HostMFLOPS(int kind, int scale, Clock& clock);
float HostMFLOPS(int kind, int scale);

}  // namespace tw
