/*
 * Lets controller dialogs change one register bit and show a register as hex or binary text.
 */
#include "chipdialogs/ControllerRegisters.h"

#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/DialogActions.h"
#include "chipdialogs/RegisterSnapshot.h"
#include "core/MemoryAccess.h"
#include "core/NumberText.h"

namespace tw {

// Starts from the cell's current value, not from a snapshot, so the other seven bits are up to
// date: setting bit 3 of 41H writes 49H.
void writeRegisterBit(int address, int bit, bool on) {
    writeDialogRegister(address, withRegisterBit(GetExtRAM(address, 0), bit, on));
}

std::string registerByteText(int address) { return hexByte(GetExtRAM(address, 0)); }

std::string binaryPortLine(std::string_view head, int address, const RegisterSnapshot& registers) {
    std::string line(head);
    line += "Port[" + hexByte(address) + "H]= " + IntToBaseStr(registers[address], 2, 8) + "b";
    return line;
}

}  // namespace tw
