#include "core/MachineState.h"

namespace tw {

namespace {
MachineState theMachine;
}

MachineState& machine() { return theMachine; }

void resetMachineToProgramStart() { theMachine = MachineState{}; }

}  // namespace tw
