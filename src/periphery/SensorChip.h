#pragma once
// The sensor chip (device 5, IRQ line 2): samples one of thirteen waveforms
// with a 20-second period, or a random signal, at a prescaled rate; counts
// samples and level hits and raises line 2 for samples outside the alert band.
#include "periphery/Chip.h"
#include "periphery/ChipRegisters.h"

#include <cstdint>

namespace tw {

class RandomSource;

inline constexpr double kSensorPeriodSeconds = 20.0;

struct SensorChipState {
    int SensorAlertMaxOn = 0;  // mode bit 7
    int SensorAlertMinOn = 0;  // mode bit 6
    int SensorLevelMaxOn = 0;  // mode bit 5
    int SensorLevelMinOn = 0;  // mode bit 4
    int SensorSampling = 0;    // mode bit 3
    int SensorRate = 0;        // mode bits 2-0: one sample every 2^(7-r) cycles
    int SensorChannel = 0;     // waveform 0..12, others act as 0
    std::int32_t SensorPrescCount = 0;
    double SensorPeriodStart = 0;  // monotonic seconds at which the current period began
    float SensorValue = 0;         // whole numbers 0..65535
    std::int32_t SensorSampleCount = 0;
    std::int32_t SensorLevelCount = 0;
    float SensorLevelMax = 0;
    float SensorLevelMin = 0;
    float SensorAlertMax = 0;
    float SensorAlertMin = 0;
    bool operator==(const SensorChipState&) const = default;
};

// The fraction 0..1 of waveform `channel` at `e` seconds into its period
// (channels 0..8 and the out-of-range ones, which act as 0).
double sensorWaveform(int channel, double e);

class SensorChip final : public PeripheralChip {
public:
    SensorChip(ChipTime& time, RandomSource& random) : time_(&time), random_(&random) {}

    void dmaRead() override;   // SensorIC_DMARd: the clear and set commands
    void dmaWrite() override;  // SensorIC_DMAWr: the get commands, stored directly
    void i2cWrite() override;  // SensorIC_I2CWrite: all commands on I2C registers
    void initState() override;
    void saveState() override { saved_ = state; }
    void restoreState() override { state = saved_; }

    // The sampling step of the periphery cycle.
    // One time step; a chip that is off returns at once, without a call.
    void cycle() {
        if (state.SensorSampling == 1) step();
    }

    SensorChipState state{};

private:
    void step();
    void decode(int mode, int channel);
    // Decodes mode and channel from `regs`, then runs their command when it
    // is a set or clear (and `sets`) or a get (and `gets`); gets store into
    // RAM directly.
    void transfer(const ChipRegisters& regs, bool sets, bool gets);
    float sample(double now);
    ChipTime* time_;
    RandomSource* random_;
    SensorChipState saved_{};
};

}  // namespace tw
