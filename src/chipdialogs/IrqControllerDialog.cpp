#include "chipdialogs/IrqControllerDialog.h"

#include "chipdialogs/ControllerRegisters.h"
#include "core/NumberText.h"
#include "periphery/PeripheryCore.h"

#include <cstddef>

namespace tw {
namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

int cell(const IrqControllerCells& cells, int address) { return cells[at(address - kIrqControllerFirstCell)] & 0xFF; }

constexpr std::string_view kRowHeads[kIrqRowCount] = {"IRQ Set: ", "IRQ Disabled: ", "IRQ Masked: ", "IRQ Next: "};

constexpr std::string_view kNoRequests = "000000";

}  // namespace

IrqControllerCells readIrqControllerCells() {
    IrqControllerCells cells{};
    for (int i = 0; i < kIrqControllerCellCount; ++i) cells[at(i)] = registerByte(kIrqControllerFirstCell + i);
    return cells;
}

int irqRowAddress(IrqRow row) {
    const IoPortMap& p = ioPortMap();
    switch (row) {
        case IrqRow::Set: return p.IRQSetPort;
        case IrqRow::Disabled: return p.IRQDisabledPort;
        case IrqRow::Mask: return p.IRQMaskPort;
        case IrqRow::Next: return p.IRQNextPort;
    }
    return p.IRQSetPort;
}

std::string IRQCfgLabel(const IrqControllerCells& cells) {
    std::string text;
    for (int r = 0; r < kIrqRowCount; ++r) {
        const int address = irqRowAddress(kIrqRows[at(r)]);
        text += binaryPortLine(kRowHeads[r], address, cell(cells, address));
        text += kStatusLineEnd;
    }
    text += kStatusLineEnd;
    text += "0=Off, 1=On: IRQDev[x|x|5|4|3|2|1|0]";
    text += kStatusLineEnd;
    text += "0:Event,  1:Clock,  2:Sensor";
    text += kStatusLineEnd;
    text += "3:Keyboard, 4:OutBuffer, 5:InBuffer";
    text += kStatusLineEnd;
    text += kStatusLineEnd;
    for (int line = 0; line < kIrqLinesServed; ++line) {
        const int high = ioPortMap().IRQPtrPort[at(line)];
        text += "IRQ#";
        text += static_cast<char>('0' + line);
        text += ": Port[";
        text += IntToBaseStr(high, 16, 2);
        text += "H,";
        text += IntToBaseStr(high + 1, 16, 2);
        text += "H]=";
        text += irqServiceAddressText(irqServiceAddress(cells, line));
        text += 'H';
        text += kStatusLineEnd;
    }
    return text;
}

int irqServiceAddress(const IrqControllerCells& cells, int line) {
    if (line < 0 || line >= kIrqLinesServed) return 0;
    const int high = ioPortMap().IRQPtrPort[at(line)];
    return 256 * cell(cells, high) + cell(cells, high + 1);
}

std::string irqServiceAddressText(int address) { return DblToBaseStr(address, 16, 4); }

std::string irqRequestDigits(const std::array<int, kIrqLines>& requests) {
    std::string digits;
    for (int i = kIrqLinesServed - 1; i >= 0; --i) digits += requests[at(i)] != 0 ? '1' : '0';
    return digits;
}

std::string validatedIrqServiceAddress(std::string_view typed) { return HexMask(typed, 4, 0x3FFF); }

void writeIrqServiceAddress(int line, std::string_view text) {
    if (line < 0 || line >= kIrqLinesServed) return;
    const std::string digits = validatedIrqServiceAddress(text);
    const int high = ioPortMap().IRQPtrPort[at(line)];
    writeRegister(high, BaseStrToInt("0" + digits.substr(0, 2), 16));
    writeRegister(high + 1, BaseStrToInt("0" + digits.substr(2, 2), 16));
}

std::string validatedIrqRequestDigits(std::string_view typed) {
    std::string padded(kNoRequests);
    padded += typed;
    return padded.substr(padded.size() - kNoRequests.size());
}

char irqRequestKey(char typed) { return typed == '1' ? '1' : '0'; }

void receiveIrq(std::string_view digits, PeripheryCore& periphery) {
    const std::string six = validatedIrqRequestDigits(digits);
    MachineState& m = machine();
    for (int i = 0; i < kIrqLinesServed; ++i) {
        if (six[at(kIrqLinesServed - 1 - i)] == '1') m.IRQRequest[at(i)] = 1;
    }
    periphery.IODMA_IRQ_Detect();
    periphery.IODMA_IRQ_StoreEvent();
}

}  // namespace tw
