#pragma once
// Writes microcode words from their field values, so the example works read as
// what each word does rather than as rows of digits.
#include "core/MicrocodeWord.h"

#include <string>
#include <string_view>

namespace tw::examples {

enum Reg { R0 = 0, R1, R2, R3, R4, R5, R6, R7 };
constexpr unsigned bus(Reg r) { return 1u << r; }

struct Step {
    // Next address: modes 0 to 2 use `mcn`, mode 3 the sub-mode and the mask.
    int mode = 1;
    int mcn = 0;
    int sub = 0;
    int mask = 0;
    int alu = 0;
    unsigned xbus = 0;  // bit i connects R(i); the engine takes the lowest
    unsigned ybus = 0;
    unsigned zbus = 0;  // every selected register takes Z
    bool zToMar = false;
    bool zToMdr = false;
    bool mdrToZ = false;
    bool mdrToY = false;
    bool mdrToMcop = false;
    bool marToZ = false;
    int io = 0;     // 1 read in phase 1, 2 write in phase 3
    int bytes = 1;  // 1 to 4
    std::string_view remark;
};

// The next word (mode 1, MCN 0).
Step next(Step s);
// A jump to the first word of segment k (mode 0, MCN k; k < 64).
Step jumpToSegment(Step s, int k);
// Mode 3: sub-mode 0 jumps to 4 x MCOP always, 1 when (mask AND CC) <> 0,
// 2 when it is 0; otherwise the next word.
Step branchOnOpcode(Step s, int sub = 0, int mask = 0);

// The word at `address` with these fields, the segment's mnemonic and a remark.
MikroCodeWort assemble(int address, const Step& s, std::string_view mnemonic);

// The binary digits of v, `width` of them, most significant first.
std::string binary(unsigned v, int width);

}  // namespace tw::examples
