#pragma once
// How the controller dialogs read their registers and write a user's change
// of one bit: only that bit changes, through the dialogs' register write (an
// unchanged value writes nothing, a changed one marks the work).
#include <string>
#include <string_view>

namespace tw {

class RegisterSnapshot;

constexpr bool registerBit(int value, int bit) { return ((value >> bit) & 1) != 0; }
constexpr int withRegisterBit(int value, int bit, bool on) {
    return on ? (value | (1 << bit)) : (value & ~(1 << bit));
}
void writeRegisterBit(int address, int bit, bool on);

// The byte of a cell now, as a register box shows it: two upper-case hex digits.
std::string registerByteText(int address);

// head "Port[" aa "H]= " bbbbbbbb "b": a bit register's status line.
std::string binaryPortLine(std::string_view head, int address, const RegisterSnapshot& registers);

}  // namespace tw
