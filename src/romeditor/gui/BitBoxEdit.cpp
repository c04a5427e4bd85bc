/*
 * Keeps a row of bits editable as single characters: one character is normally selected, typing
 * replaces it, and the selection steps on. A key press only places the caret one behind the
 * character wanted next; the key release then validates and selects the character left of the
 * caret. Validation hands the text out by signal, and the receiver may rewrite the box before the
 * call returns, so the caret is saved and restored around it.
 */
#include "romeditor/gui/BitBoxEdit.h"

#include "romeditor/WordText.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace tw {

BitBoxEdit::BitBoxEdit(int width, QWidget* parent) : QLineEdit(parent), width_(width) {
    setAlignment(Qt::AlignCenter);
}

// The start of the selection stands for the current bit; without a selection the caret position
// does.
int BitBoxEdit::selectionOrCaret() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void BitBoxEdit::selectOneBeforeCaret() {
    int start = selectionOrCaret();
    start = start > 0 ? start - 1 : 0;
    setSelection(start, 1);
}

void BitBoxEdit::validate() {
    // Must be read before the signal: a receiver that calls setText() sends the caret to the end
    // of the box.
    const int caret = selectionOrCaret();
    emit validationRequested(text());
    // The text may have become shorter meanwhile, so the old caret is capped at the new length.
    setCursorPosition(caret < text().size() ? caret : static_cast<int>(text().size()));
}

void BitBoxEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const int start = selectionOrCaret();
    setSelection(start > 0 ? start - 1 : 0, 1);
}

void BitBoxEdit::focusOutEvent(QFocusEvent* event) {
    // Moving to another control of the window validates; switching windows does not.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
        reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason)
        validate();
    QLineEdit::focusOutEvent(event);
}

void BitBoxEdit::keyPressEvent(QKeyEvent* event) {
    // Traced on "0110" with the second character selected, start is 1. Left puts the caret at 1
    // and the release selects character 0; Right puts it at 3 and the release selects character 2.
    const int start = selectionOrCaret();
    const int length = static_cast<int>(text().size());
    // The caret is placed one after the character the release then selects.
    switch (event->key()) {
        case Qt::Key_Left: setCursorPosition(start); return;
        case Qt::Key_Right: setCursorPosition(start + 2 < length ? start + 2 : length); return;
        case Qt::Key_Home: setCursorPosition(0); return;
        case Qt::Key_End: setCursorPosition(length); return;
        case Qt::Key_Up:
        case Qt::Key_Down: return;
        case Qt::Key_Delete:
        case Qt::Key_Tab:
        case Qt::Key_Backtab: QLineEdit::keyPressEvent(event); return;
        default: break;
    }
    const QString typed = event->text();
    if (typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typed.at(0) == QChar('\r') || typed.at(0) == QChar('\n')) {
        validate();
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Code units from 128 up become 'x' before the narrowing cast. Otherwise U+0131 would be cut
    // down to 0x31 and pass for a typed "1".
    const char bit = filterTypedBit(typed.at(0).unicode() < 128 ? static_cast<char>(typed.at(0).unicode()) : 'x');
    const bool overwrite = hasSelectedText();
    insert(QString(QChar(bit)));
    // Overwriting moves on to the next bit; an inserted bit keeps the caret behind it.
    if (overwrite) {
        // With start 1 the caret goes to 3, and the release selects character 2, the next bit. On
        // the last bit the cap at the length keeps that bit selected.
        const int next = start + 2;
        setCursorPosition(next < text().size() ? next : static_cast<int>(text().size()));
    }
}

void BitBoxEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    validate();
    selectOneBeforeCaret();
}

}  // namespace tw
