#pragma once
// The number-system editor's captions, tool tips and notices in German and English.
#include "numbersystem/NumberSystemEditor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The control names of the window, in the order their captions are set.
const std::vector<std::string_view>& numberSystemCaptionControls();
const std::vector<std::string_view>& numberSystemToolTipControls();

// The caption or tool tip of a control for Sprache 0 or 1; none for another language
// (the window keeps its design texts) or a control without one.
std::optional<std::string_view> numberSystemCaption(std::string_view control, int sprache);
std::optional<std::string_view> numberSystemToolTip(std::string_view control, int sprache);
// The design text of a control, as the window shows it before any caption is set.
std::string_view numberSystemDesignText(std::string_view control);

// Why a keystroke was refused or corrected, for an n-bit entry: English for Sprache 1,
// German otherwise. Empty for EntryNotice::None.
std::string numberEntryNoticeText(EntryNotice notice, int bits, int sprache);

}  // namespace tw
