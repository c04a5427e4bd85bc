/*
 * Tests what the configuration dialogs of the clock and event chips read from the registers and
 * what they write back. A description holds the lists, boxes and texts of one dialog; a list is
 * tied to a register address and to a field in it by mask and shift. Shown entries go from the
 * register value to the list, choices go back into the register, and the status texts print the
 * raw bytes of a RegisterSnapshot. The last test walks through the whole catalog and checks the
 * rules that each description has to keep.
 */
#include "chipdialogs/ChipDialogCatalog.h"
#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/ChipDialogTexts.h"
#include "chipdialogs/ClockDialog.h"
#include "chipdialogs/EventDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace tw::test {
namespace {

// Finds a list by its name. A missing name marks the test as failed but does not stop it, and the
// first list is returned so that the reference stays valid; this needs a description with at least
// one list. The reference points into the description itself.
const RegisterList& listNamed(const ChipDialogDescription& d, std::string_view name) {
    for (const RegisterList& l : d.lists)
        if (l.name == name) return l;
    ADD_FAILURE() << "no list " << name;
    return d.lists.front();
}

// The entry every list of a register shows, as one string of digits.
std::string shownEntries(const ChipDialogDescription& d, int address, int value) {
    // The entries come in the order of the lists in the description, each followed by a blank.
    // That is why the expected strings end with a blank too.
    std::string shown;
    for (const RegisterList& l : d.lists)
        if (l.address == address) shown += std::to_string(shownListEntry(l, value)) + " ";
    return shown;
}

// A register value and the entries that all lists on that register should show for it.
struct ShownCase {
    int value;
    std::string entries;
};

TEST(ChipDialogLists, ShowTheEntryTheChipActsOn) {
    const ChipDialogDescription& clock = clockDialogDescription();
    const ChipDialogDescription& event = eventDialogDescription();
    // Commands the chip does not know show "0: no Command"; fields show their entry.
    const ShownCase clockCommand[] = {{0, "0 "}, {6, "6 "}, {7, "0 "}, {9, "0 "}, {10, "0 "}, {0xFF, "0 "}};
    for (const ShownCase& c : clockCommand) EXPECT_EQ(shownEntries(clock, 0x8E, c.value), c.entries) << c.value;
    // The five lists run from the high bit to the low ones: bit 7, bit 6, bits 5-4, bit 3 and bits
    // 2-0. So 0xC5, binary 1100 0101, shows 1 1 0 0 5, and 0x10 sets only the two-bit field to 1.
    const ShownCase clockMode[] = {{0xC5, "1 1 0 0 5 "}, {0x10, "0 0 1 0 0 "}, {0xFF, "1 1 3 1 7 "}, {0, "0 0 0 0 0 "}};
    for (const ShownCase& c : clockMode) EXPECT_EQ(shownEntries(clock, 0x8F, c.value), c.entries) << c.value;
    // The event chip knows the commands 0 to 3, so 4 and 6 fall back to entry 0.
    const ShownCase eventCommand[] = {{2, "2 "}, {3, "3 "}, {4, "0 "}, {6, "0 "}};
    for (const ShownCase& c : eventCommand) EXPECT_EQ(shownEntries(event, 0x84, c.value), c.entries) << c.value;
    // 0xA7 is binary 1010 0111: the four single bits show 1 0 1 0 and the low four bits show 7.
    EXPECT_EQ(shownEntries(event, 0x85, 0xA7), "1 0 1 0 7 ");
    EXPECT_EQ(shownEntries(event, 0x85, 0x0F), "0 0 0 0 15 ");
}

// Opening a dialog and confirming a list without changing it must not alter the register. This
// holds for lists that cover a real field and have an entry for each of its values.
TEST(ChipDialogLists, ShowingAndRechoosingTheShownEntriesKeepsAFieldRegister) {
    for (const ChipDialogDescription* d : chipDialogDescriptions()) {
        for (const RegisterList& l : d->lists) {
            // Whole registers, lists with their own rule and lists shorter than their field show
            // what the chip does, which need not be the field.
            const int fieldValues = (l.mask >> l.shift) + 1;
            // The number of field values follows from the mask: bits 5-4 with mask 0x30 and shift
            // 4 can hold 4 values.
            if (l.mask == 0xFF || l.shownEntry != nullptr || static_cast<int>(l.entries.size()) < fieldValues) continue;
            // Zeros, ones and mixed patterns, so that a write touching bits outside its field
            // shows up.
            for (int value : {0x00, 0xA7, 0xC5, 0x5A, 0xFF}) {
                EXPECT_EQ(listWriteValue(l, value, shownListEntry(l, value)), value) << l.name << " " << value;
            }
        }
    }
}

// A register value before the choice, the chosen entry and the value that must be written.
struct ChoiceCase {
    std::string_view list;
    int before;
    int entry;
    int after;
};

TEST(ChipDialogLists, AChoiceWritesOnlyItsField) {
    const ChipDialogDescription& clock = clockDialogDescription();
    const ChipDialogDescription& event = eventDialogDescription();
    // The old field is cleared before the new entry is put in: 0x10 with entry 3 in bits 5-4
    // becomes 0x30, and 0xFF with entry 0 in bits 2-0 becomes 0xF8. A command list covers the
    // whole register, so nothing of 0x09 is left when entry 2 is chosen.
    const ChoiceCase clockCases[] = {
        {"ClockModeBit54Combo", 0x10, 3, 0x30}, {"ClockModeBit6Combo", 0x30, 1, 0x70},
        {"ClockModeBit210Combo", 0xFF, 0, 0xF8}, {"ClockCmdCombo", 0x09, 2, 0x02},
        {"ClockModeBit7Combo", 0x45, 1, 0xC5},
    };
    for (const ChoiceCase& c : clockCases)
        EXPECT_EQ(listWriteValue(listNamed(clock, c.list), c.before, c.entry), c.after) << c.list;
    // Entry 15 in the low four bits turns 0xA7 into 0xAF, and setting bit 6 after that gives 0xEF.
    // The other bits stay as they were.
    const ChoiceCase eventCases[] = {
        {"EventModeBit3210Combo", 0xA7, 15, 0xAF}, {"EventModeBit6Combo", 0xAF, 1, 0xEF},
        {"EventModeBit4Combo", 0x00, 1, 0x10}, {"EventCmdCombo", 0x06, 3, 0x03},
    };
    for (const ChoiceCase& c : eventCases)
        EXPECT_EQ(listWriteValue(listNamed(event, c.list), c.before, c.entry), c.after) << c.list;
}

TEST(ChipDialogI2C, ListsAndTheirEntries) {
    const auto commands = i2cCommandEntries();
    // Fatal, since entry 7 is read below.
    ASSERT_EQ(commands.size(), 8u);
    EXPECT_EQ(commands[0], "0: no Command");
    EXPECT_EQ(commands[3], "3: Read  1Byte");
    EXPECT_EQ(commands[7], "7: Read  4Byte");
    EXPECT_EQ(i2cRegisterEntries(16).size(), 16u);
    // The leading number of an entry is decimal, but the register after the # is a hexadecimal
    // digit.
    EXPECT_EQ(i2cRegisterEntries(16)[10], "10: @Reg#A");
    EXPECT_EQ(i2cRegisterEntries(6).back(), "5: @Reg#5");
    EXPECT_EQ(i2cRegisterEntries(8).back(), "7: @Reg#7");

    // The register a transfer starts at; none beyond the device's registers.
    struct Case { int value; int command; int count; int entry; };
    // With commands 0 to 3 the value names the register directly. Commands 5 and 6 start lower:
    // 0x05 gives 4 and 0x07 gives 4. The result is then compared with the register count: 0x0B
    // under command 7 is outside a device of 8, and 0x1F is outside one of 16. Bit 8 is dropped,
    // so 0x102 gives 2.
    const Case cases[] = {{0x09, 0, 6, -1}, {0x05, 0, 6, 5}, {0x1F, 3, 16, -1}, {0x0F, 2, 16, 15}, {0x0B, 7, 8, -1},
                          {0x07, 6, 8, 4},  {0x05, 1, 16, 5}, {0x05, 5, 6, 4},  {0xFF, 0, 6, -1}, {0x100 + 2, 0, 16, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(i2cRegisterEntry(c.value, c.command, c.count), c.entry) << c.value << "/" << c.command << "/" << c.count;
    // Both results match the low three bits of the value: 0x0B is binary 1011 and leaves 3, 0xFF
    // leaves 7.
    EXPECT_EQ(i2cCommandEntry(0x0B), 3);
    EXPECT_EQ(i2cCommandEntry(0xFF), 7);
}

TEST(ChipDialogI2C, RegisterLinesOfEachLength) {
    RegisterSnapshot r;
    const int values[] = {1, 2, 3, 4, 5, 255, 0x1A, 0, 0x80};
    // Nine registers are filled, one more than the longest line asked of this device, so the last
    // value 0x80 must not show up in its text.
    for (int i = 0; i < 9; ++i) r.setI2C(3, i, values[i]);
    // The second device has values only near the start and at the very end, which shows that both
    // of its lines are read from the right place and that nothing of device 3 appears.
    r.setI2C(4, 1, 0x1A);
    r.setI2C(4, 15, 0xC3);
    EXPECT_EQ(i2cRegisterLines(r, 3, 6), std::vector<std::string>{"0-5H: 01 02 03 04 05 FF "});
    EXPECT_EQ(i2cRegisterLines(r, 3, 8), std::vector<std::string>{"0-7H: 01 02 03 04 05 FF 1A 00 "});
    // Sixteen registers are split into two lines of eight, and their ranges have two digits on
    // both sides. Six or eight registers fit on one line with a shorter range.
    EXPECT_EQ(i2cRegisterLines(r, 4, 16),
              (std::vector<std::string>{"00-07H: 00 1A 00 00 00 00 00 00 ", "08-0FH: 00 00 00 00 00 00 00 C3 "}));
}

TEST(ChipDialogStatus, ClockTextLineByLine) {
    RegisterSnapshot r;
    // A new snapshot reads as 0 everywhere, so this fixes the full wording and layout. The last
    // line has no line end.
    EXPECT_EQ(clockStatusText(r, 0),
              "Clock Port: \r\n"
              "Time-Value: Port[86H, ..., 89H]= {00H, 00H, 00H, 00H}\r\n"
              "\r\n"
              "Date-Value: Port[8AH, ..., 8DH]= {00H, 00H, 00H, 00H}\r\n"
              "\r\n"
              "Command: Port[8EH]= 00H\r\n"
              "0:NOP, 1:SetTime, 2:GetTime, 3:SetDate, 4:GetDate\r\n"
              "\r\n"
              "Modus: Port[8FH]= 00H\r\n"
              "Bit-Setting:\r\n"
              "7: IRQ On/Off(1/0)\r\n"
              "6: Date Format (1/0)| [5-4]: Date Update (0..3)\r\n"
              "3: Time Format (0/1)| [2-0]: Time Update (0..7)");
    // The values sit at the first and last time byte and at the first date byte, so a shifted
    // address range would put them in the wrong place.
    r.set(0x86, 0x12);
    r.set(0x89, 0xFE);
    r.set(0x8A, 0x1F);
    r.set(0x8E, 0x0A);  // raw, though the list shows "0: no Command"
    r.set(0x8F, 0xC5);
    const std::string text = clockStatusText(r, 1);
    EXPECT_NE(text.find("Time-Value: Port[86H, ..., 89H]= {12H, 00H, 00H, FEH}\r\n"), std::string::npos);
    EXPECT_NE(text.find("Date-Value: Port[8AH, ..., 8DH]= {1FH, 00H, 00H, 00H}\r\n"), std::string::npos);
    EXPECT_NE(text.find("Command: Port[8EH]= 0AH\r\n"), std::string::npos);
    EXPECT_NE(text.find("Modus: Port[8FH]= C5H\r\n"), std::string::npos);
    EXPECT_EQ(text, clockStatusText(r, 0));  // one wording for both languages
}

TEST(ChipDialogStatus, EventTextLineByLine) {
    RegisterSnapshot r;
    // As with the clock, the untouched snapshot gives the complete text, again without a line end
    // after the last line.
    EXPECT_EQ(eventStatusText(r, 0),
              "Event Status: \r\n"
              "Value: Port[80H, ..., 83H]= {00H, 00H, 00H, 00H}\r\n"
              "\r\n"
              "Command: Port[84H]= 00H\r\n"
              "Byte-Setting:\r\n"
              "={0:Inactive, 1:Set, 2:Get, 3:Rise IRQ}\r\n"
              "\r\n"
              "Modus: Port[85H]= 00H\r\n"
              "Bit-Setting:\r\n"
              "7: On/Off(1/0) | 6: Cnt down/up(1/0) | 5: Period On/Off (1/0)\r\n"
              "4: Format Byte/Word (0/1)| [3-0]: EventFraction (0..15)");
    // The third of the four value bytes, expected at the third place in the braces.
    r.set(0x82, 0x1F);
    // Printed as it is in the register, although the command list shows entry 0 for this value.
    r.set(0x84, 0x06);
    r.set(0x85, 0xA7);
    const std::string text = eventStatusText(r, 1);
    EXPECT_NE(text.find("Value: Port[80H, ..., 83H]= {00H, 00H, 1FH, 00H}\r\n"), std::string::npos);
    EXPECT_NE(text.find("Command: Port[84H]= 06H\r\n"), std::string::npos);
    EXPECT_NE(text.find("Modus: Port[85H]= A7H\r\n"), std::string::npos);
}

TEST(ChipDialogTexts, FramesCarryTheBusIdsAndTablesWinOverSharedTexts) {
    const ChipDialogDescription& clock = clockDialogDescription();
    const ChipDialogDescription& event = eventDialogDescription();
    struct Case { const ChipDialogDescription* d; std::string_view control; int sprache; std::string text; };
    // Both dialogs have frames with the same control names, yet the bus ids differ: the clock uses
    // I2C ID 4 and IRQ 1, the event chip I2C ID 3 and IRQ 0. The text therefore depends on the
    // description as well as on the control and the language.
    const Case captions[] = {
        {&clock, "ClockICForm", 0, "Clock-IC-Konfiguration"},
        {&clock, "DMAConfigFrame", 0, "DMA-Konfiguration ID#3"},
        {&clock, "DMAConfigFrame", 1, "DMA Configuration ID#3"},
        {&clock, "I2CConfigFrame", 1, "I2C Configuration ID#4"},
        {&clock, "IRQConfigFrame", 0, "IRQ#1-Konfiguration"},
        {&event, "IRQConfigFrame", 1, "IRQ#0 Configuration"},
        {&event, "I2CConfigFrame", 0, "I2C-Konfiguration ID#3"},
        {&event, "EventICForm", 1, "Event-IC Configuration"},
        {&event, "ContPeripheryCycleCheck", 1, "Exec. Cont. Periphery Cycle"},
        {&event, "HelpCmd", 0, "&Hilfe"},
    };
    for (const Case& c : captions) EXPECT_EQ(chipDialogCaption(*c.d, c.control, c.sprache), c.text) << c.control;
    EXPECT_FALSE(chipDialogCaption(clock, "DMALabel(0)", 0));  // one text in both languages
    // A control without a caption entry gives no result, which is not the same as an empty
    // caption.
    EXPECT_FALSE(chipDialogCaption(clock, "OKButton", 1));

    // The byte numbers restart with the date: box 2 is byte 2 of the time, while box 5 is byte 1
    // of the date. In the last row the string is split before the final letter because a
    // hexadecimal escape takes in all hex digits that follow, and "e" is one.
    const Case tips[] = {
        {&clock, "IOTextBox(2)", 1, "Time Value Byte#2"},
        {&clock, "IOTextBox(5)", 0, "Datumsangabe Byte#1"},
        {&clock, "I2CWrByte(3)", 0, "I2C-Schreibpuffer Byte #3"},
        {&event, "I2CRdByte(0)", 1, "I2C-Read-Buffer Byte #0"},
        {&event, "HelpCmd", 1, "Help for Event-IC"},
        {&clock, "HelpCmd", 0, "Hilfe zum Clock-IC"},
        {&event, "OKButton", 1, "Cancel"},
        {&event, "EventModeBit4Combo", 0, "Z\xC3\xA4hlergr\xC3\xB6\xC3\x9F" "e"},
    };
    for (const Case& c : tips) EXPECT_EQ(chipDialogToolTip(*c.d, c.control, c.sprache), c.text) << c.control;
}

// What every description must hold for the template to build a sound window.
TEST(ChipDialogCatalog, EveryDescriptionIsComplete) {
    for (const ChipDialogDescription* d : chipDialogDescriptions()) {
        SCOPED_TRACE(std::string(d->formName));
        // Compares pointers, so looking up the form name must lead back to this very description
        // and not to a copy or to another one with the same name. The next line checks the way
        // from the dialog number to the name.
        EXPECT_EQ(chipDialogDescription(d->formName), d);
        EXPECT_EQ(chipDialogName(d->dialog), d->formName);
        EXPECT_FALSE(d->helpTopic.empty());
        EXPECT_TRUE(chipDialogCaption(*d, d->formName, 0));
        EXPECT_TRUE(chipDialogCaption(*d, d->formName, 1));
        EXPECT_NE(d->statusText, nullptr);
        for (const RegisterList& l : d->lists) {
            // Every field value has an entry or is shown as entry 0; no entry lies beyond the field.
            EXPECT_LE(static_cast<int>(l.entries.size()), (l.mask >> l.shift) + 1) << l.name;
            EXPECT_TRUE(chipDialogToolTip(*d, l.name, 1)) << l.name;
            EXPECT_TRUE(l.place.present()) << l.name;
        }
        for (const RegisterBox& b : d->boxes) {
            const ChipDialogList shows = dialogsShowingCell(b.address);
            // Fatal, because the first dialog of the result is read next and exists only when the
            // count is at least 1.
            ASSERT_GE(shows.count, 1) << b.name;
            EXPECT_EQ(shows.dialogs[0], d->dialog) << b.name;  // the RAM editor updates this dialog for it
            EXPECT_TRUE(chipDialogToolTip(*d, b.name, 0)) << b.name;
        }
    }
}

}  // namespace
}  // namespace tw::test
