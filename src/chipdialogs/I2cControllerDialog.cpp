/*
 * Turns a register snapshot into the I2C dialog's texts and carries the user's edits back to the
 * machine's ports. The text functions read the snapshot they are given, while the write functions
 * check their argument, look up the port in ioPortMap() and go through writeDialogRegister.
 * sendI2cRequest takes no request data, so edits have to be written before it runs.
 */
#include "chipdialogs/I2cControllerDialog.h"

#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/DialogActions.h"
#include "chipdialogs/RegisterSnapshot.h"
#include "core/IoPortMap.h"
#include "core/JoinedText.h"
#include "core/MachineObserver.h"
#include "core/NumberText.h"
#include "periphery/PeripheryCore.h"

#include <cstddef>

namespace tw {
namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// head "Port[" first " ,.., " last "H]= {" four bytes "}".
std::string bufferLine(std::string_view head, const RegisterSnapshot& registers, const std::array<int, 4>& ports) {
    std::string line(head);
    line += "Port[" + hexByte(ports.front()) + " ,.., " + hexByte(ports.back()) + "H]= {";
    for (std::size_t i = 0; i < ports.size(); ++i) {
        if (i != 0) line += ", ";
        line += hexByte(registers[ports[i]]) + "H";
    }
    return line + "}";
}

}  // namespace

std::string i2cRegisterAddressEntry(int index) { return hexByte(index) + "H"; }

int i2cDeviceEntryShown(int value) { return value >= 1 && value <= kI2cListedDevices ? value : 0; }
int i2cCommandEntryShown(int value) { return i2cCommandEntry(value); }
int i2cRegisterEntryShown(int value, int command) { return i2cRegisterEntry(value, command, kI2cRegisterEntryCount); }

std::string I2CCfgLabel(const RegisterSnapshot& registers) {
    const IoPortMap& p = ioPortMap();
    const std::array<std::string, 7> lines{
        portValueLine("DeviceID: ", p.I2CDevIDPort, registers),
        portValueLine("Command: ", p.I2CCmdPort, registers),
        portValueLine("Reg.-Addr.: ", p.I2CRegAdrPort, registers),
        bufferLine("Write-Buffer: ", registers, p.I2CWrBufPort),
        bufferLine("Read-Buffer: ", registers, p.I2CRdBufPort),
        std::string(),
        "I2CDev#: 1:Port, 2:Display, 3:Event, 4:Clock, 5:Sensor, 6:Keypad, 7:OutBuf, 8:InBuf",
    };
    return statusLines(lines, LastLine::Ended);
}

std::string i2cRegisterSetLine(const RegisterSnapshot& registers, int device) {
    // A device outside 1..8 gives an empty line, and no register is read.
    if (device < 1 || device > kI2cListedDevices) return {};
    std::string line = "Dev #" + std::to_string(device) + ": ";
    // Two digits and a blank per register: 8 characters of head plus 16 * 3 make the 56 of
    // kI2cRegisterSetLineChars.
    for (int r = 0; r < kI2cListedRegisters; ++r) line += DblToBaseStr(registers.i2c(device, r), 16, 2) + " ";
    return line;
}

void writeI2cDeviceId(int entry) {
    // An entry's index is the value written, so -1 for no selection, or 9, leaves the register
    // alone.
    if (entry >= 0 && entry < static_cast<int>(kI2cDeviceEntries.size())) writeDialogRegister(ioPortMap().I2CDevIDPort, entry);
}
void writeI2cCommand(int entry) {
    if (entry >= 0 && entry < static_cast<int>(i2cCommandEntries().size())) writeDialogRegister(ioPortMap().I2CCmdPort, entry);
}
void writeI2cRegisterAddress(int entry) {
    if (entry >= 0 && entry < kI2cRegisterEntryCount) writeDialogRegister(ioPortMap().I2CRegAdrPort, entry);
}
void writeI2cWriteBufferByte(int box, std::string_view text) {
    // The check comes before at(), which would turn a negative box into a huge index.
    if (box < 0 || box >= 4) return;
    writeDialogRegister(ioPortMap().I2CWrBufPort[at(box)], BaseStrToInt(joinedText("0", HexMask(text, 2, 255)), 16));
}

void sendI2cRequest(PeripheryCore& periphery) {
    // The request has to be latched before either transfer, and the display is told last so that
    // it shows the outcome.
    periphery.IODMA_PortCheck();
    periphery.IODMA_I2C_WriteData();
    periphery.IODMA_I2C_ReadData();
    notifyDisplayChanged();
}

}  // namespace tw
