/*
 * Carries the event counter through its register transfers and its time step. The DMA and I2C
 * entry points hand transfer() their register view and a direction, which decides the commands
 * that may run. Both sides share `state`: the mode bits a transfer decodes govern how step()
 * counts afterwards.
 */
#include "periphery/EventChip.h"

#include "core/IoPortMap.h"
#include "periphery/BusSteps.h"

namespace tw {

namespace {
constexpr int kDevice = 3;
enum Command { SetCounter = 1, GetCounter = 2, RiseIrq = 3 };
}  // namespace

// Decodes the mode, then runs the command the direction executes: a DMA read
// sets and raises, a DMA write gets, an I2C write does all three.
void EventChip::transfer(const ChipRegisters& regs, Direction direction) {
    const IoPortMap& p = ioPortMap();
    const int mode = regs[p.EventModePort];
    state.EventEnable = (mode >> 7) & 1;
    state.EventCountDown = (mode >> 6) & 1;
    state.EventPrescMode = (mode >> 5) & 1;
    state.Event16Bit = (mode >> 4) & 1;
    state.EventPrescExp = mode & 0x0F;

    const int command = regs[p.EventCmdPort];
    if (command == SetCounter && direction != Direction::FromChip) {
        // The first value port is the high byte in 16-bit mode: 12H and 34H load 1234H, which is
        // 4660.
        state.EventCounter = state.Event16Bit ? regs[p.EventValuePort[0]] * 256 + regs[p.EventValuePort[1]] : regs[p.EventValuePort[0]];
    } else if (command == GetCounter && direction != Direction::ToChip) {
        const int c = state.EventCounter;
        regs.set(p.EventValuePort[0], state.Event16Bit ? (c >> 8) & 0xFF : c & 0xFF);
        regs.set(p.EventValuePort[1], state.Event16Bit ? c & 0xFF : 0);
        regs.set(p.EventValuePort[2], 0);
        regs.set(p.EventValuePort[3], 0);
    } else if (command == RiseIrq && direction != Direction::FromChip) {
        machine().IRQRequest[0] = 1;
        // By DMA the request shows at once; by I2C at the next detection.
        if (direction == Direction::ToChip) bus_->IODMA_IRQ_Detect();
    }
}

void EventChip::dmaRead() { transfer(ChipRegisters::ram(), Direction::ToChip); }

void EventChip::dmaWrite() { transfer(ChipRegisters::ram(), Direction::FromChip); }

void EventChip::i2cWrite() {
    const ChipRegisters regs = ChipRegisters::i2c(kDevice);
    transfer(regs, Direction::I2C);
    // The command cell is cleared once it has run, so a later I2C write that leaves the cell alone
    // does not run it again.
    regs.set(ioPortMap().EventCmdPort, 0);
}

void EventChip::step() {
    // Exponent 15 gives mask 0, a step every cycle; exponent 12 gives mask 7, a step every eighth
    // cycle.
    const std::int32_t prescMask = (std::int32_t{1} << (15 - state.EventPrescExp)) - 1;
    state.EventPrescCount = (state.EventPrescCount + 1) & prescMask;
    // Without the prescaler a counter at 0 stands still. With it the counter runs on through 0,
    // for example down from 0 to FFH in 8-bit mode.
    const bool step = state.EventPrescMode == 1 ? state.EventPrescCount == 0 : state.EventCounter != 0;
    if (!step) return;
    const std::int32_t mask = state.Event16Bit == 1 ? 0xFFFF : 0xFF;
    state.EventCounter = (state.EventCountDown == 1 ? state.EventCounter - 1 : state.EventCounter + 1) & mask;
    if (state.EventCounter == 0) machine().IRQRequest[0] = 1;
}

}  // namespace tw
