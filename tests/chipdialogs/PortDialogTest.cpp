// The port chip dialog's status text, list readings and box addresses.
#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/ChipDialogTexts.h"
#include "chipdialogs/PortDialog.h"
#include "periphery/ChipsFixture.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

// The helpers keep each test to names and values. Lists are looked up by name, readings are
// computed from a value passed in, and only the status text depends on what a test has poked into
// the machine beforehand.
class PortDialogTest : public ChipsTest {
protected:
    const ChipDialogDescription& port = portDialogDescription();
    // Linear search by exact name. A miss is recorded as a non-fatal failure, so the caller
    // carries on with the first list and may report further mismatches; the first message names
    // the real cause. The fallback needs at least one list, because front() on an empty container
    // is undefined.
    const RegisterList& list(std::string_view name) const {
        for (const RegisterList& l : port.lists)
            if (l.name == name) return l;
        ADD_FAILURE() << "no list " << name;
        return port.lists.front();
    }
    // The value is an argument and is not read from memory, so a reading can be tested for any
    // register content without a poke.
    int shown(std::string_view name, int value) const { return shownListEntry(list(name), value); }
    // The snapshot is taken inside the call, so registers have to be poked before it; a text
    // fetched earlier does not follow later writes.
    static std::string status() { return portStatusText(RegisterSnapshot::ofMachine(), 0); }
};

TEST_F(PortDialogTest, StatusTextOfClearedRegisters) {
    const std::string want =
        "8Bit Port: \r\n"
        "Value @ Port[60H]= 00H\r\n"
        "Modus @ Port[61H]= 00H\r\n"
        "0:Binary, 1:Linear\r\n"
        "\r\n"
        "7Segment Display: \r\n"
        "Value: Port[62H,63H]= 00H,00H\r\n"
        "Mode: Port[64H]= 00H\r\n"
        "0:Binary, 1:Char\r\n"
        "\r\n"
        "L/R-Level Display: \r\n"
        "Value: Port[65H,66H]= 00H,00H\r\n"
        "Modus: Port[67H]= 00H\r\n"
        "0:Binary, 1:Linear\r\n"
        "\r\n"
        "8x6Dot Display: \r\n"
        "Value: Port[68H, ..., 6DH]= \r\n"
        "{00H, 00H, 00H, 00H, 00H, 00H}\r\n"
        "Command: Port[6EH]= 00H\r\n"
        "0:Inactive, 1:Set, 2:Invert, 3:Clear\r\n"
        "Mode: Port[6FH]= 00H\r\n"
        "0:Char, 1:Graphic\r\n"
        "\r\n";
    // Compares the whole string, which pins the order of the blocks, the CR LF line ends, the
    // space left before the break after "6DH]= " and the closing blank line.
    EXPECT_EQ(status(), want);
}

TEST_F(PortDialogTest, StatusTextShowsEveryRegisterRawInItsPlace) {
    // The sixteen values fill 60H to 6FH in order. Several lie outside the printed choices on
    // purpose: 07H at 6EH must appear as 07H, although the command list reads that same value as
    // entry 0.
    pokeAll(0x60, {0x0A, 0xFF, 0x07, 0x34, 0x02, 0x11, 0x22, 0x03, 0x7E, 0x11, 0x12, 0x13, 0x7F, 0x00, 0x07, 0x05});
    const std::string text = status();
    // Each line is searched for on its own, so this loop proves the values and their addresses but
    // not the order, which the cleared-register test fixes.
    for (const char* line : {"Value @ Port[60H]= 0AH\r\n", "Modus @ Port[61H]= FFH\r\n",
                             "Value: Port[62H,63H]= 07H,34H\r\n", "Mode: Port[64H]= 02H\r\n",
                             "Value: Port[65H,66H]= 11H,22H\r\n", "Modus: Port[67H]= 03H\r\n",
                             "{7EH, 11H, 12H, 13H, 7FH, 00H}\r\n", "Command: Port[6EH]= 07H\r\n",
                             "Mode: Port[6FH]= 05H\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(PortDialogTest, BoxesShowTheirRegisters) {
    // The gaps at 61H, 64H, 67H, 6EH and 6FH are the mode and command registers, which the dialog
    // offers as lists instead of boxes.
    const int want[] = {0x60, 0x62, 0x63, 0x65, 0x66, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D};
    // Fatal on a mismatch, because the loop below indexes the expected array with the box index.
    ASSERT_EQ(port.boxes.size(), std::size(want));
    for (std::size_t i = 0; i < port.boxes.size(); ++i) {
        EXPECT_EQ(port.boxes[i].name, "PortTextBox(" + std::to_string(i) + ")");
        EXPECT_EQ(port.boxes[i].address, want[i]) << i;
    }
}

TEST_F(PortDialogTest, ListsShowTheEntryTheChipActsOn) {
    struct Case { std::string_view list; int value; int entry; };
    // An entry of -1 means that nothing is selected. The command list does not mask its value: 05H
    // and 07H give entry 0, where keeping the low two bits would give 1 and 3. For the segment
    // mode, 255 mod 3 is 0, so FFH shows entry 0.
    const Case cases[] = {
        {"Port8BitModeCombo", 0x00, 0},  {"Port8BitModeCombo", 0xFF, 1},  {"Port8BitModeCombo", 0x02, 0},
        {"PegelModeCombo", 0x03, 1},     {"PegelModeCombo", 0x04, 0},
        {"Segment7ModeCombo", 0x01, 1},  {"Segment7ModeCombo", 0x04, 1},  // 4 mod 3: character
        {"Segment7ModeCombo", 0x02, -1}, {"Segment7ModeCombo", 0xFF, 0},  // mode 2 has no entry
        {"LCD8x6CmdCombo", 0x03, 3},     {"LCD8x6CmdCombo", 0x05, 0},     {"LCD8x6CmdCombo", 0x07, 0},
        {"LCD8x6ModeCombo", 0x01, 1},    {"LCD8x6ModeCombo", 0x02, -1},   {"LCD8x6ModeCombo", 0x05, -1},
        {"LCD8x6ModeCombo", 0x04, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(c.list, c.value), c.entry) << c.list << " " << c.value;
}

// Whatever the value, the mode list shows the mode a DMA read gives the control (or none).
TEST_F(PortDialogTest, ModeListsAgreeWithTheChipForEveryValue) {
    for (int value = 0; value < 256; ++value) {
        // Starting at 61H, the offsets 0, 3 and 6 put the value into the three mode registers 61H,
        // 64H and 67H, with zeros in the data registers between them. 6FH is too far away and gets
        // its own poke.
        pokeAll(0x61, {value, 0, 0, value, 0, 0, value});
        poke(0x6F, value);
        // Has to follow the pokes and run for each value, since the modes compared below are those
        // this read hands to the controls.
        dmaRead(0);
        EXPECT_EQ(shown("Port8BitModeCombo", value), out().LedCtl[0].Mode()) << value;
        EXPECT_EQ(shown("PegelModeCombo", value), out().LedCtl[1].Mode()) << value;
        const int segment = out().Seg7LedCtl.Mode();
        // The chip can be in mode 2, for which the list has no entry. A value of 5 gives 5 mod 3 =
        // 2, so the expected reading is -1.
        EXPECT_EQ(shown("Segment7ModeCombo", value), segment < 2 ? segment : -1) << value;
        const int lcd = out().LcdCtl.LcdMode();
        EXPECT_EQ(shown("LCD8x6ModeCombo", value), lcd < 2 ? lcd : -1) << value;
    }
}

// A choice writes its index as the whole register, whatever the other bits held.
TEST_F(PortDialogTest, ListsAreWholeRegisters) {
    struct Case { std::string_view list; int address; std::size_t entries; std::string_view last; };
    const Case cases[] = {
        {"Port8BitModeCombo", 0x61, 2, "1: Linear"},  {"Segment7ModeCombo", 0x64, 2, "1: Character"},
        {"PegelModeCombo", 0x67, 2, "1: Linear"},     {"LCD8x6CmdCombo", 0x6E, 4, "3: Clear"},
        {"LCD8x6ModeCombo", 0x6F, 2, "1: Pixel Mode"},
    };
    ASSERT_EQ(port.lists.size(), std::size(cases));
    for (const Case& c : cases) {
        const RegisterList& l = list(c.list);
        EXPECT_EQ(l.address, c.address);
        // Fatal, so that back() below is not reached with an unexpected, possibly empty, entry
        // list.
        ASSERT_EQ(l.entries.size(), c.entries);
        EXPECT_EQ(l.entries.back(), c.last);
        // With FEH as the old content, replacing only bit 0 would give FFH. The expected 1 shows
        // that the old bits are dropped.
        EXPECT_EQ(listWriteValue(l, 0xFE, 1), 1) << c.list;
    }
}

TEST_F(PortDialogTest, TextsByLanguage) {
    struct Case { const char* control; int sprache; const char* text; };
    // Language 0 is German and 1 is English. The display bytes count from their own start: box 5
    // stands for 68H and is byte #0, box 10 stands for 6DH and is byte #5.
    const Case tips[] = {
        {"PortTextBox(5)", 1, "8x6-Anzeigenbyte #0"},  // German in both languages
        {"PortTextBox(10)", 0, "8x6-Anzeigenbyte #5"},
        {"PortTextBox(2)", 0, "7Segment-Anzeigewert"},
        {"PortTextBox(2)", 1, "7Segment Display Value"},
        {"LCD8x6ModeCombo", 1, "8x6-Display Mode Selection"},
        {"I2CWrByte(3)", 0, "I2C-Schreibpuffer Byte #3"},
        {"OKButton", 1, "Cancel"},
    };
    for (const Case& c : tips) EXPECT_EQ(chipDialogToolTip(port, c.control, c.sprache), c.text) << c.control;
    const Case captions[] = {
        {"PortICForm", 0, "Port-IC-Konfiguration"},   {"PortICForm", 1, "Port-IC Configuration"},
        {"DMAConfigFrame", 0, "DMA-Konfiguration ID#0"}, {"I2CConfigFrame", 1, "I2C Configuration ID#1"},
    };
    for (const Case& c : captions) EXPECT_EQ(chipDialogCaption(port, c.control, c.sprache), c.text) << c.control;
}

}  // namespace
}  // namespace tw::test
