#include "PeripheryFixture.h"

namespace tw::test {
namespace {

class EventChipTest : public PeripheryTest {
protected:
    // A reference into the chip inside core: assigning s = {} resets the chip itself, not a copy.
    EventChipState& s = core.eventChip().state;
    // Mode and counter as a DMA load sets them.
    void load(int mode, int counter) {
        poke(ports.EventModePort, mode);
        poke(ports.EventCmdPort, 1);
        poke(ports.EventValuePort[0], (counter >> 8) & 0xFF);
        poke(ports.EventValuePort[1], counter & 0xFF);
        // An 8-bit counter is taken from the first value cell. For 254 the lines above leave 0
        // there and FEH in the second cell, so the low byte has to replace the 0.
        if ((mode & 0x10) == 0) poke(ports.EventValuePort[0], counter & 0xFF);
        core.eventChip().dmaRead();
    }
    // Cycles until the request flag rises; -1 when it does not within `limit`.
    int cyclesToRequest(int limit) {
        for (int i = 1; i <= limit; ++i) {
            core.PeripheryCycle();
            if (machine().IRQRequest[0] != 0) return i;
        }
        return -1;
    }
};

struct CountCase {
    const char* name;
    int mode;
    int start;
    int cycles;
    int counter;
    int firstRequestAt;  // cycle of the first request, -1 none
};

// Mode bits as the cases use them: 80H enables, 40H counts down, 20H selects periodic, 10H selects
// 16 bits and the low four bits set the periodic rate. 0xAD has rate 13 and steps once in 4
// cycles, so 8 cycles take 10 to 12; rate 15 steps on every cycle.
TEST_F(EventChipTest, CountsByModeAndRaisesLineZeroAtZero) {
    const CountCase cases[] = {
        {"up, one-shot, from 254", 0x80, 254, 2, 0, 2},
        {"one-shot stops at 0", 0x80, 0, 10, 0, -1},
        {"periodic down from 0 wraps", 0xEF, 0, 1, 255, -1},
        {"periodic down reaches 0", 0xEF, 0, 256, 0, 256},
        {"periodic every 4 cycles", 0xAD, 10, 8, 12, -1},
        {"one-shot ignores the rate", 0x80, 5, 3, 8, -1},
        {"16-bit wraps up", 0xBF, 0xFFFF, 1, 0, 1},
        {"16-bit one-shot down", 0xD0, 3, 3, 0, 3},
        {"disabled", 0x3F, 7, 20, 7, -1},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A request left by the previous case would end the wait at cycle 1.
        machine().IRQRequest = {};
        s = {};
        load(c.mode, c.start);
        ASSERT_EQ(s.EventCounter, c.start);
        EXPECT_EQ(cyclesToRequest(c.cycles), c.firstRequestAt);
        for (int i = 0; c.firstRequestAt > 0 && i < c.cycles - c.firstRequestAt; ++i) core.PeripheryCycle();
        EXPECT_EQ(s.EventCounter, c.counter);
    }
}

TEST_F(EventChipTest, OneShotRaisesOnlyOnce) {
    load(0x80, 254);
    EXPECT_EQ(cyclesToRequest(2), 2);
    machine().IRQRequest[0] = 0;
    EXPECT_EQ(cyclesToRequest(100), -1);
}

TEST_F(EventChipTest, LoadAndGetByDmaAndByI2C) {
    load(0x10, 0x1234);
    EXPECT_EQ(s.EventCounter, 0x1234);

    // The values go first, because the second transfer carries the command that uses them.
    sendI2C(3, 0x06, 0, {0x56, 0x78, 0, 0});
    sendI2C(3, 0x04, 4, {1, 0x10});  // set, 16-bit
    EXPECT_EQ(s.EventCounter, 0x5678);
    EXPECT_EQ(i2cReg(3, 4), 0);  // command register cleared

    // Get in 8-bit mode by DMA write: low byte first cell, the rest 0.
    poke(ports.EventModePort, 0x00);
    poke(ports.EventCmdPort, 2);
    // The filler shows that the three upper cells are really written with 0.
    for (int a : ports.EventValuePort) poke(a, 0xEE);
    machine().DatenGeaendert = 0;
    core.eventChip().dmaWrite();
    EXPECT_EQ(peek(ports.EventValuePort[0]), 0x78);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(peek(ports.EventValuePort[static_cast<std::size_t>(i)]), 0);
    EXPECT_EQ(machine().DatenGeaendert, 1);

    // Get by I2C writes the I2C registers, which a read fetches.
    sendI2C(3, 0x04, 4, {2, 0x10});
    EXPECT_EQ(i2cReg(3, 0), 0x56);
    EXPECT_EQ(i2cReg(3, 1), 0x78);
    sendI2C(3, 0x05, 0);
    EXPECT_EQ(peek(ports.I2CRdBufPort[0]), 0x56);
    EXPECT_EQ(peek(ports.I2CRdBufPort[1]), 0x78);
}

TEST_F(EventChipTest, TransfersRedecodeTheModeWhateverTheCommand) {
    load(0x10, 0x1234);
    poke(ports.EventModePort, 0x9F);
    poke(ports.EventCmdPort, 1);  // a set command on a DMA write does nothing
    poke(ports.EventValuePort[0], 0);
    core.eventChip().dmaWrite();
    EXPECT_EQ(s.EventCounter, 0x1234);
    EXPECT_EQ(s.EventEnable, 1);
    EXPECT_EQ(s.Event16Bit, 1);
    EXPECT_EQ(s.EventPrescExp, 15);
    EXPECT_EQ(s.EventCountDown, 0);
    EXPECT_EQ(s.EventPrescMode, 0);
}

TEST_F(EventChipTest, RiseIrqByDmaShowsAtOnceAndByI2CAtTheNextDetection) {
    poke(ports.EventCmdPort, 3);
    dmaTransfer(0x04, 0);
    EXPECT_EQ(machine().IRQRequest[0], 1);
    EXPECT_EQ(display.peripheryBus().IRQBus[0], kColourIrqRequest);
    EXPECT_EQ(display.text(Label::IRQStatusLabel0), "IRQ:  01H");

    machine().IRQRequest = {};
    core.IODMA_IRQ_Detect();
    sendI2C(3, 0x02, 4, {3});
    EXPECT_EQ(machine().IRQRequest[0], 1);
    EXPECT_EQ(display.peripheryBus().IRQBus[0], kColourBusIdle);
    core.IODMA_IRQ_Detect();
    EXPECT_EQ(display.peripheryBus().IRQBus[0], kColourIrqRequest);
}

// A microinstruction detects and stores interrupts before its own periphery cycle. The step from
// 255 to 0 therefore comes too late for the current one, and the request reaches the port only in
// the next.
TEST_F(EventChipTest, CounterReachingZeroIsStoredInTheNextMicroinstruction) {
    load(0x80, 255);
    core.PeripheryCycle();  // the end of a phase 3
    ASSERT_EQ(machine().IRQRequest[0], 1);
    EXPECT_EQ(peek(ports.IRQSetPort) | peek(ports.IRQNextPort), 0);
    microinstruction();
    EXPECT_EQ(peek(ports.IRQNextPort), 0x01);
}

}  // namespace
}  // namespace tw::test
