#include "periphery/BusSteps.h"

#include "core/DisplayModel.h"
#include "core/IoPortMap.h"
#include "core/MemoryAccess.h"

#include <cstddef>

namespace tw {

namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Controller registers and I2C registers hold bytes, but a loaded work
// file may put any 16-bit value there.
int ramRegister(int address) {
    return machine().ExtRAM[static_cast<std::size_t>(address & 0x3FFF)].Wert & 0xFF;
}
int i2cRegister(int device, int reg) {
    if (device < 0 || device >= kI2CDevices) return 0;
    return machine().I2CRegs[static_cast<std::size_t>(device)][static_cast<std::size_t>(reg & 0xFF)] & 0xFF;
}
void setI2CRegister(int device, int reg, int value) {
    if (device < 0 || device >= kI2CDevices) return;
    machine().I2CRegs[static_cast<std::size_t>(device)][static_cast<std::size_t>(reg & 0xFF)] =
        static_cast<std::int16_t>(value & 0xFF);
}

int tracking() { return machine().RAMROMTracking; }

void store(int address, int value) { SetExtRAM(address, value, tracking()); }

// DeviceID reduced to the byte the register holds; only 1..8 name a device.
int requestedDevice(const IoPortMap& p) {
    const int id = ramRegister(p.I2CDevIDPort);
    return id >= 1 && id <= kChipCount ? id : 0;
}

// First register of a transfer of n bytes: the address rounded down to a multiple of n.
int firstRegister(int n) { return n == 0 ? 0 : ramRegister(ioPortMap().I2CRegAdrPort) & -n; }

void clearRequestRegisters() {
    const IoPortMap& p = ioPortMap();
    store(p.I2CDevIDPort, 0);
    store(p.I2CCmdPort, 0);
    store(p.I2CRegAdrPort, 0);
}

// The lines of a finished I2C transfer back to idle.
void showTransferDone(DisplayModel& display, int device, bool controllerIdle) {
    if (controllerIdle) display.setBusEntry(&PeripheryBusDisplay::I2CBus, 0, kColourControllerIdle);
    display.setBusEntry(&PeripheryBusDisplay::I2CBus, device, kColourBusIdle);
    display.setBusEntry(&PeripheryBusDisplay::I2CStatusLabelVisible, device, false);
    display.setBusEntry(&PeripheryBusDisplay::I2CBus, 9, kColourBusIdle);
}

}  // namespace

int i2cTransferSize(int command) {
    static constexpr int sizes[4] = {0, 1, 2, 4};
    return sizes[(command >> 1) & 3];
}

BusSteps::BusSteps(ChipTable& chips, DisplayModel& display) : chips_(&chips), display_(&display), ports_(&ioPortMap()) {}

void BusSteps::IODMA_PortCheck() {
    const IoPortMap& p = *ports_;
    DisplayModel& d = *display_;
    // Each entry is written where it changes only, so an idle bus costs no revision.
    d.setBusEntry(&PeripheryBusDisplay::IRQBus, 6, kColourControllerIdle);
    d.setLiteral(Label::IRQStatusLabel0, "IRQ:  ---");

    const int device = requestedDevice(p);
    const int command = ramRegister(p.I2CCmdPort);
    if (device != 0 && i2cTransferSize(command) != 0) {
        const bool read = (command & 1) != 0;
        latches_.I2CReadDev = read ? device : 0;
        latches_.I2CWriteDev = read ? 0 : device;
    }
    const int active = latches_.I2CWriteDev != 0 ? latches_.I2CWriteDev : latches_.I2CReadDev;
    d.setLiteral(Label::I2CStatusLabel0, active != 0 ? "I2C: Wr" : "I2C:  ---");
    latches_.DMARdMask = ramRegister(p.DMARdOncePort);
    latches_.DMAWrMask = ramRegister(p.DMAWrOncePort);
    // Compared field by field from registers (a struct built on the stack and
    // compared as a whole stalls on the store it was just built by).
    const int readMask = latches_.DMARdMask;
    const int writeMask = latches_.DMAWrMask;
    if (active == drawnPortCheck_.active && readMask == drawnPortCheck_.readMask &&
        writeMask == drawnPortCheck_.writeMask && d.peripheryBusRevision() == drawnPortCheck_.revision)
        return;

    if (active != 0) {
        d.setBusEntry(&PeripheryBusDisplay::I2CBus, 0, kColourI2CTraffic);
        d.setBusEntry(&PeripheryBusDisplay::I2CBus, 9, kColourI2CTraffic);
        d.setBusEntry(&PeripheryBusDisplay::I2CBus, active, kColourI2CTraffic);
        d.setBusEntry(&PeripheryBusDisplay::I2CStatusLabelVisible, active, true);
    } else {
        d.setBusEntry(&PeripheryBusDisplay::I2CBus, 0, kColourControllerIdle);
    }

    const bool reading = latches_.DMARdMask != 0;
    d.setBusEntry(&PeripheryBusDisplay::DMALeseBus, 9, reading ? kColourDmaRead : kColourBusIdle);
    d.setBusEntry(&PeripheryBusDisplay::DMALeseBus, 10, reading ? kColourDmaRead : kColourControllerIdle);

    const bool writing = latches_.DMAWrMask != 0;
    d.setBusEntry(&PeripheryBusDisplay::DMASchreibBus, 9, writing ? kColourDmaWrite : kColourBusIdle);
    d.setBusEntry(&PeripheryBusDisplay::DMASchreibBus, 10, writing ? kColourDmaWrite : kColourControllerIdle);
    d.setBusEntry(&PeripheryBusDisplay::DMAStatusLabelVisible, 9, writing);

    for (int n = 1; n <= kChipCount; ++n) {
        const int bit = 1 << (n - 1);
        const bool rd = (latches_.DMARdMask & bit) != 0;
        const bool wr = (latches_.DMAWrMask & bit) != 0;
        d.setBusEntry(&PeripheryBusDisplay::DMAStatusLabelVisible, n, rd || wr);
        d.setBusEntry(&PeripheryBusDisplay::DMALeseBus, n, rd ? kColourDmaRead : kColourBusIdle);
        d.setBusEntry(&PeripheryBusDisplay::DMASchreibBus, n, wr ? kColourDmaWrite : kColourBusIdle);
    }
    drawnPortCheck_ = Drawn{active, readMask, writeMask, d.peripheryBusRevision()};
}

void BusSteps::IODMA_DMA_WriteRead() {
    const BusLatches served = latches_;
    // Nothing latched and the bus as phase 1 drew it: its status labels are off already.
    if (served.DMARdMask == 0 && served.DMAWrMask == 0 && drawnPortCheck_.readMask == 0 && drawnPortCheck_.writeMask == 0 &&
        display_->peripheryBusRevision() == drawnPortCheck_.revision)
        return;
    for (int n = 1; n <= kChipCount; ++n) {
        if (served.DMARdMask & (1 << (n - 1))) chips_->chip(n).dmaRead();
    }
    for (int n = 1; n <= kChipCount; ++n) {
        if (served.DMAWrMask & (1 << (n - 1))) chips_->chip(n).dmaWrite();
    }
    // A handler may have drawn (the event chip's immediate detection): only these entries change.
    for (int n = 1; n <= kChipCount; ++n) display_->setBusEntry(&PeripheryBusDisplay::DMAStatusLabelVisible, n, false);
    if (served.DMARdMask == 0 && served.DMAWrMask == 0) return;  // nothing served, no one-shot bit to drop

    // Only served one-shot bits without a standing Perm bit are dropped; a
    // bit set after the latch (by a dialog) waits for the next phase 1.
    const IoPortMap& p = ioPortMap();
    const int readOnce = ramRegister(p.DMARdOncePort);
    store(p.DMARdOncePort, readOnce & ~(served.DMARdMask & ~ramRegister(p.DMARdPermPort)));
    const int writeOnce = ramRegister(p.DMAWrOncePort);
    store(p.DMAWrOncePort, writeOnce & ~(served.DMAWrMask & ~ramRegister(p.DMAWrPermPort)));
}

void BusSteps::i2cWriteTransfer(int device) {
    const IoPortMap& p = ioPortMap();
    const int n = i2cTransferSize(ramRegister(p.I2CCmdPort));
    const int r0 = firstRegister(n);
    const int target = requestedDevice(p);
    if (target != 0) {
        for (int i = 0; i < n; ++i) setI2CRegister(target, r0 + i, ramRegister(p.I2CWrBufPort[at(i)]));
    }
    chips_->chip(device).i2cWrite();
    clearRequestRegisters();
    for (int address : p.I2CWrBufPort) store(address, 0);
}

void BusSteps::i2cWriteStep() {
    if (latches_.I2CReadDev != 0) {
        display_->setLiteral(Label::I2CStatusLabel0, "I2C: Rd");
        return;
    }
    const int device = latches_.I2CWriteDev;
    if (device == 0) return;
    // Dropped before the transfer: one request, one transfer.
    latches_.I2CWriteDev = 0;
    i2cWriteTransfer(device);
    // The controller-side segment keeps its colour until the next phase 1.
    showTransferDone(*display_, device, false);
    display_->setLiteral(Label::I2CStatusLabel0, "I2C:  ---");
}

void BusSteps::I2C_ReadRegisters() {
    const IoPortMap& p = ioPortMap();
    for (int address : p.I2CRdBufPort) storeRamDirect(address, 0);
    const int n = i2cTransferSize(ramRegister(p.I2CCmdPort));
    const int r0 = firstRegister(n);
    const int device = requestedDevice(p);
    if (device != 0) {
        for (int i = 0; i < n; ++i) store(p.I2CRdBufPort[at(i)], i2cRegister(device, r0 + i));
    }
    clearRequestRegisters();
}

void BusSteps::i2cReadStep() {
    const int device = latches_.I2CReadDev;
    if (device == 0) return;
    latches_.I2CReadDev = 0;
    I2C_ReadRegisters();
    showTransferDone(*display_, device, true);
    display_->setLiteral(Label::I2CStatusLabel0, "I2C: ---");
}

void BusSteps::IODMA_IRQ_Detect() {
    MachineState& m = machine();
    DisplayModel& d = *display_;
    int status = 0;
    for (int i = 0; i < kIrqLinesServed; ++i)
        if (m.IRQRequest[at(i)] != 0) status |= 1 << i;
    m.IRQStatus = status;
    if (status == 0 && drawnIrqStatus_ == 0 && d.peripheryBusRevision() == drawnIrqRevision_) {
        d.setLiteral(Label::IRQStatusLabel0, "IRQ:  ---");
        return;
    }
    for (int i = 0; i < kIrqLinesServed; ++i) {
        const bool requested = (status & (1 << i)) != 0;
        d.setBusEntry(&PeripheryBusDisplay::IRQBus, i, requested ? kColourIrqRequest : kColourBusIdle);
        d.setBusEntry(&PeripheryBusDisplay::IRQStatusLabelVisible, i + 1, requested);
    }
    if (status != 0) {
        d.setBusEntry(&PeripheryBusDisplay::IRQBus, 7, kColourIrqRequest);
        d.setBusEntry(&PeripheryBusDisplay::IRQBus, 6, kColourIrqRequest);
        static constexpr char digits[] = "0123456789ABCDEF";
        char caption[] = "IRQ:  00H";
        caption[6] = digits[(status >> 4) & 0xF];
        caption[7] = digits[status & 0xF];
        d.setText(Label::IRQStatusLabel0, caption);
    } else {
        d.setBusEntry(&PeripheryBusDisplay::IRQBus, 7, kColourBusIdle);
        d.setBusEntry(&PeripheryBusDisplay::IRQBus, 6, kColourControllerIdle);
        d.setLiteral(Label::IRQStatusLabel0, "IRQ:  ---");
    }
    drawnIrqStatus_ = status;
    drawnIrqRevision_ = d.peripheryBusRevision();
}

void BusSteps::storeEventStep() {
    MachineState& m = machine();
    const int status = m.IRQStatus & 0xFF;
    if (status == 0) return;
    const IoPortMap& p = ioPortMap();
    store(p.IRQSetPort, ramRegister(p.IRQSetPort) | (status & ~ramRegister(p.IRQDisabledPort)));
    display_->setLiteral(Label::IRQStatusLabel0, "IRQ:  ---");

    // Only the detected requests are consumed; one raised since waits for the next detection.
    DisplayModel& d = *display_;
    d.setBusEntry(&PeripheryBusDisplay::IRQBus, 6, kColourControllerIdle);
    m.IRQStatus = 0;
    for (int i = 0; i < kIrqLinesServed; ++i) {
        if ((status & (1 << i)) == 0) continue;
        m.IRQRequest[at(i)] = 0;
        d.setBusEntry(&PeripheryBusDisplay::IRQBus, i, kColourBusIdle);
        d.setBusEntry(&PeripheryBusDisplay::IRQStatusLabelVisible, i + 1, false);
    }
    d.setBusEntry(&PeripheryBusDisplay::IRQBus, 7, kColourBusIdle);

    if (ramRegister(p.IRQNextPort) != 0) return;
    // Lines 0..5 only: bits 6 and 7 have no service-routine address.
    const int set = ramRegister(p.IRQSetPort);
    const int pending = set & ~ramRegister(p.IRQMaskPort) & ((1 << kIrqLinesServed) - 1);
    const int next = pending & -pending;
    store(p.IRQNextPort, next);
    store(p.IRQSetPort, set & ~next);
}

}  // namespace tw
