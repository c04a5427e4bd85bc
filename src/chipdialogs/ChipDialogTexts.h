#pragma once
// The captions and tool tips every chip dialog shares, and the lookup that
// puts a dialog's own table in front of them. The frame captions carry the
// dialog's bus ids ("DMA-Konfiguration ID#3", "IRQ#1 Configuration").
#include "chipdialogs/ChipDialogDescription.h"

#include <optional>
#include <string>
#include <string_view>

namespace tw {

// The caption of a control for language 0 or 1: the dialog's own table, then
// the frames with their ids, then the shared texts; none for a control whose
// text is the same in both languages (it keeps its initial text).
std::optional<std::string> chipDialogCaption(const ChipDialogDescription& dialog, std::string_view control,
                                             int sprache);
// The tool tip of a control: the dialog's own table, then the shared tips
// (I2CWrByte(i) and I2CRdByte(i) with their index); none for a control
// without a tip.
std::optional<std::string> chipDialogToolTip(const ChipDialogDescription& dialog, std::string_view control,
                                             int sprache);

}  // namespace tw
