#pragma once
// The clock chip's dialog (ClockICForm): registers 86H..8FH, DMA bit 3,
// I2C id 4, IRQ line 1, periphery cycles.
#include "chipdialogs/ChipDialogDescription.h"

#include <string>

namespace tw {

const ChipDialogDescription& clockDialogDescription();

// Refresh_ClockICStatus's text: 13 lines, the last without a line end.
std::string clockStatusText(const RegisterSnapshot& registers, int sprache);

}  // namespace tw
