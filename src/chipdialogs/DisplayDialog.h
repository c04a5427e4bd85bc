#pragma once
// The display chip's dialog (DispICForm): registers 70H..7FH, DMA bit 1, I2C
// id 2, no IRQ line. Its value, position and count boxes, the special-flag
// boxes over 78H..7AH and the buffer-format and device lists are plain
// description; the display-format and command lists change their entries
// with the device and the format (DisplayDialogLists.h).
#include "chipdialogs/ChipDialogDescription.h"

#include <string>

namespace tw {

const ChipDialogDescription& displayDialogDescription();

// Refresh_DispICStatus's text: 24 lines, the last without a line end.
std::string displayStatusText(const RegisterSnapshot& registers, int sprache);

}  // namespace tw
