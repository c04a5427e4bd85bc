#pragma once
// The periphery fixture with the port, display, keyboard and buffer chips
// installed, their outputs and the key pad as at program start.
#include "periphery/ChipSet.h"
#include "periphery/DisplayControls.h"
#include "periphery/IoDeviceMemory.h"
#include "periphery/KeyPad.h"
#include "periphery/PeripheryFixture.h"

#include <string>

namespace tw::test {

class ChipsTest : public PeripheryTest {
protected:
    ChipsTest() {
        installPortDisplayKeyboardBufferChips(core.chips());
        peripheryDisplays() = PeripheryDisplays{};
        keyPad() = KeyPadState{};
        core.Init_PeripheryState();
    }
    ~ChipsTest() override { setIoDeviceObserver(nullptr); }

    // A DMA read (RAM to chip) of device bit `bit` alone.
    void dmaRead(int bit) { dmaTransfer(1 << bit, 0); }
    void dmaWrite(int bit) { dmaTransfer(0, 1 << bit); }
    void pokeAll(int first, std::initializer_list<int> bytes) {
        for (int b : bytes) poke(first++, b);
    }
    static int dev(int device, int address) { return machine().IODevRAM[static_cast<std::size_t>(device)][static_cast<std::size_t>(address)]; }
    static void setDev(int device, int address, int value) {
        machine().IODevRAM[static_cast<std::size_t>(device)][static_cast<std::size_t>(address)] = static_cast<std::int16_t>(value);
    }
    static PeripheryDisplays& out() { return peripheryDisplays(); }
    static KeyPadState& pad() { return keyPad(); }
};

}  // namespace tw::test
