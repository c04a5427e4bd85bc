/*
 * Moves up to four bytes a command between a chip's registers and an I/O-device memory, the
 * registers being either RAM cells or an I2C set. Each entry point picks the register file, decode
 * turns the registers into a command, and runOutput or runInput carries it out. Both sides share
 * the pointer byte kept in the device itself, so one finds what the other stored.
 */
#include "periphery/BufferChips.h"

#include "core/IoPortMap.h"
#include "core/MachineState.h"
#include "periphery/ChipRegisters.h"
#include "periphery/IoDeviceMemory.h"

namespace tw {
namespace {

struct BufferCommand {
    int mode;     // 0 random, 1 queue, 2 stack
    int command;
    int count;    // the device address in mode 0, 0 to 4 bytes otherwise
    int device;
};

// Brings raw register bytes into range: modes above 2 act as mode 0, a count of 7 in a buffer mode
// becomes 2, and device 9 becomes 1. In mode 0 the count stays a whole byte, since it is an
// address.
BufferCommand decode(const ChipRegisters& r, int modePort, int cmdPort, int cntPort, int devicePort) {
    BufferCommand b{};
    b.mode = r[modePort];
    if (b.mode > 2) b.mode = 0;
    b.command = r[cmdPort];
    b.count = b.mode == 0 ? r[cntPort] : r[cntPort] % 5;
    b.device = r[devicePort] & 7;
    return b;
}

void write(int device, int address, int value) { SetIODevRAM(device, address, value, machine().RAMROMTracking); }

void runOutput(const ChipRegisters& r) {
    const IoPortMap& p = ioPortMap();
    const BufferCommand b = decode(r, p.OutModePort, p.OutCmdPort, p.OutCntPort, p.OutDestPort);
    const int d = b.device;
    const int n = b.count;
    const int pointer = ioDeviceByte(d, kIoDevicePointer);
    switch (b.command & 3) {
    case 1:
        if (b.mode == 0) {
            write(d, n, r[p.OutBufPort[0]]);
            r.set(p.OutCntPort, (n + 1) & 0xFF);
        } else if (b.mode == 1) {
            // Queue: the buffer moves n places up and the new bytes go in front.
            if (pointer + n >= 256) {
                // Raised before anything is written, so an overflowing command leaves bytes and
                // pointer as they were.
                machine().IRQRequest[kOutputOverflowIrq] = 1;
                return;
            }
            // Runs downwards because source and target overlap. With pointer 3 and n = 2, bytes 3
            // to 0 land in 5 to 2, which frees 0 and 1; the pointer becomes 5.
            for (int a = pointer; a >= 0; --a) write(d, a + n, ioDeviceByte(d, a));
            // Must follow the shift, which overwrites byte 255 when pointer + n is 255.
            write(d, kIoDevicePointer, pointer + n);
            for (int i = 0; i < n; ++i) write(d, i, r[p.OutBufPort[static_cast<std::size_t>(i)]]);
        } else {
            if (pointer + n > 255) {
                machine().IRQRequest[kOutputOverflowIrq] = 1;
                return;
            }
            for (int i = 0; i < n; ++i) write(d, pointer + i, r[p.OutBufPort[static_cast<std::size_t>(i)]]);
            write(d, kIoDevicePointer, pointer + n);
        }
        break;
    case 2:
        write(d, kIoDevicePointer, r[p.OutBufPort[0]]);
        break;
    case 3:
        // Takes in the pointer byte, so the buffer is empty afterwards.
        for (int a = 0; a <= kIoDevicePointer; ++a) write(d, a, 0);
        break;
    default:
        break;
    }
}

void runInput(const ChipRegisters& r) {
    const IoPortMap& p = ioPortMap();
    const BufferCommand b = decode(r, p.InModePort, p.InCmdPort, p.InCntPort, p.InSrcPort);
    if ((b.command & 1) == 0) return;
    const int d = b.device;
    const int n = b.count;
    const int pointer = ioDeviceByte(d, kIoDevicePointer);
    if (b.mode == 0) {
        const int a = (n + 1) & 0xFF;  // steps on before the read
        r.set(p.InBufPort[0], ioDeviceByte(d, a));
        r.set(p.InCntPort, a);
        return;
    }
    if (pointer < n) {
        machine().IRQRequest[kInputUnderflowIrq] = 1;
        return;
    }
    if (b.mode == 1) {
        // Queue: the n bytes just below the pointer, in address order.
        for (int i = 0; i < n; ++i) r.set(p.InBufPort[static_cast<std::size_t>(i)], ioDeviceByte(d, pointer - n + i));
    } else {
        for (int i = 0; i < n; ++i) r.set(p.InBufPort[static_cast<std::size_t>(i)], ioDeviceByte(d, i));
        if (n > 0) {
            for (int i = n; i < pointer; ++i) write(d, i - n, ioDeviceByte(d, i));
        }
    }
    write(d, kIoDevicePointer, pointer - n);
}

constexpr int kOutputDevice = 7;
constexpr int kInputDevice = 8;

}  // namespace

void OutBufIC_DMARd() { runOutput(ChipRegisters::ram()); }

void OutBufIC_I2CWrite() {
    const ChipRegisters r = ChipRegisters::i2c(kOutputDevice);
    runOutput(r);
    // Cleared after the run so that one I2C write executes its command once; the DMA path leaves
    // the command in RAM.
    r.set(ioPortMap().OutCmdPort, 0);
}

void InBufIC_DMAWr() { runInput(ChipRegisters::ram()); }

void InBufIC_I2CWrite() {
    const ChipRegisters r = ChipRegisters::i2c(kInputDevice);
    runInput(r);
    r.set(ioPortMap().InCmdPort, 0);
}

}  // namespace tw
