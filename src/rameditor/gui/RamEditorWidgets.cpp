/*
 * Feeds lists with text fetched on demand, reports the current row after mouse and key events, and
 * keeps a hex box in overwrite mode. The event handlers let the Qt base class act first, so
 * signals go out once row and caret have settled; key presses in the byte box differ, since the
 * filter has to run before QLineEdit sees the character. A mouse click into a box takes two steps:
 * focusInEvent notes the reason in focusedByMouse_, and mousePressEvent applies the caret rule
 * afterwards.
 */
#include "rameditor/gui/RamEditorWidgets.h"

#include "romeditor/gui/EventListWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace tw {

RamEditorLines::RamEditorLines(int lineCount, LineText text, QObject* parent)
    : QAbstractListModel(parent), count_(lineCount), text_(std::move(text)) {}

// Nothing is cached: text_ is called again for each display request, so a repaint is enough to
// show changed contents. Other roles and rows past count_ get an empty QVariant.
QVariant RamEditorLines::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_) return {};
    return text_(index.row());
}

void RamEditorLines::rebuilt() {
    beginResetModel();
    endResetModel();
}

// Makes attached views ask data() for this one line again and leaves the selection alone, which
// the model reset in rebuilt() would drop.
void RamEditorLines::lineChanged(int line) {
    const QModelIndex at = index(line);
    emit dataChanged(at, at, {Qt::DisplayRole});
}

RamEditorListView::RamEditorListView(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void RamEditorListView::selectLine(int line, bool scroll) {
    // Lines outside the model, such as -1 for none, are ignored and leave the selection as it is.
    if (model() == nullptr || line < 0 || line >= model()->rowCount()) return;
    const QModelIndex at = model()->index(line, 0);
    const bool autoScrolling = hasAutoScroll();
    if (!scroll) setAutoScroll(false);  // a new current index scrolls to it otherwise
    // setCurrentIndex emits its signals before it returns, so the flag encloses this call for
    // selectingByProgram() to tell them from the user's.
    selecting_ = true;
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    selecting_ = false;
    setAutoScroll(autoScrolling);
    if (scroll) scrollTo(at);
}

int RamEditorListView::currentLine() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

// Ctrl and Shift only choose the drag's action: a click always selects the row.
QItemSelectionModel::SelectionFlags RamEditorListView::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    // The press or the drag has already chosen the row, so the release must not select again.
    if (event != nullptr && event->type() == QEvent::MouseButtonRelease) return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect;
}

void RamEditorListView::mousePressEvent(QMouseEvent* event) {
    QListView::mousePressEvent(event);
    const int line = currentLine();
    if (line < 0) return;
    emit pressed(line, EventListWidget::shiftState(event->modifiers()));
}

void RamEditorListView::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    // Released outside the list or below its last line: the row the drag last selected.
    const int line = currentLine();
    if (line >= 0) emit released(line, EventListWidget::shiftState(event->modifiers()));
}

void RamEditorListView::keyReleaseEvent(QKeyEvent* event) {
    QListView::keyReleaseEvent(event);
    const int line = currentLine();
    // A held key sends repeated releases; only the final one is reported.
    if (line >= 0 && !event->isAutoRepeat()) emit keyReleased(line);
}

RamEditorByteBox::RamEditorByteBox(int index, QWidget* parent) : QLineEdit(parent), index_(index) {
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
}

QChar RamEditorByteBox::filtered(QChar typed) {
    const QChar upper = typed.toUpper();
    const bool hex = (upper >= QLatin1Char('0') && upper <= QLatin1Char('9')) ||
                     (upper >= QLatin1Char('A') && upper <= QLatin1Char('F'));
    return hex ? upper : QLatin1Char('0');
}

void RamEditorByteBox::showText(const QString& text) {
    // Equal text is left alone, since setText would drop the selected digit.
    if (text == this->text()) return;
    const int caret = cursorPosition();
    setText(text);
    // setText moves the caret to the end; the old position is put back, cut to the new length.
    setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

void RamEditorByteBox::selectAtCaret() {
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    // With "3F" and the caret at 1 the F is selected and the next key replaces it; at 2 nothing is
    // left to select.
    if (caret < text().size()) setSelection(caret, 1);
    else setCursorPosition(caret);
}

void RamEditorByteBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        QString typed;
        // One character in, one out: "g7" becomes "07", and a line break turns into 0 as well.
        for (QChar c : QApplication::clipboard()->text()) typed += filtered(c);
        insert(typed);
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        insert(QStringLiteral("0"));
        return;
    }
    const QString text = event->text();
    // Control characters and Ctrl or Alt combinations pass on to QLineEdit, so arrows, Tab and
    // copying keep working.
    if (text.size() == 1 && text[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        insert(QString(filtered(text[0])));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void RamEditorByteBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat()) return;
    emit keyReleased(index_);
}

void RamEditorByteBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A click places the caret after the focus arrives: the rule waits for it.
    focusedByMouse_ = event->reason() == Qt::MouseFocusReason;
    if (!focusedByMouse_) {
        // Tab and shortcuts select the whole text: the caret starts at the first digit.
        deselect();
        setCursorPosition(0);
        caretOnFocus();
    }
    emit focused(index_);
}

void RamEditorByteBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // Only the click that brought the focus applies the rule; later clicks in the focused box
    // leave the caret where they put it.
    if (focusedByMouse_) caretOnFocus();
    focusedByMouse_ = false;
}

// Back by one when the caret stands after the first digit, else at the start;
// one digit selected.
void RamEditorByteBox::caretOnFocus() {
    // A caret at 2 goes to 1 and selects the second digit; at 1 or 0 it goes to 0 and selects the
    // first.
    const int caret = hasSelectedText() ? selectionEnd() : cursorPosition();
    const int at = caret >= 1 ? caret - 1 : 0;
    deselect();
    setCursorPosition(at);
    if (at < text().size()) setSelection(at, 1);
}

void RamEditorByteBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit focusLost(index_, event->reason());
}

QString visibleRowText(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes) {
        // Where char is signed, bytes from 128 up would otherwise be negative and count as control
        // codes.
        const auto code = static_cast<unsigned char>(byte);
        // Code 10 becomes U+240A, for instance; one sign per byte keeps the columns aligned.
        if (code < 32) text += QChar(0x2400 + code);  // the control pictures
        else if (code == 127) text += QChar(0x2421);
        else text += QChar(code);
    }
    return text;
}

}  // namespace tw
