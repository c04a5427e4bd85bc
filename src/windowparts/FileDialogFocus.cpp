#include "windowparts/FileDialogFocus.h"

#include <QLineEdit>
#include <QTimer>

namespace tw {

int execWithKeyboard(QFileDialog& dialog) {
    // Once the event loop of exec runs, the dialog is on screen.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.raise();
        dialog.activateWindow();
        // Qt's own dialog; a native one keeps the focus its platform gives.
        if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            field->setFocus(Qt::ActiveWindowFocusReason);
    });
    return dialog.exec();
}

}  // namespace tw
