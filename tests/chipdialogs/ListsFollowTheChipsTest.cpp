// Each dialog list against its chip, for every byte value: the chip is run
// and what it did picks the entry named for that work; the list must show
// that entry, and a "no ..." entry where the chip does nothing.
#include "chipdialogs/BufferDialogs.h"
#include "chipdialogs/ChipDialogCatalog.h"
#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/ClockDialog.h"
#include "chipdialogs/DisplayDialogLists.h"
#include "chipdialogs/EventDialog.h"
#include "chipdialogs/I2cControllerDialog.h"
#include "chipdialogs/KeyboardDialog.h"
#include "chipdialogs/PortDialog.h"
#include "chipdialogs/SensorDialog.h"
#include "periphery/ChipsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw::test {
namespace {

constexpr int kDevice = 1;  // the I/O device the buffer chips work on
// These bit numbers pick the chip that dmaRead and dmaWrite run. In dmaRead a chip takes in its
// registers, in dmaWrite it puts results back into them.
constexpr int kPortBit = 0;
constexpr int kDisplayBit = 1;
constexpr int kEventBit = 2;
constexpr int kClockBit = 3;
constexpr int kSensorBit = 4;
constexpr int kKeyboardBit = 5;
constexpr int kOutputBit = 6;
constexpr int kInputBit = 7;

// The lists word an idle entry in two ways, so both count as no work.
bool namesNoWork(std::string_view entry) {
    return entry.find("no Command") != std::string_view::npos || entry.find("n.a.") != std::string_view::npos;
}

// Finds lists by name and entries by their text, so the tests depend on the wording of an entry
// and not on its position. A reworded entry therefore needs the same change here. The device
// helpers prepare known contents for the two buffer chips.
class ListsFollowTheChipsTest : public ChipsTest {
protected:
    // The result refers into d.lists, so the description has to outlive it. An unknown name
    // records a failure and falls back to the first list, which needs a description with at least
    // one.
    static const RegisterList& list(const ChipDialogDescription& d, std::string_view name) {
        for (const RegisterList& l : d.lists)
            if (l.name == name) return l;
        ADD_FAILURE() << "no list " << name;
        return d.lists.front();
    }
    // The first entry whose text holds `word`.
    static int entryNamed(const RegisterList& l, std::string_view word) {
        for (std::size_t i = 0; i < l.entries.size(); ++i)
            if (l.entries[i].find(word) != std::string_view::npos) return static_cast<int>(i);
        ADD_FAILURE() << l.name << " has no entry " << word;
        // No list index is -2, so the comparison that follows cannot pass by chance.
        return -2;
    }
    // Takes a new snapshot on each call. The tests therefore poke the value again after a run, so
    // that the list is asked about that value whatever the chip left in the cell.
    static int shown(const RegisterList& l) { return shownListEntry(l, RegisterSnapshot::ofMachine()); }

    // Device bytes 40H + address, pointer 10.
    static void fillDevice() {
        // The contents give away their address: a byte 43H found later came from address 3.
        for (int a = 0; a < kIoDevicePointer; ++a) setDev(kDevice, a, 0x40 + a);
        setDev(kDevice, kIoDevicePointer, 10);
    }
    void setOutput(int command, int mode, int count, std::initializer_list<int> bytes) {
        int i = 0;
        for (int b : bytes) poke(ports.OutBufPort[static_cast<std::size_t>(i++)], b);
        // In random mode this cell holds the address to write to, in the queue and stack modes the
        // number of bytes.
        poke(ports.OutCntPort, count);
        poke(ports.OutDestPort, kDevice);
        poke(ports.OutCmdPort, command);
        poke(ports.OutModePort, mode);
    }
    void setInput(int command, int mode, int count) {
        // The first buffer cell starts at 0, so a byte left from an earlier pass cannot be taken
        // for a new read.
        poke(ports.InBufPort[0], 0);
        poke(ports.InCntPort, count);
        poke(ports.InSrcPort, kDevice);
        poke(ports.InCmdPort, command);
        poke(ports.InModePort, mode);
    }
};

TEST_F(ListsFollowTheChipsTest, ClockListsShowWhatTheChipRunsAndTakes) {
    const ChipDialogDescription& d = clockDialogDescription();
    const RegisterList& commands = list(d, "ClockCmdCombo");
    ClockChipState& clock = core.clockChip().state;
    auto bytes = [](const std::array<int, 4>& ports) {
        std::array<int, 4> b{};
        for (std::size_t i = 0; i < 4; ++i) b[i] = peek(ports[i]);
        return b;
    };
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        // Time 655 s and date day 12 to set, offsets apart from both and from 0.
        clock.ClockTimeOffset = 5;
        clock.ClockDateOffset = 7 * 86400;
        // Read with the highest byte first, the time is 00010000H = 65536 hundredths, about 655 s,
        // and the date is 00100000H = 1048576 s, a little over 12 days. The command and a mode of
        // 0 follow in the next two cells.
        pokeAll(ports.ClockTimePort[0], {0x00, 0x01, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, value, 0});
        // Kept from before the run, because a get command gives itself away only by changing these
        // cells.
        const auto time = bytes(ports.ClockTimePort);
        const auto date = bytes(ports.ClockDatePort);
        dmaRead(kClockBit);
        dmaWrite(kClockBit);
        int ran = entryNamed(commands, "no Command");
        // An offset that moved means a set or a synchronize, and 0 tells the synchronize apart.
        // That is why neither starting offset is 0. If both offsets stand, a changed time or date
        // cell points to a get command.
        if (clock.ClockTimeOffset != 5) ran = entryNamed(commands, clock.ClockTimeOffset == 0 ? "Synchronize Time" : "Set Time");
        else if (clock.ClockDateOffset != 7 * 86400) ran = entryNamed(commands, clock.ClockDateOffset == 0 ? "Synchronize Date" : "Set Date");
        else if (bytes(ports.ClockTimePort) != time) ran = entryNamed(commands, "Get Time");
        else if (bytes(ports.ClockDatePort) != date) ran = entryNamed(commands, "Get Date");
        poke(ports.ClockCmdPort, value);
        EXPECT_EQ(shown(commands), ran);

        // The mode as the chip decodes it.
        poke(ports.ClockCmdPort, 0);
        // The command is 0 here, so the run does no more than take in the mode.
        poke(ports.ClockModePort, value);
        dmaRead(kClockBit);
        EXPECT_EQ(shown(list(d, "ClockModeBit7Combo")), clock.ClockIRQEnable);
        EXPECT_EQ(shown(list(d, "ClockModeBit6Combo")), clock.ClockDateFormat);
        // The entry number of an interval list is not the interval itself and is converted before
        // the comparison. The one-bit lists need no conversion, as their entry number equals the
        // decoded bit.
        EXPECT_EQ(clockDateInterval(shown(list(d, "ClockModeBit54Combo"))), clock.ClockDateInterval);
        EXPECT_EQ(shown(list(d, "ClockModeBit3Combo")), clock.ClockTimeFormat);
        EXPECT_EQ(clockTimeInterval(shown(list(d, "ClockModeBit210Combo"))), clock.ClockTimeInterval);
    }
}

TEST_F(ListsFollowTheChipsTest, EventListsShowWhatTheChipRunsAndTakes) {
    const ChipDialogDescription& d = eventDialogDescription();
    const RegisterList& commands = list(d, "EventCmdCombo");
    EventChipState& event = core.eventChip().state;
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        // The counter and the first value cell start out different. A set command moves the
        // counter away from 55H, and a get command replaces EEH, which is not a byte of the
        // counter's value.
        event.EventCounter = 0x55;
        // Without this, an interrupt raised for one value would still stand for the next and look
        // like its command.
        machine().IRQRequest = {};
        pokeAll(ports.EventValuePort[0], {0xEE, 0, 0, 0, value, 0});
        dmaRead(kEventBit);
        dmaWrite(kEventBit);
        int ran = entryNamed(commands, "no Command");
        if (event.EventCounter != 0x55) ran = entryNamed(commands, "Set EvntCnt");
        else if (peek(ports.EventValuePort[0]) != 0xEE) ran = entryNamed(commands, "Get EvntCnt");
        else if (machine().IRQRequest[0] != 0) ran = entryNamed(commands, "Rise IRQ");
        poke(ports.EventCmdPort, value);
        EXPECT_EQ(shown(commands), ran);

        // Command 0 and the mode lie in neighbouring cells, so the mode is taken in without a
        // command running beside it.
        pokeAll(ports.EventCmdPort, {0, value});
        dmaRead(kEventBit);
        EXPECT_EQ(shown(list(d, "EventModeBit7Combo")), event.EventEnable);
        EXPECT_EQ(shown(list(d, "EventModeBit6Combo")), event.EventCountDown);
        EXPECT_EQ(shown(list(d, "EventModeBit5Combo")), event.EventPrescMode);
        EXPECT_EQ(shown(list(d, "EventModeBit4Combo")), event.Event16Bit);
        EXPECT_EQ(shown(list(d, "EventModeBit3210Combo")), event.EventPrescExp);
    }
}

TEST_F(ListsFollowTheChipsTest, SensorListsShowWhatTheChipRunsAndTakes) {
    const ChipDialogDescription& d = sensorDialogDescription();
    const RegisterList& commands = list(d, "SensorCmdCombo");
    SensorChipState& sensor = core.sensorChip().state;
    // Joins two cells with the high byte first, as the chip stores its 16-bit values.
    auto pair = [](const std::array<int, 2>& p) { return peek(p[0]) * 256 + peek(p[1]); };
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        // Seven different values, so that a number turning up in a port pair names the one it was
        // copied from.
        sensor.SensorValue = 100;
        sensor.SensorSampleCount = 200;
        sensor.SensorLevelCount = 300;
        sensor.SensorAlertMax = 400;
        sensor.SensorAlertMin = 500;
        sensor.SensorLevelMax = 600;
        sensor.SensorLevelMin = 700;
        // Even addresses get 0AH and odd ones 0BH, so an untouched pair reads as 2571 or 2826.
        // Neither equals one of the seven values above, so a set command changes its limit and a
        // get command is recognised by its number.
        for (int a = ports.SensorValuePort[0]; a <= ports.SensorCounterPort[1]; ++a) poke(a, a & 1 ? 0x0B : 0x0A);
        pokeAll(ports.SensorCmdPort, {value, 0});
        dmaRead(kSensorBit);
        dmaWrite(kSensorBit);
        int ran = entryNamed(commands, "no Command");
        // The clears and sets are looked for in the chip's state first; the get commands leave
        // that state alone and are found in the port pairs.
        if (sensor.SensorSampleCount == 0) ran = entryNamed(commands, "Clear Sampled Cnts");
        else if (sensor.SensorLevelCount == 0) ran = entryNamed(commands, "Clear Hit Cnts");
        else if (sensor.SensorLevelMax != 600) ran = entryNamed(commands, "Set Sensor-Level Max");
        else if (sensor.SensorAlertMax != 400) ran = entryNamed(commands, "Set Alert-Level Max");
        else if (sensor.SensorLevelMin != 700) ran = entryNamed(commands, "Set Sensor-Level Min");
        else if (sensor.SensorAlertMin != 500) ran = entryNamed(commands, "Set Alert-Level Min");
        else if (pair(ports.SensorValuePort) == 100) ran = entryNamed(commands, "Get Sensor Data");
        else if (pair(ports.SensorCounterPort) == 200) ran = entryNamed(commands, "Get Sampled Cnts");
        else if (pair(ports.SensorCounterPort) == 300) ran = entryNamed(commands, "Get Hit Cnts");
        else if (pair(ports.SensorAlertMaxPort) == 400) ran = entryNamed(commands, "Get Alert-Level Max");
        else if (pair(ports.SensorAlertMinPort) == 500) ran = entryNamed(commands, "Get Alert-Level Min");
        poke(ports.SensorCmdPort, value);
        EXPECT_EQ(shown(commands), ran);

        pokeAll(ports.SensorCmdPort, {0, value});
        // The same byte serves as mode and as channel number, so one run checks both lists.
        poke(ports.SensorChannelPort[1], value);
        dmaRead(kSensorBit);
        EXPECT_EQ(shown(list(d, "SensorModeBit210Combo")), sensor.SensorRate);
        // The channel the chip samples: the random ones by number, the others by their waveform.
        const int channel = shown(list(d, "SensorKanalCombo"));
        if (channel >= 9) {
            EXPECT_EQ(sensor.SensorChannel, channel);
        } else {
            // Below entry 9 the chip's number may differ from the entry shown as long as both give
            // the same signal, so the curves are compared at six points instead of the numbers.
            for (double e : {1.0, 3.0, 8.0, 12.5, 17.0, 19.75})
                EXPECT_DOUBLE_EQ(sensorWaveform(sensor.SensorChannel, e), sensorWaveform(channel, e)) << e;
        }
    }
}

TEST_F(ListsFollowTheChipsTest, KeyboardListsShowWhatTheChipRunsAndTakes) {
    const ChipDialogDescription& d = keyboardDialogDescription();
    const RegisterList& commands = list(d, "KeyCmdCombo");
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        // Unbuffered: an update takes the recent key (none), a clear also empties the ring's pointers.
        pokeAll(ports.KeyHeadPort, {3, 5, 0x55});
        pokeAll(ports.KeyCmdPort, {value, 0});
        dmaWrite(kKeyboardBit);
        int ran = entryNamed(commands, "no Command");
        // The clear is looked for first, because it may change the key code as well and would then
        // pass for an update. The head starts at 3 so that 0 can only come from the clear.
        if (peek(ports.KeyHeadPort) == 0) ran = entryNamed(commands, "Clear Buffer");
        else if (peek(ports.KeyCodePort) != 0x55) ran = entryNamed(commands, "Update Buffer");
        poke(ports.KeyCmdPort, value);
        EXPECT_EQ(shown(commands), ran);

        pokeAll(ports.KeyCmdPort, {0, value});
        dmaRead(kKeyboardBit);
        EXPECT_EQ(shown(list(d, "KeyModeBit210Combo")), pad().KeyPadLayout);
    }
}

TEST_F(ListsFollowTheChipsTest, OutputCommandListShowsTheCommandTheChipRuns) {
    const RegisterList& commands = list(outputBufferDialogDescription(), "OutputCmdCombo");
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        // Filled again for each value, since a reset or a moved pointer from the previous pass
        // would otherwise be read as this one's work.
        fillDevice();
        setOutput(value, 0, 5, {0xAB});  // random mode: byte ABH to address 5
        dmaRead(kOutputBit);
        int ran = entryNamed(commands, "no Command");
        // Address 100 held A4H, so a 0 there shows that the whole file was reset. For the other
        // two commands ABH turns up either in the pointer, which was 10, or at address 5, which
        // was 45H.
        if (dev(kDevice, 100) == 0) ran = entryNamed(commands, "Reset Data-File");
        else if (dev(kDevice, kIoDevicePointer) == 0xAB) ran = entryNamed(commands, "Set Data-File Pointer");
        else if (dev(kDevice, 5) == 0xAB) ran = entryNamed(commands, "Write Data");
        setOutput(value, 0, 5, {0xAB});
        EXPECT_EQ(shown(commands), ran);
    }
}

TEST_F(ListsFollowTheChipsTest, InputCommandListShowsWhetherTheChipReads) {
    const RegisterList& commands = list(inputBufferDialogDescription(), "InputCmdCombo");
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        fillDevice();
        setInput(value, 0, 2);  // random mode: the byte at address 3
        dmaWrite(kInputBit);
        // 43H is the byte at address 3. The cell was set to 0 before the run, so any other value
        // means that nothing was read.
        const int ran = peek(ports.InBufPort[0]) == 0x43 ? entryNamed(commands, "Read Data") : entryNamed(commands, "no Command");
        setInput(value, 0, 2);
        EXPECT_EQ(shown(commands), ran);
    }
}

TEST_F(ListsFollowTheChipsTest, BufferModeListsShowTheModeTheChipsTake) {
    const RegisterList& output = list(outputBufferDialogDescription(), "OutputModeCombo");
    const RegisterList& input = list(inputBufferDialogDescription(), "InputModeCombo");
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        // Two bytes written: at address 2 (random), in front (queue) or at the pointer (stack).
        for (int a = 0; a <= kIoDevicePointer; ++a) setDev(kDevice, a, 0);
        // The pointer is set after the zeros, as the loop clears its cell too. With everything
        // else at 0, the place where 11H turns up tells the mode.
        setDev(kDevice, kIoDevicePointer, 10);
        setOutput(1, value, 2, {0x11, 0x22});
        dmaRead(kOutputBit);
        // Stays -2 if the bytes turn up in none of the three places, which then fails against the
        // list.
        int mode = -2;
        if (dev(kDevice, 2) == 0x11) mode = entryNamed(output, "Random");
        else if (dev(kDevice, 0) == 0x11 && dev(kDevice, 1) == 0x22) mode = entryNamed(output, "FIFO");
        else if (dev(kDevice, 10) == 0x11) mode = entryNamed(output, "LIFO");
        setOutput(1, value, 2, {0x11, 0x22});
        EXPECT_EQ(shown(output), mode);

        // Two bytes read: from address 3 (random), below the pointer (queue) or from the bottom (stack).
        fillDevice();
        // The pointer is 10 and the count is 2, so the queue starts at address 10 - 2 = 8 and
        // gives 48H, while the stack gives 40H from address 0.
        setInput(1, value, 2);
        dmaWrite(kInputBit);
        const int first = peek(ports.InBufPort[0]);
        mode = first == 0x43 ? entryNamed(input, "Random") : first == 0x48 ? entryNamed(input, "FIFO")
             : first == 0x40 ? entryNamed(input, "LIFO") : -2;
        setInput(1, value, 2);
        EXPECT_EQ(shown(input), mode);
    }
}

// The 8x6 LCD's commands: set, invert, clear; none in its mode 2.
TEST_F(ListsFollowTheChipsTest, PortLcdCommandListShowsTheCommandTheLcdRuns) {
    const RegisterList& commands = list(portDialogDescription(), "LCD8x6CmdCombo");
    LcdCtlState& lcd = out().LcdCtl;
    auto dots = [&lcd] {
        std::vector<bool> lit;
        for (int x = 0; x < lcd.widthDots(); ++x)
            for (int y = 0; y < lcd.heightDots(); ++y) lit.push_back(lcd.dot(x, y));
        return lit;
    };
    for (int mode = 0; mode < 256; ++mode) {
        for (int value = 0; value < 256; ++value) {
            // A fresh LCD for each pair of values, so no picture is carried over from the pass
            // before.
            lcd = LcdCtlState{6, 8};
            lcd.SetLcdMode(mode % 3);
            lcd.InvertDisplay();
            // On an evenly lit picture an invert would end with all dots dark and count as a
            // clear. The byte 7EH has set and cleared bits and breaks that evenness, so it has to
            // come after the inversion.
            lcd.SetByteAt(0x7E, 0, 0, 0, 255);
            const std::uint64_t generation = lcd.generation();
            const std::vector<bool> before = dots();
            // Eight cells from 68H on, which puts the command into 6EH and the mode into 6FH.
            pokeAll(ports.LCD8x6Port[0], {'A', 0, 0, 0, 0, 0, value, mode});
            dmaRead(kPortBit);
            int ran = entryNamed(commands, "no Command");
            // A changed generation tells that a command ran, and the dots are then compared to
            // find out which one.
            if (lcd.generation() != generation) {
                const std::vector<bool> after = dots();
                bool inverted = true;
                for (std::size_t i = 0; i < after.size(); ++i) inverted = inverted && after[i] != before[i];
                // All dots dark means a clear and is tested first; every single dot changed means
                // an invert; any other change counts as a set.
                ran = after == std::vector<bool>(after.size(), false) ? entryNamed(commands, "Clear")
                      : inverted                                       ? entryNamed(commands, "Invert")
                                                                       : entryNamed(commands, "Set");
            }
            pokeAll(ports.LCD8x6CmdPort, {value, mode});
            // ASSERT stops at the first mismatch, as the two loops cover 65536 pairs and could
            // flood the log.
            ASSERT_EQ(shown(commands), ran) << "6EH " << value << ", 6FH " << mode;
        }
    }
}

// What the dot LCD shows and holds, and what a read back puts into the value bytes.
struct LcdFingerprint {
    std::uint64_t generation;
    int textLength;
    std::vector<int> characters;
    std::vector<int> valueBytes;
    // Compares member by member, so a field added to the struct takes part without a change here.
    bool operator==(const LcdFingerprint&) const = default;
};

TEST_F(ListsFollowTheChipsTest, DisplayCommandListShowsNoCommandWhereTheLcdRunsNone) {
    auto fingerprint = [this] {
        const LcdCtlState& lcd = out().LCD;
        LcdFingerprint f{lcd.generation(), lcd.textLength(), {}, {}};
        for (int cell = 0; cell < lcd.columns() * lcd.rows(); ++cell) f.characters.push_back(lcd.characterAt(cell));
        for (int a : ports.DispValuePort) f.valueBytes.push_back(peek(a));
        return f;
    };
    for (int format = 0; format < 16; ++format) {
        // Bit 7 of the command cell picks the LCD, so the loop covers the upper half of the byte
        // values.
        for (int command = 0x80; command < 0x100; ++command) {
            SCOPED_TRACE("7EH " + std::to_string(command) + ", display format " + std::to_string(format));
            out().LCD = LcdCtlState{96, 32};
            // The LCD is already in the mode of the format, which keeps a mode switch during the
            // run from looking like the work of a command.
            out().LCD.SetLcdMode(format == 1 || format == 2 ? format : 0);
            out().LCD.CharSet1();
            // Sixteen cells from 70H on: the value bytes come first, the command is the fifteenth
            // and lands in 7EH, and the format sits in the high four bits of 7FH.
            pokeAll(ports.DispValuePort[0], {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 0, 0, 0, 3, 2, 5, command, format << 4});
            const LcdFingerprint before = fingerprint();
            dmaRead(kDisplayBit);
            dmaWrite(kDisplayBit);
            // Both directions have run by now, since a command may change the LCD or read back
            // into the value cells. Any difference counts as work.
            const bool ran = !(fingerprint() == before);
            const DisplayListView v = displayListsAfterUpdate(command, format << 4);
            // The index is cast to an unsigned type below, where -1 would reach far outside the
            // entries.
            ASSERT_GE(v.command, 0);
            EXPECT_EQ(namesNoWork(v.entries(DisplayList::Command)[static_cast<std::size_t>(v.command)]), !ran);
            if (format > 2) {
                // Above format 2 the list has to show entry 0 itself, not just some entry that
                // names no work.
                EXPECT_EQ(v.command, 0);
            }
        }
    }
}

// The display dialog after the device is changed to the LCD in a format where it runs no command.
TEST_F(ListsFollowTheChipsTest, DisplayDeviceChoiceShowsNoCommandInAFormatWithoutCommands) {
    // The high four bits make this format 4, one of those above 2 in which the LCD runs no
    // command.
    const int mode = 0x40;
    const DisplayListView before = displayListsAfterUpdate(0x0A, mode);
    EXPECT_EQ(before.command, 10);  // the digits show the character set A-F
    // 8AH is 0AH with bit 7 set, so the low bits still say 10. Keeping entry 10 from the old view
    // would name a command the LCD does not run, so the choice has to fall back to entry 0.
    const DisplayListView after = displayListsAfterChoice(before, DisplayList::Device, 0x8A, mode);
    EXPECT_EQ(after.commands, CommandList::LcdCharacter);
    EXPECT_EQ(after.entries(DisplayList::Command)[static_cast<std::size_t>(after.command)], "0: no Command");
}

// The I2C lists against the bus: which device and which registers a read request reaches.
TEST_F(ListsFollowTheChipsTest, I2CListsShowWhatTheBusReads) {
    // Register r of device 3 holds r; register FFH of device d holds F0H + d.
    auto fillRegisters = [] {
        for (int d = 1; d < kI2CDevices; ++d) i2cReg(d, 0xFF) = static_cast<std::int16_t>(0xF0 + d);
        // Stops before FFH, so the mark F3H that the loop above gave device 3 stays in place.
        for (int r = 0; r < 0xFF; ++r) i2cReg(3, r) = static_cast<std::int16_t>(r);
    };
    auto send = [&](int device, int command, int reg) {
        // Some of the commands sent below write to registers, so the contents are restored before
        // every request.
        fillRegisters();
        pokeAll(ports.I2CRdBufPort[0], {0, 0, 0, 0});
        sendI2C(device, command, reg);
    };
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        // Device id: one byte from register FFH.
        send(value, 3, 0xFF);
        const int rd = peek(ports.I2CRdBufPort[0]);
        // A device d answers with F0H + d, so F3H means device 3. A buffer still at 0 means that
        // no device answered, which belongs to entry 0.
        EXPECT_EQ(i2cDeviceEntryShown(value), rd == 0 ? 0 : rd - 0xF0);

        // Command: how many bytes the bus reads, if it reads.
        send(3, value, 8);
        int bytes = 0;
        while (bytes < 4 && peek(ports.I2CRdBufPort[static_cast<std::size_t>(bytes)]) == 8 + bytes) ++bytes;
        const std::string_view entry = i2cCommandEntries()[static_cast<std::size_t>(i2cCommandEntryShown(value))];
        const bool reads = entry.find("Read") != std::string_view::npos;
        // The fifth character from the end of a read entry is its byte count. A reworded entry has
        // to keep that digit in place.
        EXPECT_EQ(reads ? entry.at(entry.size() - 5) - '0' : 0, bytes) << entry;

        // Register address: the register a read of 1, 2 and 4 bytes starts at.
        for (int command : {3, 5, 7}) {
            send(3, command, value);
            // Register r holds r, so the first byte names the register where the read began:
            // address 5 with command 7 starts at 4.
            const int first = peek(ports.I2CRdBufPort[0]);
            for (const ChipDialogDescription* dialog : chipDialogDescriptions()) {
                // A dialog with device 0 has no I2C registers to list.
                if (dialog->i2c.device == 0) continue;
                const int count = dialog->i2c.registerCount;
                // A start beyond the dialog's registers has no entry and gives -1. Address FFH
                // returns the mark F3H instead of FFH, which does no harm as long as a dialog
                // lists at most 243 registers.
                EXPECT_EQ(i2cRegisterEntry(value, command, count), first < count ? first : -1) << dialog->formName;
            }
            // The controller's own dialog lists 16 registers, whichever device is chosen.
            EXPECT_EQ(i2cRegisterEntryShown(value, command), first < 16 ? first : -1);
        }
    }
}

}  // namespace
}  // namespace tw::test
