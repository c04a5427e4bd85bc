#pragma once
// One peripheral chip as the controllers see it. The bus steps dispatch to
// these handlers by device number (1 port, 2 display, 3 event, 4 clock,
// 5 sensor, 6 keyboard, 7 output buffer, 8 input buffer); a chip without a
// transfer in one direction keeps the empty default.
//
// Directions are named from the chip's side as the program names them: a DMA
// "read" carries RAM contents to the chip, a DMA "write" carries chip state
// into RAM.
#include "core/MachineState.h"
#include "periphery/ChipRegisters.h"

#include <cstddef>
#include <cstdint>

namespace tw {

class PeripheralChip {
public:
    virtual ~PeripheralChip() = default;

    // DMA read (RAM to chip): decode the mode from the chip's RAM registers
    // and execute the command that reads them.
    virtual void dmaRead() {}
    // DMA write (chip to RAM): decode the mode and execute the command that
    // stores chip state in the chip's RAM registers.
    virtual void dmaWrite() {}
    // The chip's part of an I2C write: the bus has already moved the write
    // buffer into I2CRegs; the chip decodes its I2C registers, executes the
    // command they hold and clears its I2C command register. The bus clears
    // the request registers afterwards.
    virtual void i2cWrite() {}

    // Machine reset: blank the chip's output controls (port and display chip).
    virtual void clearOutputs() {}
    // Program start: the chip's internal state to its start values.
    virtual void initState() {}
    // The rate measurement keeps the chips as it found them.
    virtual void saveState() {}
    virtual void restoreState() {}
};

// The host's time as the chips see it. Timers (the clock's interval, the
// sensor's waveform period) run on the monotonic reading, which does not
// jump at midnight or when the system time is set; the clock's date and time
// of day come from one local snapshot, so they never disagree by a day.
struct LocalMoment {
    std::int64_t daysSince2000 = 0;  // whole days from 1 January 2000 to today
    double secondsOfDay = 0;         // seconds since local midnight, with fraction
};

class ChipTime {
public:
    virtual ~ChipTime() = default;
    virtual LocalMoment localNow() = 0;
    virtual double monotonicSeconds() = 0;
};

// The host's clocks.
ChipTime& hostChipTime();

// A store that changes only the cell's value (no redraw, no unsaved mark);
// the disassembly is marked stale since the cell may now read differently.
void storeRamDirect(int address, int value);

// A store into a chip's register file that is direct for its RAM window.
inline void storeDirect(const ChipRegisters& regs, int port, int value) {
    if (regs.isI2C()) regs.set(port, value);
    else storeRamDirect(port, value);
}

}  // namespace tw
