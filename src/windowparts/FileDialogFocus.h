#pragma once
// File dialogs that take the keyboard as soon as they are on screen.
#include <QFileDialog>

namespace tw {

// Shows the dialog modally (exec) and gives it the keyboard, the cursor in its
// file-name field. Right after another box closed (the save prompt), the
// window manager hands the keyboard back to the window below, and a dialog
// shown then would not get it: what the user typed would go nowhere.
int execWithKeyboard(QFileDialog& dialog);

}  // namespace tw
