#pragma once
// One time step of the chips that run by themselves, in this order: the
// event counter counts, the clock checks its interval, the sensor samples.
// Each step runs only while its chip is enabled; none writes RAM or draws.
#include "periphery/ClockChip.h"
#include "periphery/EventChip.h"
#include "periphery/SensorChip.h"

namespace tw {

class ChipTable;

// Inline: with the chips off, the end of every phase 3 costs three tests.
inline void PeripheryCycle(EventChip& event, ClockChip& clock, SensorChip& sensor) {
    event.cycle();
    clock.cycle();
    sensor.cycle();
}

// The chips' internal state to its start values (program start only; the
// machine reset keeps counters, offsets, counts and the key queue).
void Init_PeripheryState(ChipTable& chips);

}  // namespace tw
