// The display, port and keyboard chips as a run with permanent DMA requests
// drives them: once every phase 2.
#include "core/IoPortMap.h"
#include "core/MachineState.h"
#include "periphery/DisplayChip.h"
#include "periphery/KeyPad.h"
#include "periphery/KeyboardChip.h"
#include "periphery/PortChip.h"

#include <benchmark/benchmark.h>

namespace {

void poke(int address, int value) { tw::machine().ExtRAM[static_cast<std::size_t>(address)].Wert = static_cast<std::int16_t>(value); }

void setUp() {
    tw::resetMachineToProgramStart();
    tw::Init_IOPortMap();
    tw::machine().RAMROMTracking = 0;
}

// A time of day in hundredths on the ten digits: format 12 under layout 3.
void BM_DisplayChipDigits(benchmark::State& state) {
    setUp();
    poke(0x7D, 8);
    poke(0x7E, 0x01);
    poke(0x7F, 0x3C);
    std::uint32_t t = 0;
    for (auto _ : state) {
        ++t;
        poke(0x72, static_cast<int>((t >> 8) & 0xFF));
        poke(0x73, static_cast<int>(t & 0xFF));
        tw::DispIC_DMARd();
    }
}
BENCHMARK(BM_DisplayChipDigits);

// Eight characters written to the dot LCD.
void BM_DisplayChipLcdText(benchmark::State& state) {
    setUp();
    for (int i = 0; i < 8; ++i) poke(0x70 + i, 'A' + i);
    poke(0x7D, 8);
    poke(0x7E, 0x81);
    poke(0x7F, 0x00);
    for (auto _ : state) tw::DispIC_DMARd();
}
BENCHMARK(BM_DisplayChipLcdText);

// The port chip's LEDs, digit and one LCD character.
void BM_PortChip(benchmark::State& state) {
    setUp();
    poke(0x64, 1);
    poke(0x6E, 1);
    int v = 0;
    for (auto _ : state) {
        poke(0x60, ++v & 0xFF);
        poke(0x68, v & 0x7F);
        tw::PortIC_DMARd();
    }
}
BENCHMARK(BM_PortChip);

// Buffered keyboard updates, one key pressed before each.
void BM_KeyboardUpdate(benchmark::State& state) {
    setUp();
    tw::resetKeyPadState();
    poke(0xAF, 0x25);
    poke(0xAE, 1);
    tw::KeyPadIC_DMARd();
    int k = 0;
    for (auto _ : state) {
        tw::KeyPad_PushKey(k++ % 70);
        tw::KeyPadIC_DMAWr();
    }
}
BENCHMARK(BM_KeyboardUpdate);

}  // namespace
