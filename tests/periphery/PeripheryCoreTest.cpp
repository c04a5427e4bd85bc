/*
 * Checks the periphery as a whole: idle cycles, the start state, saving and restoring, the
 * dispatch to chips through their table, and its work inside the engine. Tests on
 * PeripheryCoreTest call the steps themselves, while PeripheryInEngineTest hands its own periphery
 * to an engine that calls them. Both use a chip time that moves only when a test moves it. The
 * port map has to be built before any cell is addressed by its port name.
 */
#include "../core/EngineFixture.h"
#include "core/Reset.h"
#include "PeripheryFixture.h"

namespace tw::test {
namespace {

class PeripheryCoreTest : public PeripheryTest {};

TEST_F(PeripheryCoreTest, CycleWithEveryChipDisabledChangesNothing) {
    core.Init_PeripheryState();
    // Values other than the defaults, so that a chip that resets itself while disabled would be
    // noticed too.
    core.eventChip().state.EventCounter = 17;
    core.sensorChip().state.SensorValue = 99;
    const EventChipState event = core.eventChip().state;
    const ClockChipState clock = core.clockChip().state;
    const SensorChipState sensor = core.sensorChip().state;
    // Moves the time far ahead, so that a clock or sensor working while disabled would have
    // something to react to.
    time.monotonic += 1000;
    for (int i = 0; i < 500; ++i) core.PeripheryCycle();
    EXPECT_EQ(core.eventChip().state, event);
    EXPECT_EQ(core.clockChip().state, clock);
    EXPECT_EQ(core.sensorChip().state, sensor);
    EXPECT_EQ(machine().IRQRequest, (std::array<int, kIrqLines>{}));
}

TEST_F(PeripheryCoreTest, InitialStateIsTakenAtProgramStart) {
    core.eventChip().state.EventCounter = 5;
    core.clockChip().state.ClockTimeOffset = 60;
    core.sensorChip().state.SensorSampleCount = 3;
    // Set before the initialisation, which takes its time stamps from it: 7000 seconds is kept as
    // 700000 hundredths for the clock and as plain seconds for the sensor.
    time.monotonic = 7000;
    core.Init_PeripheryState();
    EXPECT_EQ(core.eventChip().state, EventChipState{});
    EXPECT_EQ(core.clockChip().state.ClockTimeOffset, 0);
    EXPECT_EQ(core.clockChip().state.ClockTimerStamp, 700000);
    EXPECT_EQ(core.sensorChip().state.SensorSampleCount, 0);
    EXPECT_EQ(core.sensorChip().state.SensorPeriodStart, 7000);
}

TEST_F(PeripheryCoreTest, SavedChipStateAndLatchesComeBack) {
    poke(ports.I2CDevIDPort, 3);
    poke(ports.I2CCmdPort, 0x03);
    // Latches the read request for device 3 before the save. The read and the new counter value
    // after the save give the restore something to undo.
    core.IODMA_PortCheck();
    core.eventChip().state.EventCounter = 42;
    core.saveChipState();
    core.IODMA_I2C_ReadData();
    core.eventChip().state.EventCounter = 1;
    core.restoreChipState();
    EXPECT_EQ(core.bus().latches().I2CReadDev, 3);
    EXPECT_EQ(core.eventChip().state.EventCounter, 42);
}

TEST_F(PeripheryCoreTest, ChipsOfOtherDevicesAreReachedThroughTheTable) {
    std::vector<std::string> log;
    RecordingChip port(1, &log);
    RecordingChip keyboard(6, &log);
    core.chips().install(kPortChip, port);
    core.chips().install(kKeyboardChip, keyboard);
    // Bit n selects device n + 1: 21H reads for devices 1 and 6, and 20H writes for device 6. The
    // log also fixes the order, with reads before writes.
    dmaTransfer(0x21, 0x20);
    sendI2C(6, 0x02, 0, {0});
    EXPECT_EQ(log, (std::vector<std::string>{"R1", "R6", "W6", "I6"}));
}

// Uses the process-wide engine and periphery without a fixture, so it has to reset the machine and
// build the port map itself. Device numbers start at 1.
TEST(ProcessPeriphery, HasEveryChipAndBecomesTheEngines) {
    resetMachineToProgramStart();
    Init_IOPortMap();
    attachPeriphery(engine());
    for (int device = 1; device <= kChipCount; ++device) EXPECT_TRUE(peripheryCore().chips().installed(device)) << device;
    EXPECT_EQ(&engine().periphery(), &peripheryCore());
}

// The periphery inside the engine's phases and its reset.
class PeripheryInEngineTest : public EngineFixture {
protected:
    PeripheryInEngineTest() {
        Init_IOPortMap();
        engine.setPeriphery(periphery);
        periphery.Init_PeripheryState();
    }
    // The time and the random source are declared before the periphery because members are built
    // in this order and it receives both.
    FakeChipTime time;
    ScriptedRandom chipRandom;
    PeripheryCore periphery{display, time, chipRandom};
};

// The load comes before the counting step of the same microinstruction, so the first call already
// ends at 255. The request raised at the end of the second waits for the third, which moves it to
// the port and clears the flag.
TEST_F(PeripheryInEngineTest, CounterReachingZeroIsServedOneMicroinstructionLater) {
    startAt(0);
    const IoPortMap& p = ioPortMap();
    ram(p.EventModePort, 0x80);  // one-shot, counting up
    ram(p.EventCmdPort, 1);
    ram(p.EventValuePort[0], 254);
    ram(p.DMARdOncePort, 0x04);
    engine.MCZyklusVervollstaendigen();  // loads 254, then one step: 255
    EXPECT_EQ(periphery.eventChip().state.EventCounter, 255);
    EXPECT_EQ(ram(p.DMARdOncePort), 0);
    engine.MCZyklusVervollstaendigen();  // the step at its end reaches 0
    EXPECT_EQ(m().IRQRequest[0], 1);
    EXPECT_EQ(ram(p.IRQNextPort), 0);
    engine.MCZyklusVervollstaendigen();
    EXPECT_EQ(m().IRQRequest[0], 0);
    EXPECT_EQ(ram(p.IRQNextPort), 0x01);
}

TEST_F(PeripheryInEngineTest, ResetMovesAPendingRequestOnceAndStopsTheRunningChips) {
    const IoPortMap& p = ioPortMap();
    periphery.eventChip().state.EventEnable = 1;
    periphery.eventChip().state.EventCounter = 77;
    periphery.sensorChip().state.SensorSampling = 1;
    periphery.sensorChip().state.SensorSampleCount = 9;
    periphery.clockChip().state.ClockIRQEnable = 1;
    periphery.clockChip().state.ClockDateOffset = 86400;
    // Only the cells are filled here, as a program leaves them; the request is still unserved when
    // the reset begins.
    ram(p.I2CWrBufPort[0], 0x0F);
    ram(p.I2CRegAdrPort, 0x07);
    ram(p.I2CDevIDPort, 5);
    ram(p.I2CCmdPort, 0x02);
    Init_Grundzustand(engine);

    // The first handler moves the pending byte into the sensor's channel register and clears the request.
    EXPECT_EQ(m().I2CRegs[5][7], 0x0F);
    EXPECT_EQ(ram(p.I2CDevIDPort), 0);
    EXPECT_EQ(periphery.sensorChip().state.SensorChannel, 0x0F);
    EXPECT_EQ(periphery.eventChip().state.EventEnable, 0);
    EXPECT_EQ(periphery.sensorChip().state.SensorSampling, 0);
    EXPECT_EQ(periphery.clockChip().state.ClockIRQEnable, 0);
    // The reset switches the chips off but keeps what they had counted and the date offset of one
    // day, 86400 seconds.
    EXPECT_EQ(periphery.eventChip().state.EventCounter, 77);
    EXPECT_EQ(periphery.sensorChip().state.SensorSampleCount, 9);
    EXPECT_EQ(periphery.clockChip().state.ClockDateOffset, 86400);
}

}  // namespace
}  // namespace tw::test
