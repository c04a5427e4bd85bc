// The display chip dialog's status text, flag boxes and list variants.
#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/ChipDialogTexts.h"
#include "chipdialogs/DisplayDialog.h"
#include "chipdialogs/DisplayDialogLists.h"
#include "periphery/ChipsFixture.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

class DisplayDialogTest : public ChipsTest {
protected:
    const ChipDialogDescription& display = displayDialogDescription();
    // Takes a new snapshot at each call, so registers must be poked before it; a text already
    // fetched does not follow later pokes.
    static std::string status() { return displayStatusText(RegisterSnapshot::ofMachine(), 1); }
    // The enumerator's value is the index into display.lists, so the enum and the description must
    // keep the same order.
    const RegisterList& list(DisplayList l) const { return display.lists[static_cast<std::size_t>(l)]; }
    // Gives the register value after choosing an entry. The tests carry that value on in their own
    // variables instead of reading it back from the machine.
    int write(DisplayList l, int before, int entry) const { return listWriteValue(list(l), before, entry); }
    // The flag box of LCDSpecCheck(box), or nullptr when it is not built.
    const ModeCheck* flag(int box) const {
        // Boxes are found by their full control name, for example "LCDSpecCheck(11)", not by their
        // position in checks, which has gaps in its numbering.
        const std::string name = "LCDSpecCheck(" + std::to_string(box) + ")";
        for (const ModeCheck& c : display.checks)
            if (c.name == name) return &c;
        return nullptr;
    }
};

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
    // Compared as a whole, so trailing blanks, the \r\n breaks and the missing break after the
    // last line count too.
    EXPECT_EQ(status(), want);
}

TEST_F(DisplayDialogTest, StatusTextShowsEveryRegisterRawInItsPlace) {
    // Fills 70H to 7FH with sixteen different values, so a register shown in another's place
    // cannot pass. 7BH gets 80H, which must appear as 80H and not as -128, although the line names
    // a signed range.
    pokeAll(0x70, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0xF8, 0x11, 0x7F, 0x80, 0x21, 0xFF, 0x93, 0x5C});
    const std::string text = status();
    for (const char* line : {"{01H, 23H, 45H, 67H, 89H, ABH, CDH, EFH}\r\n",
                             "SpecChar: Port[78H, ..., 7AH]= {F8H, 11H, 7FH}\r\n",
                             "LCD-XPos: Port[7BH]= 80H, Byte=[-128;127]\r\n",
                             "LCD-YPos: Port[7CH]= 21H, Byte=[-128;127]\r\n",
                             "Counts: Port[7DH]= FFH, 0-7: BufferData Cnts\r\n",
                             "Command: Port[7EH]= 93H, LED/LCD I/O-Cmds\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // ends_with also proves that nothing follows the mode line.
    EXPECT_TRUE(text.ends_with("\r\nMode: Port[7FH]= 5CH, DispFormat|BufferFormat"));
}

TEST_F(DisplayDialogTest, BoxesShowTheirRegisters) {
    // The addresses jump from 77H to 7BH: the flag bytes 78H to 7AH are shown by check boxes, and
    // 7EH and 7FH by the lists.
    const int want[] = {0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x7B, 0x7C, 0x7D};
    // Must stop the test on a mismatch, because the loop below indexes want by the number of
    // boxes.
    ASSERT_EQ(display.boxes.size(), std::size(want));
    for (std::size_t i = 0; i < display.boxes.size(); ++i) EXPECT_EQ(display.boxes[i].address, want[i]) << i;
}

TEST_F(DisplayDialogTest, FlagBoxesMapToTheirBits) {
    struct Case { int box; int address; int bit; const char* caption; };
    // The numbering runs downwards through the registers: box n is bit n % 8 of address 7AH - n /
    // 8. Box 11 gives 11 / 8 = 1 and 11 % 8 = 3, so 79H bit 3; box 18 gives 78H bit 2.
    const Case cases[] = {
        {0, 0x7A, 0, "Busy"},  {3, 0x7A, 3, "Start"},   {6, 0x7A, 6, "Caps"},  {8, 0x79, 0, "Error"},
        {9, 0x79, 1, "Memory"}, {11, 0x79, 3, "( ... )"}, {15, 0x79, 7, "HYP"},  {16, 0x78, 0, "PRO"},
        {18, 0x78, 2, "CAL"},
    };
    for (const Case& c : cases) {
        const ModeCheck* f = flag(c.box);
        // Ends the test before the lines below go through a null pointer.
        ASSERT_NE(f, nullptr) << c.box;
        EXPECT_EQ(f->address, c.address) << c.box;
        EXPECT_EQ(f->bit, c.bit) << c.box;
        EXPECT_EQ(chipDialogCaption(display, f->name, 0), c.caption);
        EXPECT_EQ(chipDialogToolTip(display, f->name, 1), "Flag #" + std::to_string(c.box));
    }
    // Box 7 and boxes 19 to 23 are hidden: not built.
    for (int box : {7, 19, 20, 21, 22, 23}) EXPECT_EQ(flag(box), nullptr) << box;
    // Numbers 0 to 23 less the six hidden ones leave 18. This also catches a box built under an
    // unexpected name.
    EXPECT_EQ(display.checks.size(), 18u);
}

// The grid: columns left to right, rows top to bottom, as the captions are read.
TEST_F(DisplayDialogTest, FlagBoxesStandInTheirGrid) {
    // Columns and rows count from 1, four boxes to a column: column = box / 4 + 1, row = box % 4 +
    // 1. Box 6 thus stands in column 2, row 3. Only built boxes may be listed, since flag() is
    // used below without a null check.
    struct Place { int box; int column; int row; };
    const Place places[] = {{0, 1, 1}, {3, 1, 4}, {4, 2, 1}, {6, 2, 3}, {8, 3, 1}, {11, 3, 4},
                            {12, 4, 1}, {15, 4, 4}, {16, 5, 1}, {18, 5, 3}};
    for (const Place& a : places) {
        for (const Place& b : places) {
            const TwipsRect pa = flag(a.box)->place;
            const TwipsRect pb = flag(b.box)->place;
            // Tested as an equivalence over all ordered pairs: a box further left must end before
            // the other begins, and boxes of one column must not stand side by side. A box paired
            // with itself has to give false on both sides.
            EXPECT_EQ(a.column < b.column, pa.left + pa.width <= pb.left) << a.box << " " << b.box;
            // Boxes of one row share exactly the same top, not merely a similar one.
            EXPECT_EQ(a.row == b.row, pa.top == pb.top) << a.box << " " << b.box;
            EXPECT_EQ(a.row < b.row, pa.top < pb.top) << a.box << " " << b.box;
        }
    }
}

// A box's bit lights the special character of the same number on the main window.
TEST_F(DisplayDialogTest, EachFlagBoxLightsItsSpecialCharacter) {
    for (const ModeCheck& f : display.checks) {
        // The cut leaves "11)" of "LCDSpecCheck(11)"; stoi stops at the bracket and returns 11.
        const int box = std::stoi(std::string(f.name.substr(std::string_view("LCDSpecCheck(").size())));
        // Clears the bit of the previous round, which would otherwise keep a second character lit.
        pokeAll(0x78, {0, 0, 0});
        // Sets this box's bit alone: box 11 writes 08H to 79H. It has to happen before dmaRead(1),
        // after which the labels are compared.
        poke(f.address, 1 << f.bit);
        dmaRead(1);
        // Looks at all labels, so a bit that lights its own character and another one as well
        // fails.
        for (int label = 0; label < kSpecCharCount; ++label)
            EXPECT_EQ(out().SpecChar[static_cast<std::size_t>(label)] == kSpecCharLitColour, label == box) << box << " " << label;
    }
}

struct ListCase {
    int command;  // 7EH
    int mode;     // 7FH
    // bufferFormat is the low hex digit of the mode, device is bit 7 of the command.
    int bufferFormat, device;
    DisplayDevice formats;
    // The high hex digit of the mode, or -1 when the device's list has no such entry. Digit 5 is
    // entry 5 for seven segments, which have entries 0 to 5, but -1 for the dot matrix, which ends
    // at 2.
    int displayFormat;
    CommandList commands;
    // The low seven bits of the command, or 0 when the shown list does not offer them: 94H is
    // command 20, and the pixel list ends at 19.
    int commandEntry;
};

TEST_F(DisplayDialogTest, ListsShowTheEntriesTheChipActsOn) {
    // Traced for 8AH with mode 10H: bit 7 is set, so device 1 with the dot matrix formats; the
    // high mode digit 1 selects the graphic commands; 0AH remains as entry 10.
    const ListCase cases[] = {
        {0x05, 0x40, 0, 0, DisplayDevice::SevenSegment, 4, CommandList::SevenSegment, 5},
        {0x0A, 0x5C, 12, 0, DisplayDevice::SevenSegment, 5, CommandList::SevenSegment, 10},
        {0x13, 0x70, 0, 0, DisplayDevice::SevenSegment, -1, CommandList::SevenSegment, 0},  // layout 7, command 19: none
        {0x7F, 0xFD, 13, 0, DisplayDevice::SevenSegment, -1, CommandList::SevenSegment, 0},
        {0x81, 0x0E, 14, 1, DisplayDevice::DotMatrix, 0, CommandList::LcdCharacter, 1},
        {0x8A, 0x10, 0, 1, DisplayDevice::DotMatrix, 1, CommandList::LcdGraphic, 10},
        {0x90, 0x2F, 15, 1, DisplayDevice::DotMatrix, 2, CommandList::LcdPixel, 16},
        {0x93, 0x5C, 12, 1, DisplayDevice::DotMatrix, -1, CommandList::LcdCharacter, 0},  // format 5: mode 0, no command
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
    // The wording changes how entry 3 reads in the seven-segment list, "no Command" or "no Cmd";
    // the pixel list has "n.a." there even with the short wording.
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
        // Guards the access by index on the next line.
        ASSERT_EQ(entries.size(), c.size);
        EXPECT_EQ(entries[c.index], c.text);
    }
    EXPECT_EQ(displayFormatEntries(DisplayDevice::SevenSegment).size(), 6u);
    EXPECT_EQ(displayFormatEntries(DisplayDevice::DotMatrix).back(), "2: Pixel/SinglePixel");
    // Sixteen entries cover each value of the low mode digit, so a buffer format always has an
    // entry to show.
    EXPECT_EQ(bufferFormatEntries().size(), 16u);
    EXPECT_EQ(bufferFormatEntries()[3], "3: UnSigned 1ByteHEX->\"8888888888\"");
    EXPECT_EQ(bufferFormatEntries()[12], "12: Time@4ByteHEX(1/100s)->\"hh:mm:ss:cc\"");
}

TEST_F(DisplayDialogTest, ChoiceWritesOnlyItsField) {
    struct Case { DisplayList list; int before; int index; int after; };
    // Two lists share each register, so a choice must keep the neighbour's bits. With 5CH, buffer
    // format 3 replaces the low digit (53H) and display format 2 the high one (2CH). With 93H,
    // command 5 replaces the low seven bits and keeps bit 7 (85H).
    const Case cases[] = {
        {DisplayList::BufferFormat, 0x5C, 3, 0x53},  {DisplayList::DisplayFormat, 0x5C, 2, 0x2C},
        {DisplayList::Device, 0x0A, 1, 0x8A},        {DisplayList::Device, 0x90, 0, 0x10},
        {DisplayList::Command, 0x93, 5, 0x85},       {DisplayList::Command, 0x13, 0, 0x00},
    };
    for (const Case& c : cases) EXPECT_EQ(write(c.list, c.before, c.index), c.after) << list(c.list).name;
    // The lists alternate between the mode register 7FH and the command register 7EH.
    const int addresses[] = {0x7F, 0x7E, 0x7F, 0x7E};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(display.lists[static_cast<std::size_t>(i)].address, addresses[i]);
}

// The order of the rebuilds decides which wording of entry 3 stays visible.
TEST_F(DisplayDialogTest, DeviceChoiceLeavesTheShortWordingUntilTheNextUpdate) {
    int command = 0x90, mode = 0x00;  // dot matrix, command 16
    DisplayListView v = displayListsAfterUpdate(command, mode);
    EXPECT_EQ(v.commands, CommandList::LcdCharacter);

    command = write(DisplayList::Device, command, 0);
    // The previous view goes in as well, because a choice may leave parts of it as they were.
    v = displayListsAfterChoice(v, DisplayList::Device, command, mode);
    EXPECT_EQ(command, 0x10);  // the command field is kept; the digits do nothing with 16
    EXPECT_EQ(v.formatEntries, DisplayDevice::SevenSegment);
    EXPECT_EQ(v.commands, CommandList::SevenSegment);
    EXPECT_EQ(v.wording, CommandWording::NoCmd);
    // Command 16 lies beyond the eleven seven-segment entries, so entry 0 is shown although the
    // register still holds 10H.
    EXPECT_EQ(v.command, 0);

    mode = write(DisplayList::DisplayFormat, mode, 3);
    v = displayListsAfterChoice(v, DisplayList::DisplayFormat, command, mode);
    EXPECT_EQ(v.displayFormat, 3);
    EXPECT_EQ(v.wording, CommandWording::NoCommand);

    // Device 0 is already chosen and the command stays 10H, yet the choice rebuilds the list and
    // brings the short wording back.
    command = write(DisplayList::Device, command, 0);
    v = displayListsAfterChoice(v, DisplayList::Device, command, mode);
    EXPECT_EQ(v.wording, CommandWording::NoCmd);
    command = write(DisplayList::Command, command, 5);
    const DisplayListView afterCommand = displayListsAfterChoice(v, DisplayList::Command, command, mode);
    EXPECT_EQ(afterCommand.wording, CommandWording::NoCmd);  // a command choice rebuilds nothing
    EXPECT_EQ(afterCommand.command, 5);
    // An update works from the two registers alone, without the earlier view, and so returns to
    // the long wording.
    EXPECT_EQ(displayListsAfterUpdate(command, mode).wording, CommandWording::NoCommand);
}

TEST_F(DisplayDialogTest, DeviceChoiceToTheLcdShowsTheListOfItsMode) {
    const int mode = 0x10;
    // 0AH becomes 8AH: only bit 7 changes, so command 10 survives the switch and is found again in
    // the graphic list that mode digit 1 selects.
    const int command = write(DisplayList::Device, 0x0A, 1);
    const DisplayListView v = displayListsAfterChoice(displayListsAfterUpdate(0x0A, mode), DisplayList::Device, command, mode);
    EXPECT_EQ(v.device, 1);
    EXPECT_EQ(v.formatEntries, DisplayDevice::DotMatrix);
    EXPECT_EQ(v.displayFormat, 1);
    EXPECT_EQ(v.commands, CommandList::LcdGraphic);
    EXPECT_EQ(v.command, 10);  // "10: Plot CharMemory"
}

TEST_F(DisplayDialogTest, CaptionsAndToolTipsByLanguage) {
    // sprache is 0 for German and 1 for English. Captions and tool tips are separate texts:
    // DMALabel(0) reads "IO-Buffer" as a caption and "IO Buffer" as a tool tip.
    struct Case { const char* control; int sprache; const char* text; };
    const Case toolTips[] = {
        {"PortTextBox(0)", 0, "IO Puffer-Byte #0"}, {"PortTextBox(7)", 1, "IO-Buffer Byte #7"},
        {"PortTextBox(10)", 1, "Count"},            {"DMALabel(0)", 1, "IO Buffer"},
        {"HelpCmd", 0, "Hilfe zum Display-IC"},     {"Bit7CmdCombo", 1, "Display-Device Selection"},
    };
    for (const Case& c : toolTips) EXPECT_EQ(chipDialogToolTip(display, c.control, c.sprache), c.text) << c.control;
    const Case captions[] = {
        {"DispICForm", 1, "Display-IC Configuration"}, {"DMALabel(0)", 1, "IO-Buffer"},
        {"DMALabel(6)", 0, "Kommandos"},               {"DMAConfigFrame", 0, "DMA-Konfiguration ID#1"},
        {"I2CConfigFrame", 1, "I2C Configuration ID#2"},
    };
    for (const Case& c : captions) EXPECT_EQ(chipDialogCaption(display, c.control, c.sprache), c.text) << c.control;
}

}  // namespace
}  // namespace tw::test
