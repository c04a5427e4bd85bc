#pragma once
// Captions and tool tips of the interrupt controller's dialog in German
// (language 0) and English (language 1), by control name. A control array
// whose boxes share one text is named without an index ("IRQSetCheck");
// boxes with texts of their own carry it ("IRQPtrTabel(3)"). The window's
// own name gives its title.
#include "core/CaptionTable.h"

#include <span>
#include <string_view>

namespace tw {

inline constexpr const char* kIrqControllerFormName = "IRQControllerForm";
inline constexpr const char* kIrqControllerHelpPage = "editorirqcontroller.htm";

// Texts the same in both languages.
inline constexpr std::string_view kIrqColumnHeads = "IRQ Set        Disable          Mask              Next";
inline constexpr std::string_view kIrqPointerHeadsTop = "IRQ Ptr #0          #1                           #2";
inline constexpr std::string_view kIrqPointerHeadsBottom = "IRQ Ptr #3          #4                           #5";
inline constexpr std::string_view kIrqRequestHead = "IRQ Dev-Status";
inline constexpr std::string_view kIrqOkCaption = "&OK";

std::span<const CaptionPair> irqControllerCaptions();
std::span<const CaptionPair> irqControllerToolTips();

}  // namespace tw
