#include "romeditor/RomSave.h"

#include "core/MachineState.h"

namespace tw {

RomSaveResult saveRomFromEditor(RomSaveTarget& target, RomSaveQuestions& questions) {
    MachineState& m = machine();
    if (m.ErkundungsmodusAktiv != 0) {
        m.DatenGeaendert = 0;
        return RomSaveResult::NothingToWrite;
    }
    // Without a work file the save asks for a name, as Save As does, instead of
    // writing into whatever folder the program runs in.
    if (!target.workFileChosen()) return target.saveWorkAs() ? RomSaveResult::Written : RomSaveResult::Cancelled;

    std::string reason;
    while (!target.writeRom(reason)) {
        if (!questions.retryAfterFailure(reason)) return RomSaveResult::Cancelled;
        reason.clear();
    }
    m.DatenGeaendert = target.ramSideUnsaved() ? 1 : 0;
    return RomSaveResult::Written;
}

}  // namespace tw
