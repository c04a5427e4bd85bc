#pragma once
// The display chip dialog's nested lists as pure functions of 7EH (bit 7 the
// device, bits 6..0 the command) and 7FH (bits 7..4 the display format, bits
// 3..0 the buffer format): which entries the display-format list (two
// variants by device) and the command list (four variants) offer, the entry
// each list shows, and which wording of the seven-segment list's entry 3 a
// rebuild leaves. A list shows the entry the chip acts on and -1 where the
// chip acts on no entry of it; a user's choice writes its own field only.
#include <span>
#include <string_view>

namespace tw {

enum class DisplayList { BufferFormat, Device, DisplayFormat, Command };  // the order of the description's lists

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
// The command list of the device and of the mode the LCD takes (format 1 graphic, 2 pixel, any other character).
CommandList commandListFor(int commandRegister, int modeRegister);

// Seven-segment layouts 6..15 and LCD formats 3..15 have no entry: -1.
int displayFormatEntryFor(int commandRegister, int modeRegister);
// Commands without an entry, and every command of the LCD in display
// formats 3..15, do nothing: "0: no Command".
int commandEntryFor(int commandRegister, int modeRegister);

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

    std::span<const std::string_view> entries(DisplayList list) const;
    int shown(DisplayList list) const;
};
// The lists as the dialog's Update leaves them.
DisplayListView displayListsAfterUpdate(int commandRegister, int modeRegister);
// The lists after the user chose an entry of `chosen` and its field was
// written (the registers as they are now): a device choice rebuilds the
// display-format and then the command list (entry 3 "3: no Cmd"), a
// display-format choice the command list ("3: no Command"); a buffer-format
// or command choice rebuilds none.
DisplayListView displayListsAfterChoice(const DisplayListView& before, DisplayList chosen, int commandRegister,
                                        int modeRegister);

}  // namespace tw
