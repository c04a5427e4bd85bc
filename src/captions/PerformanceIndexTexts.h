#pragma once
// The performance index window's texts: captions (language 0 German, every
// other value English) and tool tips (languages 0 and 1 only).
#include <optional>
#include <string_view>
#include <vector>

namespace tw {

inline constexpr std::string_view kPerformanceIndexName = "PerformanceIndexForm";
inline constexpr std::string_view kPerformanceIndexCaption = "Performance Index Check";
inline constexpr std::string_view kPerformanceHelpTopic = "performance-index.htm";

// The caption of PerformanceButton, HinweisLabel or HelpButton (lines joined by CR LF).
std::string_view performanceIndexCaption(std::string_view control, int sprache);
std::vector<std::string_view> performanceIndexCaptionedControls();

// The tool tip of a control; none for a language other than 0 and 1.
std::optional<std::string_view> performanceIndexToolTip(std::string_view control, int sprache);
std::vector<std::string_view> performanceIndexToolTipControls();

}  // namespace tw
