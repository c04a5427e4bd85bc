#pragma once
// One box of the number-system dialog. The box does no editing of its own: every key,
// click and focus change goes to the editor model, and the dialog then shows the model's
// texts and selections. Paste, drops and the context menu are off, so nothing passes
// around the model's key filters.
#include "numbersystem/NumberSystemEditor.h"

#include <QLineEdit>

#include <functional>
#include <optional>

namespace tw {

// The model's keystroke for a Qt key event; none for keys the boxes leave alone (Tab,
// Enter, Esc, F1, shortcuts), which then go on to the dialog.
std::optional<KeyStroke> numberBoxKeyStroke(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

class NumberSystemBoxEdit : public QLineEdit {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(NumberBox, KeyStroke)> key;
        std::function<void(NumberBox, BoxSelection)> place;
        std::function<void(NumberBox, std::optional<BoxSelection>)> focus;  // with where a click or Tab put the caret
    };
    NumberSystemBoxEdit(NumberBox box, Handlers handlers, QWidget* parent);

    NumberBox box() const { return box_; }
    // Shows the model's text and, while the box has the focus, its selection.
    void display(const std::string& text, BoxSelection selection);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    BoxSelection qtSelection() const;
    void placeFromMouse();

    NumberBox box_;
    Handlers handlers_;
    bool focusByMouse_ = false;
};

}  // namespace tw
