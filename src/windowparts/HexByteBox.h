#pragma once
// A box of a few digits that the user types over. Typed characters are
// upper-cased and anything outside the box's digit set enters "0"; one digit
// stays selected, so typing overwrites; paste goes through the same filter.
// Locked boxes only show. The RAM editor, the I/O-device editor and the chip
// dialogs build theirs from it; the owner validates the text.
#include <QLineEdit>

#include <string_view>

namespace tw {

class HexByteBox : public QLineEdit {
    Q_OBJECT
public:
    enum class Keys {
        // Backspace enters "0"; Enter and the arrows keep the line edit's handling.
        Overwrite,
        // Backspace deletes; Enter is consumed (the default button must not
        // close the window mid-edit) and reported by enterPressed; the arrows
        // move from the caret, not from the selection's ends.
        ValidateOnEnter,
    };
    struct Format {
        int width = 2;                                // digits the box is laid out for
        std::string_view digits = "0123456789ABCDEF";  // the upper-case digits it takes
        Keys keys = Keys::Overwrite;
        bool locked = false;
    };

    HexByteBox(int index, const Format& format, QWidget* parent);
    int index() const { return index_; }

    // Sets the text without moving the caret the user works with.
    void showText(const QString& text);
    // The caret rule after a key: one character selected from where the caret stands.
    void selectAtCaret();
    // One character selected: the one left of the caret, or the first one.
    void selectLeftOfCaret();

    // A typed character as the box enters it.
    QChar filtered(QChar typed) const;

    QSize sizeHint() const override;

signals:
    void focused(int index);
    void keyReleased(int index);
    void focusLost(int index, Qt::FocusReason reason);
    void enterPressed(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void typeFiltered(QKeyEvent* event);
    int index_;
    Format format_;
    bool focusedByMouse_ = false;
};

}  // namespace tw
