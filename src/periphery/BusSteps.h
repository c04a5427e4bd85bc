#pragma once
// The controller bus steps inside the three phases: latching I2C and DMA
// requests (phase 1), DMA transfers, the I2C write and interrupt detection
// (phase 2), the I2C read and storing interrupt events (phase 3). Each step
// also draws the bus lines and status captions into the display model.
// Dialogs call the same steps between two phases; the latches they leave
// are those the next phase uses.
#include "core/IoPortMap.h"
#include "core/MachineState.h"
#include "periphery/ChipTable.h"

namespace tw {

class DisplayModel;

// Bus line colours (0xRRGGBB).
inline constexpr std::uint32_t kColourI2CTraffic = 0x800080;  // purple
inline constexpr std::uint32_t kColourIrqRequest = 0xFF00FF;  // magenta
inline constexpr std::uint32_t kColourDmaRead = 0x00FFFF;     // cyan
inline constexpr std::uint32_t kColourDmaWrite = 0x0000FF;    // blue

struct BusLatches {
    int I2CWriteDev = 0;  // device 1..8 of a latched I2C write, 0 none
    int I2CReadDev = 0;   // device 1..8 of a latched I2C read, 0 none
    int DMARdMask = 0;    // read requests latched from Read Once, bit b = device b+1
    int DMAWrMask = 0;    // write requests latched from Write Once
    bool operator==(const BusLatches&) const = default;
};

// Bytes moved by an I2C command: size code (bits 1-2) 0, 1, 2, 3 move 0, 1, 2, 4.
int i2cTransferSize(int command);

class BusSteps {
public:
    BusSteps(ChipTable& chips, DisplayModel& display);

    void IODMA_PortCheck();
    void IODMA_DMA_WriteRead();
    // With nothing latched these return at once, without a call.
    void IODMA_I2C_WriteData() {
        if (latches_.I2CReadDev != 0 || latches_.I2CWriteDev != 0) i2cWriteStep();
    }
    void IODMA_IRQ_Detect();
    void IODMA_I2C_ReadData() {
        if (latches_.I2CReadDev != 0) i2cReadStep();
    }
    void IODMA_IRQ_StoreEvent() {
        if ((machine().IRQStatus & 0xFF) != 0) storeEventStep();
    }
    // The read transfer from I2CRegs into the read buffer.
    void I2C_ReadRegisters();

    // A whole I2C write with the handler of `device`: the write buffer into
    // the I2C registers of the device named in DeviceID, the chip's part,
    // then the request registers cleared. The machine reset runs it for
    // every device in turn.
    void i2cWriteTransfer(int device);

    BusLatches& latches() { return latches_; }
    const BusLatches& latches() const { return latches_; }

private:
    void i2cWriteStep();
    void i2cReadStep();
    void storeEventStep();

    ChipTable* chips_;
    DisplayModel* display_;
    const IoPortMap* ports_;  // the process's port map (Init_IOPortMap rewrites it in place)
    BusLatches latches_{};
    // What the last phase-1 and detection steps drew, and the bus display's
    // revision right after: while neither changes, the lines stay as drawn.
    struct Drawn {
        int active = -1;
        int readMask = -1;
        int writeMask = -1;
        std::uint64_t revision = ~0ull;
    };
    Drawn drawnPortCheck_;
    int drawnIrqStatus_ = -1;
    std::uint64_t drawnIrqRevision_ = ~0ull;
};

}  // namespace tw
