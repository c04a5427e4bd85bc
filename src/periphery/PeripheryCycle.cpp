/*
 * Walks the chip table in a fixed order, event, clock and sensor chips first, and has each chip
 * set its own start state.
 */
#include "periphery/PeripheryCycle.h"

#include "periphery/ChipTable.h"
#include "periphery/ClockChip.h"
#include "periphery/EventChip.h"
#include "periphery/SensorChip.h"

namespace tw {

void Init_PeripheryState(ChipTable& chips) {
    static constexpr int order[kChipCount] = {kEventChip, kClockChip,  kSensorChip,       kKeyboardChip,
                                              kPortChip,  kDisplayChip, kOutputBufferChip, kInputBufferChip};
    for (int device : order) chips.chip(device).initState();
}

}  // namespace tw
