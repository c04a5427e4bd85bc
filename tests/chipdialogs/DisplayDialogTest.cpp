// The display chip dialog's status text, flag boxes and list variants.
#include "chipdialogs/DisplayDialog.h"
#include "chipdialogs/DisplayDialogTexts.h"
#include "periphery/ChipsFixture.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

class DisplayDialogTest : public ChipsTest {};

TEST_F(DisplayDialogTest, StatusTextOfClearedRegisters) {
    const std::string want =
        "Display: \r\n"
        "Value: Port[70H, ..., 77H]= \r\n"
        "{00H, 00H, 00H, 00H, 00H, 00H, 00H, 00H}\r\n"
        "\r\n"
        "SpecChar: Port[78H, ..., 7AH]= {00H, 00H, 00H}\r\n"
        "{[ x | x | x | x | x |2: CAL |1: RUN |0: PRO ],\r\n"
        " [7: HYP |6: DEG |5: GRAD |4: RAD \r\n"
        "  3: ( ) |2: 2ndF |1: M |0: E ],\r\n"
        " [7: x |6: CAPS |5: Time |4: Date \r\n"
        "  3: Start |2: Stop |1: Lap |0: Busy ]}\r\n"
        "\r\n"
        "LCD-XPos: Port[7BH]= 00H, Byte=[-128;127]\r\n"
        "Visible X-Range:\r\n"
        "0-15 @ CharMode, 0-95 @GraphicMode\r\n"
        "\r\n"
        "LCD-YPos: Port[7CH]= 00H, Byte=[-128;127]\r\n"
        "Visible Y-Range:\r\n"
        "0-3  @ CharMode, 0-31 @GraphicMode\r\n"
        "\r\n"
        "Counts: Port[7DH]= 00H, 0-7: BufferData Cnts\r\n"
        "\r\n"
        "Command: Port[7EH]= 00H, LED/LCD I/O-Cmds\r\n"
        "\r\n"
        "Mode: Port[7FH]= 00H, DispFormat|BufferFormat";
    EXPECT_EQ(displayStatusText(readDisplayRegisters()), want);
}

TEST_F(DisplayDialogTest, StatusTextShowsEveryRegisterRawInItsPlace) {
    pokeAll(0x70, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0xF8, 0x11, 0x7F, 0x80, 0x21, 0xFF, 0x93, 0x5C});
    const std::string text = displayStatusText(readDisplayRegisters());
    for (const char* line : {"{01H, 23H, 45H, 67H, 89H, ABH, CDH, EFH}\r\n",
                             "SpecChar: Port[78H, ..., 7AH]= {F8H, 11H, 7FH}\r\n",
                             "LCD-XPos: Port[7BH]= 80H, Byte=[-128;127]\r\n",
                             "LCD-YPos: Port[7CH]= 21H, Byte=[-128;127]\r\n",
                             "Counts: Port[7DH]= FFH, 0-7: BufferData Cnts\r\n",
                             "Command: Port[7EH]= 93H, LED/LCD I/O-Cmds\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_TRUE(text.ends_with("\r\nMode: Port[7FH]= 5CH, DispFormat|BufferFormat"));
}

TEST_F(DisplayDialogTest, BoxesShowTheirRegisters) {
    const int want[kDisplayBoxCount] = {0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x7B, 0x7C, 0x7D};
    for (int i = 0; i < kDisplayBoxCount; ++i) EXPECT_EQ(displayBoxAddress(i), want[i]) << i;
    EXPECT_EQ(displayBoxAddress(kDisplayBoxCount), -1);
}

TEST_F(DisplayDialogTest, FlagBoxesMapToTheirBits) {
    struct Case { int box; int address; int bit; bool visible; std::string_view caption; GridPlace place; };
    const Case cases[] = {
        {0, 0x7A, 0, true, "Busy", {1, 1}},   {3, 0x7A, 3, true, "Start", {1, 4}},  {6, 0x7A, 6, true, "Caps", {2, 3}},
        {7, 0x7A, 7, false, "na", {2, 4}},    {8, 0x79, 0, true, "Error", {3, 1}},  {11, 0x79, 3, true, "( ... )", {3, 4}},
        {15, 0x79, 7, true, "HYP", {4, 4}},   {16, 0x78, 0, true, "PRO", {5, 1}},   {18, 0x78, 2, true, "CAL", {5, 3}},
        {19, -1, 0, false, "na", {0, 0}},     {23, -1, 0, false, "na", {0, 0}},
    };
    for (const Case& c : cases) {
        const SpecFlagBit b = specFlagBit(c.box);
        EXPECT_EQ(b.address, c.address) << c.box;
        if (c.address >= 0) {
            EXPECT_EQ(b.bit, c.bit) << c.box;
        }
        EXPECT_EQ(specFlagVisible(c.box), c.visible) << c.box;
        EXPECT_EQ(specFlagCaption(c.box), c.caption) << c.box;
        EXPECT_EQ(specFlagPlace(c.box).column, c.place.column) << c.box;
        EXPECT_EQ(specFlagPlace(c.box).row, c.place.row) << c.box;
    }
}

// A visible box's bit lights the special character of the same number on the main window.
TEST_F(DisplayDialogTest, EachVisibleFlagBoxLightsItsSpecialCharacter) {
    for (int box = 0; box < kSpecFlagBoxCount; ++box) {
        if (!specFlagVisible(box)) continue;
        pokeAll(0x78, {0, 0, 0});
        const SpecFlagBit b = specFlagBit(box);
        poke(b.address, withSpecFlag(box, 0, true));
        EXPECT_TRUE(specFlagTicked(readDisplayRegisters(), box)) << box;
        dmaRead(1);
        for (int label = 0; label < kSpecCharCount; ++label)
            EXPECT_EQ(out().SpecChar[static_cast<std::size_t>(label)] == kSpecCharLitColour, label == box) << box << " " << label;
    }
}

TEST_F(DisplayDialogTest, FlagBoxChangesOnlyItsBit) {
    EXPECT_EQ(withSpecFlag(18, 0xF8, true), 0xFC);  // CAL
    EXPECT_EQ(withSpecFlag(18, 0xFC, false), 0xF8);
    EXPECT_EQ(withSpecFlag(15, 0x00, true), 0x80);
    EXPECT_EQ(withSpecFlag(20, 0x5A, true), 0x5A);  // stands for no bit
    pokeAll(0x78, {0xFF, 0xFF, 0xFF});
    EXPECT_FALSE(specFlagTicked(readDisplayRegisters(), 21));
}

struct ListCase {
    int command;  // 7EH
    int mode;     // 7FH
    int bufferFormat, device;
    DisplayDevice formats;
    int displayFormat;
    CommandList commands;
    int commandEntry;
};

TEST_F(DisplayDialogTest, ListsShowTheEntriesTheChipActsOn) {
    const ListCase cases[] = {
        {0x05, 0x40, 0, 0, DisplayDevice::SevenSegment, 4, CommandList::SevenSegment, 5},
        {0x0A, 0x5C, 12, 0, DisplayDevice::SevenSegment, 5, CommandList::SevenSegment, 10},
        {0x13, 0x70, 0, 0, DisplayDevice::SevenSegment, -1, CommandList::SevenSegment, 0},  // layout 7, command 19: none
        {0x7F, 0xFD, 13, 0, DisplayDevice::SevenSegment, -1, CommandList::SevenSegment, 0},
        {0x81, 0x0E, 14, 1, DisplayDevice::DotMatrix, 0, CommandList::LcdCharacter, 1},
        {0x8A, 0x10, 0, 1, DisplayDevice::DotMatrix, 1, CommandList::LcdGraphic, 10},
        {0x90, 0x2F, 15, 1, DisplayDevice::DotMatrix, 2, CommandList::LcdPixel, 16},
        {0x93, 0x5C, 12, 1, DisplayDevice::DotMatrix, -1, CommandList::LcdCharacter, 19},  // format 5: the LCD's mode 0
        {0x94, 0x20, 0, 1, DisplayDevice::DotMatrix, 2, CommandList::LcdPixel, 0},        // command 20: none
    };
    for (const ListCase& c : cases) {
        const DisplayListView v = displayListsAfterUpdate(c.command, c.mode);
        EXPECT_EQ(v.bufferFormat, c.bufferFormat) << c.command << " " << c.mode;
        EXPECT_EQ(v.device, c.device) << c.command << " " << c.mode;
        EXPECT_EQ(v.formatEntries, c.formats) << c.command << " " << c.mode;
        EXPECT_EQ(v.displayFormat, c.displayFormat) << c.command << " " << c.mode;
        EXPECT_EQ(v.commands, c.commands) << c.command << " " << c.mode;
        EXPECT_EQ(v.command, c.commandEntry) << c.command << " " << c.mode;
        EXPECT_EQ(v.wording, CommandWording::NoCommand);
    }
}

TEST_F(DisplayDialogTest, ListVariantsHaveTheirEntries) {
    struct Case { CommandList list; CommandWording wording; std::size_t size; std::size_t index; std::string_view text; };
    const Case cases[] = {
        {CommandList::SevenSegment, CommandWording::NoCommand, 11, 3, "3: no Command"},
        {CommandList::SevenSegment, CommandWording::NoCmd, 11, 3, "3: no Cmd"},
        {CommandList::SevenSegment, CommandWording::NoCmd, 11, 7, "7: Clear Seperator"},
        {CommandList::LcdCharacter, CommandWording::NoCmd, 20, 16, "16: Char-Set #1   0-63"},
        {CommandList::LcdCharacter, CommandWording::NoCommand, 20, 17, "17: Char-Set #2  64-127"},
        {CommandList::LcdGraphic, CommandWording::NoCommand, 20, 17, "17: SqrBorder(x0|y0|x1|y1|SRX|Msk)"},
        {CommandList::LcdPixel, CommandWording::NoCommand, 20, 18, "18: Circle(x0|y0|rx|ry|SRX|Msk)"},
        {CommandList::LcdPixel, CommandWording::NoCmd, 20, 3, "3: n.a."},
    };
    for (const Case& c : cases) {
        const auto entries = commandEntries(c.list, c.wording);
        ASSERT_EQ(entries.size(), c.size);
        EXPECT_EQ(entries[c.index], c.text);
    }
    EXPECT_EQ(displayFormatEntries(DisplayDevice::SevenSegment).size(), 6u);
    EXPECT_EQ(displayFormatEntries(DisplayDevice::DotMatrix).back(), "2: Pixel/SinglePixel");
    EXPECT_EQ(bufferFormatEntries().size(), 16u);
    EXPECT_EQ(bufferFormatEntries()[3], "3: UnSigned 1ByteHEX->\"8888888888\"");
    EXPECT_EQ(bufferFormatEntries()[12], "12: Time@4ByteHEX(1/100s)->\"hh:mm:ss:cc\"");
}

TEST_F(DisplayDialogTest, ChoiceWritesOnlyItsField) {
    struct Case { DisplayList list; int before; int index; int after; };
    const Case cases[] = {
        {DisplayList::BufferFormat, 0x5C, 3, 0x53},  {DisplayList::DisplayFormat, 0x5C, 2, 0x2C},
        {DisplayList::Device, 0x0A, 1, 0x8A},        {DisplayList::Device, 0x90, 0, 0x10},
        {DisplayList::Command, 0x93, 5, 0x85},       {DisplayList::Command, 0x13, 0, 0x00},
    };
    for (const Case& c : cases) EXPECT_EQ(withChoice(c.list, c.before, c.index), c.after) << displayListName(c.list);
    EXPECT_EQ(displayListAddress(DisplayList::Device), 0x7E);
    EXPECT_EQ(displayListAddress(DisplayList::DisplayFormat), 0x7F);
}

// The order of the rebuilds decides which wording of entry 3 stays visible.
TEST_F(DisplayDialogTest, DeviceChoiceLeavesTheShortWordingUntilTheNextUpdate) {
    int command = 0x90, mode = 0x00;  // dot matrix, command 16
    DisplayListView v = displayListsAfterUpdate(command, mode);
    EXPECT_EQ(v.commands, CommandList::LcdCharacter);

    command = withChoice(DisplayList::Device, command, 0);
    v = displayListsAfterChoice(v, DisplayList::Device, command, mode);
    EXPECT_EQ(command, 0x10);  // the command field is kept; the digits do nothing with 16
    EXPECT_EQ(v.formatEntries, DisplayDevice::SevenSegment);
    EXPECT_EQ(v.commands, CommandList::SevenSegment);
    EXPECT_EQ(v.wording, CommandWording::NoCmd);
    EXPECT_EQ(v.command, 0);

    mode = withChoice(DisplayList::DisplayFormat, mode, 3);
    v = displayListsAfterChoice(v, DisplayList::DisplayFormat, command, mode);
    EXPECT_EQ(v.displayFormat, 3);
    EXPECT_EQ(v.wording, CommandWording::NoCommand);

    command = withChoice(DisplayList::Device, command, 0);
    v = displayListsAfterChoice(v, DisplayList::Device, command, mode);
    EXPECT_EQ(v.wording, CommandWording::NoCmd);
    command = withChoice(DisplayList::Command, command, 5);
    const DisplayListView afterCommand = displayListsAfterChoice(v, DisplayList::Command, command, mode);
    EXPECT_EQ(afterCommand.wording, CommandWording::NoCmd);  // a command choice rebuilds nothing
    EXPECT_EQ(afterCommand.command, 5);
    EXPECT_EQ(displayListsAfterUpdate(command, mode).wording, CommandWording::NoCommand);
}

TEST_F(DisplayDialogTest, DeviceChoiceToTheLcdShowsTheListOfItsMode) {
    const int mode = 0x10;
    const int command = withChoice(DisplayList::Device, 0x0A, 1);
    const DisplayListView v = displayListsAfterChoice(displayListsAfterUpdate(0x0A, mode), DisplayList::Device, command, mode);
    EXPECT_EQ(v.device, 1);
    EXPECT_EQ(v.formatEntries, DisplayDevice::DotMatrix);
    EXPECT_EQ(v.displayFormat, 1);
    EXPECT_EQ(v.commands, CommandList::LcdGraphic);
    EXPECT_EQ(v.command, 10);  // "10: Plot CharMemory"
}

TEST_F(DisplayDialogTest, CaptionsAndToolTipsByLanguage) {
    struct Case { const char* control; int sprache; const char* text; };
    const Case toolTips[] = {
        {"PortTextBox(0)", 0, "IO Puffer-Byte #0"}, {"PortTextBox(7)", 1, "IO-Buffer Byte #7"},
        {"PortTextBox(10)", 1, "Count"},            {"LCDSpecCheck(23)", 0, "Flag #23"},
        {"DMALabel(0)", 1, "IO Buffer"},            {"HelpCmd", 0, "Hilfe zum Display-IC"},
    };
    for (const Case& c : toolTips) EXPECT_EQ(displayDialogToolTip(c.control, c.sprache), c.text) << c.control;
    const Case captions[] = {
        {"DispICForm", 1, "Display-IC Configuration"}, {"DMALabel(0)", 1, "IO-Buffer"},
        {"DMALabel(2)", 0, "X- / Y-Pos "},             {"DMALabel(6)", 0, "Kommandos"},
    };
    for (const Case& c : captions) EXPECT_EQ(displayDialogCaption(c.control, c.sprache), c.text) << c.control;
    EXPECT_FALSE(displayDialogToolTip("LCDSpecCheck(3)", 2).has_value());
}

}  // namespace
}  // namespace tw::test
