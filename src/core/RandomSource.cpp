/*
 * Supplies random numbers from a seeded generator or a fixed, repeating list, and turns them into
 * register values; one generator seeded from the clock serves the whole process.
 */
#include "core/RandomSource.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace tw {

namespace {
std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

SeededRandom::SeededRandom() : engine_(clockSeed()) {}
SeededRandom::SeededRandom(std::uint64_t seed) : engine_(seed) {}

double SeededRandom::next() {
    // 53 random bits scaled into [0, 1): never 1.0, unlike generate_canonical on some libraries.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

FixedSequenceRandom::FixedSequenceRandom(std::initializer_list<double> values) : values_(values) {}
FixedSequenceRandom::FixedSequenceRandom(std::vector<double> values) : values_(std::move(values)) {}

double FixedSequenceRandom::next() {
    ++drawn_;
    // Also keeps the modulo below from dividing by zero; the draw is counted all the same.
    if (values_.empty()) return 0.0;
    const double v = values_[index_];
    index_ = (index_ + 1) % values_.size();
    return v;
}

double randomRegisterValue(RandomSource& rng) {
    const double u = rng.next();
    // Squaring favours small values: u = 0.5 gives 1073741823, about a quarter of the range.
    return std::trunc(4294967295.0 * u * u);
}

RandomSource& processRandom() {
    static SeededRandom generator;
    return generator;
}

}  // namespace tw
