// What the RAM editor costs a tracked run: following one read and one write,
// and the full rebuild of rows and disassembly that loading and Refresh run.
#include "core/AluTexts.h"
#include "core/MachineInit.h"
#include "core/MachineState.h"
#include "core/MemoryAccess.h"
#include "rameditor/RamEditorModel.h"

#include <benchmark/benchmark.h>

namespace {

void fillRam() {
    tw::Init_ALUOperationen();
    tw::Init_MCAROperationen(0);
    tw::Init_ROM_RAM();
    tw::machine().MikroROM[4].Mnemonik = "LD #nm";
    for (int i = 0; i < 16384; ++i) tw::machine().ExtRAM[static_cast<std::size_t>(i)].Wert = static_cast<std::int16_t>(i % 7);
}

void BM_RamFollowTrackedAccess(benchmark::State& state) {
    fillRam();
    tw::RamEditorModel editor;
    editor.load();
    int address = 0;
    for (auto _ : state) {
        editor.trackedRead(address);
        tw::machine().ExtRAM[static_cast<std::size_t>(address)].Wert ^= 1;
        editor.trackedWrite(address);
        address = (address + 37) & 0x3FFF;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RamFollowTrackedAccess);

void BM_RamEditorRefresh(benchmark::State& state) {
    fillRam();
    tw::RamEditorModel editor;
    for (auto _ : state) {
        editor.RAMEditorRefresh();
        benchmark::DoNotOptimize(editor.lineText(16383).data());
    }
}
BENCHMARK(BM_RamEditorRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
