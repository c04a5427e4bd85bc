#pragma once
// What a controller or chip dialog shows, copied from the machine in one go:
// the cells 00H..FFH (the registers lie at 40H..BFH), every device's I2C
// register set and the interrupt requests. Status texts and list readings
// are pure functions of it, so they are tested from fixtures without a
// machine. Values are bytes: a work file may hold any 16-bit value in a
// cell, and the snapshot keeps only its low eight bits.
#include "core/IoPortMap.h"
#include "core/MachineState.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tw {

inline constexpr int kSnapshotCells = 0x100;
inline constexpr int kI2CRegistersPerDevice = 16;

class RegisterSnapshot {
public:
    // Every value 0.
    RegisterSnapshot() = default;
    static RegisterSnapshot ofMachine(const MachineState& m = machine());

    // The byte of a cell (address And FFH).
    int operator[](int address) const { return ram_[static_cast<std::size_t>(address & 0xFF)]; }
    void set(int address, int value) { ram_[static_cast<std::size_t>(address & 0xFF)] = static_cast<std::uint8_t>(value & 0xFF); }

    // I2C register r (And 0FH) of device 0..8; 0 for another device.
    int i2c(int device, int reg) const;
    void setI2C(int device, int reg, int value);

    // IRQRequest(line) of line 0..5 as 0 or 1; 0 for another line.
    int irqRequest(int line) const;
    void setIrqRequest(int line, bool requested);
    int irqStatus() const { return irqStatus_; }
    void setIrqStatus(int status) { irqStatus_ = status & 0xFF; }

private:
    std::array<std::uint8_t, kSnapshotCells> ram_{};
    std::array<std::array<std::uint8_t, kI2CRegistersPerDevice>, kI2CDevices> i2c_{};
    std::array<std::uint8_t, kIrqLines> irq_{};
    int irqStatus_ = 0;
};

}  // namespace tw
