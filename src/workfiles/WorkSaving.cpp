/*
 * Saves the machine's ROM and RAM under the names of a work. Save and Save As end in one helper,
 * which writes the pair and binds its name only after the write succeeded. The single-file saves
 * and the fresh pair go straight to the writer and leave the machine as it is.
 */
#include "workfiles/WorkSaving.h"

#include "workfiles/WorkFileTexts.h"

namespace tw {

namespace {

// Shows the busy state for the length of a scope, also when that scope is left by an exception. A
// copy would switch it off twice.
struct BusyPointer {
    explicit BusyPointer(WorkFileUi& ui) : ui_(ui) { ui_.setBusy(true); }
    ~BusyPointer() { ui_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    WorkFileUi& ui_;
};

// Writes the pair; on success binds it and clears the mark, on failure says why.
bool saveAndBind(MachineState& m, WorkFileUi& ui, const WorkPair& pair, bool nameChanges) {
    WriteReport report;
    {
        // Its block ends before the warning below, so the busy state is over when the message
        // appears.
        BusyPointer busy(ui);
        report = saveWorkPair(pair, m);
    }
    if (!report.ok) {
        ui.showWarning(saveFailedTitle(m.Sprache), report.error.in(m.Sprache));
        return false;
    }
    bindWorkPair(m, pair);
    m.DatenGeaendert = 0;
    if (nameChanges) ui.workNameChanged();
    return true;
}

}  // namespace

WriteReport saveWorkPair(const WorkPair& pair, const MachineState& m) {
    // Both strings must live until the write returns, since FileWrite holds only views of them.
    const std::string rom = serialiseRom(m.MikroROM);
    const std::string ram = serialiseRam(m.ExtRAM, m.IODevRAM, m.I2CRegs);
    return writeFilesTogether({pair.romPath, rom}, {pair.ramPath, ram});
}

bool saveWorkAs(MachineState& m, WorkFileUi& ui) {
    const std::string chosen = ui.chooseFileToSave(saveAsDialogRequest(m.Sprache));
    if (chosen.empty()) return false;
    return saveAndBind(m, ui, resolveWorkPair(chosen), true);
}

bool saveWork(MachineState& m, WorkFileUi& ui) {
    if (m.DatenGeaendert == 0) return true;
    if (!isWorkFileChosen(m)) return saveWorkAs(m, ui);  // never into the process's current folder
    return saveAndBind(m, ui, currentWorkPair(m), false);
}

WriteReport saveRomOfWork(const MachineState& m) {
    return writeRecordsAtomically(currentWorkPair(m).romPath, serialiseRom(m.MikroROM));
}

// Relies on the default mode KeepTail: Truncate would cut off the records behind the cells.
WriteReport saveRamCellsOfWork(const MachineState& m) {
    return writeRecordsAtomically(currentWorkPair(m).ramPath, serialiseRamCells(m.ExtRAM));
}

WriteReport writeFreshWorkPair(const WorkPair& pair) {
    const auto fresh = freshRamImage();
    const std::string ram = serialiseRam(fresh->cells, fresh->devices, fresh->i2c);
    const std::string rom = serialiseRom(freshRomImage()->words);
    return writeFilesTogether({pair.ramPath, ram}, {pair.romPath, rom});
}

}  // namespace tw
