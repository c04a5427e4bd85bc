/*
 * Chooses the window class for a description: two dialogs get a class of their own, built without
 * the description, and the rest share ChipDialogWindow.
 */
#include "chipdialogs/gui/ChipDialogWindowFactory.h"

#include "chipdialogs/gui/DisplayDialogWindow.h"
#include "chipdialogs/gui/PortDialogWindow.h"

namespace tw {

ChipDialogWindow* newChipDialogWindow(const ChipDialogDescription& description) {
    switch (description.dialog) {
    case ChipDialog::PortIC: return new PortDialogWindow;
    case ChipDialog::DispIC: return new DisplayDialogWindow;
    default: return new ChipDialogWindow(description);
    }
}

}  // namespace tw
