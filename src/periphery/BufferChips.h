#pragma once
// The output and input buffer chips: up to four bytes a command between their
// registers and an I/O-device memory, used as random memory (mode 0), queue
// (mode 1) or stack (mode 2). Byte 255 of the device is its buffer pointer P:
// the buffer is addresses 0 to P - 1. Overflow raises IRQ line 4, underflow 5.
#include "periphery/Chip.h"

namespace tw {

inline constexpr int kOutputOverflowIrq = 4;
inline constexpr int kInputUnderflowIrq = 5;

void OutBufIC_DMARd();     // B0H..B7H, device bit 6
void OutBufIC_I2CWrite();  // I2C registers 0..7 of device 7; clears register 6
void InBufIC_DMAWr();      // B8H..BFH, device bit 7
void InBufIC_I2CWrite();   // I2C registers 8..15 of device 8; clears register 14

class OutputBufferChip final : public PeripheralChip {
public:
    void dmaRead() override { OutBufIC_DMARd(); }
    void i2cWrite() override { OutBufIC_I2CWrite(); }
};

class InputBufferChip final : public PeripheralChip {
public:
    void dmaWrite() override { InBufIC_DMAWr(); }
    void i2cWrite() override { InBufIC_I2CWrite(); }
};

}  // namespace tw
