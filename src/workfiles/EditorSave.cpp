#include "workfiles/EditorSave.h"

#include "core/MachineState.h"

namespace tw {

EditorSaveResult saveFromEditor(EditorSaveTarget& target, SaveRetryQuestions& questions, ExplorationSave exploration) {
    MachineState& m = machine();
    if (m.ErkundungsmodusAktiv != 0) {
        if (exploration == ExplorationSave::ClearsTheMark) m.DatenGeaendert = 0;
        return EditorSaveResult::NothingToWrite;
    }
    // Without a work file the save asks for a name, as Save As does, instead of
    // writing into whatever folder the program runs in.
    if (!target.workFileChosen()) return target.saveWorkAs() ? EditorSaveResult::Written : EditorSaveResult::Cancelled;

    std::string reason;
    while (!target.writeEditorRecords(reason)) {
        if (!questions.retryAfterFailure(reason)) return EditorSaveResult::Cancelled;
        reason.clear();
    }
    m.DatenGeaendert = target.restOfWorkDiffers() ? 1 : 0;
    return EditorSaveResult::Written;
}

MessageText saveAccessWarning() {
    return {"Zugriffs-Fehler",
            "Es ist ein Zugriffs-Fehler auf dem Laufwerk aufgetreten! Möglicherweise ist der Datenträger schreibgeschützt!"};
}

}  // namespace tw
