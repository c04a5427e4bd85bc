#pragma once
// The RAM editor's controls: a list over the model's lines (filled in one go,
// single lines rewritten in place), the table that reports presses, releases
// and key releases with the shift state, and the overwrite-mode byte box.
#include <QAbstractListModel>
#include <QLineEdit>
#include <QListView>

#include <functional>

namespace tw {

// Lines of a model, read when they are drawn.
class RamEditorLines : public QAbstractListModel {
    Q_OBJECT
public:
    using LineText = std::function<QString(int)>;
    RamEditorLines(int lineCount, LineText text, QObject* parent);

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
class RamEditorListView : public QListView {
    Q_OBJECT
public:
    explicit RamEditorListView(QWidget* parent);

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

// One byte box: typed characters are upper-cased, anything but a hex digit
// (Backspace included) enters "0"; one digit stays selected, so typing
// overwrites; paste goes through the same filter.
class RamEditorByteBox : public QLineEdit {
    Q_OBJECT
public:
    RamEditorByteBox(int index, QWidget* parent);
    int index() const { return index_; }

    // Sets the text without moving the caret the user works with.
    void showText(const QString& text);
    // The caret rule after a key: one character selected from where the caret stands.
    void selectAtCaret();

    static QChar filtered(QChar typed);

signals:
    void focused(int index);
    void keyReleased(int index);
    void focusLost(int index, Qt::FocusReason reason);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void caretOnFocus();
    int index_;
    bool focusedByMouse_ = false;
};

// Characters 30, 31 and 127 of a row as visible signs; the others as they are.
QString visibleRowText(std::string_view bytes);

}  // namespace tw
