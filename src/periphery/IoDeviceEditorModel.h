#pragma once
// The I/O-device memory editor without its window: one device memory as 32
// listing lines of eight bytes, the selected line in ten boxes (0 to 7 the
// bytes, 8 the address range, 9 the characters) and what a byte edit writes.
#include <array>
#include <string>
#include <string_view>

namespace tw {

inline constexpr int kIoDeviceCount = 8;
inline constexpr int kIoDeviceLines = 32;
inline constexpr int kIoDeviceLineBytes = 8;
inline constexpr int kIoDeviceLineLength = 50;
inline constexpr int kIoDeviceBoxes = 10;
inline constexpr int kIoDeviceAddressBox = 8;
inline constexpr int kIoDeviceCharsBox = 9;

// Offsets into a listing line ("08-0FH:  41H 00H ... 00H  A.......").
inline constexpr std::size_t kIoDeviceRangeChars = 6;
inline constexpr std::size_t kIoDeviceCharsOffset = 42;
constexpr std::size_t ioDeviceByteOffset(int column) { return 9 + 4 * static_cast<std::size_t>(column); }

// A byte as the character column shows it: codes 30 to 127 as themselves,
// every other value (after And FFH) as ".".
char ioDeviceCharacter(int byte);
// Line `line` (And 31) of device `device` (And 7), read from IODevRAM.
std::string ioDeviceLine(int device, int line);
// The device list's entry: "0: IO-Device#0".
std::string ioDeviceEntry(int device);

class IoDeviceEditorListener {
public:
    virtual ~IoDeviceEditorListener() = default;
    virtual void listingRebuilt() = 0;
    virtual void lineChanged(int line) = 0;
    virtual void lineSelected(int line) = 0;
    virtual void boxesChanged() = 0;
};

class IoDeviceEditorModel {
public:
    // As the window loads: device 0 with its listing and line 0 in the boxes.
    IoDeviceEditorModel();

    void setListener(IoDeviceEditorListener* listener) { listener_ = listener; }

    // The device list's pick (And 7) and the Refresh button: the listing anew.
    void selectDevice(int device);
    void IODeviceRefresh();
    // A click on a listing line (And 31): the boxes from that line's text.
    void selectLine(int line);

    // What the user typed into byte box `box`, kept until it is validated.
    void setByteBoxText(int box, std::string_view text);
    // Key up, Enter and leaving the box: two upper-case hex digits; a box the
    // user typed into stores its byte and redraws the line. A changed byte
    // marks the work changed. Untouched boxes write nothing, so a box shown
    // before the memory changed elsewhere never overwrites the new byte.
    void validateByteBox(int box);

    // A tracked write to a device memory: redraws, selects and shows the line
    // when the device is the one shown. True when it was.
    bool trackedWrite(int device, int address);

    int device() const { return device_; }
    int line() const { return line_; }
    const std::string& lineText(int line) const { return lines_[static_cast<std::size_t>(line & (kIoDeviceLines - 1))]; }
    // Box texts; box 9 holds the eight characters as bytes.
    const std::string& box(int box) const { return boxes_[static_cast<std::size_t>(boxIndex(box))]; }

private:
    static int boxIndex(int box) { return box < 0 || box >= kIoDeviceBoxes ? 0 : box; }
    void fillBoxes();

    IoDeviceEditorListener* listener_ = nullptr;
    int device_ = 0;
    int line_ = 0;
    std::array<std::string, kIoDeviceLines> lines_;
    std::array<std::string, kIoDeviceBoxes> boxes_;
    std::array<bool, kIoDeviceLineBytes> typedInto_{};
};

}  // namespace tw
