#pragma once
// One time step of the chips that run by themselves, in this order: the
// event counter counts, the clock checks its interval, the sensor samples.
// Each step runs only while its chip is enabled; none writes RAM or draws.
namespace tw {

class EventChip;
class ClockChip;
class SensorChip;
class ChipTable;

void PeripheryCycle(EventChip& event, ClockChip& clock, SensorChip& sensor);

// The chips' internal state to its start values (program start only; the
// machine reset keeps counters, offsets, counts and the key queue).
void Init_PeripheryState(ChipTable& chips);

}  // namespace tw
