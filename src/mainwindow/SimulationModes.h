#pragma once
// Entering the exploration mode and the microcode simulation mode. The order
// of the steps is the behaviour; what the steps do to windows is the host's.
#include "core/MachineState.h"

namespace tw {

// Enabled states of the menu items that follow the mode.
struct ModeMenuState {
    bool erkundungsmodus = true;
    bool mikrocodesimulation = true;
    bool dateiSichern = false;
    bool dateiSichernAls = false;
    bool druckRAM = false;
    bool druckMikrocodeROM = false;
    bool importRAM = false;
    bool importROM = false;

    void setPrintAndImport(bool on) { druckRAM = druckMikrocodeROM = importRAM = importROM = on; }
};

// What the mode entries ask of the main window.
class ModeHost {
public:
    virtual ~ModeHost() = default;
    virtual int savePrompt() = 0;            // Dateien_SichernAbfrage: 1 go on, 0 stop
    virtual void stopAllRuns() = 0;          // free run, LIE cycle, breakpoint run
    virtual void closeEditors() = 0;         // ROM editor, RAM editor, instruction overview
    virtual void reloadEditorsHidden() = 0;  // the same three, loaded hidden from the new ROM and RAM
    virtual void closeDialogs() = 0;         // number editor, performance index, print, import, chips, devices
    virtual void placeholderCaptions() = 0;  // Init_Beschriftung
    virtual void baseView() = 0;             // Init_Ansicht
    virtual void blankRomRam() = 0;          // Init_ROMBemerkungen, then Init_ROM_RAM
    virtual void showCaption() = 0;          // the window caption from the mode and DateiName
    virtual void showMainWindow() = 0;
};

// Erkundungsmodus. False (and nothing changed) when the save prompt stops it.
bool enterExplorationMode(MachineState& m, ModeMenuState& menu, ModeHost& host);

// Mikrocodesimulation. It also closes and reloads the three editors around
// the blanking, so that no stale view writes old values into the new machine.
void enterMicrocodeSimulationMode(MachineState& m, ModeMenuState& menu, ModeHost& host);

}  // namespace tw
