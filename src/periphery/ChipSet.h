#pragma once
// The port, display, keyboard and buffer chips of the process, for the
// periphery's chip table (devices 1, 2, 6, 7 and 8).
#include "periphery/ChipTable.h"

namespace tw {

// Installs the five chips into `chips`; call once, before Init_PeripheryState.
void installPortDisplayKeyboardBufferChips(ChipTable& chips);

}  // namespace tw
