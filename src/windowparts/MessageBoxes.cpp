#include "windowparts/MessageBoxes.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace tw {

// The window manager's buttons and margins beside a title.
constexpr int kTitleButtonsRoom = 120;

namespace {

// A box is as narrow as its text; a short text would let the window manager cut
// the title, so the box keeps room for the title and the frame's buttons.
void keepRoomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr || box.windowTitle().isEmpty()) return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int wanted = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleButtonsRoom;
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

void placeAboveAllWindows(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    keepRoomForTitle(box);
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
