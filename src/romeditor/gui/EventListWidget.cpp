/*
 * Wraps a list so that user input is reported once, after the selection has settled, while
 * selection from code stays silent. The mouse and key handlers let the base class act first and
 * then emit the row now selected. Code that fills or selects blocks the signals of both the list
 * and its selection model, so an owner can answer a report by selecting a row without starting a
 * loop.
 */
#include "romeditor/gui/EventListWidget.h"

#include "windowparts/LineListView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace tw {

EventListWidget::EventListWidget(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines keep their trailing blanks; nothing is cut off with an ellipsis.
    setTextElideMode(Qt::ElideNone);
}

void EventListWidget::setLines(const QStringList& lines) {
    const QSignalBlocker blockList(this);
    const QSignalBlocker blockSelection(selectionModel());
    // No repaint happens between emptying and refilling. The rows are new items afterwards, so the
    // old selection is gone.
    setUpdatesEnabled(false);
    clear();
    addItems(lines);
    setUpdatesEnabled(true);
}

void EventListWidget::setLine(int row, const QString& text) {
    // A row without an item is ignored, and an unchanged text causes no repaint.
    if (QListWidgetItem* it = item(row); it && it->text() != text) it->setText(text);
}

void EventListWidget::selectRow(int row, bool scroll) {
    if (row < 0 || row >= count()) return;
    const QSignalBlocker blockList(this);
    const QSignalBlocker blockSelection(selectionModel());
    // Current and selected are separate states: a Ctrl-click can deselect the row that stays
    // current, so both are checked.
    if (currentRow() != row || !item(row)->isSelected()) {
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        // The blocked selection model cannot tell the view about the change, so the repaint is
        // asked for here.
        viewport()->update();
    }
    if (scroll) scrollToItem(item(row));
}

void EventListWidget::clearRowSelection() {
    const QSignalBlocker blockList(this);
    const QSignalBlocker blockSelection(selectionModel());
    clearSelection();
    // clearSelection() leaves the current row standing, so it is dropped separately.
    setCurrentRow(-1);
}

int EventListWidget::selectedRow() const {
    const QList<QListWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.front());
}

void EventListWidget::keepSelection(int fallbackRow) {
    // Acts only if a row was selected before and none is now. The current row wins over the
    // earlier one, so a Ctrl-click that deselects row 5 selects row 5 again.
    if (selectedRow() < 0 && fallbackRow >= 0) selectRow(currentRow() >= 0 ? currentRow() : fallbackRow);
}

void EventListWidget::mousePressEvent(QMouseEvent* event) {
    // Taken before the base class handles the click, which may clear the selection.
    const int before = selectedRow();
    QListWidget::mousePressEvent(event);
    keepSelection(before);
    emit pressed(selectedRow(), shiftState(event->modifiers()));
}

void EventListWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int before = selectedRow();
    QListWidget::mouseReleaseEvent(event);
    keepSelection(before);
    emit released(selectedRow(), shiftState(event->modifiers()));
}

void EventListWidget::keyReleaseEvent(QKeyEvent* event) {
    QListWidget::keyReleaseEvent(event);
    emit keyReleased(selectedRow());
}

}  // namespace tw
