/*
 * Describes the clock chip's dialog as data and builds its status text. Constant tables tie
 * control names to registers, places and texts; makeDescription gathers them into one description,
 * which is built on the first request and then reused. The control name is the key between the
 * tables, so a renamed list or box needs the same change in its tool tip. The status text reads a
 * register snapshot and shares the port map with the tables, so both follow the same addresses.
 */
#include "chipdialogs/ClockDialog.h"

#include "chipdialogs/ChipDialogReadings.h"
#include "core/HelpTopics.h"
#include "core/IoPortMap.h"

#include <array>

namespace tw {

namespace {

// The position in the array is the value written to the command register, so the order must match
// the numbers in the texts. The list's field is the whole byte, and a stored 7 or more has no
// entry here.
constexpr std::array<std::string_view, 7> kCommands = {
    "0: no Command",      "1: Set Time Value", "2: Get Time Value",  "3: Set Date Value",
    "4: Get Date Value",  "5: Synchronize Time", "6: Synchronize Date"};
constexpr std::array<std::string_view, 2> kIrqMode = {"0: IRQ Off", "1: IRQ On"};
constexpr std::array<std::string_view, 2> kDateFormat = {"0: Sec. since 01/01/2000", "1: YYYY/MM/DD"};
constexpr std::array<std::string_view, 4> kDateRate = {"0: 1:4s", "1: 1:2s", "2: 1:1s", "3: 1:0.5s"};
constexpr std::array<std::string_view, 2> kTimeFormat = {"0: 1/100s since 00:00", "1: HH/MM/SS/CC"};
// The entry texts run opposite to the chip's time intervals; they stand as written.
constexpr std::array<std::string_view, 8> kTimeRate = {"0: 1:0.5s", "1: 1:1s",  "2: 1:2s",  "3: 1:4s",
                                                      "4: 1:8s",   "5: 1:16s", "6: 1:32s", "7: 1:64s"};

constexpr const IoPortMap& kPorts = kDialogPorts;
constexpr int kMode = kPorts.ClockModePort;

// The five mode masks 80H, 40H, 30H, 08H and 07H cover the byte without overlap, so a choice in
// one list leaves the others as they are. A mode byte of A3H shows entry 1 for bit 7, 0 for bit 6,
// 2 for bits 5-4, 0 for bit 3 and 3 for bits 2-0.
constexpr std::array<RegisterList, 6> kLists = {{
    {"ClockCmdCombo", kPorts.ClockCmdPort, 0xFF, 0, kCommands, {90, 510, 2925, 330}},
    {"ClockModeBit7Combo", kMode, 0x80, 7, kIrqMode, {3090, 510, 1425, 330}},
    {"ClockModeBit6Combo", kMode, 0x40, 6, kDateFormat, {90, 1110, 2925, 330}},
    {"ClockModeBit54Combo", kMode, 0x30, 4, kDateRate, {3090, 1110, 1425, 330}},
    {"ClockModeBit3Combo", kMode, 0x08, 3, kTimeFormat, {90, 1710, 2925, 330}},
    {"ClockModeBit210Combo", kMode, 0x07, 0, kTimeRate, {3090, 1740, 1425, 330}},
}};

constexpr int kTimeBoxTop = 2280;
constexpr int kDateBoxTop = 2820;
// The index in the names runs on over two rows: 0 to 3 are the time bytes, 4 to 7 the date bytes.
// A place is given as left, top, width and height.
constexpr std::array<RegisterBox, 8> kBoxes = {{
    {"IOTextBox(0)", kPorts.ClockTimePort[0], {60, kTimeBoxTop, 435, 315}},
    {"IOTextBox(1)", kPorts.ClockTimePort[1], {540, kTimeBoxTop, 435, 315}},
    {"IOTextBox(2)", kPorts.ClockTimePort[2], {990, kTimeBoxTop, 435, 315}},
    {"IOTextBox(3)", kPorts.ClockTimePort[3], {1440, kTimeBoxTop, 435, 315}},
    {"IOTextBox(4)", kPorts.ClockDatePort[0], {60, kDateBoxTop, 435, 315}},
    {"IOTextBox(5)", kPorts.ClockDatePort[1], {510, kDateBoxTop, 435, 315}},
    {"IOTextBox(6)", kPorts.ClockDatePort[2], {990, kDateBoxTop, 435, 315}},
    {"IOTextBox(7)", kPorts.ClockDatePort[3], {1440, kDateBoxTop, 435, 315}},
}};

// These names are absent from kCaptions and from the shared captions, so the labels keep the
// English text given here in both languages.
constexpr std::array<FixedLabel, 8> kLabels = {{
    {"DMALabel(0)", "Time Value", {90, 2070, 1845, 225}},
    {"DMALabel(1)", "Command", {90, 240, 1845, 225}},
    {"DMALabel(2)", "IRQ Mode", {3120, 300, 1395, 195}},
    {"DMALabel(3)", "Date Value", {90, 2610, 1845, 225}},
    {"DMALabel(4)", "Date-Format", {120, 900, 1845, 225}},
    {"DMALabel(5)", "Date-Update Rate", {3120, 900, 1395, 195}},
    {"DMALabel(6)", "Time-Update Rate", {3120, 1530, 1395, 195}},
    {"DMALabel(7)", "Time-Format", {90, 1500, 1845, 225}},
}};

constexpr auto kI2CLabels = cmdRegisterI2CLabels(2280, 1200);

constexpr std::array<CaptionPair, 1> kCaptions = {{
    {"ClockICForm", "Clock-IC-Konfiguration", "Clock-IC Configuration"},
}};

// The byte number starts again at the date row: IOTextBox(4) is date byte 0. HelpCmd needs its tip
// here because the shared tips have none for it.
constexpr std::array<CaptionPair, 16> kToolTips = {{
    {"ClockICCfgLabel", "Zeitgeber-IC Status", "Clock/Timer-IC Status"},
    {"ClockCmdCombo", "Kommandoauswahl", "Command Selection"},
    {"ClockModeBit7Combo", "IRQ-Funktionsmodus", "IRQ-Function Mode"},
    {"ClockModeBit6Combo", "Datumsformatauswahl", "Date Format Selection"},
    {"ClockModeBit54Combo", "Aktualisierungsintervall f\xC3\xBCr Datum", "Refresh Intervall of Date"},
    {"ClockModeBit3Combo", "Zeitformatauswahl", "Time Format Selection"},
    {"ClockModeBit210Combo", "Aktualisierungsintervall f\xC3\xBCr Zeit", "Refresh Intervall of Time"},
    {"IOTextBox(0)", "Zeitangabe Byte#0", "Time Value Byte#0"},
    {"IOTextBox(1)", "Zeitangabe Byte#1", "Time Value Byte#1"},
    {"IOTextBox(2)", "Zeitangabe Byte#2", "Time Value Byte#2"},
    {"IOTextBox(3)", "Zeitangabe Byte#3", "Time Value Byte#3"},
    {"IOTextBox(4)", "Datumsangabe Byte#0", "Date Value Byte#0"},
    {"IOTextBox(5)", "Datumsangabe Byte#1", "Date Value Byte#1"},
    {"IOTextBox(6)", "Datumsangabe Byte#2", "Date Value Byte#2"},
    {"IOTextBox(7)", "Datumsangabe Byte#3", "Date Value Byte#3"},
    {"HelpCmd", "Hilfe zum Clock-IC", "Help for Clock-IC"},
}};

ChipDialogDescription makeDescription() {
    ChipDialogDescription d;
    d.formName = "ClockICForm";
    d.dialog = ChipDialog::ClockIC;
    d.configButton = 6;
    d.helpTopic = HelpPageOfWindow("ClockICForm");
    d.width = 8895;
    d.height = 5520;
    // Bit, line and device numbers also appear in the frame captions: ID#3 for DMA, IRQ#1, and
    // ID#4 for I2C.
    d.dmaBit = 3;
    d.irqLine = 1;
    d.peripheryCycle = true;

    d.i2c.device = 4;
    d.i2c.frame.place = {60, 3330, 4575, 2145};
    d.i2c.registerCombo = {2340, 450, 1905, 330};
    d.i2c.bufferBoxLefts = {2820, 3180, 3540, 3900};
    d.i2c.registerListLabel = {90, 1320, 1395, 195};
    d.i2c.registerList = {90, 1560, 4335, 480};
    d.i2c.labels = kI2CLabels;

    d.dmaFrame.place = {30, 90, 4605, 3225};
    // The right column is stacked by hand: the status label ends at 210 + 3705 = 3915, the IRQ
    // frame runs from 3960 to 4545, the check from 4560 to 4905, and the buttons start at 4980. A
    // taller control means moving those below it.
    d.dmaButton.place = {2250, 2520, 2025, 375};
    d.statusLabel = {"ClockICCfgLabel", {4680, 210, 4125, 3705}};
    d.irqFrame.place = {4680, 3960, 4125, 585};
    d.irqCheck.place = {120, 210, 1095, 315};
    d.continuousCycleCheck.place = {4710, 4560, 4125, 345};
    d.cycleButton.place = {4710, 4980, 2325, 495};
    d.helpButton.place = {7110, 4980, 825, 495};
    d.okButton.place = {8010, 4980, 825, 495};

    d.labels = kLabels;
    d.boxes = kBoxes;
    d.lists = kLists;
    d.captions = kCaptions;
    d.toolTips = kToolTips;
    d.statusText = clockStatusText;
    return d;
}

}  // namespace

// The description is built on the first call, not at program start, and the reference stays valid
// until the program ends.
const ChipDialogDescription& clockDialogDescription() {
    static const ChipDialogDescription description = makeDescription();
    return description;
}

// The language is ignored, so the text is the same for both.
std::string clockStatusText(const RegisterSnapshot& r, int /*sprache*/) {
    const IoPortMap& p = kPorts;
    // The array size must match the number of lines: a size set too high would add empty strings,
    // which statusLines would print as blank lines. The range lines get just the first and last
    // port, so the four time registers must follow each other, and so must the four date
    // registers.
    const std::array<std::string, 13> lines = {
        "Clock Port: ",
        portRangeLine("Time-Value: ", p.ClockTimePort[0], p.ClockTimePort[3], r),
        "",
        portRangeLine("Date-Value: ", p.ClockDatePort[0], p.ClockDatePort[3], r),
        "",
        portValueLine("Command: ", p.ClockCmdPort, r),
        "0:NOP, 1:SetTime, 2:GetTime, 3:SetDate, 4:GetDate",
        "",
        portValueLine("Modus: ", p.ClockModePort, r),
        "Bit-Setting:",
        "7: IRQ On/Off(1/0)",
        "6: Date Format (1/0)| [5-4]: Date Update (0..3)",
        "3: Time Format (0/1)| [2-0]: Time Update (0..7)",
    };
    return statusLines(lines, LastLine::Open);
}

}  // namespace tw
