#pragma once
// How the controller dialogs read and write their registers: a cell is read
// as its byte without tracking (looking changes nothing); a user's change is
// written through SetExtRAM with the tracking option, so an unchanged value
// writes nothing and a changed one marks the work.
#include <string>
#include <string_view>

namespace tw {

int registerByte(int address);
// The byte as a register box shows it: two upper-case hex digits.
std::string registerByteText(int address);
// A user's edit of a whole register (the value taken And FFH).
void writeRegister(int address, int value);

constexpr bool registerBit(int value, int bit) { return ((value >> bit) & 1) != 0; }
constexpr int withRegisterBit(int value, int bit, bool on) {
    return on ? (value | (1 << bit)) : (value & ~(1 << bit));
}
// A user's click of the check box of `bit`: only that bit changes.
void writeRegisterBit(int address, int bit, bool on);

// head "Port[" aa "H]= " bbbbbbbb "b": a bit register's status line (no line end).
std::string binaryPortLine(std::string_view head, int address, int value);

// Every line of a controller's status text ends in these two characters.
inline constexpr std::string_view kStatusLineEnd = "\r\n";

}  // namespace tw
