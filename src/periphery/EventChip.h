#pragma once
// The event counter chip (device 3, IRQ line 0): an 8- or 16-bit counter
// stepped by the periphery cycle, once per cycle until it reaches 0 or
// periodically at a prescaled rate; reaching 0 raises line 0.
#include "periphery/Chip.h"
#include "periphery/ChipRegisters.h"

#include <cstdint>

namespace tw {

class BusSteps;

struct EventChipState {
    int EventEnable = 0;     // mode bit 7: counts in the periphery cycle
    int EventCountDown = 0;  // mode bit 6
    int EventPrescMode = 0;  // mode bit 5: periodic counting at the prescaled rate
    int Event16Bit = 0;      // mode bit 4
    int EventPrescExp = 0;   // mode bits 3-0: one step every 2^(15-n) cycles
    std::int32_t EventCounter = 0;
    std::int32_t EventPrescCount = 0;
    bool operator==(const EventChipState&) const = default;
};

class EventChip final : public PeripheralChip {
public:
    // `bus` serves the immediate detection after a DMA "Rise IRQ".
    explicit EventChip(BusSteps& bus) : bus_(&bus) {}

    void dmaRead() override;   // EventIC_DMARd
    void dmaWrite() override;  // EventIC_DMAWr
    void i2cWrite() override;  // EventIC_I2CWrite
    void initState() override { state = {}; }
    void saveState() override { saved_ = state; }
    void restoreState() override { state = saved_; }

    // The event step of the periphery cycle.
    // One time step; a chip that is off returns at once, without a call.
    void cycle() {
        if (state.EventEnable == 1) step();
    }

    EventChipState state{};

private:
    void step();
    enum class Direction { ToChip, FromChip, I2C };
    void transfer(const ChipRegisters& regs, Direction direction);
    BusSteps* bus_;
    EventChipState saved_{};
};

}  // namespace tw
