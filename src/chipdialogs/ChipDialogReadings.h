#pragma once
// Pure readings of the registers that every controller and chip dialog shares:
// which list entry a register shows, what a user's choice writes, the I2C
// lists and register lines, and the pieces the status texts are built from.
#include "chipdialogs/ChipDialogDescription.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The field of a list's register value: (value And mask) / 2^shift.
int listField(const RegisterList& list, int registerValue);
// The entry a list shows for the stored registers: the entry the chip acts
// on (the list's own rule, else the field's entry, else entry 0). Never
// outside the list's entries, but -1 (none shown) where the list's rule says
// the chip acts on none of them. Showing it writes nothing.
int shownListEntry(const RegisterList& list, const RegisterSnapshot& registers);
// The same for a value of the list's register, every other register 0.
int shownListEntry(const RegisterList& list, int registerValue);
// The register value after the user chose `entry`: (value And Not mask) Or
// (entry * 2^shift And mask), a byte.
int listWriteValue(const RegisterList& list, int registerValue, int entry);

// The eight I2C commands, "0: no Command" to "7: Read  4Byte".
std::span<const std::string_view> i2cCommandEntries();
// "0: @Reg#0" .. "15: @Reg#F", the first `count` (1..16).
std::span<const std::string_view> i2cRegisterEntries(int count);
// The entries the I2C lists show: the command by 51H And 7, and the register
// a transfer starts at, 52H rounded down to a multiple of the transfer's size
// (with no transfer commanded, 52H as it stands); -1 from `count` up, where
// the bus reaches none of the device's registers.
int i2cCommandEntry(int commandRegister);
int i2cRegisterEntry(int registerAddressRegister, int commandRegister, int count);

// The lines of I2CRegList for a device: "00-07H: " and "08-0FH: " for 16
// registers, one line "0-5H: " for 6, "0-7H: " for 8; each register as two
// hex digits and one blank.
std::vector<std::string> i2cRegisterLines(const RegisterSnapshot& registers, int device, int count);

// Two upper-case hex digits of a byte.
std::string hexByte(int value);
// head + "Port[" aa "H]= " vv "H".
std::string portValueLine(std::string_view head, int address, const RegisterSnapshot& registers);
// head + "Port[" first "H, ..., " last "H]= {" v0 "H, " ... vn "H}".
std::string portRangeLine(std::string_view head, int first, int last, const RegisterSnapshot& registers);
// The same as two lines, the second starting at "{".
std::array<std::string, 2> portRangeLines(std::string_view head, int first, int last, const RegisterSnapshot& registers);
// The same as two lines, the first ending at "]", the second starting at "={".
std::array<std::string, 2> portRangeLinesAtEquals(std::string_view head, int first, int last,
                                                  const RegisterSnapshot& registers);

// Lines joined by CR LF; the last line gets one too when `lastLineEnded`.
enum class LastLine { Ended, Open };
std::string statusLines(std::span<const std::string> lines, LastLine last);

}  // namespace tw
