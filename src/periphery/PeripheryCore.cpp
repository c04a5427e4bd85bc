/*
 * Builds the process's one periphery, fills its chip table and hands it to the phase engine.
 * Saving and restoring cover the bus latches and the devices from 1 to kChipCount.
 */
#include "periphery/PeripheryCore.h"

#include "core/DisplayModel.h"
#include "core/PhaseEngine.h"
#include "core/RandomSource.h"
#include "periphery/ChipSet.h"
#include "periphery/PeripheryCycle.h"

namespace tw {

PeripheryCore::PeripheryCore(DisplayModel& display, ChipTime& time, RandomSource& random)
    : bus_(chips_, display), event_(bus_), clock_(time), sensor_(time, random) {
    chips_.install(kEventChip, event_);
    chips_.install(kClockChip, clock_);
    chips_.install(kSensorChip, sensor_);
}

// The prefix is needed because this member's name hides the free function.
void PeripheryCore::Init_PeripheryState() { tw::Init_PeripheryState(chips_); }

void PeripheryCore::saveChipState() {
    savedLatches_ = bus_.latches();
    for (int device = 1; device <= kChipCount; ++device) chips_.chip(device).saveState();
}

void PeripheryCore::restoreChipState() {
    bus_.latches() = savedLatches_;
    for (int device = 1; device <= kChipCount; ++device) chips_.chip(device).restoreState();
}

PeripheryCore& peripheryCore() {
    static PeripheryCore core(displayModel(), hostChipTime(), processRandom());
    // A static's initialiser runs once, so the first call installs the remaining chips before the
    // core is returned.
    static const bool othersInstalled = (installPortDisplayKeyboardBufferChips(core.chips()), true);
    (void)othersInstalled;
    return core;
}

void attachPeriphery(PhaseEngine& engine) {
    PeripheryCore& core = peripheryCore();
    engine.setPeriphery(core);
    core.Init_PeripheryState();
}

}  // namespace tw
