/*
 * Works out what the display dialog's four lists offer and show from the command and mode register
 * values passed in. Small selectors derive the device, the command list and the entry of each
 * field, and two file-local helpers combine them into a DisplayListView, which holds indexes and
 * list choices rather than texts. displayListsAfterUpdate fills a view from scratch, while
 * displayListsAfterChoice copies the earlier view and recomputes just what the choice affects. The
 * view's entries and shown then turn that state into texts and positions.
 */
#include "chipdialogs/DisplayDialogLists.h"

#include <array>

namespace tw {
namespace {

// The masks split both registers without gap or overlap: 80H and 7FH make up the command register,
// F0H and 0FH the mode register.
constexpr int kDeviceBit = 0x80;
constexpr int kCommandField = 0x7F;
constexpr int kDisplayFormatField = 0xF0;
constexpr int kBufferFormatField = 0x0F;

constexpr std::array<std::string_view, 2> kDevices{"0: @10Dig/7Seg-LCD", "1: @Dot-Matrix LCD"};

// An entry's position is the field value it stands for, so the n.a. entries must keep their
// places. With them all sixteen values of the four-bit field have an entry, and the buffer format
// needs no bounds check.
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
// Both wordings come from one function, so they differ in entry 3 alone and have the same length;
// commandEntryFor relies on that when it measures only one of them.
constexpr std::array<std::string_view, 11> kSegmentCommands = segmentCommands("3: no Command");
constexpr std::array<std::string_view, 11> kSegmentCommandsShort = segmentCommands("3: no Cmd");

// The n.a. entries 11 to 15 keep the character-set commands at the index equal to their number, 16
// to 19.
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

// Drops everything above the low byte, then isolates and right-aligns the field: a mode register
// of 25H gives display format 2 with mask F0H and shift 4, and buffer format 5 with mask 0FH and
// shift 0.
int field(int value, int mask, int shift) { return ((value & 0xFF) & mask) >> shift; }

}  // namespace

std::span<const std::string_view> deviceEntries() { return kDevices; }
std::span<const std::string_view> bufferFormatEntries() { return kBufferFormats; }

std::span<const std::string_view> displayFormatEntries(DisplayDevice device) {
    if (device == DisplayDevice::SevenSegment) return kSegmentLayouts;
    return kLcdModes;
}

// The wording matters for the seven-segment list only. The returned spans refer to constants of
// this file, so they stay valid for the whole run.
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

// The device decides first: on the seven-segment display the format never changes the command
// list. With 85H and 20H the device is the dot matrix and the format 2, which gives LcdPixel.
CommandList commandListFor(int commandRegister, int modeRegister) {
    if (displayDeviceOf(commandRegister) == DisplayDevice::SevenSegment) return CommandList::SevenSegment;
    switch (field(modeRegister, kDisplayFormatField, 4)) {
    case 1: return CommandList::LcdGraphic;
    case 2: return CommandList::LcdPixel;
    default: return CommandList::LcdCharacter;  // the LCD takes every other format as its character mode
    }
}

// The limit depends on the device: format 4 is entry 4 of the six segment layouts, but -1 for the
// LCD with its three modes.
int displayFormatEntryFor(int commandRegister, int modeRegister) {
    const int format = field(modeRegister, kDisplayFormatField, 4);
    const int entries = static_cast<int>(displayFormatEntries(displayDeviceOf(commandRegister)).size());
    return format < entries ? format : -1;
}

// The format test must come before the lookup, because commandListFor falls back to the character
// list for these formats. With 81H and 50H the lookup alone would show "1: Set Char"; the early
// return gives 0.
int commandEntryFor(int commandRegister, int modeRegister) {
    // The LCD runs no command in display formats 3 to 15.
    if (displayDeviceOf(commandRegister) == DisplayDevice::DotMatrix && field(modeRegister, kDisplayFormatField, 4) > 2)
        return 0;
    const int command = field(commandRegister, kCommandField, 0);
    const CommandList list = commandListFor(commandRegister, modeRegister);
    // Seven command bits reach 127 while the lists end at 10 or 19, so the size of the current
    // list is the bound: 0CH is entry 12 on the LCD but falls back to 0 on the seven-segment
    // display.
    const int entries = static_cast<int>(commandEntries(list, CommandWording::NoCommand).size());
    return command < entries ? command : 0;
}

namespace {

// Sets the variant of the format list together with its entry, since the index has a meaning only
// within the list of that device.
void showFormats(DisplayListView& v, int commandRegister, int modeRegister) {
    v.formatEntries = displayDeviceOf(commandRegister);
    v.displayFormat = displayFormatEntryFor(commandRegister, modeRegister);
}

// Stores the wording even when an LCD list is chosen, where it has no visible effect; the
// defaulted comparison of two views still sees the difference.
void showCommands(DisplayListView& v, int commandRegister, int modeRegister, CommandWording wording) {
    v.commands = commandListFor(commandRegister, modeRegister);
    v.wording = wording;
    v.command = commandEntryFor(commandRegister, modeRegister);
}

}  // namespace

DisplayListView displayListsAfterUpdate(int commandRegister, int modeRegister) {
    DisplayListView v;
    v.bufferFormat = field(modeRegister, kBufferFormatField, 0);
    v.device = field(commandRegister, kDeviceBit, 7);
    showFormats(v, commandRegister, modeRegister);
    showCommands(v, commandRegister, modeRegister, CommandWording::NoCommand);
    return v;
}

DisplayListView displayListsAfterChoice(const DisplayListView& before, DisplayList chosen, int commandRegister,
                                        int modeRegister) {
    // Starting from the earlier view keeps what the choice leaves alone. After a command choice,
    // for example, the wording stays as the last rebuild set it.
    DisplayListView v = before;
    switch (chosen) {
    case DisplayList::BufferFormat: v.bufferFormat = field(modeRegister, kBufferFormatField, 0); break;
    case DisplayList::Command: v.command = commandEntryFor(commandRegister, modeRegister); break;
    // The command and format bits stay as they are but are read anew for the other device. Going
    // from 05H to 85H with mode 20H turns "5: Delete Char" into "5: Reset Pixel @1" and layout 2
    // into the pixel mode.
    case DisplayList::Device:
        v.device = field(commandRegister, kDeviceBit, 7);
        showFormats(v, commandRegister, modeRegister);
        showCommands(v, commandRegister, modeRegister, CommandWording::NoCmd);
        break;
    case DisplayList::DisplayFormat:
        // The device is unchanged here, so formatEntries from the earlier view still fits and only
        // the index is renewed.
        v.displayFormat = displayFormatEntryFor(commandRegister, modeRegister);
        showCommands(v, commandRegister, modeRegister, CommandWording::NoCommand);
        break;
    }
    return v;
}

std::span<const std::string_view> DisplayListView::entries(DisplayList list) const {
    switch (list) {
    case DisplayList::BufferFormat: return bufferFormatEntries();
    case DisplayList::Device: return deviceEntries();
    case DisplayList::DisplayFormat: return displayFormatEntries(formatEntries);
    case DisplayList::Command: return commandEntries(commands, wording);
    }
    return {};
}

int DisplayListView::shown(DisplayList list) const {
    switch (list) {
    case DisplayList::BufferFormat: return bufferFormat;
    case DisplayList::Device: return device;
    case DisplayList::DisplayFormat: return displayFormat;
    case DisplayList::Command: return command;
    }
    return -1;
}

}  // namespace tw
