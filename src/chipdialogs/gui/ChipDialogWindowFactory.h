#pragma once
// The window of a chip dialog's description: the template's own, or the
// dialog's class where it does more than its description says.
#include "chipdialogs/ChipDialogDescription.h"

namespace tw {

class ChipDialogWindow;

ChipDialogWindow* newChipDialogWindow(const ChipDialogDescription& description);

}  // namespace tw
