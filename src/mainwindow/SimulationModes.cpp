#include "mainwindow/SimulationModes.h"

#include "captions/MainWindowCaptions.h"

namespace tw {

namespace {
// Loading an editor hidden only shows the machine; it is no change of the work.
void reloadKeepingMark(MachineState& m, ModeHost& host) {
    const int mark = m.DatenGeaendert;
    host.reloadEditorsHidden();
    m.DatenGeaendert = mark;
}
}  // namespace

bool enterExplorationMode(MachineState& m, ModeMenuState& menu, ModeHost& host) {
    // A run ends before anything is asked, so no tact runs behind the question.
    host.stopAllRuns();
    if (host.savePrompt() != 1) return false;
    m.ErkundungsmodusAktiv = 1;
    menu.erkundungsmodus = false;
    menu.mikrocodesimulation = true;
    m.DateiName = std::string(kProductShortName);
    host.showCaption();
    menu.setPrintAndImport(false);
    menu.dateiSichern = false;
    menu.dateiSichernAls = false;
    host.closeEditors();
    host.placeholderCaptions();
    host.baseView();
    host.blankRomRam();
    reloadKeepingMark(m, host);
    host.closeDialogs();
    host.showMainWindow();
    return true;
}

void enterMicrocodeSimulationMode(MachineState& m, ModeMenuState& menu, ModeHost& host) {
    host.stopAllRuns();
    m.ErkundungsmodusAktiv = 0;
    menu.erkundungsmodus = true;
    menu.mikrocodesimulation = false;
    m.DateiName = std::string(kProductShortName);
    host.showCaption();
    menu.setPrintAndImport(true);
    host.closeEditors();
    host.blankRomRam();
    host.baseView();
    reloadKeepingMark(m, host);
}

}  // namespace tw
