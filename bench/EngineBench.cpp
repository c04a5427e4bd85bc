// Microinstructions per second of the phase engine, headless.
#include "core/AluTexts.h"
#include "core/Clock.h"
#include "core/DisplayModel.h"
#include "core/MachineInit.h"
#include "core/MachineObserver.h"
#include "core/MachineState.h"
#include "core/McpsMeasurement.h"
#include "core/PeripheryHooks.h"
#include "core/PhaseEngine.h"
#include "core/RandomSource.h"
#include "core/Reset.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

struct Bench {
    DisplayModel display;
    NullPeripheryHooks periphery;
    SteadyClock clock;
    SeededRandom random{12345};
    PhaseEngine engine{display, periphery, clock, random};

    Bench(bool tracking) {
        resetMachineToProgramStart();
        Init_ALUOperationen();
        Init_MCAROperationen(1);
        Init_ROMBemerkungen();
        Init_ROM_RAM();
        MachineState& m = machine();
        m.ErkundungsmodusAktiv = 0;
        m.InterneAktivitaeten = 0;
        m.Leitungssimulation = 0;
        m.RAMROMTracking = tracking ? 1 : 0;
        m.Sprache = 1;
        Init_Grundzustand(engine);
    }
};

// The rate measurement of each kind, with internal activities and tracking off.
void BM_GetMCPS(benchmark::State& state) {
    const int art = static_cast<int>(state.range(0));
    Bench b(false);
    constexpr int kScal = 10000;  // 100000 passes per call, so saving and restoring the machine weighs little
    double rateSum = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        rateSum += GetMCPS(art, kScal, b.engine);
        ++calls;
    }
    state.counters["MCPS"] = rateSum / static_cast<double>(calls);
    state.SetLabel(std::string(mcpsReportLabel(art)));
}
BENCHMARK(BM_GetMCPS)->DenseRange(0, kMcpsKinds - 1)->Unit(benchmark::kMillisecond);

class CountingObserver final : public MachineObserver {
public:
    void ramCellRead(int) override { ++reads; }
    void ramCellWritten(int) override { ++writes; }
    void microcodeFetched(int) override { ++fetches; }
    long reads = 0;
    long writes = 0;
    long fetches = 0;
};

// Two words in a loop, with tracking on and one observer attached: word 0 reads
// four bytes at MAR into Y and adds 1; word 4 moves Z to the MDR and writes the
// four bytes back, so every write changes the RAM.
void BM_RamMicroprogram(benchmark::State& state) {
    Bench b(true);
    MachineState& m = machine();
    MikroCodeWort& read = m.MikroROM[0];
    read.MCNextMaske = "0001";   // next 4
    read.ALU_FC = "0000110";     // Z:=Y+1
    read.MDRtoY = "1";
    read.IOStatusLo = "1";       // read
    read.ByteFormat = "11";      // four bytes
    MikroCodeWort& write = m.MikroROM[4];
    write.MCNextMaske = "0000";  // next 0
    write.ZtoMDR = "1";
    write.IOStatusHi = "1";      // write
    write.ByteFormat = "11";
    Init_Grundzustand(b.engine);
    m.MARWert = 0x200;
    CountingObserver observer;
    addObserver(&observer);
    std::int64_t microinstructions = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) b.engine.MCZyklusVervollstaendigen();
        microinstructions += 10000;
    }
    removeObserver(&observer);
    state.SetItemsProcessed(microinstructions);
    state.counters["MCPS"] = benchmark::Counter(static_cast<double>(microinstructions), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(observer.writes);
}
BENCHMARK(BM_RamMicroprogram)->Unit(benchmark::kMillisecond);

}  // namespace
