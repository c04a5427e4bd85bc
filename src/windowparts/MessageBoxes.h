#pragma once
// Message boxes above every window of the program, the always-on-top chip
// dialogs included: a box belongs to the window that asks, stays on top
// itself and comes to the front. Its text is plain (the texts hold "<", "&"
// and runs of blanks) and CR LF is shown as one line break.
#include "core/MessageText.h"

#include <QMessageBox>
#include <QString>

namespace tw {

struct MessageBoxButtons {
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // The answer of Escape and the close box; NoButton leaves Qt's choice.
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
};

// Shows the box modally and returns the button pressed.
QMessageBox::StandardButton showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                           const QString& text, const MessageBoxButtons& buttons = {});

QMessageBox::StandardButton showMessageBox(QWidget* parent, QMessageBox::Icon icon, const MessageText& message,
                                           const MessageBoxButtons& buttons = {});

// The same placement and text format for a box the caller sets up itself; call before exec().
void placeAboveAllWindows(QMessageBox& box);

}  // namespace tw
