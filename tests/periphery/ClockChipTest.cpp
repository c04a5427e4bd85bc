/*
 * Drives the clock chip through DMA and I2C commands and checks the registers, texts and interrupt
 * requests that result. Host time comes from a controllable source with two independent parts: a
 * calendar moment, which the shown time and date follow, and a monotonic count, which paces the
 * interval interrupt. The chip keeps its own time and date as offsets from the host, so set
 * commands change an offset and get commands convert host time plus offset into register bytes. A
 * command needs its registers, command and mode in place before the transfer runs.
 */
#include "core/DateTimeText.h"
#include "periphery/ClockChip.h"
#include "PeripheryFixture.h"
#include "../core/RecordingObserver.h"

#include <array>

namespace tw::test {
namespace {

class ClockChipTest : public PeripheryTest {
protected:
    ClockChip& clock = core.clockChip();
    // Aliases the state inside the core's own chip, so a test sees the offsets and intervals at
    // once after a transfer.
    ClockChipState& s = core.clockChip().state;

    ClockChipTest() { setHostTime(2024, 5, 17, 9 * 3600 + 30 * 60 + 15.25); }
    // Moves only the calendar moment; time.monotonic stays as it is. Days count from 1 January
    // 2000, so 2 January 2000 is 1 and 31 December 1999 is -1.
    void setHostTime(int year, int month, int day, double secondsOfDay) {
        time.moment.daysSince2000 = DaysFromCivil(year, month, day) - DaysFromCivil(2000, 1, 1);
        time.moment.secondsOfDay = secondsOfDay;
    }
    // A command by DMA with the given mode and register bytes (time 86H..89H, date 8AH..8DH).
    void dma(bool read, int command, int mode, std::array<int, 4> timeBytes = {}, std::array<int, 4> dateBytes = {}) {
        // Both register groups are written on each call, so an omitted array zeroes its registers
        // and nothing carries over from an earlier command.
        for (std::size_t i = 0; i < 4; ++i) {
            poke(ports.ClockTimePort[i], timeBytes[i]);
            poke(ports.ClockDatePort[i], dateBytes[i]);
        }
        poke(ports.ClockCmdPort, command);
        poke(ports.ClockModePort, mode);
        if (read) clock.dmaRead();
        else clock.dmaWrite();
    }
    std::array<int, 4> timeRegisters() const {
        return {peek(ports.ClockTimePort[0]), peek(ports.ClockTimePort[1]), peek(ports.ClockTimePort[2]), peek(ports.ClockTimePort[3])};
    }
    std::array<int, 4> dateRegisters() const {
        return {peek(ports.ClockDatePort[0]), peek(ports.ClockDatePort[1]), peek(ports.ClockDatePort[2]), peek(ports.ClockDatePort[3])};
    }
};

// The values are 200 / 2^n and 400 / 2^m rounded to whole hundredths. n = 4 gives 12.5, a tie that
// goes to the even 12, while n = 7 gives 1.5625 and so 2.
TEST(ClockIntervals, HalvesRoundToEven) {
    const int time[8] = {200, 100, 50, 25, 12, 6, 3, 2};
    for (int n = 0; n < 8; ++n) EXPECT_EQ(clockTimeInterval(n), time[n]) << n;
    const int date[4] = {400, 200, 100, 50};
    for (int m = 0; m < 4; ++m) EXPECT_EQ(clockDateInterval(m), date[m]) << m;
}

TEST_F(ClockChipTest, IntervalInterruptFollowsTheShorterIntervalInHostTime) {
    struct Case {
        int mode;
        double periodSeconds;
    };
    // Bit 7 enables the interrupt, bits 0 to 2 pick the time interval and bits 4 and 5 the date
    // interval. B0H pairs time 200 with date 50 hundredths, so 0.5 s wins; B7H pairs 2 with 50, so
    // 0.02 s wins.
    for (const Case& c : {Case{0x80, 2.0}, Case{0xB7, 0.02}, Case{0xB0, 0.5}, Case{0x87, 0.02}}) {
        SCOPED_TRACE(c.mode);
        // Drops the interval progress of the previous case, which would otherwise shift this one.
        clock.initState();
        dma(true, 0, c.mode);
        machine().IRQRequest = {};
        time.monotonic += c.periodSeconds * 0.9;
        core.PeripheryCycle();
        EXPECT_EQ(machine().IRQRequest[1], 0);
        // The extra microsecond keeps floating-point rounding in the sum from leaving the period
        // just short of complete.
        time.monotonic += c.periodSeconds * 0.1 + 1e-6;
        core.PeripheryCycle();
        EXPECT_EQ(machine().IRQRequest[1], 1);
        // The next period starts at the interrupt.
        machine().IRQRequest = {};
        time.monotonic += c.periodSeconds * 0.9;
        core.PeripheryCycle();
        EXPECT_EQ(machine().IRQRequest[1], 0);
    }
}

TEST_F(ClockChipTest, HostMidnightOrAClockChangeGivesNoExtraInterrupt) {
    // The calendar jumps across midnight and then back by months while the monotonic count
    // advances only 0.02 s of the 2 s period, so an interval measured on the calendar would
    // misfire here.
    setHostTime(2024, 5, 17, 86399.99);
    clock.initState();
    dma(true, 0, 0x80);
    setHostTime(2024, 5, 18, 0.01);  // midnight passes
    time.monotonic += 0.02;
    core.PeripheryCycle();
    setHostTime(2024, 1, 1, 3600);  // the user sets the system clock back
    core.PeripheryCycle();
    EXPECT_EQ(machine().IRQRequest[1], 0);
}

TEST_F(ClockChipTest, NoIntervalInterruptWhileDisabled) {
    // 37H is B7H without the enable bit: the 0.02 s interval would have elapsed 5000 times in the
    // 100 s below.
    dma(true, 0, 0x37);
    time.monotonic += 100;
    core.PeripheryCycle();
    EXPECT_EQ(machine().IRQRequest[1], 0);
}

TEST_F(ClockChipTest, GetTimeInBothFormats) {
    // 12:34:56.78 is 4529678 hundredths, or 451E0EH, which mode 00H stores as four bytes with the
    // highest first.
    setHostTime(2024, 5, 17, 12 * 3600 + 34 * 60 + 56.78);
    dma(false, 2, 0x00);
    EXPECT_EQ(timeRegisters(), (std::array<int, 4>{0x00, 0x45, 0x1E, 0x0E}));
    // Bit 3 of the mode selects separate fields. The nines show that all four registers are
    // rewritten, the last one with 0.
    dma(false, 2, 0x08, {9, 9, 9, 9});
    EXPECT_EQ(timeRegisters(), (std::array<int, 4>{12, 34, 57, 0}));  // rounded to the second
}

TEST_F(ClockChipTest, SetTimeWrapsAndRunsFromTheTarget) {
    struct Case {
        int mode;
        std::array<int, 4> bytes;
        const char* expected;
    };
    // Fields wrap as a sum, so minute 75 becomes 01:15, and a hundredths byte of 99 doesn't push
    // 23:59:59 over midnight. The date check in the loop shows that a wrapped time never moves the
    // date.
    const Case cases[] = {
        {0x08, {25, 0, 0, 0}, "01:00:00"},
        {0x08, {0, 75, 0, 0}, "01:15:00"},
        {0x08, {23, 59, 59, 99}, "23:59:59"},
        {0x00, {0, 0, 0, 0}, "00:00:00"},
        {0x00, {0x00, 0x45, 0x1E, 0x0E}, "12:34:57"},
        {0x00, {0xFF, 0xFF, 0xFF, 0xFF}, "02:27:53"},  // 42949673 s modulo a day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        dma(true, 1, c.mode, c.bytes);
        EXPECT_EQ(clock.Clock_SimTimeStr(), c.expected);
        EXPECT_EQ(clock.Clock_SimDateStr(), "17.05.2024");
    }
    // Only the host moves on, yet the clock shows ten seconds more than 02:27:53: the set command
    // stored an offset and not a fixed time.
    time.moment.secondsOfDay += 10;
    EXPECT_EQ(clock.Clock_SimTimeStr(), "02:28:03");
}

TEST_F(ClockChipTest, SetDateInBothFormatsKeepsTheTimeOfDay) {
    struct Case {
        int mode;
        std::array<int, 4> bytes;
        const char* expected;
    };
    // Mode 40H takes year high, year low, month and day and normalises them: 07DCH is 2012, so
    // month 13 becomes January 2013, and day 0 of March 2000 is 29 February. Mode 00H takes
    // seconds since 2000: 15180H is 86400, one full day.
    const Case cases[] = {
        {0x40, {0x07, 0xDC, 13, 1}, "01.01.2013"},
        {0x40, {0x07, 0xD0, 3, 0}, "29.02.2000"},
        {0x40, {0x07, 0xD0, 1, 32}, "01.02.2000"},
        {0x40, {0x07, 0xCF, 12, 31}, "31.12.1999"},
        {0x00, {0x00, 0x01, 0x51, 0x80}, "02.01.2000"},
        {0x00, {0x00, 0x01, 0x51, 0x7F}, "01.01.2000"},  // the time of day it implies is dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        dma(true, 3, c.mode, {}, c.bytes);
        EXPECT_EQ(clock.Clock_SimDateStr(), c.expected);
        EXPECT_EQ(clock.Clock_SimTimeStr(), "09:30:15");
    }
}

TEST_F(ClockChipTest, DateThatCannotBeHeldLeavesTheOffset) {
    // Stores a date that is accepted first, so that a rejected date resetting the offset to zero
    // would be noticed.
    dma(true, 3, 0x40, {}, {0x07, 0xE0, 1, 1});
    const double offset = s.ClockDateOffset;
    // Year 0, month 13 of year 9999, which would run into year 10000, and year 65535 are all
    // refused.
    for (const std::array<int, 4>& bytes : {std::array<int, 4>{0, 0, 1, 1}, std::array<int, 4>{0x27, 0x0F, 13, 1},
                                            std::array<int, 4>{0xFF, 0xFF, 0xFF, 0xFF}}) {
        dma(true, 3, 0x40, {}, bytes);
        EXPECT_EQ(s.ClockDateOffset, offset);
    }
}

TEST_F(ClockChipTest, GetDateInBothFormats) {
    // One day and one hour after the start of 2000. The count covers whole days only, so the
    // result is 86400 (15180H) and the hour is left out.
    setHostTime(2000, 1, 2, 3600);
    dma(false, 4, 0x00);
    EXPECT_EQ(dateRegisters(), (std::array<int, 4>{0x00, 0x01, 0x51, 0x80}));
    dma(false, 4, 0x40);
    EXPECT_EQ(dateRegisters(), (std::array<int, 4>{0x07, 0xD0, 1, 2}));
}

TEST_F(ClockChipTest, BeforeTwoThousandTheCountsUseFloorDivision) {
    // This moment is 10 s before 2000. Flooring splits it into day -1 and a positive time of day;
    // truncating toward zero would give day 0 and a negative time.
    setHostTime(1999, 12, 31, 23 * 3600 + 59 * 60 + 50.0);
    dma(false, 4, 0x00);
    // -86400 as a 32-bit two's complement: FFFEAE80H.
    EXPECT_EQ(dateRegisters(), (std::array<int, 4>{0xFF, 0xFE, 0xAE, 0x80}));
    dma(false, 2, 0x00);
    // 23:59:50 = 8639000 hundredths = 83D218H.
    EXPECT_EQ(timeRegisters(), (std::array<int, 4>{0x00, 0x83, 0xD2, 0x18}));
}

TEST_F(ClockChipTest, SynchroniseClearsOneOffsetOnly) {
    dma(true, 1, 0x08, {1, 2, 3, 0});
    dma(true, 3, 0x40, {}, {0x07, 0xDC, 1, 1});
    ASSERT_NE(clock.Clock_SimTimeStr(), "09:30:15");
    // Command 5 clears the time offset and leaves the date at 2012; command 6 then clears the date
    // offset.
    dma(true, 5, 0x00);
    EXPECT_EQ(clock.Clock_SimTimeStr(), "09:30:15");
    EXPECT_EQ(clock.Clock_SimDateStr(), "01.01.2012");
    dma(true, 6, 0x00);
    EXPECT_EQ(clock.Clock_SimDateStr(), "17.05.2024");
}

TEST_F(ClockChipTest, EachDirectionExecutesOnlyItsCommands) {
    dma(false, 1, 0x08, {1, 2, 3, 0});  // set on a DMA write
    EXPECT_EQ(s.ClockTimeOffset, 0);
    // The sevens act as markers: a get command executed in the wrong direction would overwrite
    // them.
    dma(true, 2, 0x00, {7, 7, 7, 7});   // get on a DMA read
    EXPECT_EQ(timeRegisters(), (std::array<int, 4>{7, 7, 7, 7}));
    // Command 7 isn't one of the set or synchronise commands, so both offsets remain zero.
    dma(true, 7, 0x00);
    EXPECT_EQ(s.ClockTimeOffset, 0);
    EXPECT_EQ(s.ClockDateOffset, 0);
}

TEST_F(ClockChipTest, DmaGetStoresDirectly) {
    testing::RecordingObserver observer;
    addObserver(&observer);
    machine().DatenGeaendert = 0;
    dma(false, 2, 0x08);
    // The observer is a local object, so it is unregistered before the ASSERT below, which can
    // leave the function early.
    removeObserver(&observer);
    // A get by DMA doesn't raise the data-changed flag and reports itself to observers with
    // "stale" events alone.
    EXPECT_EQ(machine().DatenGeaendert, 0);
    ASSERT_FALSE(observer.events().empty());
    for (const auto& e : observer.events()) EXPECT_EQ(e.kind, "stale");
}

TEST_F(ClockChipTest, I2CCommandsUseTheI2CRegisters) {
    sendI2C(4, 0x04, 6, {13, 0});  // hour and minute
    // Registers 14 and 15 hold command and mode. The command is sent after its operands because
    // its arrival starts execution, and the chip then zeroes register 14 so that a later write
    // can't repeat it.
    sendI2C(4, 0x04, 14, {1, 0x08});  // set time, field format
    EXPECT_EQ(clock.Clock_SimTimeStr(), "13:00:00");
    EXPECT_EQ(i2cReg(4, 14), 0);

    sendI2C(4, 0x04, 14, {2, 0x08});  // get time
    EXPECT_EQ(i2cReg(4, 6), 13);
    EXPECT_EQ(peek(ports.ClockTimePort[0]), 0);  // RAM untouched
    // The I2C read is what brings register 6 into RAM, by way of the receive buffer.
    sendI2C(4, 0x05, 6);
    EXPECT_EQ(peek(ports.I2CRdBufPort[0]), 13);
}

TEST_F(ClockChipTest, OffsetsFromTextsMakeTheClockShowThem) {
    const std::optional<double> timeOffset = clock.Clock_TimeOffset("07:05:00");
    const std::optional<double> dateOffset = clock.Clock_DateOffset("24.12.2030");
    ASSERT_TRUE(timeOffset && dateOffset);
    s.ClockTimeOffset = *timeOffset;
    s.ClockDateOffset = *dateOffset;
    EXPECT_EQ(clock.Clock_SimTimeStr(), "07:05:00");
    EXPECT_EQ(clock.Clock_SimDateStr(), "24.12.2030");
    // Text input is strict where the registers wrap: hour 25 is refused here but means 1 in a set
    // command.
    for (const char* bad : {"", "7:05", "25:00:00", "aa:bb:cc"}) EXPECT_FALSE(clock.Clock_TimeOffset(bad)) << bad;
    for (const char* bad : {"", "31.02.2030", "1.1.2030", "24.12.20301"}) EXPECT_FALSE(clock.Clock_DateOffset(bad)) << bad;
}

TEST_F(ClockChipTest, ResetSwitchesTheIntervalOffButKeepsTheOffsets) {
    // 88H combines the interrupt enable bit with the field format, so this one command sets both
    // an offset and the interval state.
    dma(true, 1, 0x88, {1, 0, 0, 0});
    const double offset = s.ClockTimeOffset;
    // Zeroed registers reach the chip as mode 0: interrupt off and interval codes 0, which stand
    // for 200 and 400 hundredths. The offsets live outside the registers and survive.
    for (auto& d : machine().I2CRegs) d.fill(0);
    core.chipI2CWrite(4);
    EXPECT_EQ(s.ClockIRQEnable, 0);
    EXPECT_EQ(s.ClockTimeInterval, 200);
    EXPECT_EQ(s.ClockDateInterval, 400);
    EXPECT_EQ(s.ClockTimeOffset, offset);
}

}  // namespace
}  // namespace tw::test
