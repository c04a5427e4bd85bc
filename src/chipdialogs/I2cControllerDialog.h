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
class RegisterSnapshot;

// The device list; an entry's index is the register value it stands for (the
// command list is the chip dialogs' one, i2cCommandEntries()).
inline constexpr std::array<std::string_view, 9> kI2cDeviceEntries{
    "0: no Device", "1: Port",   "2: Display", "3: Event", "4: Clock",
    "5: Sensor",    "6: Keypad", "7: OutBuf",  "8: InBuf"};
inline constexpr int kI2cRegisterEntryCount = 16;
std::string i2cRegisterAddressEntry(int index);  // "00H" to "0FH"

// The entry a list shows for a register value: the one the bus acts on. A
// device id outside 1..8 names no device; a command acts by its bits 0..2;
// a register address is the register the commanded transfer starts at
// (i2cRegisterEntry), none (-1) from 10H up. Showing writes nothing.
int i2cDeviceEntryShown(int value);
int i2cCommandEntryShown(int value);
int i2cRegisterEntryShown(int value, int command);

// The status text: seven lines, each ended by CR LF.
std::string I2CCfgLabel(const RegisterSnapshot& registers);

// Line d - 1 of the register-set list: "Dev #" d ": " and registers 00H..0FH of device d.
inline constexpr int kI2cListedDevices = 8;
inline constexpr int kI2cListedRegisters = 16;
std::string i2cRegisterSetLine(const RegisterSnapshot& registers, int device);
inline constexpr int kI2cRegisterSetLineChars = 8 + kI2cListedRegisters * 3;

// A user's choice in a list or edit of a write-buffer box, written at once.
void writeI2cDeviceId(int entry);
void writeI2cCommand(int entry);
void writeI2cRegisterAddress(int entry);
void writeI2cWriteBufferByte(int box, std::string_view text);  // two hex digits

// One request as the registers hold it, with the bus steps of phases 1, 2 and 3
// (latch, write transfer, read transfer); the main window shows it at once.
// The button writes no register itself.
void sendI2cRequest(PeripheryCore& periphery);

}  // namespace tw
