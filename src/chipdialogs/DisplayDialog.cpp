#include "chipdialogs/DisplayDialog.h"

#include "core/IoPortMap.h"
#include "core/MachineState.h"
#include "core/NumberText.h"

namespace tw {
namespace {

constexpr int kFirstRegister = 0x70;
constexpr int kDeviceBit = 0x80;
constexpr int kCommandField = 0x7F;
constexpr int kDisplayFormatField = 0xF0;
constexpr int kBufferFormatField = 0x0F;

constexpr std::array<std::string_view, 2> kDevices{"0: @10Dig/7Seg-LCD", "1: @Dot-Matrix LCD"};

constexpr std::array<std::string_view, 16> kBufferFormats{
    "0: Byte -> ASCII-Char",
    "1: Nibble -> BCD",
    "2: Byte -> BCD",
    "3: UnSigned 1ByteHEX->\"8888888888\"",
    "4: UnSigned 2ByteHEX->\"8888888888\"",
    "5: UnSigned 4ByteHEX->\"8888888888\"",
    "6: Signed 1ByteHEX->\"#888888888\"",
    "7: Signed 2ByteHEX->\"#888888888\"",
    "8: ShortReal(4Byte)->\"-8.8888E-88\"",
    "9: ShortReal(4Byte)->\"#888888888\"",
    "10: Time@4ByteHEX(1/100s)->\"hh:mm\"",
    "11: Time@4ByteHEX(1/100s)->\"hh:mm:ss\"",
    "12: Time@4ByteHEX(1/100s)->\"hh:mm:ss:cc\"",
    "13: n.a.",
    "14: n.a.",
    "15: n.a.",
};

constexpr std::array<std::string_view, 6> kSegmentLayouts{
    "0: #888888888", "1: xxx88:88xxx", "2: xx88:88:88xx", "3: x88:88:88.88x", "4: x88.88.8888x", "5: -8.8888E-88",
};
constexpr std::array<std::string_view, 3> kLcdModes{"0: Character/Text", "1: 8Bit Graphic", "2: Pixel/SinglePixel"};

// "Seperator" is the chip's established wording.
constexpr std::array<std::string_view, 11> segmentCommands(std::string_view entry3) {
    return {"0: no Command",  "1: Set Char",         "2: Reset Char",       entry3,
            "4: Insert Char", "5: Delete Char",      "6: Clear Value",      "7: Clear Seperator",
            "8: Set All Display", "9: Show Char-Set 0-9", "10: Show Char-Set A-F"};
}
constexpr std::array<std::string_view, 11> kSegmentCommands = segmentCommands("3: no Command");
constexpr std::array<std::string_view, 11> kSegmentCommandsShort = segmentCommands("3: no Cmd");

constexpr std::array<std::string_view, 20> kLcdCharacterCommands{
    "0: no Command",         "1: Set Char",          "2: Get Char",          "3: n.a.",
    "4: Append Char",        "5: Insert Char",       "6: Backspace Char",    "7: Delete Char",
    "8: Clear Memory",       "9: Invert Display",    "10: Plot CharMemory",  "11: n.a.",
    "12: n.a.",              "13: n.a.",             "14: n.a.",             "15: n.a.",
    "16: Char-Set #1   0-63", "17: Char-Set #2  64-127", "18: Char-Set #3 128-191", "19: Char-Set #4 192-255",
};
constexpr std::array<std::string_view, 20> kLcdGraphicCommands{
    "0: no Command",    "1: Set 8Bit",       "2: Get 8Bit",         "3: n.a.",
    "4: Set8Bit @1",    "5: Reset8Bit @1",   "6: Invert8Bit @1",    "7: n.a.",
    "8: Clear Memory",  "9: Invert Display", "10: Plot CharMemory", "11: n.a.",
    "12: n.a.",         "13: n.a.",          "14: n.a.",            "15: n.a.",
    "16: SqrFill(x0|y0|x1|y1|SRX|Msk)", "17: SqrBorder(x0|y0|x1|y1|SRX|Msk)", "18: n.a.", "19: n.a.",
};
constexpr std::array<std::string_view, 20> kLcdPixelCommands{
    "0: no Command",    "1: Set Pixel",       "2: Get Pixel",        "3: n.a.",
    "4: Set Pixel @1",  "5: Reset Pixel @1",  "6: Invert Pixel @1",  "7: n.a.",
    "8: Clear Memory",  "9: Invert Display",  "10: Plot CharMemory", "11: n.a.",
    "12: n.a.",         "13: n.a.",           "14: n.a.",            "15: n.a.",
    "16: LineTo(x1|y1|SRX|Msk)", "17: Line(x0|y0|x1|y1|SRX|Msk)", "18: Circle(x0|y0|rx|ry|SRX|Msk)", "19: n.a.",
};

struct FlagBox {
    std::string_view caption;
    GridPlace place;
};
constexpr std::array<FlagBox, kSpecFlagBoxCount> kFlagBoxes{{
    {"Busy", {1, 1}},  {"Lap", {1, 2}},     {"Stop", {1, 3}}, {"Start", {1, 4}},  {"Date", {2, 1}}, {"Time", {2, 2}},
    {"Caps", {2, 3}},  {"na", {2, 4}},      {"Error", {3, 1}}, {"Memory", {3, 2}}, {"2ndF", {3, 3}}, {"( ... )", {3, 4}},
    {"RAD", {4, 1}},   {"GRAD", {4, 2}},    {"DEG", {4, 3}},  {"HYP", {4, 4}},    {"PRO", {5, 1}},  {"RUN", {5, 2}},
    {"CAL", {5, 3}},   {"na", {0, 0}},      {"na", {0, 0}},   {"na", {0, 0}},     {"na", {0, 0}},   {"na", {0, 0}},
}};

bool validBox(int box) { return box >= 0 && box < kSpecFlagBoxCount; }

std::string hex2(int value) { return IntToBaseStr(value & 0xFF, 16, 2); }

int field(int value, int mask, int shift) { return ((value & 0xFF) & mask) >> shift; }
int withField(int value, int mask, int shift, int index) { return ((value & 0xFF) & ~mask) | ((index << shift) & mask); }

}  // namespace

DisplayRegisterBytes readDisplayRegisters() {
    const MachineState& m = machine();
    DisplayRegisterBytes r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = m.ExtRAM[kFirstRegister + i].Wert & 0xFF;
    return r;
}

int displayBoxAddress(int box) {
    const IoPortMap& p = ioPortMap();
    if (box >= 0 && box < 8) return p.DispValuePort[static_cast<std::size_t>(box)];
    switch (box) {
    case 8: return p.DispXPosPort;
    case 9: return p.DispYPosPort;
    case 10: return p.DispCountsPort;
    default: return -1;
    }
}

SpecFlagBit specFlagBit(int box) {
    const IoPortMap& p = ioPortMap();
    if (box >= 0 && box < 8) return {p.DispSpecCharPort[2], box};
    if (box >= 8 && box < 16) return {p.DispSpecCharPort[1], box - 8};
    if (box >= 16 && box < 19) return {p.DispSpecCharPort[0], box - 16};
    return {};
}

bool specFlagVisible(int box) { return box >= 0 && box < 19 && box != 7; }

std::string_view specFlagCaption(int box) { return validBox(box) ? kFlagBoxes[static_cast<std::size_t>(box)].caption : "na"; }

GridPlace specFlagPlace(int box) { return validBox(box) ? kFlagBoxes[static_cast<std::size_t>(box)].place : GridPlace{}; }

bool specFlagTicked(const DisplayRegisterBytes& registers, int box) {
    const SpecFlagBit b = specFlagBit(box);
    if (b.address < 0) return false;
    return ((registers[static_cast<std::size_t>((b.address - kFirstRegister) & 0xF)] >> b.bit) & 1) != 0;
}

int withSpecFlag(int box, int value, bool ticked) {
    const SpecFlagBit b = specFlagBit(box);
    if (b.address < 0) return value;
    return withField(value, 1 << b.bit, b.bit, ticked ? 1 : 0);
}

std::string_view displayListName(DisplayList list) {
    switch (list) {
    case DisplayList::BufferFormat: return "BufferFormatModeCombo";
    case DisplayList::Device: return "Bit7CmdCombo";
    case DisplayList::DisplayFormat: return "DisplayFormatModeCombo";
    case DisplayList::Command: return "Bit6543210CmdCombo";
    }
    return {};
}

int displayListAddress(DisplayList list) {
    const IoPortMap& p = ioPortMap();
    return list == DisplayList::BufferFormat || list == DisplayList::DisplayFormat ? p.DispModePort : p.DispCmdPort;
}

std::span<const std::string_view> deviceEntries() { return kDevices; }
std::span<const std::string_view> bufferFormatEntries() { return kBufferFormats; }

std::span<const std::string_view> displayFormatEntries(DisplayDevice device) {
    if (device == DisplayDevice::SevenSegment) return kSegmentLayouts;
    return kLcdModes;
}

std::span<const std::string_view> commandEntries(CommandList list, CommandWording wording) {
    switch (list) {
    case CommandList::SevenSegment: return wording == CommandWording::NoCmd ? kSegmentCommandsShort : kSegmentCommands;
    case CommandList::LcdCharacter: return kLcdCharacterCommands;
    case CommandList::LcdGraphic: return kLcdGraphicCommands;
    case CommandList::LcdPixel: return kLcdPixelCommands;
    }
    return {};
}

DisplayDevice displayDeviceOf(int commandRegister) {
    return (commandRegister & kDeviceBit) != 0 ? DisplayDevice::DotMatrix : DisplayDevice::SevenSegment;
}

CommandList commandListFor(int commandRegister, int modeRegister) {
    if (displayDeviceOf(commandRegister) == DisplayDevice::SevenSegment) return CommandList::SevenSegment;
    switch (field(modeRegister, kDisplayFormatField, 4)) {
    case 1: return CommandList::LcdGraphic;
    case 2: return CommandList::LcdPixel;
    default: return CommandList::LcdCharacter;  // the LCD takes every other format as its character mode
    }
}

int bufferFormatEntryFor(int modeRegister) { return field(modeRegister, kBufferFormatField, 0); }

int deviceEntryFor(int commandRegister) { return field(commandRegister, kDeviceBit, 7); }

int displayFormatEntryFor(int commandRegister, int modeRegister) {
    const int format = field(modeRegister, kDisplayFormatField, 4);
    const int entries = static_cast<int>(displayFormatEntries(displayDeviceOf(commandRegister)).size());
    return format < entries ? format : -1;
}

int commandEntryFor(CommandList list, int commandRegister) {
    const int command = field(commandRegister, kCommandField, 0);
    const int entries = static_cast<int>(commandEntries(list, CommandWording::NoCommand).size());
    return command < entries ? command : 0;
}

int withChoice(DisplayList list, int registerValue, int index) {
    switch (list) {
    case DisplayList::BufferFormat: return withField(registerValue, kBufferFormatField, 0, index);
    case DisplayList::Device: return withField(registerValue, kDeviceBit, 7, index);
    case DisplayList::DisplayFormat: return withField(registerValue, kDisplayFormatField, 4, index);
    case DisplayList::Command: return withField(registerValue, kCommandField, 0, index);
    }
    return registerValue & 0xFF;
}

namespace {

void showFormats(DisplayListView& v, int commandRegister, int modeRegister) {
    v.formatEntries = displayDeviceOf(commandRegister);
    v.displayFormat = displayFormatEntryFor(commandRegister, modeRegister);
}

void showCommands(DisplayListView& v, int commandRegister, int modeRegister, CommandWording wording) {
    v.commands = commandListFor(commandRegister, modeRegister);
    v.wording = wording;
    v.command = commandEntryFor(v.commands, commandRegister);
}

}  // namespace

DisplayListView displayListsAfterUpdate(int commandRegister, int modeRegister) {
    DisplayListView v;
    v.bufferFormat = bufferFormatEntryFor(modeRegister);
    v.device = deviceEntryFor(commandRegister);
    showFormats(v, commandRegister, modeRegister);
    showCommands(v, commandRegister, modeRegister, CommandWording::NoCommand);
    return v;
}

DisplayListView displayListsAfterChoice(const DisplayListView& before, DisplayList chosen, int commandRegister,
                                        int modeRegister) {
    DisplayListView v = before;
    switch (chosen) {
    case DisplayList::BufferFormat: v.bufferFormat = bufferFormatEntryFor(modeRegister); break;
    case DisplayList::Command: v.command = commandEntryFor(v.commands, commandRegister); break;
    case DisplayList::Device:
        v.device = deviceEntryFor(commandRegister);
        showFormats(v, commandRegister, modeRegister);
        showCommands(v, commandRegister, modeRegister, CommandWording::NoCmd);
        break;
    case DisplayList::DisplayFormat:
        v.displayFormat = displayFormatEntryFor(commandRegister, modeRegister);
        showCommands(v, commandRegister, modeRegister, CommandWording::NoCommand);
        break;
    }
    return v;
}

std::string displayStatusText(const DisplayRegisterBytes& r) {
    const IoPortMap& p = ioPortMap();
    const auto a = [](int address) { return hex2(address); };
    const auto v = [&r](int address) { return hex2(r[static_cast<std::size_t>((address - kFirstRegister) & 0xF)]); };
    const std::string crlf = "\r\n";
    std::string s;
    s.reserve(700);
    s += "Display: " + crlf;
    s += "Value: Port[" + a(p.DispValuePort[0]) + "H, ..., " + a(p.DispValuePort[7]) + "H]= " + crlf;
    s += "{";
    for (std::size_t i = 0; i < 8; ++i) s += (i > 0 ? ", " : "") + v(p.DispValuePort[i]) + "H";
    s += "}" + crlf;
    s += crlf;
    s += "SpecChar: Port[" + a(p.DispSpecCharPort[0]) + "H, ..., " + a(p.DispSpecCharPort[2]) + "H]= {";
    for (std::size_t i = 0; i < 3; ++i) s += (i > 0 ? ", " : "") + v(p.DispSpecCharPort[i]) + "H";
    s += "}" + crlf;
    s += "{[ x | x | x | x | x |2: CAL |1: RUN |0: PRO ]," + crlf;
    s += " [7: HYP |6: DEG |5: GRAD |4: RAD " + crlf;
    s += "  3: ( ) |2: 2ndF |1: M |0: E ]," + crlf;
    s += " [7: x |6: CAPS |5: Time |4: Date " + crlf;
    s += "  3: Start |2: Stop |1: Lap |0: Busy ]}" + crlf;
    s += crlf;
    s += "LCD-XPos: Port[" + a(p.DispXPosPort) + "H]= " + v(p.DispXPosPort) + "H, Byte=[-128;127]" + crlf;
    s += "Visible X-Range:" + crlf;
    s += "0-15 @ CharMode, 0-95 @GraphicMode" + crlf;
    s += crlf;
    s += "LCD-YPos: Port[" + a(p.DispYPosPort) + "H]= " + v(p.DispYPosPort) + "H, Byte=[-128;127]" + crlf;
    s += "Visible Y-Range:" + crlf;
    s += "0-3  @ CharMode, 0-31 @GraphicMode" + crlf;
    s += crlf;
    s += "Counts: Port[" + a(p.DispCountsPort) + "H]= " + v(p.DispCountsPort) + "H, 0-7: BufferData Cnts" + crlf;
    s += crlf;
    s += "Command: Port[" + a(p.DispCmdPort) + "H]= " + v(p.DispCmdPort) + "H, LED/LCD I/O-Cmds" + crlf;
    s += crlf;
    s += "Mode: Port[" + a(p.DispModePort) + "H]= " + v(p.DispModePort) + "H, DispFormat|BufferFormat";
    return s;
}

}  // namespace tw
