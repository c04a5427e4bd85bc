#pragma once
// Sets the main window's tool tips from the table of the current Sprache:
// every widget under root (root included) whose objectName has an entry gets
// that text. With Sprache other than 0 and 1 nothing is set or changed.
// The main window's Load_ToolTipps() calls LoadMainWindowToolTips(*this).
#include <QStringList>

class QWidget;

namespace tw {

// Returns the number of widgets whose tool tip was set.
int LoadMainWindowToolTips(QWidget& root);

// The table's control names that no widget under root carries (for the
// main window's own checks of its objectNames).
QStringList ToolTipControlsMissingUnder(const QWidget& root, int sprache);

}  // namespace tw
