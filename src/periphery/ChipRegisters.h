#pragma once
// The register file a chip handler works on: its window of RAM cells (DMA
// transfers) or its I2C register set (I2C writes). Registers are named by
// their RAM address from the port map; I2C register r plays the part of the
// cell whose address has r as its low four bits. Values are read And FFH.
#include "core/MachineState.h"
#include "core/MemoryAccess.h"

namespace tw {

class ChipRegisters {
public:
    static ChipRegisters ram() { return ChipRegisters(0); }
    static ChipRegisters i2c(int device) { return ChipRegisters(device); }

    bool isI2C() const { return device_ != 0; }

    int operator[](int port) const {
        const MachineState& m = machine();
        if (device_ == 0) return m.ExtRAM[static_cast<std::size_t>(port & 0x3FFF)].Wert & 0xFF;
        return m.I2CRegs[static_cast<std::size_t>(device_)][static_cast<std::size_t>(port & 0xF)] & 0xFF;
    }

    // A RAM cell through SetExtRAM with the tracking option; an I2C register directly.
    void set(int port, int value) const {
        MachineState& m = machine();
        if (device_ == 0) {
            SetExtRAM(port, value, m.RAMROMTracking);
        } else {
            m.I2CRegs[static_cast<std::size_t>(device_)][static_cast<std::size_t>(port & 0xF)] = static_cast<std::int16_t>(value & 0xFF);
        }
    }

private:
    explicit ChipRegisters(int device) : device_(device) {}
    int device_;  // 0 the RAM window, 1 to 8 an I2C register set
};

}  // namespace tw
