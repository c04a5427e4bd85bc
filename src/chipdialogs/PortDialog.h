#pragma once
// The port chip's dialog (PortICForm): registers 60H..6FH, DMA bit 0, I2C
// id 1, no IRQ line. Its lists show the mode the chip takes from a register
// (the LED row and level meters bit 0, the seven-segment digit and the LCD
// modulo 3) and none for the chip's mode 2, which has no entry. It follows
// a run through PortRegisterWatch.h.
#include "chipdialogs/ChipDialogDescription.h"

#include <string>

namespace tw {

const ChipDialogDescription& portDialogDescription();

// Refresh_PortICStatus's text: 23 lines, each ended, the last one empty.
std::string portStatusText(const RegisterSnapshot& registers, int sprache);

}  // namespace tw
