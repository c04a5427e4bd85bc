#pragma once
// The two buffer chips' dialogs, twins over one layout: OutputBufferICForm
// (B0H..B7H, DMA bit 6, I2C id 7 with 8 registers, IRQ line 4) and
// InputBufferICForm (B8H..BFH, DMA bit 7, I2C id 8 with 16 registers, IRQ
// line 5). OK hides them; the output dialog's OK is not the default button.
#include "chipdialogs/ChipDialogDescription.h"

#include <string>

namespace tw {

const ChipDialogDescription& outputBufferDialogDescription();
const ChipDialogDescription& inputBufferDialogDescription();

// Refresh_OutputICStatus's 13 and Refresh_InputICStatus's 12 lines, every one ended.
std::string outputBufferStatusText(const RegisterSnapshot& registers, int sprache);
std::string inputBufferStatusText(const RegisterSnapshot& registers, int sprache);

}  // namespace tw
