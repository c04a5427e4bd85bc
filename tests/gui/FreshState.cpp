#include "gui/FreshState.h"

#include "core/DisplayModel.h"
#include "core/MachineState.h"
#include "core/gui/HelpWindow.h"
#include "periphery/DisplayControls.h"
#include "periphery/KeyPad.h"
#include "romeditor/InstructionOverviewModel.h"
#include "windowparts/WindowRegistry.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace tw::testing {

void resetSharedGuiState() {
    CloseAllHelpWindows();
    windowRegistry().clear();
    // A window a test left behind (a message box, a stray dialog) goes too,
    // so that the next test's modal and active windows are its own.
    std::vector<QPointer<QWidget>> leftovers;
    for (QWidget* w : QApplication::topLevelWidgets()) leftovers.emplace_back(w);
    for (const QPointer<QWidget>& w : leftovers) {
        if (w) w->close();
    }
    for (const QPointer<QWidget>& w : leftovers) {
        if (w) w->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    resetMachineToProgramStart();
    displayModel().restoreFrom(DisplayModel{});
    instructionOverview() = InstructionOverviewModel{};
    peripheryDisplays() = PeripheryDisplays{};
    // The key pad as the process starts it; its generation counts on, so
    // that a window showing it repaints.
    const auto padGeneration = keyPad().generation;
    keyPad() = KeyPadState{};
    resetKeyPadState();
    keyPad().generation += padGeneration + 1;
}

}  // namespace tw::testing
