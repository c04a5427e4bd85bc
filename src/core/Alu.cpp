#include "core/Alu.h"

namespace tw {

AluRegisters executeAlu(int, const AluRegisters& in, RandomSource&) { return in; }

}  // namespace tw
