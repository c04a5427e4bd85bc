/*
 * Ties each element edit button that the window has to its edit. A click changes the machine and
 * display state first and renders afterwards, so the window shows the outcome.
 */
#include "captions/gui/ElementEditButtons.h"

#include "captions/ElementEditing.h"
#include "captions/gui/DiagramControls.h"
#include "core/DisplayModel.h"
#include "core/MachineState.h"

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace tw {

void connectElementEditButtons(DiagramControls& window) {
    for (int i = 0; i < kElementButtonCount; ++i) {
        const auto button = static_cast<ElementButton>(i);
        auto* b = qobject_cast<QPushButton*>(window.control(QString::fromStdString(elementButtonName(button))));
        if (b == nullptr) continue;
        // The owner is the connection's context: when it is destroyed the connection goes too, and
        // the captured window reference is no longer used. The button is captured by value because
        // the loop variable moves on.
        QObject::connect(b, &QPushButton::clicked, &window.controlsOwner(), [&window, button] {
            MachineState& m = machine();
            DisplayModel& d = displayModel();
            const bool entered = clickElementButton(button, m, d);
            // Cancel shows the start value where a language switch had put a caption.
            if (!entered && window.showsSwitchCaption(elementLabel(button))) showElementStartValue(button, m, d);
            window.render();
        });
    }
}

}  // namespace tw
