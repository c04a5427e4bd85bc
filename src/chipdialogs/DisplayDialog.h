#pragma once
// The display chip dialog's headless side: its value boxes, the special-flag
// boxes and their bits, the four lists (device, buffer format, display format
// by device, commands in four variants) with the entry each shows for the
// registers, and the status text. A list shows the entry the chip acts on and
// -1 where the chip acts on no entry of it; the status text shows raw values.
// A user's choice writes its own field only.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tw {

// The sixteen registers 70H..7FH, index = address - 70H, each 0..255.
using DisplayRegisterBytes = std::array<int, 16>;
DisplayRegisterBytes readDisplayRegisters();  // the RAM cells, And FFH

inline constexpr int kDisplayBoxCount = 11;
// PortTextBox(i): 0..7 the value bytes 70H..77H, 8 X (7BH), 9 Y (7CH), 10 count (7DH); -1 for another i.
int displayBoxAddress(int box);

// ---- special flags: LCDSpecCheck(0..23) ----
inline constexpr int kSpecFlagBoxCount = 24;
struct SpecFlagBit {
    int address = -1;  // -1: the box stands for no bit
    int bit = 0;
};
// Boxes 0..7 are bits 0..7 of 7AH, 8..15 bits 0..7 of 79H, 16..18 bits 0..2 of 78H.
SpecFlagBit specFlagBit(int box);
// Box 7 and boxes 19..23 are hidden.
bool specFlagVisible(int box);
// "Busy", "Lap", ..., "CAL"; "na" for the hidden boxes.
std::string_view specFlagCaption(int box);
// The place in the flag grid, column and row from 1 (left, top); {0, 0} for boxes 19..23.
struct GridPlace {
    int column = 0;
    int row = 0;
};
GridPlace specFlagPlace(int box);
// Whether the box is ticked for the registers (false for boxes without a bit).
bool specFlagTicked(const DisplayRegisterBytes& registers, int box);
// The register value after the box is set to `ticked` (`value` itself for boxes without a bit).
int withSpecFlag(int box, int value, bool ticked);

// ---- the four lists ----
enum class DisplayList { BufferFormat, Device, DisplayFormat, Command };
std::string_view displayListName(DisplayList list);  // "BufferFormatModeCombo", ...
int displayListAddress(DisplayList list);            // 7FH or 7EH

enum class DisplayDevice { SevenSegment, DotMatrix };
enum class CommandList { SevenSegment, LcdCharacter, LcdGraphic, LcdPixel };
// Entry 3 of the seven-segment command list: "3: no Command" as a refresh or a
// change of display format builds it, "3: no Cmd" as a change of device does.
enum class CommandWording { NoCommand, NoCmd };

std::span<const std::string_view> deviceEntries();
std::span<const std::string_view> bufferFormatEntries();
std::span<const std::string_view> displayFormatEntries(DisplayDevice device);
std::span<const std::string_view> commandEntries(CommandList list, CommandWording wording);

DisplayDevice displayDeviceOf(int commandRegister);  // bit 7
// The command list for the device and the display format the LCD takes (1 graphic, 2 pixel, any other character).
CommandList commandListFor(int commandRegister, int modeRegister);

// The entry each list shows for the register values (0..255).
int bufferFormatEntryFor(int modeRegister);
int deviceEntryFor(int commandRegister);
// Seven-segment layouts 6..15 and LCD formats 3..15 have no entry: -1.
int displayFormatEntryFor(int commandRegister, int modeRegister);
// Commands without an entry do nothing: "0: no Command".
int commandEntryFor(CommandList list, int commandRegister);

// The register after a user's choice of `index` in `list`: only the list's field changes.
int withChoice(DisplayList list, int registerValue, int index);

// What the four lists show.
struct DisplayListView {
    int bufferFormat = 0;
    int device = 0;
    DisplayDevice formatEntries = DisplayDevice::SevenSegment;
    int displayFormat = 0;
    CommandList commands = CommandList::SevenSegment;
    CommandWording wording = CommandWording::NoCommand;
    int command = 0;
    bool operator==(const DisplayListView&) const = default;
};
// The lists as a refresh of the whole dialog leaves them.
DisplayListView displayListsAfterUpdate(int commandRegister, int modeRegister);
// The lists after the user chose an entry of `chosen` and its field was written:
// a device choice rebuilds the display-format and command lists (entry 3 then
// "3: no Cmd"), a display-format choice the command list ("3: no Command");
// a buffer-format or command choice rebuilds nothing.
DisplayListView displayListsAfterChoice(const DisplayListView& before, DisplayList chosen, int commandRegister,
                                        int modeRegister);

// The status label's 24 lines, each but the last ended by CR LF.
std::string displayStatusText(const DisplayRegisterBytes& registers);

}  // namespace tw
