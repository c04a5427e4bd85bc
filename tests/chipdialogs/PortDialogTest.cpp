// The port chip dialog's status text, list readings and box addresses.
#include "chipdialogs/PortDialog.h"
#include "chipdialogs/PortDialogTexts.h"
#include "periphery/ChipsFixture.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

class PortDialogTest : public ChipsTest {};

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
    EXPECT_EQ(portStatusText(readPortRegisters()), want);
}

TEST_F(PortDialogTest, StatusTextShowsEveryRegisterRawInItsPlace) {
    pokeAll(0x60, {0x0A, 0xFF, 0x07, 0x34, 0x02, 0x11, 0x22, 0x03, 0x7E, 0x11, 0x12, 0x13, 0x7F, 0x00, 0x07, 0x05});
    const std::string text = portStatusText(readPortRegisters());
    for (const char* line : {"Value @ Port[60H]= 0AH\r\n", "Modus @ Port[61H]= FFH\r\n",
                             "Value: Port[62H,63H]= 07H,34H\r\n", "Mode: Port[64H]= 02H\r\n",
                             "Value: Port[65H,66H]= 11H,22H\r\n", "Modus: Port[67H]= 03H\r\n",
                             "{7EH, 11H, 12H, 13H, 7FH, 00H}\r\n", "Command: Port[6EH]= 07H\r\n",
                             "Mode: Port[6FH]= 05H\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(PortDialogTest, BoxesShowTheirRegisters) {
    const int want[kPortBoxCount] = {0x60, 0x62, 0x63, 0x65, 0x66, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D};
    for (int i = 0; i < kPortBoxCount; ++i) EXPECT_EQ(portBoxAddress(i), want[i]) << i;
    EXPECT_EQ(portBoxAddress(-1), -1);
    EXPECT_EQ(portBoxAddress(kPortBoxCount), -1);
}

TEST_F(PortDialogTest, ListsShowTheEntryTheChipActsOn) {
    struct Case { PortList list; int value; int entry; };
    const Case cases[] = {
        {PortList::EightBitMode, 0x00, 0}, {PortList::EightBitMode, 0xFF, 1}, {PortList::EightBitMode, 0x02, 0},
        {PortList::LevelMode, 0x03, 1},    {PortList::LevelMode, 0x04, 0},
        {PortList::Segment7Mode, 0x01, 1}, {PortList::Segment7Mode, 0x04, 1},  // 4 mod 3: character
        {PortList::Segment7Mode, 0x02, -1}, {PortList::Segment7Mode, 0xFF, 0},  // mode 2 has no entry
        {PortList::Lcd8x6Command, 0x03, 3}, {PortList::Lcd8x6Command, 0x05, 0}, {PortList::Lcd8x6Command, 0x07, 0},
        {PortList::Lcd8x6Mode, 0x01, 1},   {PortList::Lcd8x6Mode, 0x02, -1},  {PortList::Lcd8x6Mode, 0x05, -1},
        {PortList::Lcd8x6Mode, 0x04, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(portListEntryFor(c.list, c.value), c.entry) << portListName(c.list) << " " << c.value;
}

// Whatever the value, the mode list shows the mode a DMA read gives the control (or none).
TEST_F(PortDialogTest, ModeListsAgreeWithTheChipForEveryValue) {
    for (int value = 0; value < 256; ++value) {
        pokeAll(0x61, {value, 0, 0, value, 0, 0, value});
        poke(0x6F, value);
        dmaRead(0);
        EXPECT_EQ(portListEntryFor(PortList::EightBitMode, value), out().LedCtl[0].Mode()) << value;
        EXPECT_EQ(portListEntryFor(PortList::LevelMode, value), out().LedCtl[1].Mode()) << value;
        const int segment = out().Seg7LedCtl.Mode();
        EXPECT_EQ(portListEntryFor(PortList::Segment7Mode, value), segment < 2 ? segment : -1) << value;
        const int lcd = out().LcdCtl.LcdMode();
        EXPECT_EQ(portListEntryFor(PortList::Lcd8x6Mode, value), lcd < 2 ? lcd : -1) << value;
    }
}

TEST_F(PortDialogTest, ListsShowTheirRegistersWithTheirEntries) {
    struct Case { PortList list; int address; std::size_t entries; std::string_view last; };
    const Case cases[] = {
        {PortList::EightBitMode, 0x61, 2, "1: Linear"},  {PortList::Segment7Mode, 0x64, 2, "1: Character"},
        {PortList::LevelMode, 0x67, 2, "1: Linear"},     {PortList::Lcd8x6Command, 0x6E, 4, "3: Clear"},
        {PortList::Lcd8x6Mode, 0x6F, 2, "1: Pixel Mode"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(portListAddress(c.list), c.address);
        ASSERT_EQ(portListEntries(c.list).size(), c.entries);
        EXPECT_EQ(portListEntries(c.list).back(), c.last);
    }
}

TEST_F(PortDialogTest, ToolTipsByLanguage) {
    struct Case { const char* control; int sprache; const char* text; };
    const Case cases[] = {
        {"PortTextBox(5)", 1, "8x6-Anzeigenbyte #0"},  // German in both languages
        {"PortTextBox(10)", 0, "8x6-Anzeigenbyte #5"},
        {"PortTextBox(2)", 0, "7Segment-Anzeigewert"},
        {"PortTextBox(2)", 1, "7Segment Display Value"},
        {"LCD8x6ModeCombo", 1, "8x6-Display Mode Selection"},
    };
    for (const Case& c : cases) EXPECT_EQ(portDialogToolTip(c.control, c.sprache), c.text) << c.control;
    EXPECT_EQ(portDialogCaption("DMALabel(3)", 1), "Value / Command /  Mode  @ 8x6 Dot LCD");
    EXPECT_EQ(portDialogCaption("PortICForm", 0), "Port-IC-Konfiguration");
    EXPECT_FALSE(portDialogToolTip("PortTextBox(0)", 2).has_value());
}

}  // namespace
}  // namespace tw::test
