// The sensor, keyboard and buffer chip dialogs: status texts, list readings,
// box addresses and the twins' differences.
#include "chipdialogs/BufferDialogs.h"
#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/KeyboardDialog.h"
#include "chipdialogs/SensorDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace tw::test {
namespace {

// A default-constructed snapshot stands for registers that are all zero, so these texts can be
// tested without a machine or a fixture.
RegisterSnapshot cleared() { return RegisterSnapshot{}; }

// Builds a snapshot from address and value pairs. Addresses that are not listed keep the zero of
// the default snapshot, so a test names only the cells it cares about.
RegisterSnapshot with(std::initializer_list<std::pair<int, int>> cells) {
    RegisterSnapshot r;
    for (const auto& [address, value] : cells) r.set(address, value);
    return r;
}

// Takes the description as an argument because several dialogs are tested here. A missing name
// records a failure and falls back to the first list, so the caller still gets a valid reference
// as long as the dialog has any list.
const RegisterList& list(const ChipDialogDescription& d, std::string_view name) {
    for (const RegisterList& l : d.lists)
        if (l.name == name) return l;
    ADD_FAILURE() << "no list " << name;
    return d.lists.front();
}

TEST(SensorDialog, StatusTextOfClearedRegisters) {
    const std::string want =
        "Sensor-IC Status: \r\n"
        "Actual Value @ Port[90, 91H]= 00H, 00H\r\n"
        "Alert Max @ Port[92, 93H]= 00H, 00H\r\n"
        "Alert Min @ Port[94, 95H]= 00H, 00H\r\n"
        "Selected Channel @ Port[96, 97H]= 00H, 00H\r\n"
        "Level Max @ Port[98, 99H]= 00H, 00H\r\n"
        "Level Min @ Port[9A, 9BH]= 00H, 00H\r\n"
        "Counter @ Port[9C, 9DH]= 00H, 00H\r\n"
        "\r\n"
        "Command: Port[9EH]= 00H\r\n"
        " 0:Inactive, 1:Get Sensor Value\r\n"
        " 2:Get Sampling Cnts, 3:Clear Sampling Cnts\r\n"
        " 4:Get Trigger Cnts, 5:Clear Trigger Cnts\r\n"
        " 6:Set MaxLevel, 7:Set AlertMax\r\n"
        " 8:Set MinLevel, 9:Set AlertMin\r\n"
        "10:Get AlertMax Value, 11:Get AlertMin Value\r\n"
        "\r\n"
        "Mode: Port[9FH]= 00H\r\n"
        "[2,1,0]: Sampling Fraction 0..7 = 1:(128|64|32|16|8|4|2|1)\r\n"
        "[3]: SensorIC act(1/0)\r\n"
        "[4]: MinLevel Trig act(1/0),  [5]: MaxLevel Trig act(1/0)\r\n"
        "[6]: IRQ Alert@Min act(1/0), \r\n"
        "[7]: IRQ Alert@Max act(1/0)\r\n";
    EXPECT_EQ(sensorStatusText(cleared(), 0), want);
    // The same expected string serves both language arguments: this status text does not change
    // with the language.
    EXPECT_EQ(sensorStatusText(cleared(), 1), want);
}

TEST(SensorDialog, StatusShowsRawValuesAndBoxesSkipTheChannelPair) {
    // The values differ within each pair, so swapped registers would show. 0CH and 2DH must come
    // out raw, although the command list reads 0CH as entry 0 and the mode list takes only 5 out
    // of 2DH.
    const std::string text = sensorStatusText(with({{0x94, 0x00}, {0x95, 0x3C}, {0x96, 0x7F}, {0x97, 0x0E},
                                                    {0x9E, 0x0C}, {0x9F, 0x2D}}),
                                              0);
    EXPECT_NE(text.find("Alert Min @ Port[94, 95H]= 00H, 3CH\r\n"), std::string::npos);
    EXPECT_NE(text.find("Selected Channel @ Port[96, 97H]= 7FH, 0EH\r\n"), std::string::npos);
    EXPECT_NE(text.find("Command: Port[9EH]= 0CH\r\n"), std::string::npos);
    EXPECT_NE(text.find("Mode: Port[9FH]= 2DH\r\n"), std::string::npos);

    const ChipDialogDescription& d = sensorDialogDescription();
    // The sequence jumps from 95H to 98H, because the channel pair 96H and 97H has no text boxes,
    // though the status text still prints it.
    const int want[] = {0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D};
    ASSERT_EQ(d.boxes.size(), std::size(want));
    for (std::size_t i = 0; i < d.boxes.size(); ++i) EXPECT_EQ(d.boxes[i].address, want[i]) << d.boxes[i].name;
    // The check boxes follow the three-bit sampling field: the first stands for bit 3, the next
    // for bit 4, and so on in the order of the mode legend.
    for (std::size_t k = 0; k < d.checks.size(); ++k) EXPECT_EQ(d.checks[k].bit, static_cast<int>(k) + 3);
}

// Each list shows the entry the chip acts on; choosing writes only its field.
TEST(ChipDialogLists, SensorKeyboardAndBuffersShowWhatTheChipDoes) {
    // The description is held by reference, so a row copies no dialog; the accessors' objects have
    // to outlive the table.
    struct Case {
        const ChipDialogDescription& dialog;
        std::string_view list;
        int value;
        int shown;
    };
    // Lists differ in how they treat values beyond their entries. Some mask: 2DH And 7 is 5, and
    // 07H And 3 is 3 for the output command. Others fall back to entry 0: output mode 05H would be
    // 1 if masked with 3, but 0 is expected. Keyboard types combine both, since FEH And 7 is 6,
    // which has no layout of its own and shows as 0.
    const Case cases[] = {
        {sensorDialogDescription(), "SensorKanalCombo", 0x0E, 0},  // no such channel: the chip takes channel 0
        {sensorDialogDescription(), "SensorKanalCombo", 0x0C, 12},
        {sensorDialogDescription(), "SensorCmdCombo", 0x0C, 0},    // no command
        {sensorDialogDescription(), "SensorModeBit210Combo", 0x2D, 5},
        {keyboardDialogDescription(), "KeyCmdCombo", 0x04, 0},
        {keyboardDialogDescription(), "KeyCmdCombo", 0x02, 2},
        {keyboardDialogDescription(), "KeyModeBit210Combo", 0xFE, 0},  // types 6 and 7 lay out as type 0
        {keyboardDialogDescription(), "KeyModeBit210Combo", 0xFF, 0},
        {keyboardDialogDescription(), "KeyModeBit210Combo", 0x35, 5},
        {outputBufferDialogDescription(), "OutputModeCombo", 0x05, 0},  // a mode above 2 acts as 0
        {outputBufferDialogDescription(), "OutputModeCombo", 0x02, 2},
        {outputBufferDialogDescription(), "OutputCmdCombo", 0x07, 3},   // the chip takes B6H And 3
        {outputBufferDialogDescription(), "OutputCmdCombo", 0x04, 0},
        {inputBufferDialogDescription(), "InputCmdCombo", 0x03, 1},     // and bit 0 of BEH
        {inputBufferDialogDescription(), "InputCmdCombo", 0x02, 0},
        {inputBufferDialogDescription(), "InputCmdCombo", 0x01, 1},
        {inputBufferDialogDescription(), "InputModeCombo", 0x01, 1},
    };
    for (const Case& c : cases) {
        // Adds list name and value to a failure message, including one raised inside the list
        // lookup. The value is printed in decimal, so 0EH appears as 14.
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.value));
        EXPECT_EQ(shownListEntry(list(c.dialog, c.list), c.value), c.shown);
    }
    // Only the low three bits are replaced. ADH without them is A8H, and with 7 put in it becomes
    // AFH, so the five switches above the field survive a new choice.
    EXPECT_EQ(listWriteValue(list(sensorDialogDescription(), "SensorModeBit210Combo"), 0xAD, 7), 0xAF);
    // FEH without its low three bits is F8H, and adding choice 1 gives F9H.
    EXPECT_EQ(listWriteValue(list(keyboardDialogDescription(), "KeyModeBit210Combo"), 0xFE, 1), 0xF9);
}

TEST(KeyboardDialog, StatusTextOfClearedRegistersAndRawValues) {
    const std::string want =
        "Key-Pad Buffer @ Port[A0H, ..., A7H]\r\n"
        "={00H, 00H, 00H, 00H, 00H, 00H, 00H, 00H}\r\n"
        "Key-Pad Head-Ptr @ Port[A8H]= 00H\r\n"
        "Key-Pad Tail-Ptr @ Port[A9H]= 00H\r\n"
        "Recent Key-Code:    Port[AAH]= 00H\r\n"
        "Recent ASCII-Value: Port[ABH]= 00H\r\n"
        "Sticky-Flags @ Port[ACH,ADH] = 00H,00H\r\n"
        "Command: Port[AEH]= 00H\r\n"
        "0:No Operation, 1:Update Buffer, 2:Clear Buffer\r\n"
        "\r\n"
        "Mode: Port[AFH]= 00H\r\n"
        "[5]:Buffer act\r\n"
        "[4]: StickyFlags act\r\n"
        "[3]:IRQ act\r\n"
        "[2..0]: Modi";
    // The full comparison also fixes the end of the text: the last line, "[2..0]: Modi", carries
    // no line break, unlike the sensor and buffer texts.
    EXPECT_EQ(keyboardStatusText(cleared(), 1), want);
    // 41H belongs at the second place of the buffer line and FFH at the eighth, which checks both
    // the offset from A0H and that the line reaches A7H.
    const std::string text = keyboardStatusText(with({{0xA1, 0x41}, {0xA7, 0xFF}, {0xAC, 0x12}, {0xAD, 0x34}}), 0);
    EXPECT_NE(text.find("={00H, 41H, 00H, 00H, 00H, 00H, 00H, FFH}\r\n"), std::string::npos);
    EXPECT_NE(text.find("Sticky-Flags @ Port[ACH,ADH] = 12H,34H\r\n"), std::string::npos);
}

TEST(BufferDialogs, StatusTextsOfTheTwins) {
    // Only the count at B4H is set, so 20H has to appear on the count line and nowhere else, with
    // four zero bytes in the buffer line.
    EXPECT_EQ(outputBufferStatusText(with({{0xB4, 0x20}}), 0),
              "Output Buffer @ Port[B0H, ..., B3H]\r\n"
              "={00H, 00H, 00H, 00H}\r\n"
              "\r\n"
              "Output Cnts @ Port[B4H]= 20H\r\n"
              "Output Destination @ Port[B5H]= 00H\r\n"
              "\r\n"
              "Command: Port[B6H]= 00H\r\n"
              "0:No Operation, 1: Write-Data\r\n"
              "2:Set Data-File Pointer, 3: Reset Data-File\r\n"
              "\r\n"
              "Mode: Port[B7H]= 00H\r\n"
              "0: Random Binary, 1: Queque-Mode (FIFO)\r\n"
              "2: Stack-Mode (LIFO)\r\n");
    // B8H is the first buffer byte and BFH the mode. Mode 05H matches none of the printed choices
    // and is still shown unreduced.
    EXPECT_EQ(inputBufferStatusText(with({{0xB8, 0x01}, {0xBF, 0x05}}), 1),
              "Input Buffer @ Port[B8H, ..., BBH]\r\n"
              "={01H, 00H, 00H, 00H}\r\n"
              "\r\n"
              "Input Cnts @ Port[BCH]= 00H\r\n"
              "Input Source @ Port[BDH]= 00H\r\n"
              "\r\n"
              "Command: Port[BEH]= 00H\r\n"
              "0:No Operation, 1: Read-Data from Source\r\n"
              "\r\n"
              "Mode: Port[BFH]= 05H\r\n"
              "0: Random Binary, 1: Queque-Mode (FIFO)\r\n"
              "2: Stack-Mode (LIFO)\r\n");
}

TEST(BufferDialogs, TwinsDifferWhereTheirChipsDo) {
    const ChipDialogDescription& out = outputBufferDialogDescription();
    const ChipDialogDescription& in = inputBufferDialogDescription();
    EXPECT_EQ(out.ok, OkAction::Hide);
    EXPECT_EQ(in.ok, OkAction::Hide);
    EXPECT_EQ(keyboardDialogDescription().ok, OkAction::Hide);
    EXPECT_FALSE(out.okIsDefault);
    EXPECT_TRUE(in.okIsDefault);
    // The twins' I2C parts differ in size, 8 registers against 16, so one number cannot serve both
    // dialogs.
    EXPECT_EQ(out.i2c.registerCount, 8);
    EXPECT_EQ(in.i2c.registerCount, 16);
    EXPECT_EQ(out.boxes[0].address, 0xB0);
    // Box 5 follows the four buffer bytes B8H to BBH and the count at BCH, which makes it the
    // source register BDH.
    EXPECT_EQ(in.boxes[5].address, 0xBD);
    EXPECT_EQ(std::make_pair(out.dmaBit, out.irqLine), std::make_pair(6, 4));
    EXPECT_EQ(std::make_pair(in.dmaBit, in.irqLine), std::make_pair(7, 5));
}

}  // namespace
}  // namespace tw::test
