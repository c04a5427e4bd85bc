#pragma once
// The disassembly list: one line per RAM cell, in address order. A cell read as
// an opcode shows the mnemonic of ROM word 4 * value; the cells that the
// mnemonic's operand placeholders claim show one operand letter each.
#include "core/MachineState.h"
#include "core/MemoryAccess.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tw {

inline constexpr int kDisassemblyLines = static_cast<int>(kRamCells);
inline constexpr std::size_t kOperandLineChars = 14;  // "[hhhhH]=vvH: " and one letter
inline constexpr int kMaxOperands = 5;

// One line of the list without allocation: an opcode line of 33 or an operand
// line of 14 characters.
struct DisassemblyLine {
    DisassemblyLineText chars;
    std::uint8_t length = static_cast<std::uint8_t>(kDisassemblyLineChars);
    std::string_view view() const { return chars.view().substr(0, length); }
};

// How many operands a mnemonic's placeholders claim (" #nmlkj", " nmlkj" and
// " @nmlkj" give 5, ... " #n", " n", " @n" give 1), exact and case-sensitive.
int operandCountOfMnemonic(std::string_view mnemonic);

// The operands an opcode at `address` takes: as many as end at or below 3FFEH.
inline int operandCountAt(int mnemonicOperands, int address) {
    const int room = 0x3FFE - address;
    return mnemonicOperands < room ? mnemonicOperands : (room > 0 ? room : 0);
}

// The letter of operand j (1 to 5): "n", "m", "l", "k", "j".
inline char operandLetter(int j) { return static_cast<char>(111 - j); }

// The opcode line of `cell` labelled with its `Adresse` field.
DisassemblyLine opcodeLineOfCell(const MachineState& m, int cell);

// Rebuilds all 16384 lines from the RAM and the ROM's mnemonics into `lines`
// (resized once; no allocation while it already holds the lines).
void Disassembler(const MachineState& m, std::vector<DisassemblyLine>& lines);

}  // namespace tw
