#pragma once
// The event counter chip's dialog (EventICForm): registers 80H..85H, DMA
// bit 2, I2C id 3 with six registers, IRQ line 0, periphery cycles whose
// single-cycle button does not refresh the window.
#include "chipdialogs/ChipDialogDescription.h"

#include <string>

namespace tw {

const ChipDialogDescription& eventDialogDescription();

// Refresh_EventICStatus's text: 11 lines, the last without a line end.
std::string eventStatusText(const RegisterSnapshot& registers, int sprache);

}  // namespace tw
