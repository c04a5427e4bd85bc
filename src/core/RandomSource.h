#pragma once
// The random seam: Reset and ALU code 127 draw from one generator that is
// seeded once per process; tests substitute a fixed sequence.
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace tw {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next number in [0, 1).
    virtual double next() = 0;
};

// A Mersenne Twister seeded once when constructed (from the clock unless a seed is given).
class SeededRandom final : public RandomSource {
public:
    SeededRandom();
    explicit SeededRandom(std::uint64_t seed);
    double next() override;

private:
    std::mt19937_64 engine_;
};

// Hands out the given numbers in turn and starts again after the last; for tests.
class FixedSequenceRandom final : public RandomSource {
public:
    FixedSequenceRandom(std::initializer_list<double> values);
    explicit FixedSequenceRandom(std::vector<double> values);
    double next() override;
    int drawn() const { return drawn_; }

private:
    std::vector<double> values_;
    std::size_t index_ = 0;
    int drawn_ = 0;
};

// A random register content as Reset and ALU code 127 draw it: (2^32 - 1) times
// the square of the next number, truncated, so small values come more often.
double randomRegisterValue(RandomSource& rng);

// The one generator of the process, seeded from the clock on first use.
RandomSource& processRandom();

}  // namespace tw
