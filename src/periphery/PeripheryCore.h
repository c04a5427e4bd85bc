#pragma once
// The periphery as the phase engine sees it: the bus steps, the periphery
// cycle and the chip table behind the engine's PeripheryHooks. It owns the
// event, clock and sensor chips; the other five are installed into its
// table (peripheryCore() installs them, ChipSet.h; device numbers in
// ChipTable.h).
//
// The program attaches it once, after Init_IOPortMap: attachPeriphery(engine()).
#include "core/PeripheryHooks.h"
#include "periphery/BusSteps.h"
#include "periphery/ChipTable.h"
#include "periphery/ClockChip.h"
#include "periphery/EventChip.h"
#include "periphery/PeripheryCycle.h"
#include "periphery/SensorChip.h"

namespace tw {

class DisplayModel;
class PhaseEngine;
class RandomSource;

class PeripheryCore final : public PeripheryHooks {
public:
    PeripheryCore(DisplayModel& display, ChipTime& time, RandomSource& random);
    PeripheryCore(const PeripheryCore&) = delete;
    PeripheryCore& operator=(const PeripheryCore&) = delete;

    void IODMA_PortCheck() override { bus_.IODMA_PortCheck(); }
    void IODMA_DMA_WriteRead() override { bus_.IODMA_DMA_WriteRead(); }
    void IODMA_I2C_WriteData() override { bus_.IODMA_I2C_WriteData(); }
    void IODMA_IRQ_Detect() override { bus_.IODMA_IRQ_Detect(); }
    void IODMA_I2C_ReadData() override { bus_.IODMA_I2C_ReadData(); }
    void IODMA_IRQ_StoreEvent() override { bus_.IODMA_IRQ_StoreEvent(); }
    void calculatePhaseSteps() override {
        bus_.IODMA_DMA_WriteRead();
        bus_.IODMA_I2C_WriteData();
        bus_.IODMA_IRQ_Detect();
    }
    void putPhaseSteps() override {
        bus_.IODMA_I2C_ReadData();
        bus_.IODMA_IRQ_StoreEvent();
    }
    void PeripheryCycle() override { tw::PeripheryCycle(event_, clock_, sensor_); }

    void chipI2CWrite(int device) override { bus_.i2cWriteTransfer(device); }
    void clearPortChipOutputs() override { chips_.chip(kPortChip).clearOutputs(); }
    void clearDisplayChipOutputs() override { chips_.chip(kDisplayChip).clearOutputs(); }

    // Keeps the latches and every installed chip's state.
    void saveChipState() override;
    void restoreChipState() override;

    void Init_PeripheryState();

    BusSteps& bus() { return bus_; }
    ChipTable& chips() { return chips_; }
    EventChip& eventChip() { return event_; }
    ClockChip& clockChip() { return clock_; }
    SensorChip& sensorChip() { return sensor_; }

private:
    ChipTable chips_;
    BusSteps bus_;
    EventChip event_;
    ClockChip clock_;
    SensorChip sensor_;
    BusLatches savedLatches_{};
};

// The periphery of the process with all eight chips (over the main window's
// display model, the host's clocks and the process's random generator).
PeripheryCore& peripheryCore();

// Makes the process's periphery the engine's and gives the chips their start
// state (the main window's load, after Init_IOPortMap).
void attachPeriphery(PhaseEngine& engine);

}  // namespace tw
