/*
 * Describes the display chip's dialog as data and builds its status text. Constant tables hold
 * registers, places and texts, and makeDescription gathers them when the description is first
 * asked for. The lists are the exception: their entries come from a DisplayListView, so they are
 * completed at run time and kept in a static array. The control name links a box, check or label
 * to its caption and tool tip, so a rename has to reach each table that uses it.
 */
#include "chipdialogs/DisplayDialog.h"

#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/DisplayDialogLists.h"
#include "chipdialogs/TwoLabelI2CFrame.h"
#include "core/HelpTopics.h"

#include <array>

namespace tw {

namespace {

constexpr const IoPortMap& kPorts = kDialogPorts;
constexpr int kBox = 435;
constexpr int kBoxHeight = 315;
constexpr int kListHeight = 330;

// Boxes are 435 wide and 480 apart, which leaves a gap of 45. Box 7 starts at 1020 + 3360 = 4380.
constexpr int valueBoxLeft(int i) { return 1020 + 480 * i; }
// The index in the name is not a register offset: 0 to 7 are the value bytes, while 8, 9 and 10
// are the X position, the Y position and the count, each with its own port and place.
constexpr std::array<RegisterBox, 11> kBoxes = {{
    {"PortTextBox(0)", kPorts.DispValuePort[0], {valueBoxLeft(0), 240, kBox, kBoxHeight}},
    {"PortTextBox(1)", kPorts.DispValuePort[1], {valueBoxLeft(1), 240, kBox, kBoxHeight}},
    {"PortTextBox(2)", kPorts.DispValuePort[2], {valueBoxLeft(2), 240, kBox, kBoxHeight}},
    {"PortTextBox(3)", kPorts.DispValuePort[3], {valueBoxLeft(3), 240, kBox, kBoxHeight}},
    {"PortTextBox(4)", kPorts.DispValuePort[4], {valueBoxLeft(4), 240, kBox, kBoxHeight}},
    {"PortTextBox(5)", kPorts.DispValuePort[5], {valueBoxLeft(5), 240, kBox, kBoxHeight}},
    {"PortTextBox(6)", kPorts.DispValuePort[6], {valueBoxLeft(6), 240, kBox, kBoxHeight}},
    {"PortTextBox(7)", kPorts.DispValuePort[7], {valueBoxLeft(7), 240, kBox, kBoxHeight}},
    {"PortTextBox(8)", kPorts.DispXPosPort, {4050, 840, kBox, kBoxHeight}},
    {"PortTextBox(9)", kPorts.DispYPosPort, {4530, 840, kBox, kBoxHeight}},
    {"PortTextBox(10)", kPorts.DispCountsPort, {4050, 1440, kBox, kBoxHeight}},
}};

// In the order of DisplayList; the display-format and command lists hold
// their seven-segment variants here and change them in the window.
constexpr std::array<RegisterList, 4> kLists = {{
    {"BufferFormatModeCombo", kPorts.DispModePort, 0x0F, 0, {}, {810, 2790, 4320, kListHeight}},
    {"Bit7CmdCombo", kPorts.DispCmdPort, 0x80, 7, {}, {90, 2130, 2100, kListHeight}},
    {"DisplayFormatModeCombo", kPorts.DispModePort, 0xF0, 4, {}, {810, 3210, 2430, kListHeight}},
    {"Bit6543210CmdCombo", kPorts.DispCmdPort, 0x7F, 0, {}, {2280, 2130, 2850, kListHeight}},
}};

// The flag grid: five columns of four rows, column 1 leftmost, row 1 topmost.
constexpr std::array<int, 5> kFlagColumnLefts = {90, 810, 1530, 2430, 3210};
// Each width reaches exactly to the next column's left edge, for example 1530 + 900 = 2430. The
// last column ends at 3900, short of the position boxes at 4050. Change both arrays together.
constexpr std::array<int, 5> kFlagColumnWidths = {720, 720, 900, 780, 690};
// Column and row count from 1, hence the - 1. Rows are 255 apart and 240 high: flagPlace(3, 2)
// gives left 1530, top 840 + 255 = 1095, width 900. The tables using it are constexpr, so a column
// outside 1 to 5 fails to compile.
constexpr TwipsRect flagPlace(int column, int row) {
    return {kFlagColumnLefts[static_cast<std::size_t>(column - 1)], 840 + 255 * (row - 1),
            kFlagColumnWidths[static_cast<std::size_t>(column - 1)], 240};
}
// LCDSpecCheck(i): boxes 0..6 are bits 0..6 of 7AH, 8..15 bits 0..7 of 79H,
// 16..18 bits 0..2 of 78H. Box 7 (7AH bit 7) and boxes 19..23 (no bit) are
// hidden and so not built.
constexpr int k7A = kPorts.DispSpecCharPort[2];
constexpr int k79 = kPorts.DispSpecCharPort[1];
constexpr int k78 = kPorts.DispSpecCharPort[0];
// The box number gives the bit and the register: the bit is i mod 8, and the port index is 2 - i /
// 8. Box 13 is bit 5 of port index 1, which is 79H. Column 2 has just three rows because number 7
// is left out, so position in this array and box number differ from box 8 on.
constexpr std::array<ModeCheck, 18> kFlags = {{
    {"LCDSpecCheck(0)", k7A, 0, flagPlace(1, 1)},  {"LCDSpecCheck(1)", k7A, 1, flagPlace(1, 2)},
    {"LCDSpecCheck(2)", k7A, 2, flagPlace(1, 3)},  {"LCDSpecCheck(3)", k7A, 3, flagPlace(1, 4)},
    {"LCDSpecCheck(4)", k7A, 4, flagPlace(2, 1)},  {"LCDSpecCheck(5)", k7A, 5, flagPlace(2, 2)},
    {"LCDSpecCheck(6)", k7A, 6, flagPlace(2, 3)},  {"LCDSpecCheck(8)", k79, 0, flagPlace(3, 1)},
    {"LCDSpecCheck(9)", k79, 1, flagPlace(3, 2)},  {"LCDSpecCheck(10)", k79, 2, flagPlace(3, 3)},
    {"LCDSpecCheck(11)", k79, 3, flagPlace(3, 4)}, {"LCDSpecCheck(12)", k79, 4, flagPlace(4, 1)},
    {"LCDSpecCheck(13)", k79, 5, flagPlace(4, 2)}, {"LCDSpecCheck(14)", k79, 6, flagPlace(4, 3)},
    {"LCDSpecCheck(15)", k79, 7, flagPlace(4, 4)}, {"LCDSpecCheck(16)", k78, 0, flagPlace(5, 1)},
    {"LCDSpecCheck(17)", k78, 1, flagPlace(5, 2)}, {"LCDSpecCheck(18)", k78, 2, flagPlace(5, 3)},
}};

// The text here is the initial one. Labels 0 and 6 are replaced through kCaptions, the others read
// the same in both languages.
constexpr std::array<FixedLabel, 9> kLabels = {{
    {"DMALabel(0)", "IO-Buffer", {90, 300, 900, 195}},
    {"DMALabel(1)", "Special Flags", {90, 630, 1500, 195}},
    {"DMALabel(2)", "X- / Y-Pos ", {4050, 630, 1020, 195}},
    {"DMALabel(3)", "Display-Device", {90, 1920, 2100, 195}},
    {"DMALabel(4)", "Mode (Display-Format | Buffer-Format)", {90, 2550, 4500, 195}},
    {"DMALabel(5)", "Cnt", {4050, 1230, 600, 195}},
    {"DMALabel(6)", "Commands", {2280, 1920, 2000, 195}},
    {"DMALabel(7)", "Buffer", {90, 2850, 705, 195}},
    {"DMALabel(8)", "Display", {90, 3270, 705, 195}},
}};

// A ModeCheck carries no text, so the flag names come from this table. They are listed even though
// both languages agree, and a new flag needs its line here too.
constexpr std::array<CaptionPair, 21> kCaptions = {{
    {"DispICForm", "Display-IC-Konfiguration", "Display-IC Configuration"},
    {"DMALabel(0)", "IO-Puffer", "IO-Buffer"},
    {"DMALabel(6)", "Kommandos", "Commands"},
    {"LCDSpecCheck(0)", "Busy", "Busy"},
    {"LCDSpecCheck(1)", "Lap", "Lap"},
    {"LCDSpecCheck(2)", "Stop", "Stop"},
    {"LCDSpecCheck(3)", "Start", "Start"},
    {"LCDSpecCheck(4)", "Date", "Date"},
    {"LCDSpecCheck(5)", "Time", "Time"},
    {"LCDSpecCheck(6)", "Caps", "Caps"},
    {"LCDSpecCheck(8)", "Error", "Error"},
    {"LCDSpecCheck(9)", "Memory", "Memory"},
    {"LCDSpecCheck(10)", "2ndF", "2ndF"},
    {"LCDSpecCheck(11)", "( ... )", "( ... )"},
    {"LCDSpecCheck(12)", "RAD", "RAD"},
    {"LCDSpecCheck(13)", "GRAD", "GRAD"},
    {"LCDSpecCheck(14)", "DEG", "DEG"},
    {"LCDSpecCheck(15)", "HYP", "HYP"},
    {"LCDSpecCheck(16)", "PRO", "PRO"},
    {"LCDSpecCheck(17)", "RUN", "RUN"},
    {"LCDSpecCheck(18)", "CAL", "CAL"},
}};

// The flag tips use the box number, not the bit: box 13 is "Flag #13" although it is bit 5 of its
// register. The numbers skip 7 as the boxes do.
constexpr std::array<CaptionPair, 36> kToolTips = {{
    {"DMALabel(0)", "IO-Puffer", "IO Buffer"},
    {"PortTextBox(0)", "IO Puffer-Byte #0", "IO-Buffer Byte #0"},
    {"PortTextBox(1)", "IO Puffer-Byte #1", "IO-Buffer Byte #1"},
    {"PortTextBox(2)", "IO Puffer-Byte #2", "IO-Buffer Byte #2"},
    {"PortTextBox(3)", "IO Puffer-Byte #3", "IO-Buffer Byte #3"},
    {"PortTextBox(4)", "IO Puffer-Byte #4", "IO-Buffer Byte #4"},
    {"PortTextBox(5)", "IO Puffer-Byte #5", "IO-Buffer Byte #5"},
    {"PortTextBox(6)", "IO Puffer-Byte #6", "IO-Buffer Byte #6"},
    {"PortTextBox(7)", "IO Puffer-Byte #7", "IO-Buffer Byte #7"},
    {"PortTextBox(8)", "XPos", "XPos"},
    {"PortTextBox(9)", "YPos", "YPos"},
    {"PortTextBox(10)", "Anzahl", "Count"},
    {"LCDSpecCheck(0)", "Flag #0", "Flag #0"},
    {"LCDSpecCheck(1)", "Flag #1", "Flag #1"},
    {"LCDSpecCheck(2)", "Flag #2", "Flag #2"},
    {"LCDSpecCheck(3)", "Flag #3", "Flag #3"},
    {"LCDSpecCheck(4)", "Flag #4", "Flag #4"},
    {"LCDSpecCheck(5)", "Flag #5", "Flag #5"},
    {"LCDSpecCheck(6)", "Flag #6", "Flag #6"},
    {"LCDSpecCheck(8)", "Flag #8", "Flag #8"},
    {"LCDSpecCheck(9)", "Flag #9", "Flag #9"},
    {"LCDSpecCheck(10)", "Flag #10", "Flag #10"},
    {"LCDSpecCheck(11)", "Flag #11", "Flag #11"},
    {"LCDSpecCheck(12)", "Flag #12", "Flag #12"},
    {"LCDSpecCheck(13)", "Flag #13", "Flag #13"},
    {"LCDSpecCheck(14)", "Flag #14", "Flag #14"},
    {"LCDSpecCheck(15)", "Flag #15", "Flag #15"},
    {"LCDSpecCheck(16)", "Flag #16", "Flag #16"},
    {"LCDSpecCheck(17)", "Flag #17", "Flag #17"},
    {"LCDSpecCheck(18)", "Flag #18", "Flag #18"},
    {"Bit7CmdCombo", "Display-Device Auswahl", "Display-Device Selection"},
    {"Bit6543210CmdCombo", "Kommandoauswahl", "Command Selection"},
    {"BufferFormatModeCombo", "Buffer-Format Auswahl", "Buffer-Format Selection"},
    {"DisplayFormatModeCombo", "Display-Format Auswahl", "Display-Format Selection"},
    {"DispICCfgLabel", "Display-IC Status", "Display-IC Status"},
    {"HelpCmd", "Hilfe zum Display-IC", "Help for Display-IC"},
}};

// Copies the constant table and fills in the entries, which kLists leaves empty. The loop index is
// cast to DisplayList, so a list moved in kLists without the same move in the enum would get
// another list's entries.
std::array<RegisterList, 4> makeLists() {
    std::array<RegisterList, 4> lists = kLists;
    const DisplayListView shownAtStart;
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i].entries = shownAtStart.entries(static_cast<DisplayList>(i));
    return lists;
}

ChipDialogDescription makeDescription() {
    // Static because the description refers to this array instead of holding its own lists; a
    // local array would be gone after the return.
    static const std::array<RegisterList, 4> lists = makeLists();
    ChipDialogDescription d;
    d.formName = "DispICForm";
    d.dialog = ChipDialog::DispIC;
    d.configButton = 4;
    d.helpTopic = HelpPageOfWindow("DispICForm");
    d.width = 9090;
    d.height = 5880;
    d.dmaBit = 1;

    // The frame starts at 3750, 30 below the end of the DMA frame (60 + 3660 = 3720), and has the
    // same left edge and width. Its lower edge, 5820, is also that of the two buttons, 5370 + 450.
    placeTwoLabelI2CFrame(d.i2c, 2, {30, 3750, 5220, 2070});

    d.dmaFrame.place = {30, 60, 5220, 3660};
    d.dmaButton.place = {3330, 3180, 1800, 375};
    d.statusLabel = {"DispICCfgLabel", {5310, 120, 3735, 5175}};
    d.helpButton.place = {5310, 5370, 1800, 450};
    d.okButton.place = {7245, 5370, 1800, 450};

    d.labels = kLabels;
    d.boxes = kBoxes;
    // The lists share two registers in pairs with complementary masks, 0FH with F0H and 80H with
    // 7FH. A mode byte of 53H gives field 3 for the buffer format and field 5 for the display
    // format, and a change of one keeps the other.
    d.lists = lists;
    d.checks = kFlags;
    d.captions = kCaptions;
    d.toolTips = kToolTips;
    d.statusText = displayStatusText;
    return d;
}

}  // namespace

// Built once, on the first call; later calls return the same object.
const ChipDialogDescription& displayDialogDescription() {
    static const ChipDialogDescription description = makeDescription();
    return description;
}

// The language is ignored; the text is the same for both.
std::string displayStatusText(const RegisterSnapshot& r, int /*sprache*/) {
    constexpr const IoPortMap& p = kPorts;
    // Eight values make a long line, so it is split before the brace. The first and last port
    // alone set the range, so the eight registers must follow each other.
    const auto value = portRangeLines("Value: ", p.DispValuePort[0], p.DispValuePort[7], r);
    // The size 24 counts the empty strings that separate the blocks, so adding or removing a line
    // means changing it. The bracket legend follows the order of the special-character registers,
    // 78H first, and names the same bits as kFlags; an "x" marks a bit without a box. Positions
    // appear as the raw byte in hex, so -1 reads FFH.
    const std::array<std::string, 24> lines = {
        "Display: ",
        value[0],
        value[1],
        "",
        portRangeLine("SpecChar: ", p.DispSpecCharPort[0], p.DispSpecCharPort[2], r),
        "{[ x | x | x | x | x |2: CAL |1: RUN |0: PRO ],",
        " [7: HYP |6: DEG |5: GRAD |4: RAD ",
        "  3: ( ) |2: 2ndF |1: M |0: E ],",
        " [7: x |6: CAPS |5: Time |4: Date ",
        "  3: Start |2: Stop |1: Lap |0: Busy ]}",
        "",
        portValueLine("LCD-XPos: ", p.DispXPosPort, r) + ", Byte=[-128;127]",
        "Visible X-Range:",
        "0-15 @ CharMode, 0-95 @GraphicMode",
        "",
        portValueLine("LCD-YPos: ", p.DispYPosPort, r) + ", Byte=[-128;127]",
        "Visible Y-Range:",
        "0-3  @ CharMode, 0-31 @GraphicMode",
        "",
        portValueLine("Counts: ", p.DispCountsPort, r) + ", 0-7: BufferData Cnts",
        "",
        portValueLine("Command: ", p.DispCmdPort, r) + ", LED/LCD I/O-Cmds",
        "",
        portValueLine("Mode: ", p.DispModePort, r) + ", DispFormat|BufferFormat",
    };
    // Open leaves the mode line without a CR LF.
    return statusLines(lines, LastLine::Open);
}

}  // namespace tw
