#pragma once
// The microprograms the engine and window benchmarks run, written into ROM
// words 0 and 4 of a blank ROM: a word that does nothing and jumps to itself;
// a word that adds two registers into a third; and two words that read four
// bytes at MAR into Y, add 1 and write them back (every write changes the RAM).
#include "core/MachineState.h"

namespace tw::bench {

enum Program { kNop, kAdd, kRam, kPrograms };
inline const char* const kProgramNames[kPrograms] = {"NOP", "ADD", "RAM"};

inline void loadProgram(Program program) {
    MachineState& m = machine();
    MikroCodeWort& w0 = m.MikroROM[0];
    if (program == kAdd) {
        w0.ALU_FC = "0001010";  // Z:=Y+X
        w0.XBus = "10000000";   // R0
        w0.YBus = "01000000";   // R1
        w0.ZBus = "00100000";   // R2
    }
    if (program == kRam) {
        w0.MCNextMaske = "0001";  // next 4
        w0.ALU_FC = "0000110";    // Z:=Y+1
        w0.MDRtoY = "1";
        w0.IOStatusLo = "1";   // read
        w0.ByteFormat = "11";  // four bytes
        MikroCodeWort& w4 = m.MikroROM[4];
        w4.MCNextMaske = "0000";  // next 0
        w4.ZtoMDR = "1";
        w4.IOStatusHi = "1";  // write
        w4.ByteFormat = "11";
    }
}

// What the benchmarks set after the reset: MAR where the RAM program works, two operands.
inline void setProgramRegisters() {
    MachineState& m = machine();
    m.MARWert = 0x200;
    m.AllzweckRegister[0] = 3;
    m.AllzweckRegister[1] = 4;
}

}  // namespace tw::bench
