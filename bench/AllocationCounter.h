#pragma once
// Counts the allocations of the benchmark process (a counting operator new),
// so a benchmark can report how many its timed loop made.
#include <cstdint>

namespace tw::bench {

// Allocations made by this process so far.
std::uint64_t allocationCount();

}  // namespace tw::bench
