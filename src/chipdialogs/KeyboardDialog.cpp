/*
 * Describes the keyboard chip's dialog as data and formats its status text. Constant tables tie
 * control names to register ports, bits and places; makeDescription gathers them into one
 * ChipDialogDescription, which keyboardDialogDescription builds on first use and then shares. The
 * description also carries keyboardStatusText, which reads the snapshot passed to it on each call.
 * Captions and tool tips find their controls by name, so the names must agree across the tables.
 */
#include "chipdialogs/KeyboardDialog.h"

#include "chipdialogs/ChipDialogReadings.h"
#include "core/HelpTopics.h"

#include <array>

namespace tw {

namespace {

// A constant port map, so the tables below can take their addresses at compile time.
constexpr const IoPortMap& kPorts = kDialogPorts;
constexpr int kMode = kPorts.KeyModePort;

// The position in the list is the command value, so entries must not be reordered.
constexpr std::array<std::string_view, 3> kCommands = {"0: no Command", "1: Update Buffer", "2: Clear Buffer"};
// Types 6 and 7 have no entry; the chip lays them out as type 0, which the list then shows.
constexpr std::array<std::string_view, 6> kPadTypes = {"0: 1 x 5 Pad", "1: 3 x 5 Pad", "2: 4 x 5 Pad",
                                                       "3: 7 x 5 Pad", "4: 7 x 6 Pad", "5: 7 x 10 Pad"};

// The pad type takes bits 0..2 of the mode register and shares that register with the check boxes
// on bits 3..5. A mode of 2BH therefore means pad type 3 with bits 3 and 5 set and bit 4 clear.
constexpr std::array<RegisterList, 2> kLists = {{
    {"KeyModeBit210Combo", kMode, 0x07, 0, kPadTypes, {2160, 1680, 1905, 330}},
    {"KeyCmdCombo", kPorts.KeyCmdPort, 0xFF, 0, kCommands, {120, 2670, 1905, 330}},
}};

// Tops of the two box rows. Each row's labels sit 210 above it and are 195 high, so moving a row
// means moving its labels too.
constexpr int kBufferTop = 420;
constexpr int kPointerTop = 1050;
// Listed by control index, not by position: boxes 12 and 13 stand at 1230 and 1680, between box 9
// at 570 and box 10 at 2490. The eight buffer boxes step by 480, which leaves a gap of 45 between
// boxes 435 wide.
constexpr std::array<RegisterBox, 14> kBoxes = {{
    {"IOTextBox(0)", kPorts.KeyBufferPort[0], {90, kBufferTop, 435, 315}},
    {"IOTextBox(1)", kPorts.KeyBufferPort[1], {570, kBufferTop, 435, 315}},
    {"IOTextBox(2)", kPorts.KeyBufferPort[2], {1050, kBufferTop, 435, 315}},
    {"IOTextBox(3)", kPorts.KeyBufferPort[3], {1530, kBufferTop, 435, 315}},
    {"IOTextBox(4)", kPorts.KeyBufferPort[4], {2010, kBufferTop, 435, 315}},
    {"IOTextBox(5)", kPorts.KeyBufferPort[5], {2490, kBufferTop, 435, 315}},
    {"IOTextBox(6)", kPorts.KeyBufferPort[6], {2970, kBufferTop, 435, 315}},
    {"IOTextBox(7)", kPorts.KeyBufferPort[7], {3450, kBufferTop, 435, 315}},
    {"IOTextBox(8)", kPorts.KeyHeadPort, {90, kPointerTop, 435, 315}},
    {"IOTextBox(9)", kPorts.KeyTailPort, {570, kPointerTop, 435, 315}},
    {"IOTextBox(10)", kPorts.KeyCodePort, {2490, kPointerTop, 435, 315}},
    {"IOTextBox(11)", kPorts.KeyASCIIPort, {3330, kPointerTop, 435, 315}},
    {"IOTextBox(12)", kPorts.KeyStickyPort[0], {1230, kPointerTop, 435, 315}},
    {"IOTextBox(13)", kPorts.KeyStickyPort[1], {1680, kPointerTop, 435, 315}},
}};

// The number after the port is the bit. Check 0 with bit 3 is the lowest on screen and check 2
// with bit 5 the topmost.
constexpr std::array<ModeCheck, 3> kChecks = {{
    {"KeyModeCheck(0)", kMode, 3, {120, 2160, 1935, 225}},
    {"KeyModeCheck(1)", kMode, 4, {120, 1920, 1935, 225}},
    {"KeyModeCheck(2)", kMode, 5, {120, 1680, 1935, 225}},
}};

// The label indices follow no order; the place alone decides which control a label heads.
constexpr std::array<FixedLabel, 9> kLabels = {{
    {"DMALabel(0)", "Key-Board Puffer", {120, 210, 1845, 195}},
    {"DMALabel(11)", "Head", {90, 840, 435, 195}},
    {"DMALabel(5)", "Tail", {570, 840, 435, 195}},
    {"DMALabel(10)", "Sticky Bits", {1230, 840, 900, 195}},
    {"DMALabel(9)", "KeyCode", {2490, 840, 780, 195}},
    {"DMALabel(8)", "ASCII", {3330, 840, 690, 195}},
    {"DMALabel(2)", "Tastatur Modes (Bit5-3)", {120, 1470, 1995, 195}},
    {"DMALabel(4)", "Key-Pad Type", {2160, 1470, 1905, 195}},
    {"DMALabel(1)", "Command", {120, 2460, 1905, 195}},
}};

constexpr auto kI2CLabels = cmdRegisterI2CLabels(2040, 1200);

// The check boxes keep one text in both languages.
constexpr std::array<CaptionPair, 4> kCaptions = {{
    {"KeyBoardICForm", "Tastatur-IC-Konfiguration", "Keyboard-IC Configuration"},
    {"KeyModeCheck(0)", "IRQ activ On/Off", "IRQ activ On/Off"},
    {"KeyModeCheck(1)", "Sticky-Bit On/Off", "Sticky-Bit On/Off"},
    {"KeyModeCheck(2)", "Buffer On/ Off", "Buffer On/ Off"},
}};

// Covers the 14 boxes, 3 check boxes, 2 lists, the status label and the help button, 21 in all.
constexpr std::array<CaptionPair, 21> kToolTips = {{
    {"IOTextBox(0)", "Tastatur-Puffer Byte #0", "Keyboard-Buffer Byte #0"},
    {"IOTextBox(1)", "Tastatur-Puffer Byte #1", "Keyboard-Buffer Byte #1"},
    {"IOTextBox(2)", "Tastatur-Puffer Byte #2", "Keyboard-Buffer Byte #2"},
    {"IOTextBox(3)", "Tastatur-Puffer Byte #3", "Keyboard-Buffer Byte #3"},
    {"IOTextBox(4)", "Tastatur-Puffer Byte #4", "Keyboard-Buffer Byte #4"},
    {"IOTextBox(5)", "Tastatur-Puffer Byte #5", "Keyboard-Buffer Byte #5"},
    {"IOTextBox(6)", "Tastatur-Puffer Byte #6", "Keyboard-Buffer Byte #6"},
    {"IOTextBox(7)", "Tastatur-Puffer Byte #7", "Keyboard-Buffer Byte #7"},
    {"IOTextBox(8)", "Puffer-Anfang", "Buffer Head"},
    {"IOTextBox(9)", "Puffer-Ende", "Buffer Tail"},
    {"IOTextBox(10)", "Tasten-Code", "Key Code"},
    {"IOTextBox(11)", "ASCII-Code", "ASCII Code"},
    {"IOTextBox(12)", "Tasten-Merker-Bits", "Key Memory Bits"},
    {"IOTextBox(13)", "Tasten-Merker-Bits", "Key Memory Bits"},
    {"KeyModeCheck(0)", "Tastatur Modes", "Keyboard Mode"},
    {"KeyModeCheck(1)", "Tastatur Modes", "Keyboard Mode"},
    {"KeyModeCheck(2)", "Tastatur Modes", "Keyboard Mode"},
    {"KeyModeBit210Combo", "Tastatur-Typauswahl", "Keyboard Typ Selection"},
    {"KeyCmdCombo", "Kommandoauswahl", "Command Selection"},
    {"KeyPadICCfgLabel", "Tastatur-IC-Status", "Keyboard-IC Status"},
    {"HelpCmd", "Hilfe zum Tastatur-IC", "Help for Keyboard-IC"},
}};

// Fields not set here keep the defaults of ChipDialogDescription.
ChipDialogDescription makeDescription() {
    ChipDialogDescription d;
    d.formName = "KeyBoardICForm";
    d.dialog = ChipDialog::KeyBoardIC;
    d.configButton = 8;
    // Looked up by the form name, which must be the same as formName above and the title row in
    // kCaptions.
    d.helpTopic = HelpPageOfWindow("KeyBoardICForm");
    d.ok = OkAction::Hide;
    d.width = 8430;
    d.height = 5295;
    // The DMA bit counts from 0 and the I2C device below from 1, so bit 5 and device 6 mean the
    // same chip.
    d.dmaBit = 5;
    d.irqLine = 3;

    d.i2c.device = 6;
    // The frame starts 60 below the DMA frame, which ends at 60 + 3150 = 3210. Its register list
    // ends at 1470 + 480 = 1950, inside the frame's height of 2000.
    d.i2c.frame.place = {60, 3270, 4155, 2000};
    d.i2c.registerListLabel = {90, 1260, 1395, 195};
    d.i2c.registerList = {90, 1470, 3945, 480};
    d.i2c.labels = kI2CLabels;

    d.dmaFrame.place = {60, 60, 4155, 3150};
    d.dmaButton.place = {2160, 2640, 1905, 375};
    d.statusLabel = {"KeyPadICCfgLabel", {4290, 120, 4125, 3825}};
    d.irqFrame.place = {4290, 4020, 4125, 585};
    d.irqCheck.place = {120, 210, 1095, 315};
    d.helpButton.place = {6660, 4740, 825, 435};
    d.okButton.place = {7590, 4740, 825, 435};

    d.labels = kLabels;
    d.boxes = kBoxes;
    d.lists = kLists;
    d.checks = kChecks;
    d.captions = kCaptions;
    d.toolTips = kToolTips;
    // Stores the function, not a text, so the status can be formatted anew from a current
    // snapshot.
    d.statusText = keyboardStatusText;
    return d;
}

}  // namespace

const ChipDialogDescription& keyboardDialogDescription() {
    // Built once, on the first call; later calls return the same object, so the reference stays
    // valid.
    static const ChipDialogDescription description = makeDescription();
    return description;
}

// The language is ignored because the text is the same in both; the parameter stays for the
// signature the description expects.
std::string keyboardStatusText(const RegisterSnapshot& r, int /*sprache*/) {
    const IoPortMap& p = kPorts;
    // Passes just the first and last address, so the eight buffer ports have to be consecutive.
    const auto buffer = portRangeLinesAtEquals("Key-Pad Buffer @ ", p.KeyBufferPort[0], p.KeyBufferPort[7], r);
    const std::string sticky = "Sticky-Flags @ Port[" + hexByte(p.KeyStickyPort[0]) + "H," + hexByte(p.KeyStickyPort[1]) +
                               "H] = " + hexByte(r[p.KeyStickyPort[0]]) + "H," + hexByte(r[p.KeyStickyPort[1]]) + "H";
    // The size must match the lines listed: spare elements would be empty strings and show as
    // blank lines.
    const std::array<std::string, 15> lines = {
        buffer[0],
        buffer[1],
        portValueLine("Key-Pad Head-Ptr @ ", p.KeyHeadPort, r),
        portValueLine("Key-Pad Tail-Ptr @ ", p.KeyTailPort, r),
        portValueLine("Recent Key-Code:    ", p.KeyCodePort, r),
        portValueLine("Recent ASCII-Value: ", p.KeyASCIIPort, r),
        sticky,
        portValueLine("Command: ", p.KeyCmdPort, r),
        "0:No Operation, 1:Update Buffer, 2:Clear Buffer",
        "",
        portValueLine("Mode: ", p.KeyModePort, r),
        "[5]:Buffer act",
        "[4]: StickyFlags act",
        "[3]:IRQ act",
        "[2..0]: Modi",
    };
    // Open leaves the last line without a line end.
    return statusLines(lines, LastLine::Open);
}

}  // namespace tw
