#include "rameditor/RamSave.h"

#include "workfiles/WorkFileLayout.h"
#include "workfiles/WorkFileReader.h"
#include "workfiles/WorkFileWriter.h"
#include "workfiles/WorkPair.h"
#include "workfiles/WorkSaving.h"

namespace tw {

RamSaveResult saveRamFromEditor(RamSaveTarget& target, RamSaveQuestions& questions) {
    MachineState& m = machine();
    if (m.ErkundungsmodusAktiv != 0) return RamSaveResult::NothingToWrite;
    // Without a work file the save asks for a name, as Save As does, instead of
    // writing into whatever folder the program runs in.
    if (!target.workFileChosen()) return target.saveWorkAs() ? RamSaveResult::Written : RamSaveResult::Cancelled;

    std::string reason;
    while (!target.writeRamCells(reason)) {
        if (!questions.retryAfterFailure(reason)) return RamSaveResult::Cancelled;
        reason.clear();
    }
    m.DatenGeaendert = target.restOfWorkUnsaved() ? 1 : 0;
    return RamSaveResult::Written;
}

bool WorkRamSaveTarget::workFileChosen() { return isWorkFileChosen(machine()); }

bool WorkRamSaveTarget::saveWorkAs() { return tw::saveWorkAs(machine(), ui_); }

bool WorkRamSaveTarget::writeRamCells(std::string& reason) {
    const WriteReport report = saveRamCellsOfWork(machine());
    if (!report.ok) reason = report.error.in(machine().Sprache);
    return report.ok;
}

// The files hold the work when the .ROM equals the ROM and the .RAM the RAM,
// device memories and I2C registers, byte for byte.
bool WorkRamSaveTarget::restOfWorkUnsaved() {
    const MachineState& m = machine();
    const WorkPair pair = currentWorkPair(m);
    const FileBytes rom = readFileHead(pair.romPath, kRomFileBytes);
    if (!rom.ok || rom.bytes != serialiseRom(m.MikroROM)) return true;
    const FileBytes ram = readFileHead(pair.ramPath, kRamFileBytes);
    return !ram.ok || ram.bytes != serialiseRam(m.ExtRAM, m.IODevRAM, m.I2CRegs);
}

}  // namespace tw
