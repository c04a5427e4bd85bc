#pragma once
// The keyboard chip's dialog (KeyBoardICForm): registers A0H..AFH, DMA bit 5,
// I2C id 6, IRQ line 3; OK hides it.
#include "chipdialogs/ChipDialogDescription.h"

#include <string>

namespace tw {

const ChipDialogDescription& keyboardDialogDescription();

// Refresh_KeyBoardICStatus's text: 15 lines, the last without a line end.
std::string keyboardStatusText(const RegisterSnapshot& registers, int sprache);

}  // namespace tw
