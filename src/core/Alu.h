#pragma once
// The ALU: a pure function of the code, the three operand registers and the
// flag registers, with one random seam for code 127. No allocation, no text.
#include "core/RandomSource.h"

namespace tw {

inline constexpr int kAluCodes = 128;
inline constexpr int kAluIrqEnter = 64;  // interrupt entry and exit touch RAM and the
inline constexpr int kAluIrqExit = 65;   // general registers: the engine runs those itself

// What the ALU reads and writes: X, Y, Z, ALUCCReg and CCReg.
struct AluRegisters {
    double X = 0;
    double Y = 0;
    double Z = 0;
    int ALUCCReg = 0;
    int CCReg = 0;

    bool operator==(const AluRegisters&) const = default;
};

// Runs ALU code `code And 7FH` on `in` and returns the registers after it.
// Codes 64 and 65 return `in` unchanged (see kAluIrqEnter).
AluRegisters executeAlu(int code, const AluRegisters& in, RandomSource& rng);

// True for the codes that load the CC register (its display is refreshed after them).
constexpr bool aluLoadsCCReg(int code) { return (code & 0x7F) == 60 || (code & 0x7F) == 61; }

}  // namespace tw
