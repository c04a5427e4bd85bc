/*
 * Describes the port chip's dialog, with its 8-bit port, seven-segment digits, level meter and dot
 * LCD, and formats its status text. Constant tables give each list and box its register and place,
 * and makeDescription collects them into the description that portDialogDescription builds once
 * and shares. The lists do not show raw register values: small functions first reduce a value to
 * the entry it acts as. portStatusText prints the registers unreduced, so the two can differ for
 * the same register.
 */
#include "chipdialogs/PortDialog.h"

#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/TwoLabelI2CFrame.h"
#include "core/HelpTopics.h"

#include <array>

namespace tw {

namespace {

constexpr const IoPortMap& kPorts = kDialogPorts;

// An entry's position is the register value it stands for, so the order is fixed.
constexpr std::array<std::string_view, 2> kBinaryLinear = {"0: Binary", "1: Linear"};
constexpr std::array<std::string_view, 2> kBinaryCharacter = {"0: Binary", "1: Character"};
// The chip's LCD mode 1 is its graphic mode and command 1 writes the data;
// the entries keep their established wording.
constexpr std::array<std::string_view, 4> kLcdCommands = {"0: no Command", "1: Set Pixel", "2: Invert", "3: Clear"};
constexpr std::array<std::string_view, 2> kLcdModes = {"0: Char Mode", "1: Pixel Mode"};

// Bit 0 alone decides: 3 shows "1: Linear" and 4 shows "0: Binary". The unused snapshot parameter
// gives these functions one signature, so that they fit the same field of RegisterList.
int bitZero(int value, const RegisterSnapshot&) { return value & 1; }
// Mode 2 of the seven-segment digit and of the LCD has no entry.
int moduloThree(int value, const RegisterSnapshot&) { return value % 3 < 2 ? value % 3 : -1; }
// The LCD runs no command in its mode 2 (6FH Mod 3).
int lcdCommand(int value, const RegisterSnapshot& registers) {
    // The shown command depends on a second register: with mode 5, 5 % 3 = 2, so entry 0 appears
    // even if the command register holds 3. In other modes the value passes unchanged.
    return registers[kPorts.LCD8x6ModePort] % 3 == 2 ? 0 : value;
}

// Tops of the control rows. The LCD takes two of them: its byte boxes in row 3 end at 1890 + 315 =
// 2205, and its lists follow at 2310.
constexpr int kRow1 = 450;
constexpr int kRow2 = 1170;
constexpr int kRow3 = 1890;
constexpr int kRow4 = 2310;
constexpr int kBox = 435;
constexpr int kBoxHeight = 315;
constexpr int kListHeight = 330;

// The mask lets the whole byte through because the function at the end does the reduction. A mode
// of 4 gives 4 % 3 = 1, "1: Character"; a mask of 03H would turn it into 0 first and show the
// wrong entry. A mode of 5 gives -1, no entry.
constexpr std::array<RegisterList, 5> kLists = {{
    {"Port8BitModeCombo", kPorts.Port8BitModePort, 0xFF, 0, kBinaryLinear, {570, kRow1, 1545, kListHeight}, bitZero},
    {"Segment7ModeCombo", kPorts.Segment7ModePort, 0xFF, 0, kBinaryCharacter, {3450, kRow1, 1620, kListHeight},
     moduloThree},
    {"PegelModeCombo", kPorts.PegelModePort, 0xFF, 0, kBinaryLinear, {1050, kRow2, 1545, kListHeight}, bitZero},
    {"LCD8x6CmdCombo", kPorts.LCD8x6CmdPort, 0xFF, 0, kLcdCommands, {90, kRow4, 2400, kListHeight}, lcdCommand},
    {"LCD8x6ModeCombo", kPorts.LCD8x6ModePort, 0xFF, 0, kLcdModes, {2610, kRow4, 2400, kListHeight}, moduloThree},
}};

// A step of 480 leaves 45 between boxes 435 wide; box 5 starts at 90 + 2400 = 2490.
constexpr int lcdBoxLeft(int i) { return 90 + 480 * i; }
// Box 0 is the 8-bit port, 1 and 2 the seven-segment digits, 3 and 4 the level meter, 5 to 10 the
// LCD bytes. The tool tips depend on this numbering through the names.
constexpr std::array<RegisterBox, 11> kBoxes = {{
    {"PortTextBox(0)", kPorts.Port8BitPort, {90, kRow1, kBox, kBoxHeight}},
    {"PortTextBox(1)", kPorts.Segment7Port[0], {2490, kRow1, kBox, kBoxHeight}},
    {"PortTextBox(2)", kPorts.Segment7Port[1], {2970, kRow1, kBox, kBoxHeight}},
    {"PortTextBox(3)", kPorts.PegelPort[0], {90, kRow2, kBox, kBoxHeight}},
    {"PortTextBox(4)", kPorts.PegelPort[1], {570, kRow2, kBox, kBoxHeight}},
    {"PortTextBox(5)", kPorts.LCD8x6Port[0], {lcdBoxLeft(0), kRow3, kBox, kBoxHeight}},
    {"PortTextBox(6)", kPorts.LCD8x6Port[1], {lcdBoxLeft(1), kRow3, kBox, kBoxHeight}},
    {"PortTextBox(7)", kPorts.LCD8x6Port[2], {lcdBoxLeft(2), kRow3, kBox, kBoxHeight}},
    {"PortTextBox(8)", kPorts.LCD8x6Port[3], {lcdBoxLeft(3), kRow3, kBox, kBoxHeight}},
    {"PortTextBox(9)", kPorts.LCD8x6Port[4], {lcdBoxLeft(4), kRow3, kBox, kBoxHeight}},
    {"PortTextBox(10)", kPorts.LCD8x6Port[5], {lcdBoxLeft(5), kRow3, kBox, kBoxHeight}},
}};

// Each heading sits 225 above its row and is 195 high, so it moves with the row constant. Row 4
// has no heading, as the LCD's label names value, command and mode together.
constexpr std::array<FixedLabel, 4> kLabels = {{
    {"DMALabel(0)", "Value / Mode @ 8Bit-Port", {90, kRow1 - 225, 2310, 195}},
    {"DMALabel(1)", "Value / Mode @ 7-Segment-LED", {2490, kRow1 - 225, 2580, 195}},
    {"DMALabel(2)", "Value / Mode @ Level-Meter LED", {90, kRow2 - 225, 3000, 195}},
    {"DMALabel(3)", "Value / Command /  Mode  @ 8x6 Dot LCD", {90, kRow3 - 225, 4200, 195}},
}};

// The window title is the one caption that differs by language here; the fixed labels above have a
// single text.
constexpr std::array<CaptionPair, 1> kCaptions = {{
    {"PortICForm", "Port-IC-Konfiguration", "Port-IC Configuration"},
}};

// The LCD byte boxes keep their German tool tip in both languages.
constexpr std::array<CaptionPair, 18> kToolTips = {{
    {"PortTextBox(0)", "8Bit-Port-Wert", "8Bit-Port Value"},
    {"Port8BitModeCombo", "8Bit-Portmodus-Auswahl", "8Bit-Port Mode Selection"},
    {"PortTextBox(1)", "7Segment-Anzeigewert", "7Segment Display Value"},
    {"PortTextBox(2)", "7Segment-Anzeigewert", "7Segment Display Value"},
    {"Segment7ModeCombo", "7Segmentmodus-Auswahl", "7Segment Mode Selection"},
    {"PortICCfgLabel", "Port-IC Status", "Port-IC Status"},
    {"PortTextBox(3)", "Pegel-LED-Kanal L", "Level-LED-Channel L"},
    {"PortTextBox(4)", "Pegel-LED-Kanal R", "Level-LED-Channel R"},
    {"PegelModeCombo", "Pegel-Anzeigemodus-Auswahl", "Level-LED Mode Selection"},
    {"PortTextBox(5)", "8x6-Anzeigenbyte #0", "8x6-Anzeigenbyte #0"},
    {"PortTextBox(6)", "8x6-Anzeigenbyte #1", "8x6-Anzeigenbyte #1"},
    {"PortTextBox(7)", "8x6-Anzeigenbyte #2", "8x6-Anzeigenbyte #2"},
    {"PortTextBox(8)", "8x6-Anzeigenbyte #3", "8x6-Anzeigenbyte #3"},
    {"PortTextBox(9)", "8x6-Anzeigenbyte #4", "8x6-Anzeigenbyte #4"},
    {"PortTextBox(10)", "8x6-Anzeigenbyte #5", "8x6-Anzeigenbyte #5"},
    {"LCD8x6CmdCombo", "8x6-Anzeigen-Kommandoauswahl", "8x6-Display Command Selection"},
    {"LCD8x6ModeCombo", "8x6-Anzeigen-Modusauswahl", "8x6-Display Mode Selection"},
    {"HelpCmd", "Hilfe zum Port-IC", "Help for Port-IC"},
}};

// The IRQ line, the OK action and the check boxes are not set, so they keep the defaults of
// ChipDialogDescription.
ChipDialogDescription makeDescription() {
    ChipDialogDescription d;
    d.formName = "PortICForm";
    d.dialog = ChipDialog::PortIC;
    d.configButton = 3;
    d.helpTopic = HelpPageOfWindow("PortICForm");
    d.width = 8295;
    d.height = 5175;
    d.dmaBit = 0;

    // The frame's top of 2880 leaves 45 below the DMA frame, which ends at 60 + 2775 = 2835.
    placeTwoLabelI2CFrame(d.i2c, 1, {30, 2880, 5160, 2055});

    d.dmaFrame.place = {30, 60, 5160, 2775};
    // Tied to row 2, to the right of the level meter's list, which ends at 1050 + 1545 = 2595.
    d.dmaButton.place = {3090, kRow2 - 30, 1980, 375};
    d.statusLabel = {"PortICCfgLabel", {5250, 120, 2955, 4455}};
    d.helpButton.place = {5250, 4650, 1410, 450};
    d.okButton.place = {6795, 4650, 1410, 450};

    d.labels = kLabels;
    d.boxes = kBoxes;
    d.lists = kLists;
    d.captions = kCaptions;
    d.toolTips = kToolTips;
    // The function itself is stored, so each call formats the snapshot it is given.
    d.statusText = portStatusText;
    return d;
}

}  // namespace

const ChipDialogDescription& portDialogDescription() {
    // Initialized on the first call and kept until the program ends, so callers can hold the
    // reference.
    static const ChipDialogDescription description = makeDescription();
    return description;
}

// Both languages get the same text, so the language parameter has no name.
std::string portStatusText(const RegisterSnapshot& r, int /*sprache*/) {
    constexpr const IoPortMap& p = kPorts;
    // Formats two registers on one line, with both addresses in the brackets and both values after
    // them. It holds the snapshot by reference and is used only within this call.
    auto pairLine = [&r](std::string_view head, int first, int second) {
        std::string text(head);
        text += "Port[" + hexByte(first) + "H," + hexByte(second) + "H]= ";
        return text + hexByte(r[first]) + "H," + hexByte(r[second]) + "H";
    };
    // Takes the first and last address of the six LCD bytes, which must therefore be consecutive,
    // and yields the two lines used below.
    const auto lcd = portRangeLines("Value: ", p.LCD8x6Port[0], p.LCD8x6Port[5], r);
    // Modes appear here as stored: a seven-segment mode of 4 prints as 04H while its list shows
    // entry 1.
    const std::array<std::string, 23> lines = {
        "8Bit Port: ",
        portValueLine("Value @ ", p.Port8BitPort, r),
        portValueLine("Modus @ ", p.Port8BitModePort, r),
        "0:Binary, 1:Linear",
        "",
        "7Segment Display: ",
        pairLine("Value: ", p.Segment7Port[0], p.Segment7Port[1]),
        portValueLine("Mode: ", p.Segment7ModePort, r),
        "0:Binary, 1:Char",
        "",
        "L/R-Level Display: ",
        pairLine("Value: ", p.PegelPort[0], p.PegelPort[1]),
        portValueLine("Modus: ", p.PegelModePort, r),
        "0:Binary, 1:Linear",
        "",
        "8x6Dot Display: ",
        lcd[0],
        lcd[1],
        portValueLine("Command: ", p.LCD8x6CmdPort, r),
        "0:Inactive, 1:Set, 2:Invert, 3:Clear",
        portValueLine("Mode: ", p.LCD8x6ModePort, r),
        "0:Char, 1:Graphic",
        "",
    };
    // Ended closes the last line too; as that line is empty, the text finishes with a blank line.
    return statusLines(lines, LastLine::Ended);
}

}  // namespace tw
