// The per-phase pattern forms against the text forms they stand in for.
#include "core/BitField.h"
#include "core/NumberText.h"
#include "core/SingleFloat.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

// Mixes signs, a fraction-free zero, both ends of the signed 32-bit range and values beyond 32
// bits, such as 2^32 + 5, so the conversions meet more than small numbers.
constexpr std::array<double, 8> kValues = {-1.0, 4294967296.0 + 5, 2147483647.0, -2147483648.0,
                                           12345678.0, 0.0, 1e12, -98765.0};

void PatternOfValue(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(tw::patternOf(kValues[i++ % kValues.size()]));
}
BENCHMARK(PatternOfValue);

void DblToBaseStrBase2Width32(benchmark::State& state) {
    std::size_t i = 0;
    // Walks the same values in the same order as PatternOfValue, which makes the two timings
    // directly comparable.
    for (auto _ : state) benchmark::DoNotOptimize(tw::DblToBaseStr(kValues[i++ % kValues.size()], 2, 32));
}
BENCHMARK(DblToBaseStrBase2Width32);

void ReadPatternText(benchmark::State& state) {
    // Built once before the loop, so the timing covers reading the text and not producing it.
    const std::string text = tw::DblToBaseStr(-12345678.0, 2, 32);
    for (auto _ : state) benchmark::DoNotOptimize(tw::BaseStrToDbl(text, 2));
}
BENCHMARK(ReadPatternText);

void MicrocodeFieldValue(benchmark::State& state) {
    const std::string field = "1011010";
    for (auto _ : state) benchmark::DoNotOptimize(tw::bitFieldValue(field));
}
BENCHMARK(MicrocodeFieldValue);

void FloatPatternRoundTrip(benchmark::State& state) {
    std::uint32_t p = 0x3DCCCCCCu;
    for (auto _ : state) {
        // Each result is the next input, so calls cannot overlap. The factor moves a single near
        // 0.1 by about 13 of its steps, enough not to be rounded away.
        p = tw::valueToFloatPattern(tw::floatPatternToValue(p) * 1.000001);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(FloatPatternRoundTrip);

void FloatTextRoundTrip(benchmark::State& state) {
    std::string text = tw::FloatToBin(0.1);
    for (auto _ : state) {
        // Same chain and factor as the pattern form, but every pass also pays for parsing and
        // building a string.
        text = tw::FloatToBin(tw::BinToFloat(text) * 1.000001);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(FloatTextRoundTrip);

void GetBitFieldPattern(benchmark::State& state) {
    std::uint32_t p = 0x12345678u;
    for (auto _ : state) {
        // The XOR refills the word after the extraction, so the next pass gets a changed input
        // that depends on this one.
        p = tw::getBitField(p, 7, 13) ^ 0x9E3779B9u;
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(GetBitFieldPattern);

void GetBitFieldText(benchmark::State& state) {
    const std::string bits = tw::DblToBaseStr(0x12345678, 2, 32);
    // Same starting value and field arguments as the pattern form, though the input stays fixed
    // here.
    for (auto _ : state) benchmark::DoNotOptimize(tw::BitFieldGet(bits, 7, 13));
}
BENCHMARK(GetBitFieldText);

}  // namespace
