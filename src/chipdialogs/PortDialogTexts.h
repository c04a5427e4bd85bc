#pragma once
// The port chip dialog's own captions and tool tips by control name, German
// and English. The texts of the DMA and I2C frames that every chip dialog
// shares come with the dialog frame.
#include "core/CaptionTable.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tw {

std::optional<std::string_view> portDialogCaption(std::string_view control, int sprache);
std::optional<std::string_view> portDialogToolTip(std::string_view control, int sprache);
std::vector<std::string_view> portDialogCaptionControls();
std::vector<std::string_view> portDialogToolTipControls();

}  // namespace tw
