#pragma once
// A bit box of the ROM editor: a fixed number of "0"/"1" characters, edited one
// selected character at a time. Typed characters other than "0" and "1" become
// "0"; every key release and every move of the focus to another control
// validates the box (the window stores the field and writes the padded text back).
#include <QLineEdit>

namespace tw {

class BitBoxEdit : public QLineEdit {
    Q_OBJECT
public:
    BitBoxEdit(int width, QWidget* parent);
    int bitWidth() const { return width_; }

signals:
    void validationRequested(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void validate();
    // One character selected, one left of the caret (or the first).
    void selectOneBeforeCaret();
    int selectionOrCaret() const;

    int width_;
};

}  // namespace tw
