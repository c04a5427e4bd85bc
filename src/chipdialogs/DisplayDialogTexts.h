#pragma once
// The display chip dialog's own captions and tool tips by control name,
// German and English. The flag boxes' captions are those of DisplayDialog.h;
// the texts of the DMA and I2C frames that every chip dialog shares come
// with the dialog frame.
#include <optional>
#include <string_view>
#include <vector>

namespace tw {

std::optional<std::string_view> displayDialogCaption(std::string_view control, int sprache);
std::optional<std::string_view> displayDialogToolTip(std::string_view control, int sprache);
std::vector<std::string_view> displayDialogCaptionControls();
std::vector<std::string_view> displayDialogToolTipControls();

}  // namespace tw
