/*
 * Implements an overwriting digit box on top of a line edit by keeping one character selected, so
 * that an insert replaces it. Key presses are first sorted by key mode and lock, then pass through
 * the digit filter or on to the line edit. Focus and mouse handlers place the first selection,
 * while signals carrying the box's index let the owner apply the caret rules and validate after
 * each key.
 */
#include "windowparts/HexByteBox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace tw {

HexByteBox::HexByteBox(int index, const Format& format, QWidget* parent)
    : QLineEdit(parent), index_(index), format_(format) {
    setAlignment(Qt::AlignCenter);
    // A paste from the context menu or a dropped text would reach the line edit without passing
    // the digit filter.
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setReadOnly(format.locked);
}

// With the default digits, "a" becomes "A" and "g" becomes "0". The test for codes below 128 keeps
// other characters from being matched after the Latin-1 conversion.
QChar HexByteBox::filtered(QChar typed) const {
    const QChar upper = typed.toUpper();
    const bool digit = upper.unicode() < 128 && format_.digits.find(upper.toLatin1()) != std::string_view::npos;
    return digit ? upper : QLatin1Char('0');
}

QSize HexByteBox::sizeHint() const {
    // Room for its digits and the frame; the height as the line edit has it.
    const int digits = fontMetrics().horizontalAdvance(QString(std::max(format_.width, 1), QLatin1Char('0')));
    return {digits + 12, QLineEdit::sizeHint().height()};
}

void HexByteBox::showText(const QString& text) {
    // Returning early on equal text also keeps the current selection, which setText would clear.
    if (text == this->text()) return;
    const int caret = cursorPosition();
    setText(text);
    // The caret is limited to the new length: caret 2 with the new text "7" ends at 1.
    setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

// In "3F" with the caret at 1 this selects "F"; at 2, past the last digit, it only places the
// caret.
void HexByteBox::selectAtCaret() {
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    if (caret < text().size()) setSelection(caret, 1);
    else setCursorPosition(caret);
}

void HexByteBox::selectLeftOfCaret() {
    // Using the selection's end makes a repeated call select the same character: with "F" of "3F"
    // selected the end is 2, so position 1 is chosen again.
    const int caret = hasSelectedText() ? selectionEnd() : cursorPosition();
    const int at = caret >= 1 ? caret - 1 : 0;
    deselect();
    setCursorPosition(at);
    if (at < text().size()) setSelection(at, 1);
}

void HexByteBox::keyPressEvent(QKeyEvent* event) {
    if (format_.keys == Keys::ValidateOnEnter) {
        const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
        // With "3" of "3F" selected the caret stands at 1. Dropping the selection lets Right go on
        // to 2, where the line edit would otherwise stop at the selection's end.
        if (arrow && event->modifiers() == Qt::NoModifier && hasSelectedText()) {
            // Right leaves the selected character for the next one.
            const int caret = cursorPosition();
            deselect();
            setCursorPosition(caret);
        }
        // Handled before the filter, which would enter "0" instead of deleting.
        if (event->key() == Qt::Key_Backspace && !isReadOnly()) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        if (!isReadOnly() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            event->accept();
            emit enterPressed(index_);
            return;
        }
    }
    // A locked box takes the line edit's own handling, which respects read-only;
    // the filter would type into it.
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    typeFiltered(event);
}

void HexByteBox::typeFiltered(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        QString typed;
        // Each pasted character yields one digit, separators included: "1 F" enters "10F".
        for (QChar c : QApplication::clipboard()->text()) typed += filtered(c);
        insert(typed);
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        insert(QStringLiteral("0"));
        return;
    }
    const QString text = event->text();
    // Ctrl and Alt combinations are left to the line edit, as are keys without printable text such
    // as the arrows.
    if (text.size() == 1 && text[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        insert(QString(filtered(text[0])));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void HexByteBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    // A held key repeats its release events; the owner hears only of the final one.
    if (event->isAutoRepeat()) return;
    emit keyReleased(index_);
}

void HexByteBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A click places the caret after the focus arrives: the rule waits for it.
    focusedByMouse_ = event->reason() == Qt::MouseFocusReason;
    if (!focusedByMouse_) {
        // Tab and shortcuts select the whole text: the caret starts at the first digit.
        deselect();
        // At caret 0 the next call has nothing to its left and selects the first digit.
        setCursorPosition(0);
        selectLeftOfCaret();
    }
    emit focused(index_);
}

void HexByteBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // The line edit has placed the caret at the click by now. Only the click that brought the
    // focus selects a digit; later clicks keep the line edit's own caret.
    if (focusedByMouse_) selectLeftOfCaret();
    focusedByMouse_ = false;
}

void HexByteBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit focusLost(index_, event->reason());
}

}  // namespace tw
