/*
 * Shows the interrupt controller's registers as text and brings typed service addresses and
 * request digits into the machine. Typed text passes through a validating function first, which
 * gives it the fixed length that the code after it indexes by position. Display functions read the
 * snapshot, whereas receiveIrq sets flags directly in machine() and then lets the periphery
 * evaluate them.
 */
#include "chipdialogs/IrqControllerDialog.h"

#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/ControllerRegisters.h"
#include "chipdialogs/DialogActions.h"
#include "chipdialogs/RegisterSnapshot.h"
#include "core/JoinedText.h"
#include "core/MachineObserver.h"
#include "core/NumberText.h"
#include "periphery/PeripheryCore.h"

#include <cstddef>
#include <vector>

namespace tw {
namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Same order as kIrqRows, since IRQCfgLabel uses one index for both.
constexpr std::string_view kRowHeads[kIrqRowCount] = {"IRQ Set: ", "IRQ Disabled: ", "IRQ Masked: ", "IRQ Next: "};

// Its length sets the number of digits kept and must equal kIrqLinesServed.
constexpr std::string_view kNoRequests = "000000";

}  // namespace

int irqRowAddress(IrqRow row) {
    const IoPortMap& p = ioPortMap();
    switch (row) {
        case IrqRow::Set: return p.IRQSetPort;
        case IrqRow::Disabled: return p.IRQDisabledPort;
        case IrqRow::Mask: return p.IRQMaskPort;
        case IrqRow::Next: return p.IRQNextPort;
    }
    // Reached only by a value outside the enumerators.
    return p.IRQSetPort;
}

std::string IRQCfgLabel(const RegisterSnapshot& registers) {
    std::vector<std::string> lines;
    for (int r = 0; r < kIrqRowCount; ++r) lines.push_back(binaryPortLine(kRowHeads[r], irqRowAddress(kIrqRows[at(r)]), registers));
    lines.emplace_back();
    lines.emplace_back("0=Off, 1=On: IRQDev[x|x|5|4|3|2|1|0]");
    lines.emplace_back("0:Event,  1:Clock,  2:Sensor");
    lines.emplace_back("3:Keyboard, 4:OutBuffer, 5:InBuffer");
    lines.emplace_back();
    for (int line = 0; line < kIrqLinesServed; ++line) {
        const int high = ioPortMap().IRQPtrPort[at(line)];
        lines.push_back("IRQ#" + std::to_string(line) + ": Port[" + hexByte(high) + "H," + hexByte(high + 1) +
                        "H]=" + irqServiceAddressText(irqServiceAddress(registers, line)) + "H");
    }
    return statusLines(lines, LastLine::Ended);
}

int irqServiceAddress(const RegisterSnapshot& registers, int line) {
    if (line < 0 || line >= kIrqLinesServed) return 0;
    const int high = ioPortMap().IRQPtrPort[at(line)];
    // The high byte lies at the lower address: 12H and 34H give 256 * 18 + 52 = 4660, which is
    // 1234H.
    return 256 * registers[high] + registers[high + 1];
}

std::string irqServiceAddressText(int address) { return DblToBaseStr(address, 16, 4); }

std::string irqRequestDigits(const RegisterSnapshot& registers) {
    std::string digits;
    for (int line = kIrqLinesServed - 1; line >= 0; --line) digits += registers.irqRequest(line) != 0 ? '1' : '0';
    return digits;
}

std::string validatedIrqServiceAddress(std::string_view typed) { return HexMask(typed, 4, 0x3FFF); }

void writeIrqServiceAddress(int line, std::string_view text) {
    if (line < 0 || line >= kIrqLinesServed) return;
    const std::string digits = validatedIrqServiceAddress(text);
    const int high = ioPortMap().IRQPtrPort[at(line)];
    // Relies on the four digits from validation: "1A2B" puts 1AH in the high port and 2BH in the
    // next one.
    writeDialogRegister(high, BaseStrToInt(joinedText("0", digits.substr(0, 2)), 16));
    writeDialogRegister(high + 1, BaseStrToInt(joinedText("0", digits.substr(2, 2)), 16));
}

std::string validatedIrqRequestDigits(std::string_view typed) {
    std::string padded(kNoRequests);
    padded += typed;
    // "101" becomes "000101", and of a longer text the last six characters stay.
    return padded.substr(padded.size() - kNoRequests.size());
}

void receiveIrq(std::string_view digits, PeripheryCore& periphery) {
    const std::string six = validatedIrqRequestDigits(digits);
    MachineState& m = machine();
    for (int line = 0; line < kIrqLinesServed; ++line) {
        if (six[at(kIrqLinesServed - 1 - line)] == '1') m.IRQRequest[at(line)] = 1;
    }
    // Detection needs the flags set above, and storing needs what was detected.
    periphery.IODMA_IRQ_Detect();
    periphery.IODMA_IRQ_StoreEvent();
    notifyDisplayChanged();
}

}  // namespace tw
