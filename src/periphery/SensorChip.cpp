/*
 * Simulates a sensor whose signal is a waveform over time or random, on a scale of 0 to 65535. A
 * step advances the prescaler and, when that comes round, takes a sample, updates the counts and
 * may request an interrupt. Register transfers set the mode, channel and limits that the steps
 * use, and bring values and counts back. Both work on the same state.
 */
#include "periphery/SensorChip.h"

#include "core/IoPortMap.h"
#include "core/MachineState.h"
#include "core/RandomSource.h"

#include <array>
#include <cmath>

namespace tw {

namespace {

constexpr int kDevice = 5;
constexpr float kTopFraction = 0.99999f;  // the largest fraction a sample reaches
enum Command {
    GetValue = 1,
    GetSampleCount = 2,
    ClearSampleCount = 3,
    GetHitCount = 4,
    ClearHitCount = 5,
    SetLevelMax = 6,
    SetAlertMax = 7,
    SetLevelMin = 8,
    SetAlertMin = 9,
    GetAlertMax = 10,
    GetAlertMin = 11,
};
enum Channel { RandomWalk = 9, RandomNeedle = 10, RandomStep = 11, RandomPeak = 12 };

double sgn(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// A register pair, high byte first.
int getPair(const ChipRegisters& regs, const std::array<int, 2>& pair) { return regs[pair[0]] * 256 + regs[pair[1]]; }
void putPair(const ChipRegisters& regs, const std::array<int, 2>& pair, double value) {
    // A value of 1000 is stored as 3 and 232, since 3 * 256 + 232 = 1000.
    const auto x = static_cast<std::int64_t>(std::nearbyint(value));
    storeDirect(regs, pair[0], static_cast<int>((x >> 8) & 0xFF));
    storeDirect(regs, pair[1], static_cast<int>(x & 0xFF));
}

}  // namespace

// The argument e is the time within the period; the ramps reach their ends at 20. At e = 5 channel
// 2 gives 0.25, channel 4 gives 0.5 and channel 8 its peak of 1. Unlisted channels get the square
// wave that switches at 10.
double sensorWaveform(int channel, double e) {
    switch (channel) {
    case 1: return (sgn(e - 19.5) + 1) / 2;
    case 2: return e / 20;
    case 3: return 1 - e / 20;
    case 4: return e < 10 ? e / 10 : 1 - (e - 10) / 10;
    case 5: return 1 - std::exp(-e / 2);
    case 6: return std::exp(-e / 2);
    case 7: return e < 10 ? 1 - std::exp(-e / 2) : std::exp(-e / 2);
    case 8: return (std::sin(e * 3.1415927 / 10) + 1) / 2;
    default: return (sgn(e - 10) + 1) / 2;
    }
}

void SensorChip::initState() {
    const double start = time_->monotonicSeconds();
    state.SensorSampling = 0;
    state.SensorPeriodStart = start;
    state.SensorValue = 0;
    state.SensorSampleCount = 0;
    state.SensorLevelCount = 0;
    state.SensorChannel = 0;
    state.SensorPrescCount = 0;
    state.SensorRate = 0;
}

// Mode ABH, for example, turns on the upper alert, the upper level and sampling, and gives rate 3.
void SensorChip::decode(int mode, int channel) {
    state.SensorAlertMaxOn = (mode >> 7) & 1;
    state.SensorAlertMinOn = (mode >> 6) & 1;
    state.SensorLevelMaxOn = (mode >> 5) & 1;
    state.SensorLevelMinOn = (mode >> 4) & 1;
    state.SensorSampling = (mode >> 3) & 1;
    state.SensorRate = mode & 7;
    state.SensorChannel = channel;
}

// Mode and channel are decoded on every transfer, but a command runs only in its own direction:
// those that change the chip need sets, those that answer need gets.
void SensorChip::transfer(const ChipRegisters& w, bool sets, bool gets) {
    const IoPortMap& p = ioPortMap();
    decode(w[p.SensorModePort], w[p.SensorChannelPort[1]]);
    const int command = w[p.SensorCmdPort];
    SensorChipState& s = state;
    switch (command) {
    case GetValue: if (gets) putPair(w, p.SensorValuePort, s.SensorValue); break;
    case GetSampleCount: if (gets) putPair(w, p.SensorCounterPort, s.SensorSampleCount); break;
    case GetHitCount: if (gets) putPair(w, p.SensorCounterPort, s.SensorLevelCount); break;
    case GetAlertMax: if (gets) putPair(w, p.SensorAlertMaxPort, s.SensorAlertMax); break;
    case GetAlertMin: if (gets) putPair(w, p.SensorAlertMinPort, s.SensorAlertMin); break;
    case ClearSampleCount: if (sets) s.SensorSampleCount = 0; break;
    case ClearHitCount: if (sets) s.SensorLevelCount = 0; break;
    case SetLevelMax: if (sets) s.SensorLevelMax = static_cast<float>(getPair(w, p.SensorLevelMaxPort)); break;
    case SetAlertMax: if (sets) s.SensorAlertMax = static_cast<float>(getPair(w, p.SensorAlertMaxPort)); break;
    case SetLevelMin: if (sets) s.SensorLevelMin = static_cast<float>(getPair(w, p.SensorLevelMinPort)); break;
    case SetAlertMin: if (sets) s.SensorAlertMin = static_cast<float>(getPair(w, p.SensorAlertMinPort)); break;
    default: break;
    }
}

void SensorChip::dmaRead() { transfer(ChipRegisters::ram(), true, false); }

void SensorChip::dmaWrite() { transfer(ChipRegisters::ram(), false, true); }

void SensorChip::i2cWrite() {
    const ChipRegisters regs = ChipRegisters::i2c(kDevice);
    transfer(regs, true, true);
    regs.set(ioPortMap().SensorCmdPort, 0);
}

float SensorChip::sample(double now) {
    SensorChipState& s = state;
    // A slower rate samples less often, so its chance per sample is higher: 255 * 0.0005 = 0.1275
    // at rate 0, but 0.0005 at rate 7.
    const double peakChance = ((1 << (8 - s.SensorRate)) - 1) * 0.0005;
    double v = 0;
    switch (s.SensorChannel) {
    case RandomWalk: {
        const double g = s.SensorValue / 65536.0;
        const double r = (random_->next() - 0.5) * 2;
        v = (1 - g) * r + g / 65536;
        break;
    }
    case RandomNeedle:
        v = random_->next() > 0.9995 ? kTopFraction : 0;
        break;
    case RandomStep: {
        // On the value scale: at random moments the value halves, and from 0
        // it jumps to a new random level, so the signal never sticks at 0.
        if (random_->next() >= peakChance) return s.SensorValue;
        // Halving runs from 65535 to 32767 and on down to 1, then floor(0.5) gives 0. The result
        // is already on the value scale, so it skips the scaling below.
        if (s.SensorValue >= 1) return std::floor(s.SensorValue / 2);
        return std::floor(static_cast<float>(random_->next()) * 65536.0f);
    }
    case RandomPeak:
        v = random_->next() < peakChance ? random_->next() : 0;
        break;
    default: {
        double e = std::fabs(now - s.SensorPeriodStart);
        if (e > kSensorPeriodSeconds) {
            // Whole periods are dropped and the start moves along: after 2.25 periods e becomes a
            // quarter period and the start lies that far before now.
            e -= kSensorPeriodSeconds * std::floor(e / kSensorPeriodSeconds);
            s.SensorPeriodStart = now - e;
        }
        v = sensorWaveform(s.SensorChannel, e);
        break;
    }
    }
    // A fraction of 1 would give 65536, which does not fit a register pair; the cap gives 65535.
    // RandomWalk can fall below 0, hence the lower bound.
    if (v > kTopFraction) v = kTopFraction;
    if (v < 0) v = 0;
    return static_cast<float>(std::floor(v * 65536));
}

void SensorChip::step() {
    SensorChipState& s = state;
    // Rate 7 makes the mask 0 and samples on each step; rate 4 makes it 7, every eighth step; rate
    // 0 makes it 127, every 128th.
    s.SensorPrescCount = (s.SensorPrescCount + 1) & ((1 << (7 - s.SensorRate)) - 1);
    if (s.SensorPrescCount != 0) return;

    s.SensorValue = sample(time_->monotonicSeconds());
    const float value = s.SensorValue;
    if (++s.SensorSampleCount > 65535) s.SensorSampleCount = 0;

    bool hit = false;
    // A value equal to a limit counts as a hit; with neither switch on, nothing is counted.
    switch (2 * s.SensorLevelMaxOn + s.SensorLevelMinOn) {
    case 1: hit = value >= s.SensorLevelMin; break;
    case 2: hit = value <= s.SensorLevelMax; break;
    case 3: hit = value >= s.SensorLevelMin && value <= s.SensorLevelMax; break;
    default: break;
    }
    if (hit && ++s.SensorLevelCount > 65535) s.SensorLevelCount = s.SensorSampleCount = 0;

    bool alert = false;
    // Unlike a hit, an alert needs the limit to be passed: with a maximum of 2000 it takes 2001.
    switch (2 * s.SensorAlertMaxOn + s.SensorAlertMinOn) {
    case 1: alert = value < s.SensorAlertMin; break;
    case 2: alert = value > s.SensorAlertMax; break;
    case 3: alert = value > s.SensorAlertMax || value < s.SensorAlertMin; break;
    default: break;
    }
    // The request is only raised here; a value back in range does not withdraw it.
    if (alert) machine().IRQRequest[2] = 1;
}

}  // namespace tw
