#pragma once
// Interrupt entry and exit (ALU codes 64 and 65): a frame of seven bytes on a
// descending stack in the RAM, addressed by R7 And 3FFFH. RAM writes go
// through SetExtRAM with the RAMROMTracking option. X, Y, Z and ALUCCReg are
// left alone. `m` is the process machine, machine(): its RAM is reached
// through the memory paths. The caller refreshes the register and CC labels
// afterwards (they are shown whether or not internal activities are).
#include "core/MachineState.h"

namespace tw {

// Serves the lowest pending line 0..5 of the IRQ Next register: pushes R0 low
// 16 bits, R1 and CCReg And FFH, sets R7 to the new stack pointer and R0 to
// the line's service address (0..3FFFH) and clears the Next register.
// Returns false, changing nothing, when no line 0..5 is pending.
bool IrqEnter(MachineState& m);

// Pops CCReg (the whole byte), R1 (signed 32 bits) and R0 (16 bits) and sets
// R7 past the frame. Reads no controller register.
void IrqExit(MachineState& m);

}  // namespace tw
