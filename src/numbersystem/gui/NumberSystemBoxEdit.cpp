/*
 * Turns Qt key, mouse and focus events on one text box into calls of three handlers, and shows the
 * text and selection it is given back. Keys are translated first and do not reach QLineEdit's own
 * editing; copy is the one shortcut passed on to it. Mouse events do go to QLineEdit first, so
 * that it works out the caret, which is then read back and reported.
 */
#include "numbersystem/gui/NumberSystemBoxEdit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace tw {

// Shift and the keypad flag are not refused here, since signs and capital letters may need Shift
// and keypad digits carry the flag.
std::optional<KeyStroke> numberBoxKeyStroke(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    switch (qtKey) {
        case Qt::Key_Left: return pressed(EditKey::Left);
        case Qt::Key_Right: return pressed(EditKey::Right);
        case Qt::Key_Up: return pressed(EditKey::Up);
        case Qt::Key_Down: return pressed(EditKey::Down);
        case Qt::Key_Home: return pressed(EditKey::Home);
        case Qt::Key_End: return pressed(EditKey::End);
        case Qt::Key_Delete: return pressed(EditKey::Delete);
        case Qt::Key_Backspace: return typed('\b');
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_F1: return std::nullopt;
        default: break;
    }
    // Modifier keys pressed alone carry no text, and a character outside the basic plane carries
    // two units; both end here, which also keeps front() off an empty string.
    if (text.size() != 1) return std::nullopt;
    const QChar c = text.front();
    if (!c.isPrint()) return std::nullopt;
    // Characters beyond Latin-1 are no digit, sign or letter of any box: they count as
    // "another character", which every filter knows.
    const char ch = c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?';
    // "7" goes on as itself, while "ä" (0xE4) goes on as "?". The second argument tells the model
    // that the key came from the keypad.
    return typed(ch, (modifiers & Qt::KeypadModifier) != 0);
}

NumberSystemBoxEdit::NumberSystemBoxEdit(NumberBox box, Handlers handlers, QWidget* parent)
    : QLineEdit(parent), box_(box), handlers_(std::move(handlers)) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    // Composed text would arrive without key events and so miss the key translation.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void NumberSystemBoxEdit::display(const std::string& text, BoxSelection selection) {
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QSignalBlocker block(this);
    // setText moves the caret to the end and drops the selection, so it is skipped for an
    // unchanged text and has to come before the selection is set.
    if (shown != QLineEdit::text()) setText(shown);
    if (!hasFocus()) return;
    if (selection.length > 0) setSelection(selection.start, selection.length);
    else setCursorPosition(selection.start);
}

void NumberSystemBoxEdit::keyPressEvent(QKeyEvent* event) {
    const std::optional<KeyStroke> stroke = numberBoxKeyStroke(event->key(), event->modifiers(), event->text());
    if (stroke) {
        handlers_.key(box_, *stroke);
        // Accepting the event stops it from travelling on to the dialog.
        event->accept();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_F1:
            event->ignore();  // the dialog's default and cancel buttons, help
            return;
        default:
            if (event->matches(QKeySequence::Copy)) QLineEdit::keyPressEvent(event);
            else event->accept();  // paste, cut, undo and the rest would pass the filters
    }
}

void NumberSystemBoxEdit::keyReleaseEvent(QKeyEvent* event) { event->accept(); }

void NumberSystemBoxEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason) {
        focusByMouse_ = true;  // the focus rule follows when the click has put the caret
        return;
    }
    // After Tab the whole text is reported as selected, {0, 8} for eight digits. Other reasons,
    // such as the window becoming active again, report no caret, so the model keeps its own.
    const bool tabbed = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    handlers_.focus(box_, tabbed ? std::optional<BoxSelection>(BoxSelection{0, static_cast<int>(text().size())})
                                 : std::nullopt);
}

BoxSelection NumberSystemBoxEdit::qtSelection() const {
    // selectionStart() is -1 without a selection, hence the separate caret case.
    if (hasSelectedText()) return {selectionStart(), static_cast<int>(selectedText().size())};
    return {cursorPosition(), 0};
}

// A click that brought the focus is reported once as a focus change with its caret; later clicks
// only move the caret.
void NumberSystemBoxEdit::placeFromMouse() {
    if (focusByMouse_) {
        focusByMouse_ = false;
        handlers_.focus(box_, qtSelection());
    } else {
        handlers_.place(box_, qtSelection());
    }
}

// The middle button would paste the primary selection past the key filters.
void NumberSystemBoxEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
    placeFromMouse();
}

void NumberSystemBoxEdit::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    // Without the left button held, a move selects nothing and is not reported.
    if (event->buttons() & Qt::LeftButton) handlers_.place(box_, qtSelection());
}

void NumberSystemBoxEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    handlers_.place(box_, qtSelection());
}

void NumberSystemBoxEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    handlers_.place(box_, qtSelection());
}

void NumberSystemBoxEdit::inputMethodEvent(QInputMethodEvent* event) { event->accept(); }

}  // namespace tw
