#pragma once
// What the interrupt controller's dialog shows and does, without a window:
// the four bit registers 40H..43H as rows of check boxes, the six service
// addresses 44H..4FH as four-digit boxes, the request digits and the status
// text, all read from the registers when shown.
#include "core/IoPortMap.h"
#include "core/MachineState.h"

#include <array>
#include <string>
#include <string_view>

namespace tw {

class PeripheryCore;
class RegisterSnapshot;

// The check-box rows in the dialog's order, and their registers.
enum class IrqRow { Set, Disabled, Mask, Next };
inline constexpr int kIrqRowCount = 4;
inline constexpr std::array<IrqRow, kIrqRowCount> kIrqRows{IrqRow::Set, IrqRow::Disabled, IrqRow::Mask,
                                                            IrqRow::Next};
int irqRowAddress(IrqRow row);
// Boxes 0..5 of a row stand for the lines; bits 6 and 7 show only in the status text.
inline constexpr int kIrqBoxesPerRow = kIrqLinesServed;

// The status text: sixteen lines, each ended by CR LF.
std::string IRQCfgLabel(const RegisterSnapshot& registers);

// 256 * high + low of line `line`'s service address, 0..FFFFH (not a 16-bit integer:
// a high byte from 80H up is no negative number).
int irqServiceAddress(const RegisterSnapshot& registers, int line);
// Four upper-case hex digits of a service address.
std::string irqServiceAddressText(int address);

// The request flags as six digits, line 5 leftmost and line 0 rightmost.
std::string irqRequestDigits(const RegisterSnapshot& registers);

// The text of a service-address box as its validation leaves it: four digits
// of the typed hex number masked to 0..3FFFH.
std::string validatedIrqServiceAddress(std::string_view typed);
// A user's edit of line `line`'s service address: its two bytes written
// (high byte first), each only if it changed.
void writeIrqServiceAddress(int line, std::string_view text);

// The request box's text as its validation leaves it: the last six characters
// of "000000" followed by the text.
std::string validatedIrqRequestDigits(std::string_view typed);

// Receive IRQ: the lines whose digit is 1 join the pending requests (a request
// already pending stays, whatever its digit), then the controller detects and
// stores them as a microinstruction's phases 2 and 3 do, and the main window
// shows the outcome at once.
void receiveIrq(std::string_view digits, PeripheryCore& periphery);

}  // namespace tw
