/*
 * Describes the output and input buffer dialogs as constant tables plus two status text functions.
 * Each chip's addresses are gathered once in a BufferPorts, from which its boxes, lists and status
 * text all take them. bufferDialog() fills in the shared layout, and the two make functions then
 * override or add what differs for their chip. The finished descriptions hold spans into the
 * tables here, so those tables must keep static storage.
 */
#include "chipdialogs/BufferDialogs.h"

#include "chipdialogs/ChipDialogReadings.h"
#include "core/HelpTopics.h"

#include <array>

namespace tw {

namespace {

constexpr const IoPortMap& kPorts = kDialogPorts;

// The position in the array is the command number, so the order is fixed. Four entries cover each
// result of value & 3.
constexpr std::array<std::string_view, 4> kOutputCommands = {"0: no Command", "1: Write Data To Destination",
                                                             "2: Set Data-File Pointer", "3: Reset Data-File"};
constexpr std::array<std::string_view, 2> kInputCommands = {"0: no Command", "1: Read Data From Source"};
// The output chip runs B6H And 3, the input chip bit 0 of BEH.
int outputCommand(int value, const RegisterSnapshot&) { return value & 3; }
// A stored 3 gives entry 1 and a stored 2 gives entry 0, so the result always indexes one of the
// two input commands.
int inputCommand(int value, const RegisterSnapshot&) { return value & 1; }
// A mode above 2 acts as mode 0 in the chips, so the list shows entry 0 for it.
constexpr std::array<std::string_view, 3> kModes = {"0: Random Binary Mode", "1: Queque Mode (FIFO)",
                                                    "2: Stack Mode  (LIFO)"};

// The register boxes of either dialog: the four buffer bytes, the count and the device.
struct BufferPorts {
    // The boxes use all four addresses, while the status texts pass only the first and last as the
    // ends of a range.
    std::array<int, 4> buffer;
    int count;
    int device;
    int command;
    int mode;
};
// Initialised by position: after the buffer addresses come four plain ints, so swapping count,
// device, command or mode would still compile and tie controls to the wrong register.
constexpr BufferPorts kOutputPorts{kPorts.OutBufPort, kPorts.OutCntPort, kPorts.OutDestPort, kPorts.OutCmdPort,
                                   kPorts.OutModePort};
constexpr BufferPorts kInputPorts{kPorts.InBufPort, kPorts.InCntPort, kPorts.InSrcPort, kPorts.InCmdPort,
                                  kPorts.InModePort};

constexpr int kBoxTop = 420;
// Names 0 to 3 go to the buffer bytes, 4 to the count and 5 to the device; the name tables below
// must keep that order. Only string_views are copied out of the temporary name array, and they
// point at literals, so they stay valid.
constexpr std::array<RegisterBox, 6> boxes(const std::array<std::string_view, 6>& names, const BufferPorts& p) {
    return {{
        {names[0], p.buffer[0], {120, kBoxTop, 435, 315}},
        {names[1], p.buffer[1], {600, kBoxTop, 435, 315}},
        {names[2], p.buffer[2], {1050, kBoxTop, 435, 315}},
        {names[3], p.buffer[3], {1500, kBoxTop, 435, 315}},
        {names[4], p.count, {2160, kBoxTop, 435, 315}},
        {names[5], p.device, {2850, kBoxTop, 435, 315}},
    }};
}
constexpr auto kOutputBoxes = boxes({"OutputIOTextBox(0)", "OutputIOTextBox(1)", "OutputIOTextBox(2)",
                                     "OutputIOTextBox(3)", "OutputIOTextBox(4)", "OutputIOTextBox(5)"},
                                    kOutputPorts);
constexpr auto kInputBoxes = boxes({"InputIOTextBox(0)", "InputIOTextBox(1)", "InputIOTextBox(2)",
                                    "InputIOTextBox(3)", "InputIOTextBox(4)", "InputIOTextBox(5)"},
                                   kInputPorts);

// Measured from the DMA frame's corner. The list starts just under its label, which ends at 840 +
// 225 = 1065.
constexpr TwipsRect kCommandPlace{120, 1080, 3825, 330};
constexpr TwipsRect kModePlace{120, 1680, 3855, 330};
// Mask FFH with shift 0 makes the whole register the field, so choosing entry 3 writes 3.
// outputCommand is needed for larger stored values: 6 shows entry 2, where the default rule would
// find no entry 6 and show entry 0. The mode list relies on that default rule.
constexpr std::array<RegisterList, 2> kOutputLists = {{
    {"OutputCmdCombo", kOutputPorts.command, 0xFF, 0, kOutputCommands, kCommandPlace, outputCommand},
    {"OutputModeCombo", kOutputPorts.mode, 0xFF, 0, kModes, kModePlace},
}};
// With only two entries, a stored 3 would fall back to entry 0 by the default rule; inputCommand
// shows entry 1, since bit 0 is set.
constexpr std::array<RegisterList, 2> kInputLists = {{
    {"InputCmdCombo", kInputPorts.command, 0xFF, 0, kInputCommands, kCommandPlace, inputCommand},
    {"InputModeCombo", kInputPorts.mode, 0xFF, 0, kModes, kModePlace},
}};

// The label indices do not follow the order on screen: 0, 3 and 4 head the box row, 1 and 2 stand
// over the lists. Only the buffer and device captions differ between the dialogs.
constexpr std::array<FixedLabel, 5> labels(std::string_view buffer, std::string_view device) {
    return {{
        {"DMALabel(0)", buffer, {120, 210, 1245, 225}},
        {"DMALabel(3)", "Cnt", {2190, 210, 585, 225}},
        {"DMALabel(4)", device, {2850, 210, 885, 225}},
        {"DMALabel(1)", "Command", {150, 840, 1725, 225}},
        {"DMALabel(2)", "Modus", {150, 1440, 1725, 225}},
    }};
}
constexpr auto kOutputLabels = labels("Output-Buffer", "Destination");
constexpr auto kInputLabels = labels("Input-Buffer", "Source");

// The right-aligned labels end at 2040 + 495 = 2535, just left of the first buffer box at 2580,
// and 1140 matches the default top of the read boxes.
constexpr auto kI2CLabels = cmdRegisterI2CLabels(2040, 1140);

// Keyed by the form's own name, so this pair supplies the window title: German first, then
// English.
constexpr std::array<CaptionPair, 1> kOutputCaptions = {{
    {"OutputBufferICForm", "Ausgabe-IC-Konfiguration", "Output-IC Configuration"},
}};
constexpr std::array<CaptionPair, 1> kInputCaptions = {{
    {"InputBufferICForm", "Eingabe-IC-Konfiguration", "Input-IC Configuration"},
}};

// The keys must equal the control names used in the box and list tables and in the status label,
// or a text finds no control. HelpCmd has the same name in both dialogs but its own text in each.
constexpr std::array<CaptionPair, 10> kOutputToolTips = {{
    {"OutputIOTextBox(0)", "Ausgabe-Puffer Byte #0", "Output-Buffer Byte #0"},
    {"OutputIOTextBox(1)", "Ausgabe-Puffer Byte #1", "Output-Buffer Byte #1"},
    {"OutputIOTextBox(2)", "Ausgabe-Puffer Byte #2", "Output-Buffer Byte #2"},
    {"OutputIOTextBox(3)", "Ausgabe-Puffer Byte #3", "Output-Buffer Byte #3"},
    {"OutputIOTextBox(4)", "Ausgabe-Byteanzahl", "Output Byte Count"},
    {"OutputIOTextBox(5)", "Ausgabeziel-ID", "Output Destination-ID"},
    {"OutputCmdCombo", "Kommandoauswahl", "Command Selection"},
    {"OutputModeCombo", "Ausgabe-Modusauswahl", "Output Mode Selection"},
    {"OutputICCfgLabel", "Ausgabe-Puffer-Status", "Output-Buffer Status"},
    {"HelpCmd", "Hilfe zum Ausgabe-IC", "Help for Output-IC"},
}};
constexpr std::array<CaptionPair, 10> kInputToolTips = {{
    {"InputIOTextBox(0)", "Eingabe-Puffer Byte #0", "Input-Buffer Byte #0"},
    {"InputIOTextBox(1)", "Eingabe-Puffer Byte #1", "Input-Buffer Byte #1"},
    {"InputIOTextBox(2)", "Eingabe-Puffer Byte #2", "Input-Buffer Byte #2"},
    {"InputIOTextBox(3)", "Eingabe-Puffer Byte #3", "Input-Buffer Byte #3"},
    {"InputIOTextBox(4)", "Eingabe-Byteanzahl", "Input Byte Count"},
    {"InputIOTextBox(5)", "Eingabequellen-ID", "Input Source-ID"},
    {"InputCmdCombo", "Kommandoauswahl", "Command Selection"},
    {"InputModeCombo", "Eingabe-Modusauswahl", "Input Mode Selection"},
    {"InputICCfgLabel", "Eingabe-Puffer-Status", "Input-Buffer Status"},
    {"HelpCmd", "Hilfe zum Eingabe-IC", "Help for Input-IC"},
}};

// What the twins share: the DMA frame's contents and the I2C frame's controls.
ChipDialogDescription bufferDialog() {
    ChipDialogDescription d;
    d.ok = OkAction::Hide;
    d.width = 8370;
    // The I2C frame starts 45 twips below the DMA frame, which ends at 30 + 2775 = 2805.
    d.i2c.frame.place = {0, 2850, 4065, 1905};
    d.i2c.commandCombo = {120, 420, 1905, 330};
    d.i2c.registerCombo = {2100, 420, 1905, 330};
    d.i2c.registerListLabel = {90, 1320, 1395, 195};
    d.i2c.registerList = {90, 1560, 3915, 270};
    d.i2c.labels = kI2CLabels;
    d.dmaFrame.place = {0, 30, 4065, 2775};
    d.dmaButton.place = {120, 2160, 1845, 375};
    d.irqFrame.place = {4110, 3630, 4215, 585};
    d.irqCheck.place = {120, 210, 1095, 315};
    d.helpButton.place = {6600, 4260, 825, 495};
    d.okButton.place = {7500, 4260, 825, 495};
    return d;
}

ChipDialogDescription makeOutputDescription() {
    ChipDialogDescription d = bufferDialog();
    d.formName = "OutputBufferICForm";
    d.dialog = ChipDialog::OutputBufferIC;
    d.configButton = 9;
    d.helpTopic = HelpPageOfWindow("OutputBufferICForm");
    // Set here because the description's default is true, which the input dialog keeps.
    d.okIsDefault = false;
    d.height = 4830;
    d.dmaBit = 6;
    d.irqLine = 4;
    d.i2c.device = 7;
    // The output chip lists 8 registers, so the shared list height of 270 is enough for it; the
    // input dialog needs a taller one.
    d.i2c.registerCount = 8;
    d.statusLabel = {"OutputICCfgLabel", {4110, 150, 4215, 3435}};
    d.labels = kOutputLabels;
    d.boxes = kOutputBoxes;
    d.lists = kOutputLists;
    d.captions = kOutputCaptions;
    d.toolTips = kOutputToolTips;
    d.statusText = outputBufferStatusText;
    return d;
}

// The I2C register count stays at its default of 16, and the longer list drives the other changes.
// It grows from 270 to 480, and the same 210 twips are added to the I2C frame and status label
// heights and to the tops of the IRQ frame and both buttons. Changing one of these means checking
// the others.
ChipDialogDescription makeInputDescription() {
    ChipDialogDescription d = bufferDialog();
    d.formName = "InputBufferICForm";
    d.dialog = ChipDialog::InputBufferIC;
    d.configButton = 10;
    d.helpTopic = HelpPageOfWindow("InputBufferICForm");
    d.height = 5010;
    d.dmaBit = 7;
    d.irqLine = 5;
    d.i2c.device = 8;
    // Only the place is replaced, so the frame keeps the name given by I2CGroup.
    d.i2c.frame.place = {0, 2850, 4065, 2115};
    d.i2c.registerList = {90, 1560, 3915, 480};
    d.dmaButton.place = {120, 2160, 1875, 375};
    d.statusLabel = {"InputICCfgLabel", {4110, 150, 4215, 3645}};
    d.irqFrame.place = {4110, 3840, 4215, 585};
    // Left, width and height remain as bufferDialog() set them.
    d.helpButton.place.top = 4470;
    d.okButton.place.top = 4470;
    d.labels = kInputLabels;
    d.boxes = kInputBoxes;
    d.lists = kInputLists;
    d.captions = kInputCaptions;
    d.toolTips = kInputToolTips;
    d.statusText = inputBufferStatusText;
    return d;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference or
// its address.
const ChipDialogDescription& outputBufferDialogDescription() {
    static const ChipDialogDescription description = makeOutputDescription();
    return description;
}

const ChipDialogDescription& inputBufferDialogDescription() {
    static const ChipDialogDescription description = makeInputDescription();
    return description;
}

// The language is ignored: both get the same English text.
std::string outputBufferStatusText(const RegisterSnapshot& r, int /*sprache*/) {
    const BufferPorts& p = kOutputPorts;
    const auto buffer = portRangeLinesAtEquals("Output Buffer @ ", p.buffer[0], p.buffer[3], r);
    // Yields the two lines that open the text, covering the first to the last buffer address.
    const std::array<std::string, 13> lines = {
        buffer[0],
        buffer[1],
        "",
        portValueLine("Output Cnts @ ", p.count, r),
        portValueLine("Output Destination @ ", p.device, r),
        "",
        portValueLine("Command: ", p.command, r),
        "0:No Operation, 1: Write-Data",
        "2:Set Data-File Pointer, 3: Reset Data-File",
        "",
        portValueLine("Mode: ", p.mode, r),
        "0: Random Binary, 1: Queque-Mode (FIFO)",
        "2: Stack-Mode (LIFO)",
    };
    // Ended gives the last line its line end too. The array size must match the entries, since a
    // larger one would add empty lines at the end.
    return statusLines(lines, LastLine::Ended);
}

// One line shorter than the output text, because the two input commands fit on a single line. The
// command line is given the register's address, not inputCommand's result.
std::string inputBufferStatusText(const RegisterSnapshot& r, int /*sprache*/) {
    const BufferPorts& p = kInputPorts;
    const auto buffer = portRangeLinesAtEquals("Input Buffer @ ", p.buffer[0], p.buffer[3], r);
    const std::array<std::string, 12> lines = {
        buffer[0],
        buffer[1],
        "",
        portValueLine("Input Cnts @ ", p.count, r),
        portValueLine("Input Source @ ", p.device, r),
        "",
        portValueLine("Command: ", p.command, r),
        "0:No Operation, 1: Read-Data from Source",
        "",
        portValueLine("Mode: ", p.mode, r),
        "0: Random Binary, 1: Queque-Mode (FIFO)",
        "2: Stack-Mode (LIFO)",
    };
    return statusLines(lines, LastLine::Ended);
}

}  // namespace tw
