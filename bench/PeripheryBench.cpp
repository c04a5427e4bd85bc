// The periphery's share of a microinstruction: the six bus steps and one
// periphery cycle, idle and with the event, clock and sensor chips running.
#include "core/DisplayModel.h"
#include "core/IoPortMap.h"
#include "core/MachineState.h"
#include "core/RandomSource.h"
#include "periphery/PeripheryCore.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

struct PeripheryBench {
    DisplayModel display;
    SeededRandom random{12345};
    PeripheryCore core{display, hostChipTime(), random};

    explicit PeripheryBench(bool busy) {
        resetMachineToProgramStart();
        Init_IOPortMap();
        core.Init_PeripheryState();
        MachineState& m = machine();
        m.RAMROMTracking = 0;
        if (!busy) return;
        const IoPortMap& p = ioPortMap();
        const auto poke = [&](int a, int v) { m.ExtRAM[static_cast<std::size_t>(a)].Wert = static_cast<std::int16_t>(v); };
        poke(p.EventModePort, 0xAF);   // periodic, every cycle
        poke(p.ClockModePort, 0x87);   // interval interrupt
        poke(p.SensorModePort, 0xFF);  // sampling every cycle, alerts and hits
        poke(p.SensorChannelPort[1], 8);
        poke(p.DMARdOncePort, 0x1C);   // event, clock and sensor read in every phase 2
        poke(p.DMARdPermPort, 0x1C);
        poke(p.IRQMaskPort, 0x3F);     // events pile up in Set, as with interrupts off
    }

    void microinstruction() {
        core.IODMA_PortCheck();
        core.IODMA_DMA_WriteRead();
        core.IODMA_I2C_WriteData();
        core.IODMA_IRQ_Detect();
        core.IODMA_I2C_ReadData();
        core.IODMA_IRQ_StoreEvent();
        core.PeripheryCycle();
    }
};

void BM_PeripheryIdle(benchmark::State& state) {
    PeripheryBench b(false);
    for (auto _ : state) b.microinstruction();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PeripheryIdle);

void BM_PeripheryBusy(benchmark::State& state) {
    PeripheryBench b(true);
    for (auto _ : state) b.microinstruction();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PeripheryBusy);

}  // namespace
