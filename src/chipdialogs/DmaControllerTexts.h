#pragma once
// Captions and tool tips of the DMA controller's dialog in German (language 0)
// and English (language 1), by control name; a check-box column shares one
// tool tip under its array's name. The window's own name gives its title.
#include "core/CaptionTable.h"

#include <span>
#include <string>
#include <string_view>

namespace tw {

inline constexpr const char* kDmaControllerFormName = "DMAControllerForm";
inline constexpr const char* kDmaControllerHelpPage = "editordmacontroller.htm";

// Texts the same in both languages.
inline constexpr std::string_view kDmaReadHeads = "DMA Rd-Perm.:     DMA Rd-Once:";
inline constexpr std::string_view kDmaWriteHeads = " DMA Wr-Perm.:      DMA Wr-Once:";
inline constexpr std::string_view kDmaSetByteCaption = "Set DMA Byte";
inline constexpr std::string_view kDmaWriteReadCaption = "DMA &Write-Read";
inline constexpr std::string_view kDmaOkCaption = "&OK";
// Check box i of every column: "DMA-ID#" and i.
std::string dmaCheckCaption(int index);

std::span<const CaptionPair> dmaControllerCaptions();
std::span<const CaptionPair> dmaControllerToolTips();

}  // namespace tw
