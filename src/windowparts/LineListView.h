#pragma once
// Lists of many lines read from a model (the RAM editor's table and
// disassembly, the I/O-device editor's listing): the lines are filled in one
// go and single lines rewritten in place; the view reports presses, releases
// and key releases with the shift state.
#include <QAbstractListModel>
#include <QListView>

#include <functional>
#include <string_view>

namespace tw {

// Lines of a model, read when they are drawn.
class ModelLines : public QAbstractListModel {
    Q_OBJECT
public:
    using LineText = std::function<QString(int)>;
    ModelLines(int lineCount, LineText text, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count_; }
    QVariant data(const QModelIndex& index, int role) const override;

    void rebuilt();
    void lineChanged(int line);

private:
    int count_;
    LineText text_;
};

// A single-selection list whose selection moves only by the user's clicks and
// keys (never cleared by Ctrl) and by selectLine.
class LineListView : public QListView {
    Q_OBJECT
public:
    explicit LineListView(QWidget* parent);

    // Selects and shows a line without reporting it; with `scroll` false the
    // view keeps its place (a press already aims at a row under the pointer).
    void selectLine(int line, bool scroll = true);
    int currentLine() const;
    // True while selectLine moves the selection (its signals are not the user's).
    bool selectingByProgram() const { return selecting_; }

signals:
    void pressed(int line, int shiftState);
    void released(int line, int shiftState);
    void keyReleased(int line);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool selecting_ = false;
};

// The shift state of a click as the handlers take it: Shift 1, Ctrl 2, Alt 4.
int shiftState(Qt::KeyboardModifiers modifiers);

// A row's characters with the control codes 0 to 31 and 127 drawn as the PC
// character set draws them (30 and 31 as triangles, 127 as a house); the others as they are.
QString visibleRowText(std::string_view bytes);

}  // namespace tw
