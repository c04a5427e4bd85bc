// Microinstructions per second of the phase engine, headless, beside a bare
// interpreter of the same machine model over the same word layout, so the
// ratio of the two is printed by one binary ("vsBare": the engine's rate over
// the bare interpreter's, their batches run in turn). "allocsPerMI" counts
// the allocations of the timed loop per microinstruction.
#include "AllocationCounter.h"
#include "BenchPrograms.h"

#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/PortDialog.h"
#include "chipdialogs/PortRegisterWatch.h"
#include "core/Alu.h"
#include "core/AluTexts.h"
#include "core/Clock.h"
#include "core/DisplayModel.h"
#include "core/IoPortMap.h"
#include "core/MachineInit.h"
#include "core/MachineObserver.h"
#include "core/MachineState.h"
#include "core/McpsMeasurement.h"
#include "core/NumberText.h"
#include "core/PeripheryHooks.h"
#include "core/PhaseEngine.h"
#include "core/RandomSource.h"
#include "core/Reset.h"
#include "periphery/PeripheryCore.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>

namespace {

using namespace tw;

using bench::kAdd;
using bench::kNop;
using bench::kProgramNames;
using bench::kPrograms;
using bench::kRam;
using bench::loadProgram;
using bench::Program;

// The machine as the main window's load leaves it, in the microcode simulation
// mode with internal activities and line simulation off.
void prepareMachine(Program program, PhaseEngine& engine, bool tracking) {
    resetMachineToProgramStart();
    Init_IOPortMap();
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
    loadProgram(program);
    Init_Grundzustand(engine);
    bench::setProgramRegisters();
}

// --- the bare interpreter

struct BareCpu {
    std::array<double, 8> r{};
    double x = 0, y = 0, z = 0;
    int aluCC = 0, cc = 0;
    int mcar = 0, mcop = 0, mar = 0;
    std::uint32_t mdr = 0;
};

template <std::size_t N>
inline int bits(const FixedText<N>& f) {
    int v = 0;
    for (std::size_t i = 0; i < N; ++i) v = 2 * v + (f[i] == '1');
    return v;
}
// A bus field of eight "0" is the common case: one 8-byte comparison.
inline bool noneOn(const FixedText<8>& bus) {
    std::uint64_t chars;
    std::memcpy(&chars, bus.data(), sizeof chars);
    return chars == 0x3030303030303030ull;
}
inline int firstOne(const FixedText<8>& bus) {
    if (noneOn(bus)) return -1;
    for (int i = 0; i < 8; ++i)
        if (bus[static_cast<std::size_t>(i)] == '1') return i;
    return -1;
}
inline double signedBytes(std::uint32_t p, int n) {
    return n == 4 ? static_cast<double>(static_cast<std::int32_t>(p)) : static_cast<double>(p);
}

// One microinstruction: the word read from the ROM's text fields, the get,
// calculate and put work of the machine model, and the next address.
inline void bareMicroinstruction(BareCpu& c, MachineState& m, RandomSource& random) {
    const MikroCodeWort& w = m.MikroROM[static_cast<std::size_t>(c.mcar)];
    const int io = bits(w.IOStatusHi) * 2 + bits(w.IOStatusLo);
    const int n = (bits(w.ByteFormat) & 3) + 1;
    const std::uint32_t byteMask = n == 4 ? 0xFFFFFFFFu : (1u << (8 * n)) - 1u;
    if (io == 1) {
        std::uint32_t p = 0;
        for (int i = 0; i < n; ++i) p = (p << 8) | static_cast<std::uint32_t>(m.ExtRAM[static_cast<std::size_t>((c.mar + i) & 0x3FFF)].Wert & 0xFF);
        c.mdr = p;
    }
    if (const int i = firstOne(w.XBus); i >= 0) c.x = c.r[static_cast<std::size_t>(i)];
    if (const int i = firstOne(w.YBus); i >= 0) c.y = c.r[static_cast<std::size_t>(i)];
    if (w.MDRtoY[0] == '1') c.y = signedBytes(c.mdr, n);
    if (w.MDRtoMCOP[0] == '1') c.mcop = static_cast<int>(c.mdr & 0xFF);
    const int alu = bits(w.ALU_FC);

    const AluRegisters out = executeAlu(alu, AluRegisters{c.x, c.y, c.z, c.aluCC, c.cc}, random);
    c.x = out.X;
    c.y = out.Y;
    c.z = out.Z;
    c.aluCC = out.ALUCCReg;
    c.cc = out.CCReg;
    const int mode = bits(w.MCMode);
    const int sub = bits(w.MCNextMode);
    const int mask = bits(w.MCNextMaske);
    int next = 0;
    if (mode == 3) {
        const bool flag = (mask & c.aluCC) != 0;
        next = sub == 0 ? 4 * c.mcop : sub == 1 ? (flag ? 4 * c.mcop : c.mcar + 1) : sub == 2 ? (flag ? c.mcar + 1 : 4 * c.mcop) : c.mcar + 1;
    } else {
        const int step = 4 * (sub * 16 + mask);
        next = mode == 0 ? step : mode == 1 ? c.mcar + 1 + step : c.mcar + 1 - step;
    }

    if (w.ZtoMAR[0] == '1') c.mar = static_cast<int>(patternOf(c.z) & 0x3FFF);
    if (w.ZtoMDR[0] == '1') c.mdr = patternOf(c.z) & byteMask;
    if (w.MDRtoZ[0] == '1') c.z = signedBytes(c.mdr, n);
    if (w.MARtoZ[0] == '1') c.z = c.mar;
    if (io == 2) {
        for (int i = 0; i < n; ++i)
            m.ExtRAM[static_cast<std::size_t>((c.mar + i) & 0x3FFF)].Wert = static_cast<std::int16_t>((c.mdr >> (8 * (n - 1 - i))) & 0xFF);
    }
    if (!noneOn(w.ZBus)) {
        for (int i = 0; i < 8; ++i)
            if (w.ZBus[static_cast<std::size_t>(i)] == '1') c.r[static_cast<std::size_t>(i)] = c.z;
    }
    c.mcar = next & 0x3FF;
}

constexpr int kBatch = 10000;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The bare interpreter over the machine as the engine's benchmark left it.
struct Bare {
    BareCpu cpu;
    SeededRandom random{12345};
    explicit Bare(const MachineState& m) {
        cpu.mar = m.MARWert;
        cpu.r = m.AllzweckRegister;
    }
    double batchSeconds() {
        MachineState& m = machine();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBatch; ++i) bareMicroinstruction(cpu, m, random);
        const double seconds = secondsSince(start);
        benchmark::DoNotOptimize(cpu);
        return seconds;
    }
};

// An engine of its own over no periphery, with tracking off.
struct DetachedEngine {
    NullPeripheryHooks none;
    SteadyClock clock;
    SeededRandom random{12345};
    DisplayModel display;
    PhaseEngine engine{display, none, clock, random};
    explicit DetachedEngine(Program program) { prepareMachine(program, engine, false); }
};

void BM_BareInterpreter(benchmark::State& state) {
    const auto program = static_cast<Program>(state.range(0));
    DetachedEngine setup(program);
    Bare bare(machine());
    std::int64_t done = 0;
    for (auto _ : state) {
        bare.batchSeconds();
        done += kBatch;
    }
    state.counters["MCPS"] = benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate);
    state.SetLabel(kProgramNames[program]);
}
BENCHMARK(BM_BareInterpreter)->DenseRange(0, kPrograms - 1)->Unit(benchmark::kMicrosecond);

class CountingObserver final : public MachineObserver {
public:
    void ramCellRead(int) override { ++reads; }
    void ramCellWritten(int) override { ++writes; }
    void microcodeFetched(int) override { ++fetches; }
    long reads = 0;
    long writes = 0;
    long fetches = 0;
};

// Runs tacts of `engine` and reports the rate, the allocations per
// microinstruction and the ratio to the bare interpreter of the same program,
// whose batches run in turn with the engine's so that both see the same load
// of a shared machine.
void runTacts(benchmark::State& state, PhaseEngine& engine) {
    Bare bare(machine());
    std::int64_t done = 0;
    double seconds = 0;
    double bareSeconds = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::allocationCount();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBatch; ++i) engine.MCZyklusVervollstaendigen();
        seconds += secondsSince(start);
        allocations += bench::allocationCount() - before;
        done += kBatch;
        state.PauseTiming();
        bareSeconds += bare.batchSeconds();
        state.ResumeTiming();
    }
    state.counters["MCPS"] = benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate);
    state.counters["allocsPerMI"] = done > 0 ? static_cast<double>(allocations) / static_cast<double>(done) : 0;
    if (seconds > 0) state.counters["vsBare"] = bareSeconds / seconds;
}

// The engine over no periphery, tracking off.
void BM_EngineNoPeriphery(benchmark::State& state) {
    const auto program = static_cast<Program>(state.range(0));
    DetachedEngine detached(program);
    runTacts(state, detached.engine);
    state.SetLabel(kProgramNames[program]);
}
BENCHMARK(BM_EngineNoPeriphery)->DenseRange(0, kPrograms - 1)->Unit(benchmark::kMicrosecond);

// The engine as the program runs it: the process's engine with the periphery
// attached, tracking on; the RAM program with one observer following it.
// Arguments: program, internal activities, line simulation.
void BM_Engine(benchmark::State& state) {
    const auto program = static_cast<Program>(state.range(0));
    const bool shown = state.range(1) != 0;
    const bool lines = state.range(2) != 0;
    PhaseEngine& e = engine();
    prepareMachine(program, e, true);
    attachPeriphery(e);
    Init_Grundzustand(e);
    bench::setProgramRegisters();
    MachineState& m = machine();
    m.InterneAktivitaeten = shown ? 1 : 0;
    m.Leitungssimulation = lines ? 1 : 0;
    CountingObserver observer;
    if (program == kRam) addObserver(&observer);
    // Once round the program, so that every text the phases show has been formatted once.
    for (int i = 0; i < 4; ++i) e.MCZyklusVervollstaendigen();
    runTacts(state, e);
    removeObserver(&observer);
    benchmark::DoNotOptimize(observer.writes);
    state.SetLabel(std::string(kProgramNames[program]) + (shown ? " shown" : "") + (lines ? " lines" : ""));
}
BENCHMARK(BM_Engine)
    ->Args({kNop, 0, 0})
    ->Args({kAdd, 0, 0})
    ->Args({kRam, 0, 0})
    ->Args({kAdd, 1, 0})
    ->Args({kAdd, 0, 1})
    ->Args({kRam, 1, 1})
    ->Unit(benchmark::kMicrosecond);

// The RAM program on the port chip's registers 60H..63H, as the program runs
// it with tracking on: the port dialog closed; its stale mark attached; and
// following, the registers re-read and the status text rebuilt once a screen
// frame while the dialog is stale, as the dialog does (its widgets' repaint
// comes on top, once a frame; the window benchmark runs the whole dialog).
enum class PortDialog { Closed, Marking, Following };

void BM_EngineWritingThePortChip(benchmark::State& state) {
    const auto dialog = static_cast<PortDialog>(state.range(0));
    PhaseEngine& e = engine();
    prepareMachine(kRam, e, true);
    attachPeriphery(e);
    Init_Grundzustand(e);
    bench::setProgramRegisters();
    machine().MARWert = 0x60;
    PortRegisterWatch watch;
    if (dialog != PortDialog::Closed) watch.attach();
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::milliseconds(16);
    Clock::time_point lastShown = Clock::now();
    std::size_t shown = 0;
    std::int64_t done = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            e.MCZyklusVervollstaendigen();
            if (dialog != PortDialog::Following || !watch.stale() || Clock::now() - lastShown < kFrame) continue;
            lastShown = Clock::now();
            watch.takeStale();
            const RegisterSnapshot r = RegisterSnapshot::ofMachine();
            shown += portStatusText(r, 1).size();
            for (const RegisterList& list : portDialogDescription().lists)
                shown += static_cast<std::size_t>(shownListEntry(list, r[list.address]) + 1);
        }
        done += kBatch;
    }
    watch.detach();
    benchmark::DoNotOptimize(shown);
    state.counters["MCPS"] = benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate);
    state.SetLabel(dialog == PortDialog::Closed    ? "port dialog closed"
                   : dialog == PortDialog::Marking ? "stale mark only"
                                                   : "port dialog following");
}
BENCHMARK(BM_EngineWritingThePortChip)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The rate measurement of each kind, as the performance index runs it.
void BM_GetMCPS(benchmark::State& state) {
    const int art = static_cast<int>(state.range(0));
    DetachedEngine detached(kNop);
    PhaseEngine& engine = detached.engine;
    constexpr int kScal = 10000;  // 100000 passes per call, so saving and restoring the machine weighs little
    double rateSum = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        rateSum += GetMCPS(art, kScal, engine);
        ++calls;
    }
    state.counters["MCPS"] = rateSum / static_cast<double>(calls);
    state.SetLabel(std::string(mcpsReportLabel(art)));
}
BENCHMARK(BM_GetMCPS)->DenseRange(0, kMcpsKinds - 1)->Unit(benchmark::kMillisecond);

}  // namespace
