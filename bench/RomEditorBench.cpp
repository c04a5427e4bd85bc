// What the ROM editor costs a tracked run: following one word fetch, and the
// full rebuild that loading the window, Refresh and an import run.
#include "core/AluTexts.h"
#include "core/MachineInit.h"
#include "core/MachineState.h"
#include "core/NumberText.h"
#include "romeditor/InstructionOverviewModel.h"
#include "romeditor/RomEditorModel.h"

#include <benchmark/benchmark.h>

namespace {

void fillRom() {
    tw::Init_ALUOperationen();
    tw::Init_MCAROperationen(0);
    tw::Init_ROM_RAM();
    for (int i = 0; i < 1024; ++i)
        tw::machine().MikroROM[static_cast<std::size_t>(i)].ALU_FC = tw::IntToBaseStr(i % 128, 2, 7);
}

void BM_FollowTrackedFetch(benchmark::State& state) {
    fillRom();
    tw::InstructionOverviewModel overview;
    tw::RomEditorModel editor(overview);
    editor.refresh();
    int address = 0;
    for (auto _ : state) {
        overview.selectLine(address / 4);
        editor.followFetch(address);
        address = (address + 1) & 1023;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FollowTrackedFetch);

void BM_RefreshEditor(benchmark::State& state) {
    fillRom();
    tw::InstructionOverviewModel overview;
    tw::RomEditorModel editor(overview);
    for (auto _ : state) editor.refresh();
}
BENCHMARK(BM_RefreshEditor);

}  // namespace
