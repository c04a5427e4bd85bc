#include "periphery/gui/IoDeviceEditorByteBox.h"

#include <QKeyEvent>

namespace tw {

IoDeviceByteBox::IoDeviceByteBox(int index, bool locked, QWidget* parent) : RamEditorByteBox(index, parent) {
    setReadOnly(locked);
}

void IoDeviceByteBox::selectLeftOfCaret() {
    const int caret = hasSelectedText() ? selectionEnd() : cursorPosition();
    const int at = caret >= 1 ? caret - 1 : 0;
    deselect();
    setCursorPosition(at);
    if (at < text().size()) setSelection(at, 1);
}

void IoDeviceByteBox::keyPressEvent(QKeyEvent* event) {
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (arrow && event->modifiers() == Qt::NoModifier && hasSelectedText()) {
        // The arrows move from the caret, not from the selection's ends, so
        // that Right leaves the selected character for the next one.
        const int caret = cursorPosition();
        deselect();
        setCursorPosition(caret);
    }
    // The locked boxes and Backspace take the line edit's own handling (which
    // respects read-only); the byte boxes' filter would type into them.
    if (isReadOnly() || event->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Consumed here, so the default button does not also close the window.
        event->accept();
        emit enterPressed(index());
        return;
    }
    RamEditorByteBox::keyPressEvent(event);
}

}  // namespace tw
