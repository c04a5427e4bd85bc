// Costs of the per-phase sequencer paths: memory accesses with and without a
// following window, the next-address calculation and the line colouring.
#include "core/LineSimulation.h"
#include "core/MachineObserver.h"
#include "core/MachineState.h"
#include "core/MemoryAccess.h"
#include "core/NextAddress.h"

#include <benchmark/benchmark.h>

namespace {

// Counting gives each callback a small visible effect; the benchmarks register it to stand for a
// following window.
struct CountingObserver : tw::MachineObserver {
    long events = 0;
    void ramCellRead(int) override { ++events; }
    void ramCellWritten(int) override { ++events; }
    void disassemblyStale() override { ++events; }
};

void BM_SetExtRAM_Unchanged(benchmark::State& state) {
    tw::resetMachineToProgramStart();
    // From the second pass on, the cell already holds the 0 being written, and this benchmark
    // registers no observer.
    for (auto _ : state) tw::SetExtRAM(0x65, 0, 1);
}
BENCHMARK(BM_SetExtRAM_Unchanged);

void BM_SetExtRAM_TrackedWithObserver(benchmark::State& state) {
    tw::resetMachineToProgramStart();
    CountingObserver observer;
    tw::addObserver(&observer);
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) & 0xFF;
        // Value and address move together: 5 goes to 0x1001, and the next write there is 9. Once a
        // cell has been written, each later write to it brings a different value.
        tw::SetExtRAM(0x1000 + (value & 3), value, 1);
    }
    // The observer lives on this stack frame, so it has to be unregistered before the function
    // returns.
    tw::removeObserver(&observer);
    benchmark::DoNotOptimize(observer.events);
}
BENCHMARK(BM_SetExtRAM_TrackedWithObserver);

void BM_GetExtRAM_FourBytesTracked(benchmark::State& state) {
    tw::resetMachineToProgramStart();
    CountingObserver observer;
    tw::addObserver(&observer);
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < 4; ++i) sum += tw::GetExtRAM(0x2000 + i, 1);
        benchmark::DoNotOptimize(sum);
    }
    tw::removeObserver(&observer);
}
BENCHMARK(BM_GetExtRAM_FourBytesTracked);

void BM_CalculateNextAddress(benchmark::State& state) {
    tw::resetMachineToProgramStart();
    tw::MachineState& m = tw::machine();
    m.AktMikrocode = tw::blankMicrocodeWord();
    // In the bare interpreter of the engine benchmark, this mode pair jumps to four times the
    // opcode when mask and flags share a bit, and otherwise goes to the following word.
    m.AktMikrocode.MCMode = "11";
    m.AktMikrocode.MCNextMode = "01";
    m.AktMikrocode.MCNextMaske = "1010";
    for (auto _ : state) {
        // Cycles through all 16 flag values so the condition varies: mask 1010 shares no bit with
        // 0, 1, 4 and 5, and at least one with the other twelve.
        m.MCARCCReg = (m.MCARCCReg + 1) & 0xF;
        benchmark::DoNotOptimize(tw::calculateNextAddress(m, false));
    }
}
BENCHMARK(BM_CalculateNextAddress);

void BM_LineColoursPutPhase(benchmark::State& state) {
    tw::MikroCodeWort w = tw::blankMicrocodeWord();
    // Four ones select R0, R2, R5 and R7 as targets; with MAR added below, several put lines are
    // active at once.
    w.ZBus = "10100101";
    w.ZtoMAR = "1";
    for (auto _ : state) benchmark::DoNotOptimize(tw::linesForComingPhase(3, w, 60, true));
}
BENCHMARK(BM_LineColoursPutPhase);

}  // namespace
