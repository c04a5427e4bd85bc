#pragma once
// The I2C frame of the port and display dialogs: the command and register
// lists under a label each ("Command", "Register"), the send button, the
// write and read buffer boxes and the two-line register set, laid out for a
// frame of the given place.
#include "chipdialogs/ChipDialogDescription.h"

namespace tw {

void placeTwoLabelI2CFrame(I2CGroup& group, int device, const TwipsRect& frame);

}  // namespace tw
