/*
 * Holds the one machine object and resets it by assigning defaults.
 */
#include "core/MachineState.h"

namespace tw {

namespace detail {
MachineState theMachine;
}

void resetMachineToProgramStart() { detail::theMachine = MachineState{}; }

}  // namespace tw
