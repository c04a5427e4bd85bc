/*
 * Times executeAlu over groups of function codes. Each benchmark passes its code list to runCodes,
 * which builds the operand sets before the timed loop and then makes one ALU call per iteration,
 * one counter picking both code and operands. Operands and random source start from fixed seeds,
 * so repeated runs see the same inputs.
 */
#include "core/Alu.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

// Operands from a fixed pseudo-random stream: integer values and single patterns.
std::array<tw::AluRegisters, 256> operands() {
    std::array<tw::AluRegisters, 256> regs{};
    std::uint32_t s = 0x9E3779B9u;
    auto next = [&s] {
        // A xorshift step: the state must start non-zero, because zero would map to itself
        // forever.
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    };
    for (auto& r : regs) {
        r.X = static_cast<double>(static_cast<std::int32_t>(next()));
        // The mask clears the sign bit, so Y is never negative; halving gives odd draws a
        // fraction, for example 5 becomes 2.5.
        r.Y = static_cast<double>(static_cast<std::int32_t>(next() & 0x7FFFFFFFu)) * 0.5;
        r.Z = static_cast<double>(next() & 0xFFFFu);
        r.ALUCCReg = static_cast<int>(next() & 15u);
    }
    return regs;
}

void runCodes(benchmark::State& state, const int* codes, std::size_t count) {
    const auto regs = operands();
    tw::SeededRandom rng(1);
    std::size_t i = 0;
    for (auto _ : state) {
        // Results are not fed back, so operands stay as generated. With 17 codes the pairing
        // shifts every round, but 128 divides 256: in the all-codes run, code 5 meets just operand
        // sets 5 and 133.
        const tw::AluRegisters out = tw::executeAlu(codes[i % count], regs[i & 255], rng);
        benchmark::DoNotOptimize(out);
        ++i;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

constexpr int kInteger[] = {4, 6, 10, 11, 14, 15, 16, 20, 24, 26, 27, 34, 35, 37, 58, 66, 67};
constexpr int kShift[] = {12, 13, 17, 18, 28, 29, 30, 31, 32, 33, 36};
constexpr int kFloatSupport[] = {68, 69, 72, 74, 75, 76, 81, 82, 85, 86, 87, 92, 94, 97};
constexpr int kFloat[] = {98, 99, 100, 101, 102, 105, 106, 112, 117, 121};
constexpr int kTranscendental[] = {104, 107, 108, 109, 110, 111, 113, 114, 115, 116, 124, 126};

void BM_AluInteger(benchmark::State& s) { runCodes(s, kInteger, std::size(kInteger)); }
void BM_AluShiftAndBitField(benchmark::State& s) { runCodes(s, kShift, std::size(kShift)); }
void BM_AluFloatSupport(benchmark::State& s) { runCodes(s, kFloatSupport, std::size(kFloatSupport)); }
void BM_AluFloat(benchmark::State& s) { runCodes(s, kFloat, std::size(kFloat)); }
void BM_AluTranscendental(benchmark::State& s) { runCodes(s, kTranscendental, std::size(kTranscendental)); }

void BM_AluAllCodes(benchmark::State& state) {
    static const auto all = [] {
        std::array<int, 128> codes{};
        for (int i = 0; i < 128; ++i) codes[static_cast<std::size_t>(i)] = i;
        return codes;
    }();
    runCodes(state, all.data(), all.size());
}

BENCHMARK(BM_AluInteger);
BENCHMARK(BM_AluShiftAndBitField);
BENCHMARK(BM_AluFloatSupport);
BENCHMARK(BM_AluFloat);
BENCHMARK(BM_AluTranscendental);
BENCHMARK(BM_AluAllCodes);

}  // namespace
