#pragma once
// Every chip dialog that is written as a description, in ControllerConfigButton
// order. The window layer registers each of them; the tests check each of them.
#include "chipdialogs/ChipDialogDescription.h"

#include <span>

namespace tw {

std::span<const ChipDialogDescription* const> chipDialogDescriptions();

// The description of a window name, or nullptr.
const ChipDialogDescription* chipDialogDescription(std::string_view formName);

}  // namespace tw
