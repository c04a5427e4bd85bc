#include "rameditor/RamSave.h"

#include "core/MachineState.h"
#include "workfiles/WorkFileLayout.h"
#include "workfiles/WorkFileReader.h"
#include "workfiles/WorkFileWriter.h"
#include "workfiles/WorkPair.h"
#include "workfiles/WorkSaving.h"

namespace tw {

RamSaveResult saveRamFromEditor(RamSaveTarget& target, RamSaveQuestions& questions) {
    return saveFromEditor(target, questions, ExplorationSave::KeepsTheMark);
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
