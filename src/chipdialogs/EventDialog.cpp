/*
 * Describes the event chip's dialog as data: constant tables name the registers, bit fields,
 * entries, texts and positions, and makeDescription gathers them into one ChipDialogDescription.
 * eventDialogDescription builds it on the first call and returns the same object afterwards. The
 * description also carries eventStatusText, which formats the status from a register snapshot, so
 * the dialog code needs no direct call to it.
 */
#include "chipdialogs/EventDialog.h"

#include "chipdialogs/ChipDialogReadings.h"
#include "core/HelpTopics.h"

#include <array>

namespace tw {

namespace {

// The port map has to be usable at compile time, because the constant tables below take their
// register addresses from it.
constexpr const IoPortMap& kPorts = kDialogPorts;
constexpr int kMode = kPorts.EventModePort;

constexpr std::array<std::string_view, 4> kCommands = {"0: no Command", "1: Set EvntCnt", "2: Get EvntCnt",
                                                       "3: Rise IRQ"};
constexpr std::array<std::string_view, 2> kOnOff = {"0: EvntIC Off", "1: EvntIC On"};
constexpr std::array<std::string_view, 2> kDirection = {"0: Cnt Up", "1: Cnt Down"};
constexpr std::array<std::string_view, 2> kPeriod = {"0: Period Off", "1: Period On"};
constexpr std::array<std::string_view, 2> kSize = {"0: 1Byte Cnt", "1: 2Byte Cnt"};
// Entry n stands for a divisor of 2 to the power 15 - n: entry 5 is 1024 and entry 15 is 1. The
// order therefore has to follow the field value.
constexpr std::array<std::string_view, 16> kRates = {
    "0: Count-Rate 1:32768 MCs", "1: Count-Rate 1:16384 MCs", "2: Count-Rate 1:8192 MCs",
    "3: Count-Rate 1:4096 MCs",  "4: Count-Rate 1:2048 MCs",  "5: Count-Rate 1:1024 MCs",
    "6: Count-Rate 1:512 MCs",   "7: Count-Rate 1:256 MCs",   "8: Count-Rate 1:128 MCs",
    "9: Count-Rate 1:64 MCs",    "10: Count-Rate 1:32 MCs",   "11: Count-Rate 1:16 MCs",
    "12: Count-Rate 1:8 MCs",    "13: Count-Rate 1:4 MCs",    "14: Count-Rate 1:2 MCs",
    "15: Count-Rate 1:1 MCs"};

// Each row gives a register, a mask, a shift and the entries. The five mode rows share one
// register, and their masks cover its eight bits exactly once. A mode of A3H reads as on, counting
// up, period on, one-byte counter and rate entry 3, 1:4096.
constexpr std::array<RegisterList, 6> kLists = {{
    {"EventCmdCombo", kPorts.EventCmdPort, 0xFF, 0, kCommands, {2100, 420, 1845, 330}},
    {"EventModeBit7Combo", kMode, 0x80, 7, kOnOff, {90, 1050, 1755, 330}},
    {"EventModeBit6Combo", kMode, 0x40, 6, kDirection, {90, 1380, 1755, 330}},
    {"EventModeBit5Combo", kMode, 0x20, 5, kPeriod, {1980, 1050, 1965, 330}},
    {"EventModeBit4Combo", kMode, 0x10, 4, kSize, {1980, 1380, 1965, 330}},
    {"EventModeBit3210Combo", kMode, 0x0F, 0, kRates, {90, 1740, 3855, 330}},
}};

constexpr std::array<RegisterBox, 4> kBoxes = {{
    {"EventIOTextBox(0)", kPorts.EventValuePort[0], {120, 420, 435, 315}},
    {"EventIOTextBox(1)", kPorts.EventValuePort[1], {600, 420, 435, 315}},
    {"EventIOTextBox(2)", kPorts.EventValuePort[2], {1050, 420, 435, 315}},
    {"EventIOTextBox(3)", kPorts.EventValuePort[3], {1500, 420, 435, 315}},
}};

constexpr std::array<FixedLabel, 3> kLabels = {{
    {"DMALabel(0)", "Value", {120, 210, 1845, 225}},
    {"DMALabel(1)", "Command", {2100, 180, 1845, 225}},
    {"DMALabel(2)", "Modus", {120, 840, 1845, 225}},
}};

constexpr auto kI2CLabels = cmdRegisterI2CLabels(2040, 1140);

constexpr std::array<CaptionPair, 1> kCaptions = {{
    {"EventICForm", "Event-IC-Konfiguration", "Event-IC Configuration"},
}};

// The umlauts are written as UTF-8 bytes. In the counter-size text the literal is split before the
// final e, because e is a hexadecimal digit and would otherwise be taken into the escape in front
// of it.
constexpr std::array<CaptionPair, 12> kToolTips = {{
    {"EventIOTextBox(0)", "Event-Port Byte#0", "Event-Port Byte#0"},
    {"EventIOTextBox(1)", "Event-Port Byte#1", "Event-Port Byte#1"},
    {"EventIOTextBox(2)", "Event-Port Byte#2", "Event-Port Byte#2"},
    {"EventIOTextBox(3)", "Event-Port Byte#3", "Event-Port Byte#3"},
    {"EventCmdCombo", "Kommandoauswahl", "Command Selection"},
    {"EventModeBit7Combo", "Port-Aktivit\xC3\xA4tsauswahl", "Port Activity Selection"},
    {"EventModeBit6Combo", "Z\xC3\xA4hlrichtung", "Counter Direction"},
    {"EventModeBit5Combo", "Periode An/Aus", "Periode On/Off"},
    {"EventModeBit4Combo", "Z\xC3\xA4hlergr\xC3\xB6\xC3\x9F" "e", "Counter Sizeformat"},
    {"EventModeBit3210Combo", "Ereignisrate", "Event Rate"},
    {"EventICCfgLabel", "Event-IC Status", "Event-IC Status"},
    {"HelpCmd", "Hilfe zum Event-IC", "Help for Event-IC"},
}};

ChipDialogDescription makeDescription() {
    ChipDialogDescription d;
    d.formName = "EventICForm";
    d.dialog = ChipDialog::EventIC;
    d.configButton = 5;
    d.helpTopic = HelpPageOfWindow("EventICForm");
    d.width = 8415;
    d.height = 4845;
    // Counted from 0, so this is the device the DMA legend lists as 3, whose register window is
    // 80H to 85H.
    d.dmaBit = 2;
    d.irqLine = 0;
    d.peripheryCycle = true;
    d.singleCycleRefreshes = false;

    d.i2c.device = 3;
    // Six matches the registers used in the tables above: four value bytes, the command and the
    // mode.
    d.i2c.registerCount = 6;
    d.i2c.frame.place = {0, 2820, 4065, 1905};
    d.i2c.commandCombo = {120, 420, 1905, 330};
    d.i2c.registerCombo = {2100, 420, 1905, 330};
    d.i2c.registerListLabel = {90, 1320, 1395, 195};
    d.i2c.registerList = {90, 1560, 3915, 270};
    d.i2c.labels = kI2CLabels;

    d.dmaFrame.place = {0, 30, 4065, 2775};
    d.dmaButton = {"DMAWrRdCmd", {90, 2190, 1845, 375}, "DMA Write-Read"};
    d.statusLabel = {"EventICCfgLabel", {4110, 150, 4215, 2655}};
    d.irqFrame.place = {4110, 2820, 4215, 585};
    d.irqCheck.place = {120, 210, 1095, 315};
    d.continuousCycleCheck.place = {4110, 3840, 4185, 345};
    d.cycleButton.place = {4110, 4260, 2385, 495};
    d.helpButton.place = {6570, 4260, 825, 495};
    d.okButton.place = {7500, 4260, 825, 495};

    // These tables are constants at namespace scope, so references to them remain valid as long as
    // the description exists.
    d.labels = kLabels;
    d.boxes = kBoxes;
    d.lists = kLists;
    d.captions = kCaptions;
    d.toolTips = kToolTips;
    // Stores the function itself, not a text, so the status can be made anew from whichever
    // snapshot is passed.
    d.statusText = eventStatusText;
    return d;
}

}  // namespace

const ChipDialogDescription& eventDialogDescription() {
    // Initialised once, on the first call, which the language guarantees even with several
    // threads; callers share the constant object and must not expect a copy of their own.
    static const ChipDialogDescription description = makeDescription();
    return description;
}

// The language number is ignored because the status text is the same in both languages. The
// signature keeps it so that the function fits the description's statusText.
std::string eventStatusText(const RegisterSnapshot& r, int /*sprache*/) {
    const IoPortMap& p = kPorts;
    const std::array<std::string, 11> lines = {
        "Event Status: ",
        portRangeLine("Value: ", p.EventValuePort[0], p.EventValuePort[3], r),
        "",
        portValueLine("Command: ", p.EventCmdPort, r),
        "Byte-Setting:",
        "={0:Inactive, 1:Set, 2:Get, 3:Rise IRQ}",
        "",
        portValueLine("Modus: ", p.EventModePort, r),
        "Bit-Setting:",
        "7: On/Off(1/0) | 6: Cnt down/up(1/0) | 5: Period On/Off (1/0)",
        "4: Format Byte/Word (0/1)| [3-0]: EventFraction (0..15)",
    };
    // The empty strings above become blank lines between the sections, and the last line is left
    // without a line end.
    return statusLines(lines, LastLine::Open);
}

}  // namespace tw
