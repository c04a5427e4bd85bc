// A free run that writes the port chip's registers in every microinstruction,
// with tracking on: with the port dialog closed, with its stale mark attached,
// and with the mark attached and the dialog following: its registers re-read
// and its status text rebuilt once a screen frame while it is stale, as the
// dialog's paced refresh does (the widgets' own repaint comes on top, once a
// frame).
#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/PortDialog.h"
#include "chipdialogs/PortRegisterWatch.h"
#include "core/AluTexts.h"
#include "core/Clock.h"
#include "core/DisplayModel.h"
#include "core/MachineInit.h"
#include "core/MachineState.h"
#include "core/PeripheryHooks.h"
#include "core/PhaseEngine.h"
#include "core/RandomSource.h"
#include "core/Reset.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace tw;

enum class Dialog { Closed, Marking, Following };

struct PortWritingRun {
    DisplayModel display;
    NullPeripheryHooks periphery;
    SteadyClock clock;
    SeededRandom random{12345};
    PhaseEngine engine{display, periphery, clock, random};

    PortWritingRun() {
        resetMachineToProgramStart();
        Init_ALUOperationen();
        Init_MCAROperationen(1);
        Init_ROMBemerkungen();
        Init_ROM_RAM();
        MachineState& m = machine();
        m.ErkundungsmodusAktiv = 0;
        m.InterneAktivitaeten = 0;
        m.Leitungssimulation = 0;
        m.RAMROMTracking = 1;
        // Word 0 reads four bytes at MAR into Y and adds 1; word 4 writes them back.
        MikroCodeWort& read = m.MikroROM[0];
        read.MCNextMaske = "0001";
        read.ALU_FC = "0000110";  // Z:=Y+1
        read.MDRtoY = "1";
        read.IOStatusLo = "1";
        read.ByteFormat = "11";
        MikroCodeWort& write = m.MikroROM[4];
        write.MCNextMaske = "0000";
        write.ZtoMDR = "1";
        write.IOStatusHi = "1";
        write.ByteFormat = "11";
        Init_Grundzustand(engine);
        m.MARWert = 0x60;  // 60H..63H: the port chip's LED row and seven-segment value
    }
};

void BM_RunWritingThePortChip(benchmark::State& state) {
    const auto dialog = static_cast<Dialog>(state.range(0));
    PortWritingRun run;
    PortRegisterWatch watch;
    if (dialog != Dialog::Closed) watch.attach();
    std::int64_t microinstructions = 0;
    std::size_t shown = 0;
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::milliseconds(16);
    Clock::time_point lastShown = Clock::now();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            run.engine.MCZyklusVervollstaendigen();
            if (dialog == Dialog::Following && watch.stale() && Clock::now() - lastShown >= kFrame) {
                lastShown = Clock::now();
                watch.takeStale();
                const RegisterSnapshot r = RegisterSnapshot::ofMachine();
                shown += portStatusText(r, 1).size();
                for (const RegisterList& list : portDialogDescription().lists)
                    shown += static_cast<std::size_t>(shownListEntry(list, r[list.address]) + 1);
            }
        }
        microinstructions += 10000;
    }
    watch.detach();
    benchmark::DoNotOptimize(shown);
    state.SetItemsProcessed(microinstructions);
    state.counters["MCPS"] = benchmark::Counter(static_cast<double>(microinstructions), benchmark::Counter::kIsRate);
    state.SetLabel(dialog == Dialog::Closed ? "dialog closed" : dialog == Dialog::Marking ? "stale mark only" : "dialog following");
}
BENCHMARK(BM_RunWritingThePortChip)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
