#include "chipdialogs/ControllerRegisters.h"

#include "core/MachineState.h"
#include "core/MemoryAccess.h"
#include "core/NumberText.h"

namespace tw {

int registerByte(int address) { return GetExtRAM(address, 0); }

std::string registerByteText(int address) { return IntToBaseStr(registerByte(address), 16, 2); }

void writeRegister(int address, int value) { SetExtRAM(address, value & 0xFF, machine().RAMROMTracking); }

void writeRegisterBit(int address, int bit, bool on) {
    writeRegister(address, withRegisterBit(registerByte(address), bit, on));
}

std::string binaryPortLine(std::string_view head, int address, int value) {
    std::string line(head);
    line += "Port[";
    line += IntToBaseStr(address & 0xFF, 16, 2);
    line += "H]= ";
    line += IntToBaseStr(value & 0xFF, 2, 8);
    line += 'b';
    return line;
}

}  // namespace tw
