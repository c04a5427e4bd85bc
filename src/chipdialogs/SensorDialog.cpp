/*
 * Supplies the sensor chip's dialog as data: which control stands where, which register and bits
 * it shows, and its texts in two languages. The constant tables feed makeDescription, which
 * sensorDialogDescription runs once; a dialog window builds its controls from the result. The
 * description also carries sensorStatusText, which turns a register snapshot into the status
 * lines. Tables and status text take their addresses from the same port map, so a moved register
 * moves in both.
 */
#include "chipdialogs/SensorDialog.h"

#include "chipdialogs/ChipDialogReadings.h"
#include "core/HelpTopics.h"

#include <array>

namespace tw {

namespace {

constexpr const IoPortMap& kPorts = kDialogPorts;
// One register serves the sampling rate list (bits 0 to 2) and the five check boxes (bits 3 to 7).
// With 2DH stored, the low bits give entry 5, \"1:4 MCs\", and bits 3 and 5 tick \"Sampling On/
// Off\" and \"Max-Level Trigger\".
constexpr int kMode = kPorts.SensorModePort;

// German names up to entry 8, English from entry 9, as the chip's documentation has them.
constexpr std::array<std::string_view, 13> kChannels = {
    "0: Taktsignal (50:50)", "1: Nadel-Puls",     "2: Rampenanstieg",         "3: Rampenabstieg",
    "4: Rampenan- und -abstieg", "5: Exp. Anstieg", "6: Exp. Abfall",          "7: Exp. Anstieg und Abfall",
    "8: Sinus-Signal",       "9: Random Walk",    "10: Random Needle",        "11: Random Step",
    "12: Random Peak"};
constexpr std::array<std::string_view, 12> kCommands = {
    "0: no Command",          "1: Get Sensor Data",      "2: Get Sampled Cnts",    "3: Clear Sampled Cnts",
    "4: Get Hit Cnts",        "5: Clear Hit Cnts",       "6: Set Sensor-Level Max", "7: Set Alert-Level Max",
    "8: Set Sensor-Level Min", "9: Set Alert-Level Min", "10: Get Alert-Level Max", "11: Get Alert-Level Min"};
// The ratios are padded with blanks to one width.
constexpr std::array<std::string_view, 8> kRates = {"0: 1:128 MCs", "1:  1:64 MCs", "2:  1:32 MCs", "3:  1:16 MCs",
                                                    "4:   1:8 MCs", "5:   1:4 MCs", "6:   1:2 MCs", "7:   1:1 MC"};

// The channel list works on the second byte of the channel pair, the low one. The mask 07H
// confines the rate list to its three bits, while the other two lists take the whole byte. An
// entry's position in its array is its number, so the order of the texts matters.
constexpr std::array<RegisterList, 3> kLists = {{
    {"SensorKanalCombo", kPorts.SensorChannelPort[1], 0xFF, 0, kChannels, {90, 450, 3345, 330}},
    {"SensorModeBit210Combo", kMode, 0x07, 0, kRates, {3570, 450, 1665, 330}},
    {"SensorCmdCombo", kPorts.SensorCmdPort, 0xFF, 0, kCommands, {120, 2700, 3165, 330}},
}};

// Each box row starts just under its labels: the upper labels end at 930 + 195 = 1125, the lower
// ones at 1695 or above.
constexpr int kUpperBoxTop = 1140;
constexpr int kLowerBoxTop = 1710;
// A row's position is the index the window gives the box and uses to find its address again, so it
// should match the number in the name.
constexpr std::array<RegisterBox, 12> kBoxes = {{
    {"IOTextBox(0)", kPorts.SensorValuePort[0], {90, kUpperBoxTop, 435, 315}},
    {"IOTextBox(1)", kPorts.SensorValuePort[1], {570, kUpperBoxTop, 435, 315}},
    {"IOTextBox(2)", kPorts.SensorAlertMaxPort[0], {1230, kUpperBoxTop, 435, 315}},
    {"IOTextBox(3)", kPorts.SensorAlertMaxPort[1], {1680, kUpperBoxTop, 435, 315}},
    {"IOTextBox(4)", kPorts.SensorAlertMinPort[0], {2190, kUpperBoxTop, 435, 315}},
    {"IOTextBox(5)", kPorts.SensorAlertMinPort[1], {2640, kUpperBoxTop, 435, 315}},
    // The channel pair 96H/97H has no boxes: boxes 6 to 11 are 92H + i.
    {"IOTextBox(6)", kPorts.SensorLevelMaxPort[0], {1230, kLowerBoxTop, 435, 315}},
    {"IOTextBox(7)", kPorts.SensorLevelMaxPort[1], {1680, kLowerBoxTop, 435, 315}},
    {"IOTextBox(8)", kPorts.SensorLevelMinPort[0], {2160, kLowerBoxTop, 435, 315}},
    {"IOTextBox(9)", kPorts.SensorLevelMinPort[1], {2640, kLowerBoxTop, 435, 315}},
    {"IOTextBox(10)", kPorts.SensorCounterPort[0], {90, kLowerBoxTop, 435, 315}},
    {"IOTextBox(11)", kPorts.SensorCounterPort[1], {540, kLowerBoxTop, 435, 315}},
}};

// Bit numbers follow the order of the names: check box i stands for bit 3 + i. They must stay
// clear of bits 0 to 2, which the rate list writes in the same register.
constexpr std::array<ModeCheck, 5> kChecks = {{
    {"SensorModeCheck(0)", kMode, 3, {3570, 1170, 1725, 225}},
    {"SensorModeCheck(1)", kMode, 4, {3570, 1410, 1725, 225}},
    {"SensorModeCheck(2)", kMode, 5, {3570, 1650, 1725, 225}},
    {"SensorModeCheck(3)", kMode, 6, {3570, 1860, 1725, 225}},
    {"SensorModeCheck(4)", kMode, 7, {3570, 2070, 1725, 225}},
}};

// The numbers in the names skip 6 and 7. The window walks the table in order and uses the name as
// the control's object name, so gaps do not matter, but a name used twice would.
constexpr std::array<FixedLabel, 10> kLabels = {{
    {"DMALabel(0)", "A/D Data", {120, 930, 1095, 195}},
    {"DMALabel(1)", "Command", {120, 2430, 1845, 225}},
    {"DMALabel(2)", "Sensor Modes (Bit7-3)", {3570, 930, 1725, 195}},
    {"DMALabel(3)", "Level Max", {1260, 1500, 900, 195}},
    {"DMALabel(4)", "Sampling Rate", {3600, 180, 1635, 225}},
    {"DMALabel(5)", "Sensor Channel", {120, 210, 1845, 225}},
    {"DMALabel(8)", "Alert Max", {1260, 930, 900, 195}},
    {"DMALabel(9)", "Alert Min", {2220, 930, 900, 195}},
    {"DMALabel(10)", "Level Min", {2160, 1500, 900, 195}},
    {"DMALabel(11)", "Counts", {120, 1470, 1095, 195}},
}};

constexpr auto kI2CLabels = cmdRegisterI2CLabels(2040, 1200);

// The check boxes keep one text in both languages.
constexpr std::array<CaptionPair, 7> kCaptions = {{
    {"SensorICForm", "Sensor-IC-Konfiguration", "Sensor-IC Configuration"},
    {"IRQConfigFrame", "IRQ#2-Konfig.", "IRQ#2 Config."},
    {"SensorModeCheck(0)", "Sampling On/ Off", "Sampling On/ Off"},
    {"SensorModeCheck(1)", "Min-Level  Trigger", "Min-Level  Trigger"},
    {"SensorModeCheck(2)", "Max-Level Trigger", "Max-Level Trigger"},
    {"SensorModeCheck(3)", "Alert @ Minimum", "Alert @ Minimum"},
    {"SensorModeCheck(4)", "Alert @ Maximum", "Alert @ Maximum"},
}};

// The umlaut is written as its two UTF-8 bytes. The escape ends there because the letter after it,
// h, is no hex digit; a following letter from a to f would be swallowed into it.
constexpr std::array<CaptionPair, 16> kToolTips = {{
    {"SensorKanalCombo", "Kanalauswahl", "Channel Selection"},
    {"SensorModeBit210Combo", "Abtastraten-Auswahl", "Sampling Rate Selection"},
    {"IOTextBox(0)", "Analog-Digital Daten", "Analog-Digital Data"},
    {"IOTextBox(1)", "Analog-Digital Daten", "Analog-Digital Data"},
    {"IOTextBox(2)", "Alarm Maximum-Schwelle", "Alert Maximum Level"},
    {"IOTextBox(3)", "Alarm Maximum-Schwelle", "Alert Maximum Level"},
    {"IOTextBox(4)", "Alarm Minimum-Schwelle", "Alarm Minimum Level"},
    {"IOTextBox(5)", "Alarm Minimum-Schwelle", "Alarm Minimum Level"},
    {"IOTextBox(6)", "Maximum-Schwelle", "Maximum Level"},
    {"IOTextBox(7)", "Maximum-Schwelle", "Maximum Level"},
    {"IOTextBox(8)", "Minimum-Schwelle", "Minimum Level"},
    {"IOTextBox(9)", "Minimum-Schwelle", "Minimum Level"},
    {"IOTextBox(10)", "Z\xC3\xA4hlerstand", "Counter"},
    {"IOTextBox(11)", "Z\xC3\xA4hlerstand", "Counter"},
    {"SensorCmdCombo", "Kommandoauswahl", "Command Selection"},
    {"HelpCmd", "Hilfe zum Sensor-IC", "Help for Sensor-IC"},
}};

// Places are left, top, width and height in twips. A frame's place counts from the window, a
// control's from the frame that holds it. The right column ends at 5550 + 4125 = 9675, inside the
// width of 9720, and a wider control there has to keep within that. Members not set here keep
// their defaults.
ChipDialogDescription makeDescription() {
    ChipDialogDescription d;
    d.formName = "SensorICForm";
    d.dialog = ChipDialog::SensorIC;
    d.configButton = 7;
    d.helpTopic = HelpPageOfWindow("SensorICForm");
    d.width = 9720;
    d.height = 5700;
    // Names the DMA channel in the frame title and is what the button hands to dmaWriteRead; a
    // negative number would leave the button out.
    d.dmaBit = 4;
    d.irqLine = 2;
    // Makes the window add the continuous check box, the single-cycle button and the timer, so
    // their places below must be set.
    d.peripheryCycle = true;

    // The window builds the I2C frame for a device number above 0.
    d.i2c.device = 5;
    d.i2c.frame.place = {60, 3360, 4095, 2235};
    d.i2c.registerListLabel = {90, 1350, 1395, 195};
    d.i2c.registerList = {90, 1560, 3945, 480};
    d.i2c.labels = kI2CLabels;

    d.dmaFrame.place = {60, 60, 5445, 3255};
    d.dmaButton.place = {3330, 2670, 1965, 375};
    d.statusLabel = {"SensorICCfgLabel", {5550, 180, 4125, 4605}};
    d.irqFrame.place = {4230, 3360, 1275, 2235};
    d.irqCheck.place = {120, 210, 1095, 315};
    d.continuousCycleCheck.place = {5580, 4830, 4065, 285};
    d.cycleButton.place = {5580, 5160, 2235, 435};
    d.helpButton.place = {8010, 5160, 825, 435};
    d.okButton.place = {8850, 5160, 825, 435};

    d.labels = kLabels;
    d.boxes = kBoxes;
    d.lists = kLists;
    d.checks = kChecks;
    d.captions = kCaptions;
    d.toolTips = kToolTips;
    // Stored as a function, not as text: the window calls it with a new snapshot at each refresh.
    d.statusText = sensorStatusText;
    return d;
}

// "Head Port[90, 91H]= 00H, 00H": a register pair, high byte first.
std::string pairLine(std::string_view head, const std::array<int, 2>& pair, const RegisterSnapshot& r) {
    // Addresses and values both come from the pair, so the printed port numbers cannot disagree
    // with the cells read.
    std::string line(head);
    line += "Port[";
    line += hexByte(pair[0]);
    line += ", ";
    line += hexByte(pair[1]);
    line += "H]= ";
    line += hexByte(r[pair[0]]);
    line += "H, ";
    line += hexByte(r[pair[1]]);
    line += "H";
    return line;
}

}  // namespace

const ChipDialogDescription& sensorDialogDescription() {
    // Built on the first call and shared by later ones; the reference stays valid until the
    // program ends.
    static const ChipDialogDescription description = makeDescription();
    return description;
}

// The language is ignored: the text is English in both.
std::string sensorStatusText(const RegisterSnapshot& r, int /*sprache*/) {
    const IoPortMap& p = kPorts;
    // The size must match the number of lines. One line too many does not compile, but one too few
    // leaves an empty string at the end and so an extra blank line.
    const std::array<std::string, 23> lines = {
        "Sensor-IC Status: ",
        pairLine("Actual Value @ ", p.SensorValuePort, r),
        pairLine("Alert Max @ ", p.SensorAlertMaxPort, r),
        pairLine("Alert Min @ ", p.SensorAlertMinPort, r),
        pairLine("Selected Channel @ ", p.SensorChannelPort, r),
        pairLine("Level Max @ ", p.SensorLevelMaxPort, r),
        pairLine("Level Min @ ", p.SensorLevelMinPort, r),
        pairLine("Counter @ ", p.SensorCounterPort, r),
        "",
        portValueLine("Command: ", p.SensorCmdPort, r),
        " 0:Inactive, 1:Get Sensor Value",
        " 2:Get Sampling Cnts, 3:Clear Sampling Cnts",
        " 4:Get Trigger Cnts, 5:Clear Trigger Cnts",
        " 6:Set MaxLevel, 7:Set AlertMax",
        " 8:Set MinLevel, 9:Set AlertMin",
        "10:Get AlertMax Value, 11:Get AlertMin Value",
        "",
        portValueLine("Mode: ", p.SensorModePort, r),
        "[2,1,0]: Sampling Fraction 0..7 = 1:(128|64|32|16|8|4|2|1)",
        "[3]: SensorIC act(1/0)",
        "[4]: MinLevel Trig act(1/0),  [5]: MaxLevel Trig act(1/0)",
        "[6]: IRQ Alert@Min act(1/0), ",
        "[7]: IRQ Alert@Max act(1/0)",
    };
    return statusLines(lines, LastLine::Ended);
}

}  // namespace tw
