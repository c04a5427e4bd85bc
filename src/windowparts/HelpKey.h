#pragma once
// F1 anywhere in a window opens its help page.
class QWidget;

namespace tw {

// F1 anywhere in the window, before its controls see the key, opens the help
// page; the control keeps its text. Install it once the controls exist.
void installHelpKey(QWidget* window, const char* topic);

}  // namespace tw
