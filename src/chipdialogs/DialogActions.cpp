/*
 * Carries out dialog actions on the machine: registers are stored first, then the periphery core
 * runs its steps on them, and the display is notified last. A plain register write skips the core
 * and the notification.
 */
#include "chipdialogs/DialogActions.h"

#include "core/IoPortMap.h"
#include "core/MachineObserver.h"
#include "core/MachineState.h"
#include "core/MemoryAccess.h"
#include "periphery/PeripheryCore.h"

#include <cstddef>

namespace tw {

namespace {
void store(int address, int value) { SetExtRAM(address, value & 0xFF, machine().RAMROMTracking); }
// The And wraps the address to 14 bits, so the index stays within 0 to 3FFFH.
int cell(int address) { return machine().ExtRAM[static_cast<std::size_t>(address & 0x3FFF)].Wert & 0xFF; }
}  // namespace

void writeDialogRegister(int address, int value) { store(address, value); }

void dmaWriteRead(int dmaBit) {
    if (dmaBit < 0 || dmaBit > 7) return;
    const IoPortMap& p = ioPortMap();
    const int bit = 1 << dmaBit;
    // Or keeps the once bits already set for other devices.
    store(p.DMAWrOncePort, cell(p.DMAWrOncePort) | bit);
    store(p.DMARdOncePort, cell(p.DMARdOncePort) | bit);
    PeripheryCore& core = peripheryCore();
    core.IODMA_PortCheck();
    core.IODMA_DMA_WriteRead();
    notifyDisplayChanged();
}

std::array<int, 4> sendI2CRequest(const I2CRequest& request) {
    const IoPortMap& p = ioPortMap();
    store(p.I2CDevIDPort, request.device);
    store(p.I2CCmdPort, request.command & 7);
    // -1, the value for no entry shown, becomes register 0; the byte mask in store would turn it
    // into FFH.
    store(p.I2CRegAdrPort, request.registerAddress < 0 ? 0 : request.registerAddress);
    for (std::size_t i = 0; i < 4; ++i) store(p.I2CWrBufPort[i], request.writeBytes[i]);
    PeripheryCore& core = peripheryCore();
    // The order matters: the registers must be stored before the latch, and the read buffer is
    // fetched after both bus steps.
    core.IODMA_PortCheck();
    core.IODMA_I2C_WriteData();
    core.IODMA_I2C_ReadData();
    notifyDisplayChanged();
    std::array<int, 4> read{};
    for (std::size_t i = 0; i < 4; ++i) read[i] = cell(p.I2CRdBufPort[i]);
    return read;
}

void setIrqRequest(int line, bool active) {
    // The check comes before the line is used as an array index.
    if (line < 0 || line >= kIrqLinesServed) return;
    machine().IRQRequest[static_cast<std::size_t>(line)] = active ? 1 : 0;
    peripheryCore().IODMA_IRQ_Detect();
    notifyDisplayChanged();
}

void runPeripheryCycle() {
    peripheryCore().PeripheryCycle();
    notifyDisplayChanged();
}

}  // namespace tw
