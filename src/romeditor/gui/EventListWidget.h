#pragma once
// A single-selection list that reports mouse presses, mouse releases and key
// releases after it has moved its selection, with the row then selected and the
// shift state (Shift 1, Ctrl 2, Alt 4). Programmatic selection reports nothing;
// a Ctrl-click never leaves the list without a selected row.
#include <QListWidget>

namespace tw {

class EventListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit EventListWidget(QWidget* parent);

    // Fills the list in one go, without selection signals.
    void setLines(const QStringList& lines);
    void setLine(int row, const QString& text);
    // Selects and shows a row without reporting it; with `scroll` false the
    // list keeps its place.
    void selectRow(int row, bool scroll = true);
    void clearRowSelection();
    // The selected row, or -1.
    int selectedRow() const;

signals:
    void pressed(int row, int shiftState);
    void released(int row, int shiftState);
    void keyReleased(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void keepSelection(int fallbackRow);
};

}  // namespace tw
