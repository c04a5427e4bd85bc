#pragma once
// What the I2C controller's dialog shows and does, without a window: the
// request registers 50H..52H as three lists, the write and read buffers
// 54H..5BH as byte boxes, every device's I2C registers and the status text,
// all read from the registers when shown.
#include <array>
#include <string>
#include <string_view>

namespace tw {

class PeripheryCore;

// The controller's cells 50H..5BH as bytes, cell 50H first (53H is unused).
inline constexpr int kI2cControllerFirstCell = 0x50;
inline constexpr int kI2cControllerCellCount = 12;
using I2cControllerCells = std::array<int, kI2cControllerCellCount>;
I2cControllerCells readI2cControllerCells();

// The three lists; an entry's index is the register value it stands for.
inline constexpr std::array<std::string_view, 9> kI2cDeviceEntries{
    "0: no Device", "1: Port",   "2: Display", "3: Event", "4: Clock",
    "5: Sensor",    "6: Keypad", "7: OutBuf",  "8: InBuf"};
inline constexpr std::array<std::string_view, 8> kI2cCommandEntries{
    "0: no Command", "1: no Command", "2: Write 1Byte", "3: Read  1Byte",
    "4: Write 2Byte", "5: Read  2Byte", "6: Write 4Byte", "7: Read  4Byte"};
inline constexpr int kI2cRegisterEntryCount = 16;
std::string i2cRegisterEntry(int index);  // "00H" to "0FH"

// The entry a list shows for a register value: the one the bus acts on. A
// device id outside 1..8 names no device; a command acts by its bits 0..2;
// a register address from 10H up has no entry (-1). Showing writes nothing.
int i2cDeviceEntryShown(int value);
int i2cCommandEntryShown(int value);
int i2cRegisterEntryShown(int value);

// The status text: seven lines, each ended by CR LF.
std::string I2CCfgLabel(const I2cControllerCells& cells);

// Line d - 1 of the register-set list: "Dev #" d ": " and registers 00H..0FH of device d.
inline constexpr int kI2cListedDevices = 8;
inline constexpr int kI2cListedRegisters = 16;
std::string i2cRegisterSetLine(int device);
inline constexpr int kI2cRegisterSetLineChars = 8 + kI2cListedRegisters * 3;

// A user's choice in a list or edit of a write-buffer box, written at once.
void writeI2cDeviceId(int entry);
void writeI2cCommand(int entry);
void writeI2cRegisterAddress(int entry);
void writeI2cWriteBufferByte(int box, std::string_view text);  // validated: two hex digits

// One request as the registers hold it, with the bus steps of phases 1, 2 and 3:
// latch, write transfer, read transfer. The button writes no register itself.
void sendI2cRequest(PeripheryCore& periphery);

}  // namespace tw
