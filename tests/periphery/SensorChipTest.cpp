/*
 * Checks the sensor chip from its pure waveform function up to sampling, level hits, alerts, and
 * the commands that reach it by DMA or I2C. A sample's path runs from the command, mode and
 * channel registers through a DMA read into the chip state, and a later periphery cycle then
 * computes the value and updates the counts. Time and random numbers come from scripted sources,
 * so the expected values are exact. Registers must be written before the handler runs, and the
 * clock moved before the cycle that samples.
 */
#include "periphery/SensorChip.h"
#include "PeripheryFixture.h"
#include "../core/RecordingObserver.h"

namespace tw::test {
namespace {

constexpr int kSamplingEveryCycle = 0x0F;  // sampling on, rate 7

class SensorChipTest : public PeripheryTest {
protected:
    SensorChip& sensor = core.sensorChip();
    SensorChipState& s = core.sensorChip().state;

    SensorChipTest() { sensor.initState(); }
    // Writes the three request registers first, since the handler takes its command, mode and
    // channel from them. The direction matters: the tests use DMA reads for sets, clears and mode
    // changes, and DMA writes for the gets.
    void dma(bool read, int command, int mode, int channel) {
        poke(ports.SensorCmdPort, command);
        poke(ports.SensorModePort, mode);
        poke(ports.SensorChannelPort[1], channel);
        if (read) sensor.dmaRead();
        else sensor.dmaWrite();
    }
    // One sample of `channel` taken `e` seconds into a period begun now.
    float sampleAt(int channel, double e, int mode = kSamplingEveryCycle) {
        // Command 0 sets mode and channel without a get, set or clear. The period start is then
        // pinned to the present time, so that the waveform sees exactly e seconds. At the default
        // rate 7 the single cycle that follows is enough for one sample.
        dma(true, 0, mode, channel);
        s.SensorPeriodStart = time.monotonic;
        time.monotonic += e;
        core.PeripheryCycle();
        return s.SensorValue;
    }
};

TEST(SensorWaveform, ShapesWithinThePeriod) {
    struct Case {
        int channel;
        double e;
        double v;
    };
    // One period lasts 20 s. Channel 2 rises as e / 20, so 5 s gives 0.25, and channel 3 falls
    // from 1, so 5 s gives 0.75. Channel 7 decays as exp(-e / 2), and a channel number without a
    // waveform, such as 200, gives 0.
    const Case cases[] = {
        {0, 5, 0},     {0, 10, 0.5},  {0, 15, 1},    {1, 19, 0},     {1, 19.75, 1},   {2, 5, 0.25},
        {3, 5, 0.75},  {4, 5, 0.5},   {4, 15, 0.5},  {5, 0, 0},      {6, 0, 1},       {7, 12, std::exp(-6.0)},
        {8, 5, 1},     {8, 15, 0},    {13, 15, 1},   {200, 5, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(sensorWaveform(c.channel, c.e), c.v, 1e-6) << c.channel << " at " << c.e;
}

TEST_F(SensorChipTest, SampleValuesAreClippedFractionsOfTheFullScale) {
    struct Case {
        int channel;
        double e;
        float value;
    };
    // The fraction is multiplied by 65536 and clipped to 65535: 0.5 gives 32768, while a full 1.0
    // would give 65536 and is cut to the largest 16-bit value.
    const Case cases[] = {
        {0, 5, 0}, {0, 15, 65535}, {0, 10, 32768}, {2, 10, 32768}, {13, 15, 65535}, {6, 0, 65535}, {3, 0, 65535},
    };
    for (const Case& c : cases) EXPECT_EQ(sampleAt(c.channel, c.e), c.value) << c.channel << " at " << c.e;
}

TEST_F(SensorChipTest, PeriodRestartsEveryTwentySeconds) {
    dma(true, 0, kSamplingEveryCycle, 2);
    s.SensorPeriodStart = time.monotonic;
    time.monotonic += 45;  // 5 s into the third period
    core.PeripheryCycle();
    EXPECT_EQ(s.SensorValue, 16384);
    // The start moves on by whole periods, here 40 s, and not to the time of the cycle. Otherwise
    // the 5 s already elapsed would be lost and the ramp would read 0 instead of 16384.
    EXPECT_DOUBLE_EQ(s.SensorPeriodStart, time.monotonic - 5);
}

TEST_F(SensorChipTest, RateSetsTheCyclesPerSample) {
    for (int rate : {7, 4, 0}) {
        SCOPED_TRACE(rate);
        // Both counters are cleared for each rate: cycles left in the prescaler would bring the
        // next sample forward.
        s.SensorSampleCount = 0;
        s.SensorPrescCount = 0;
        dma(true, 0, 0x08 | rate, 0);
        // Rate 7 samples on each cycle, rate 4 on every 8th and rate 0 on every 128th. The loop
        // stops one cycle short to show that the sample does not come early.
        const int every = 1 << (7 - rate);
        for (int i = 0; i < every - 1; ++i) core.PeripheryCycle();
        EXPECT_EQ(s.SensorSampleCount, 0);
        core.PeripheryCycle();
        EXPECT_EQ(s.SensorSampleCount, 1);
    }
}

TEST_F(SensorChipTest, NoSamplesWhileSamplingIsOff) {
    // Rate 7 with the sampling bit 0x08 clear. 300 cycles would cover more than two samples even
    // at the slowest rate.
    dma(true, 0, 0x07, 0);
    for (int i = 0; i < 300; ++i) core.PeripheryCycle();
    EXPECT_EQ(s.SensorSampleCount, 0);
}

TEST_F(SensorChipTest, HitsByLevelCondition) {
    s.SensorLevelMin = 30000;
    s.SensorLevelMax = 40000;
    struct Case {
        int levelBits;  // mode bits 5 and 4
        double e;       // ramp: 10 s gives 32768, 15 s 49152, 5 s 16384
        bool hit;
    };
    // Bit 0x10 asks for a value not below the minimum and bit 0x20 for one not above the maximum.
    // With both set the value must lie inside the band, and with neither nothing counts as a hit.
    const Case cases[] = {
        {0x30, 10, true}, {0x30, 15, false}, {0x30, 5, false}, {0x10, 15, true},
        {0x10, 5, false}, {0x20, 5, true},   {0x20, 15, false}, {0x00, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.levelBits << " at " << c.e);
        s.SensorLevelCount = 0;
        sampleAt(2, c.e, kSamplingEveryCycle | c.levelBits);
        EXPECT_EQ(s.SensorLevelCount, c.hit ? 1 : 0);
    }
}

TEST_F(SensorChipTest, AlertsOutsideTheBand) {
    s.SensorAlertMin = 20000;
    s.SensorAlertMax = 40000;
    struct Case {
        int alertBits;  // mode bits 7 and 6
        double e;
        bool alert;
    };
    // Bit 0x80 watches the upper limit and bit 0x40 the lower one. With both set, leaving the band
    // on either side raises the request: 49152 and 16384 do, 32768 does not.
    const Case cases[] = {
        {0x80, 15, true}, {0x80, 10, false}, {0x80, 5, false}, {0x40, 5, true},
        {0x40, 15, false}, {0xC0, 5, true},  {0xC0, 15, true}, {0xC0, 10, false}, {0x00, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.alertBits << " at " << c.e);
        // Clears the previous case's request, which would otherwise be taken for an alert of this
        // one.
        machine().IRQRequest = {};
        sampleAt(2, c.e, kSamplingEveryCycle | c.alertBits);
        EXPECT_EQ(machine().IRQRequest[2], c.alert ? 1 : 0);
    }
}

TEST_F(SensorChipTest, CountsWrapAndAHitOverflowClearsBoth) {
    s.SensorSampleCount = 65535;
    sampleAt(0, 5);
    EXPECT_EQ(s.SensorSampleCount, 0);

    s.SensorLevelMin = 0;
    s.SensorSampleCount = 100;
    s.SensorLevelCount = 65535;
    // Channel 0 gives 0 at 5 s, which meets a minimum of 0, so the sample is a hit. The hit count
    // passes 65535 and takes the sample count with it, which would otherwise read 101.
    sampleAt(0, 5, kSamplingEveryCycle | 0x10);
    EXPECT_EQ(s.SensorLevelCount, 0);
    EXPECT_EQ(s.SensorSampleCount, 0);
}

TEST_F(SensorChipTest, GetsStoreHighByteFirstDirectlyByDmaAndIntoI2CRegisters) {
    s.SensorValue = 0x1234;
    s.SensorSampleCount = 0x0102;
    s.SensorLevelCount = 0x0304;
    s.SensorAlertMax = 0xFFFF;
    s.SensorAlertMin = 0x00AB;
    struct Case {
        int command;
        int high;  // address of the pair's high byte
        int value;
    };
    // Commands 2 and 4 share the pair at 0x9C, so the later get overwrites the earlier one. Over
    // I2C the low digit of the address is the register number: 0x9C becomes register 12.
    const Case cases[] = {
        {1, 0x90, 0x1234}, {2, 0x9C, 0x0102}, {4, 0x9C, 0x0304}, {10, 0x92, 0xFFFF}, {11, 0x94, 0x00AB},
    };
    testing::RecordingObserver observer;
    addObserver(&observer);
    machine().DatenGeaendert = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        dma(false, c.command, 0, 0);
        EXPECT_EQ(peek(c.high), c.value >> 8);
        EXPECT_EQ(peek(c.high + 1), c.value & 0xFF);

        sendI2C(5, 0x04, 14, {c.command, 0});
        EXPECT_EQ(i2cReg(5, c.high & 0x0F), c.value >> 8);
        EXPECT_EQ(i2cReg(5, (c.high + 1) & 0x0F), c.value & 0xFF);
        EXPECT_EQ(i2cReg(5, 14), 0);
    }
    // The observer is a local object, so it is taken off the list before it goes out of scope.
    removeObserver(&observer);
    // The DMA gets are direct stores: the disassembly goes stale, nothing is redrawn.
    for (const auto& e : observer.events()) {
        if (e.kind == "written") {
            EXPECT_LT(e.value, 0x90);  // only the request registers are tracked
        }
    }
}

TEST_F(SensorChipTest, SetsAndClearsByDmaReadAndByI2C) {
    poke(0x92, 0x9C);
    poke(0x93, 0x40);
    dma(true, 7, 0, 0);
    EXPECT_EQ(s.SensorAlertMax, 40000);
    dma(false, 7, 0, 0);  // a set on a DMA write does nothing
    poke(0x93, 0x41);
    EXPECT_EQ(s.SensorAlertMax, 40000);

    sendI2C(5, 0x04, 2, {0xFF, 0xFF});
    sendI2C(5, 0x04, 14, {7, 0});
    EXPECT_EQ(s.SensorAlertMax, 65535);

    // Registers 8 to 11 receive two pairs, high byte first: 0x07D0 is 2000 and 0x03E8 is 1000. The
    // limits change when commands 6 and 8 run.
    sendI2C(5, 0x06, 8, {0x07, 0xD0, 0x03, 0xE8});
    sendI2C(5, 0x04, 14, {6, 0});
    sendI2C(5, 0x04, 14, {8, 0});
    EXPECT_EQ(s.SensorLevelMax, 2000);
    EXPECT_EQ(s.SensorLevelMin, 1000);

    s.SensorSampleCount = 5;
    s.SensorLevelCount = 6;
    dma(true, 3, 0, 0);
    EXPECT_EQ(s.SensorSampleCount, 0);
    EXPECT_EQ(s.SensorLevelCount, 6);
    dma(true, 5, 0, 0);
    EXPECT_EQ(s.SensorLevelCount, 0);
}

TEST_F(SensorChipTest, RandomChannelsDrawFromTheGivenSource) {
    random.values = {0.9996, 0.5};
    EXPECT_EQ(sampleAt(10, 0), 65535);  // needle
    EXPECT_EQ(sampleAt(10, 0), 0);

    // The first sample uses two numbers: 0.0001 is below the chance of 0.0005, and 0.25 sets the
    // height, 0.25 x 65536 = 16384. The next one finds 0.5 above the chance and returns 0.
    random.values = {0.0001, 0.25, 0.5};
    random.index = 0;
    EXPECT_EQ(sampleAt(12, 0), 16384);  // peak: p = 0.0005 at rate 7
    EXPECT_EQ(sampleAt(12, 0), 0);

    s.SensorValue = 0;
    random.values = {0.75};  // r = 0.5, g = 0
    random.index = 0;
    EXPECT_EQ(sampleAt(9, 0), 32768);  // walk as written
}

TEST_F(SensorChipTest, RandomStepHalvesOrHoldsAndLeavesZero) {
    // Rate 0 (every 128 cycles) makes the step chance (2^8 - 1) x 0.0005.
    const int rate0 = 0x08;
    const auto step = [&] {
        for (int i = 0; i < 128; ++i) core.PeripheryCycle();
        return s.SensorValue;
    };
    dma(true, 0, rate0, 11);
    s.SensorValue = 0;
    // The chance here is 255 x 0.0005 = 0.1275. From 0, the first step uses 0.01 as a pass and 0.5
    // as the new level. After that a step uses one number: 0.9 holds, and 0.01 halves.
    random.values = {0.01, 0.5, 0.9, 0.01, 0.01};
    random.index = 0;
    EXPECT_EQ(step(), 32768);  // from 0 to a new level
    EXPECT_EQ(step(), 32768);  // holds
    EXPECT_EQ(step(), 16384);  // halves
    EXPECT_EQ(step(), 8192);
}

TEST_F(SensorChipTest, ResetStopsSamplingButKeepsCountsAndLimits) {
    dma(true, 0, 0xFF, 5);
    s.SensorSampleCount = 12;
    s.SensorLevelCount = 3;
    s.SensorAlertMax = 500;
    // With all registers zero the command is 0 too, so the pass switches sampling off but runs no
    // clear or set. That is why the counts and the alert limit survive although their registers
    // hold zeros.
    for (auto& d : machine().I2CRegs) d.fill(0);
    core.chipI2CWrite(5);
    EXPECT_EQ(s.SensorSampling, 0);
    EXPECT_EQ(s.SensorChannel, 0);
    EXPECT_EQ(s.SensorRate, 0);
    EXPECT_EQ(s.SensorSampleCount, 12);
    EXPECT_EQ(s.SensorLevelCount, 3);
    EXPECT_EQ(s.SensorAlertMax, 500);
}

}  // namespace
}  // namespace tw::test
