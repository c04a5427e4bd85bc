#include "windowparts/LineListView.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace tw {

ModelLines::ModelLines(int lineCount, LineText text, QObject* parent)
    : QAbstractListModel(parent), count_(lineCount), text_(std::move(text)) {}

QVariant ModelLines::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_) return {};
    return text_(index.row());
}

void ModelLines::rebuilt() {
    beginResetModel();
    endResetModel();
}

void ModelLines::lineChanged(int line) {
    const QModelIndex at = index(line);
    emit dataChanged(at, at, {Qt::DisplayRole});
}

LineListView::LineListView(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void LineListView::selectLine(int line, bool scroll) {
    if (model() == nullptr || line < 0 || line >= model()->rowCount()) return;
    const QModelIndex at = model()->index(line, 0);
    const bool autoScrolling = hasAutoScroll();
    if (!scroll) setAutoScroll(false);  // a new current index scrolls to it otherwise
    selecting_ = true;
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    selecting_ = false;
    setAutoScroll(autoScrolling);
    if (scroll) scrollTo(at);
}

int LineListView::currentLine() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

// Ctrl and Shift only choose the drag's action: a click always selects the row.
QItemSelectionModel::SelectionFlags LineListView::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    if (event != nullptr && event->type() == QEvent::MouseButtonRelease) return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect;
}

void LineListView::mousePressEvent(QMouseEvent* event) {
    QListView::mousePressEvent(event);
    const int line = currentLine();
    if (line < 0) return;
    emit pressed(line, shiftState(event->modifiers()));
}

void LineListView::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    // Released outside the list or below its last line: the row the drag last selected.
    const int line = currentLine();
    if (line >= 0) emit released(line, shiftState(event->modifiers()));
}

void LineListView::keyReleaseEvent(QKeyEvent* event) {
    QListView::keyReleaseEvent(event);
    const int line = currentLine();
    if (line >= 0 && !event->isAutoRepeat()) emit keyReleased(line);
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    if (modifiers & Qt::ShiftModifier) state |= 1;
    if (modifiers & Qt::ControlModifier) state |= 2;
    if (modifiers & Qt::AltModifier) state |= 4;
    return state;
}

namespace {
// The pictures the PC character set draws for the control codes 0 to 31 and
// 127; the fixed-pitch fonts a fresh system has (DejaVu Sans Mono among them)
// carry every one, which the Unicode control pictures are not.
constexpr char16_t kControlGlyphs[32] = {
    u' ',      u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660', u'\u2022',
    u'\u25D8', u'\u25CB', u'\u25D9', u'\u2642', u'\u2640', u'\u266A', u'\u266B', u'\u263C',
    u'\u25BA', u'\u25C4', u'\u2195', u'\u203C', u'\u00B6', u'\u00A7', u'\u25AC', u'\u21A8',
    u'\u2191', u'\u2193', u'\u2192', u'\u2190', u'\u221F', u'\u2194', u'\u25B2', u'\u25BC',
};
constexpr char16_t kDeleteGlyph = u'\u2302';
}  // namespace

QString visibleRowText(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 32) text += QChar(kControlGlyphs[code]);
        else if (code == 127) text += QChar(kDeleteGlyph);
        else text += QChar(code);
    }
    return text;
}

}  // namespace tw
