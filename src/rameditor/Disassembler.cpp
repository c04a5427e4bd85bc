/*
 * Turns the external RAM into a list with one line per cell. The number of operands of an opcode
 * is read from its mnemonic text, by looking for placeholder letters after a space, "#" or "@".
 * Disassembler() tabulates these counts for all 256 opcodes, then walks the cells, writing an
 * opcode line and its operand lines in turn.
 */
#include "rameditor/Disassembler.h"

#include <array>

namespace tw {
namespace {

constexpr std::string_view kPlaceholderLetters = "nmlkj";
constexpr std::array<std::string_view, 3> kPlaceholderLeads = {" #", " ", " @"};

void writeHex4(char* out, unsigned value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    for (int i = 3; i >= 0; --i) {
        out[i] = kDigits[value & 0xFu];
        value >>= 4;
    }
}

bool containsPlaceholder(std::string_view mnemonic, int operands) {
    const std::string_view letters = kPlaceholderLetters.substr(0, static_cast<std::size_t>(operands));
    for (std::string_view lead : kPlaceholderLeads) {
        // The search goes on after a failed match, as a lead such as a single space can occur
        // several times.
        for (std::size_t at = mnemonic.find(lead); at != std::string_view::npos; at = mnemonic.find(lead, at + 1)) {
            if (mnemonic.substr(at + lead.size(), letters.size()) == letters) return true;
        }
    }
    return false;
}

}  // namespace

int operandCountOfMnemonic(std::string_view mnemonic) {
    // The longest run is tried first, because a shorter one matches its beginning: " nm" also
    // contains " n", and counting upwards would return 1 instead of 2.
    for (int operands = kMaxOperands; operands > 0; --operands) {
        if (containsPlaceholder(mnemonic, operands)) return operands;
    }
    return 0;
}

DisassemblyLine opcodeLineOfCell(const MachineState& m, int cell) {
    DisassemblyLine line;
    line.chars = disassemblyLineText(cell);
    // The list labels a line with the cell's own `Adresse`, which a work file may
    // hold differently from the index; only its low 16 bits are shown.
    writeHex4(line.chars.data() + 1, static_cast<unsigned>(m.ExtRAM[static_cast<std::size_t>(cell)].Adresse) & 0xFFFFu);
    return line;
}

void Disassembler(const MachineState& m, std::vector<DisassemblyLine>& lines) {
    lines.resize(static_cast<std::size_t>(kDisassemblyLines));
    std::array<int, 256> operandsOfOpcode{};
    for (std::size_t opcode = 0; opcode < operandsOfOpcode.size(); ++opcode)
        operandsOfOpcode[opcode] = operandCountOfMnemonic(m.MikroROM[4 * opcode].Mnemonik.view());

    int cell = 0;
    while (cell < kDisassemblyLines) {
        lines[static_cast<std::size_t>(cell)] = opcodeLineOfCell(m, cell);
        const int opcode = m.ExtRAM[static_cast<std::size_t>(cell)].Wert & 0xFF;
        // The cell is passed along with the count, and the result must keep cell + operands below
        // kDisassemblyLines, as the loop indexes without a check.
        const int operands = operandCountAt(operandsOfOpcode[static_cast<std::size_t>(opcode)], cell);
        for (int j = 1; j <= operands; ++j) {
            DisassemblyLine& operand = lines[static_cast<std::size_t>(cell + j)];
            operand = opcodeLineOfCell(m, cell + j);
            operand.chars[kOperandLineChars - 1] = operandLetter(j);
            operand.length = static_cast<std::uint8_t>(kOperandLineChars);
        }
        // Operand cells are skipped as opcodes: one at cell 10 with two operands is followed by
        // the next at 13.
        cell += operands + 1;
    }
}

}  // namespace tw
