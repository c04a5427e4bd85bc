#include "chipdialogs/I2cControllerDialog.h"

#include "chipdialogs/ControllerRegisters.h"
#include "core/IoPortMap.h"
#include "core/MachineState.h"
#include "core/NumberText.h"
#include "periphery/PeripheryCore.h"

#include <cstddef>

namespace tw {
namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

int cell(const I2cControllerCells& cells, int address) { return cells[at(address - kI2cControllerFirstCell)] & 0xFF; }

std::string hexByteH(int value) { return IntToBaseStr(value & 0xFF, 16, 2) + "H"; }

std::string valueLine(std::string_view head, const I2cControllerCells& cells, int address) {
    return std::string(head) + "Port[" + IntToBaseStr(address, 16, 2) + "H]= " + hexByteH(cell(cells, address));
}

std::string bufferLine(std::string_view head, const I2cControllerCells& cells, const std::array<int, 4>& ports) {
    std::string line(head);
    line += "Port[" + IntToBaseStr(ports.front(), 16, 2) + " ,.., " + IntToBaseStr(ports.back(), 16, 2) + "H]= {";
    for (std::size_t i = 0; i < ports.size(); ++i) {
        if (i != 0) line += ", ";
        line += hexByteH(cell(cells, ports[i]));
    }
    line += '}';
    return line;
}

}  // namespace

I2cControllerCells readI2cControllerCells() {
    I2cControllerCells cells{};
    for (int i = 0; i < kI2cControllerCellCount; ++i) cells[at(i)] = registerByte(kI2cControllerFirstCell + i);
    return cells;
}

std::string i2cRegisterEntry(int index) { return hexByteH(index); }

int i2cDeviceEntryShown(int value) { return value >= 1 && value <= kI2cListedDevices ? value : 0; }
int i2cCommandEntryShown(int value) { return value & 7; }
int i2cRegisterEntryShown(int value) { return value >= 0 && value < kI2cRegisterEntryCount ? value : -1; }

std::string I2CCfgLabel(const I2cControllerCells& cells) {
    const IoPortMap& p = ioPortMap();
    std::string text = valueLine("DeviceID: ", cells, p.I2CDevIDPort);
    text += kStatusLineEnd;
    text += valueLine("Command: ", cells, p.I2CCmdPort);
    text += kStatusLineEnd;
    text += valueLine("Reg.-Addr.: ", cells, p.I2CRegAdrPort);
    text += kStatusLineEnd;
    text += bufferLine("Write-Buffer: ", cells, p.I2CWrBufPort);
    text += kStatusLineEnd;
    text += bufferLine("Read-Buffer: ", cells, p.I2CRdBufPort);
    text += kStatusLineEnd;
    text += kStatusLineEnd;
    text += "I2CDev#: 1:Port, 2:Display, 3:Event, 4:Clock, 5:Sensor, 6:Keypad, 7:OutBuf, 8:InBuf";
    text += kStatusLineEnd;
    return text;
}

std::string i2cRegisterSetLine(int device) {
    if (device < 1 || device > kI2cListedDevices) return {};
    std::string line = "Dev #" + std::to_string(device) + ": ";
    const auto& registers = machine().I2CRegs[at(device)];
    for (int r = 0; r < kI2cListedRegisters; ++r) {
        line += DblToBaseStr(registers[at(r)] & 0xFF, 16, 2);
        line += ' ';
    }
    return line;
}

void writeI2cDeviceId(int entry) {
    if (entry >= 0 && entry < static_cast<int>(kI2cDeviceEntries.size())) writeRegister(ioPortMap().I2CDevIDPort, entry);
}
void writeI2cCommand(int entry) {
    if (entry >= 0 && entry < static_cast<int>(kI2cCommandEntries.size())) writeRegister(ioPortMap().I2CCmdPort, entry);
}
void writeI2cRegisterAddress(int entry) {
    if (entry >= 0 && entry < kI2cRegisterEntryCount) writeRegister(ioPortMap().I2CRegAdrPort, entry);
}
void writeI2cWriteBufferByte(int box, std::string_view text) {
    if (box < 0 || box >= 4) return;
    writeRegister(ioPortMap().I2CWrBufPort[at(box)], BaseStrToInt("0" + HexMask(text, 2, 255), 16));
}

void sendI2cRequest(PeripheryCore& periphery) {
    periphery.IODMA_PortCheck();
    periphery.IODMA_I2C_WriteData();
    periphery.IODMA_I2C_ReadData();
}

}  // namespace tw
