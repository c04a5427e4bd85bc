#include "windowparts/MessageBoxes.h"

namespace tw {

void placeAboveAllWindows(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    // Set before the first show: on a shown window the flag re-creates it.
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.raise();
    box.activateWindow();
}

QMessageBox::StandardButton showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                           const QString& text, const MessageBoxButtons& buttons) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon, title, shown, buttons.buttons, parent);
    if (buttons.defaultButton != QMessageBox::NoButton) box.setDefaultButton(buttons.defaultButton);
    if (buttons.escapeButton != QMessageBox::NoButton) box.setEscapeButton(buttons.escapeButton);
    placeAboveAllWindows(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton showMessageBox(QWidget* parent, QMessageBox::Icon icon, const MessageText& message,
                                           const MessageBoxButtons& buttons) {
    return showMessageBox(parent, icon, QString::fromStdString(message.title), QString::fromStdString(message.text), buttons);
}

}  // namespace tw
