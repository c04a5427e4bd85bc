#include "periphery/EventChip.h"

#include "core/IoPortMap.h"
#include "core/MemoryAccess.h"
#include "periphery/BusSteps.h"

namespace tw {

namespace {
constexpr int kDevice = 3;
enum Command { SetCounter = 1, GetCounter = 2, RiseIrq = 3 };
// I2C register r mirrors the cell whose low four bits are r.
int i2cIndex(int address) { return address & 0x0F; }
}  // namespace

void EventChip::decodeMode(int mode) {
    state.EventEnable = (mode >> 7) & 1;
    state.EventCountDown = (mode >> 6) & 1;
    state.EventPrescMode = (mode >> 5) & 1;
    state.Event16Bit = (mode >> 4) & 1;
    state.EventPrescExp = mode & 0x0F;
}

void EventChip::dmaRead() {
    const IoPortMap& p = ioPortMap();
    decodeMode(ramRegister(p.EventModePort));
    switch (ramRegister(p.EventCmdPort)) {
    case SetCounter:
        state.EventCounter = state.Event16Bit ? ramRegister(p.EventValuePort[0]) * 256 + ramRegister(p.EventValuePort[1])
                                              : ramRegister(p.EventValuePort[0]);
        break;
    case RiseIrq:
        machine().IRQRequest[0] = 1;
        bus_->IODMA_IRQ_Detect();
        break;
    default:
        break;
    }
}

void EventChip::dmaWrite() {
    const IoPortMap& p = ioPortMap();
    decodeMode(ramRegister(p.EventModePort));
    if (ramRegister(p.EventCmdPort) != GetCounter) return;
    const int track = machine().RAMROMTracking;
    const int c = state.EventCounter;
    SetExtRAM(p.EventValuePort[0], state.Event16Bit ? (c >> 8) & 0xFF : c & 0xFF, track);
    SetExtRAM(p.EventValuePort[1], state.Event16Bit ? c & 0xFF : 0, track);
    SetExtRAM(p.EventValuePort[2], 0, track);
    SetExtRAM(p.EventValuePort[3], 0, track);
}

void EventChip::i2cWrite() {
    const IoPortMap& p = ioPortMap();
    const auto reg = [](int address) { return i2cRegister(kDevice, i2cIndex(address)); };
    const auto set = [](int address, int value) { setI2CRegister(kDevice, i2cIndex(address), value); };
    decodeMode(reg(p.EventModePort));
    switch (reg(p.EventCmdPort)) {
    case SetCounter:
        state.EventCounter = state.Event16Bit ? reg(p.EventValuePort[0]) * 256 + reg(p.EventValuePort[1]) : reg(p.EventValuePort[0]);
        break;
    case GetCounter: {
        const int c = state.EventCounter;
        set(p.EventValuePort[0], state.Event16Bit ? (c >> 8) & 0xFF : c & 0xFF);
        set(p.EventValuePort[1], state.Event16Bit ? c & 0xFF : 0);
        set(p.EventValuePort[2], 0);
        set(p.EventValuePort[3], 0);
        break;
    }
    case RiseIrq:
        machine().IRQRequest[0] = 1;  // seen by the next detection
        break;
    default:
        break;
    }
    set(p.EventCmdPort, 0);
}

void EventChip::cycle() {
    if (state.EventEnable != 1) return;
    const std::int32_t prescMask = (std::int32_t{1} << (15 - state.EventPrescExp)) - 1;
    state.EventPrescCount = (state.EventPrescCount + 1) & prescMask;
    const bool step = state.EventPrescMode == 1 ? state.EventPrescCount == 0 : state.EventCounter != 0;
    if (!step) return;
    const std::int32_t mask = state.Event16Bit == 1 ? 0xFFFF : 0xFF;
    state.EventCounter = (state.EventCountDown == 1 ? state.EventCounter - 1 : state.EventCounter + 1) & mask;
    if (state.EventCounter == 0) machine().IRQRequest[0] = 1;
}

}  // namespace tw
