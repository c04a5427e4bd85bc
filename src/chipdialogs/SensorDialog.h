#pragma once
// The sensor chip's dialog (SensorICForm): registers 90H..9FH, DMA bit 4,
// I2C id 5, IRQ line 2, periphery cycles.
#include "chipdialogs/ChipDialogDescription.h"

#include <string>

namespace tw {

const ChipDialogDescription& sensorDialogDescription();

// Refresh_SensorICStatus's text: 23 lines, every one ended.
std::string sensorStatusText(const RegisterSnapshot& registers, int sprache);

}  // namespace tw
