#pragma once
// F1 anywhere in a window opens its help page.
#include <functional>

class QWidget;

namespace tw {

// F1 anywhere in the window, before its controls see the key, opens the help
// page; the control keeps its text. Install it once the controls exist.
void installHelpKey(QWidget* window, const char* topic);
// The same with the window's own way of opening its help.
void installHelpKey(QWidget* window, std::function<void()> openHelp);

}  // namespace tw
