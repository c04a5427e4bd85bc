/*
 * Decides whether the caller may drop the work in memory, asking the user first when it has
 * unsaved changes. The version with a UI asks and, on Yes, saves; the one without looks up the
 * installed UI and hands over to it, or answers from the machine state alone.
 */
#include "workfiles/SavePrompt.h"

#include "core/MachineState.h"
#include "workfiles/WorkFileTexts.h"
#include "workfiles/WorkSaving.h"

namespace tw {

namespace {
bool nothingToAsk(const MachineState& m) { return m.ErkundungsmodusAktiv != 0 || m.DatenGeaendert == 0; }
}  // namespace

std::int16_t Dateien_SichernAbfrage(WorkFileUi& ui) {
    MachineState& m = machine();
    if (nothingToAsk(m)) return 1;
    const QuestionText q = savePromptQuestion(m.Sprache);
    switch (ui.askYesNoCancel(q.title, q.text)) {
        case PromptAnswer::Yes:
            // A failed save (reported by saveWork) or a cancelled name dialog keeps the work: 0.
            return saveWork(m, ui) ? 1 : 0;
        case PromptAnswer::No:
            return 1;
        case PromptAnswer::Cancel:
            break;
    }
    return 0;
}

std::int16_t Dateien_SichernAbfrage() {
    if (WorkFileUi* ui = workFileUi()) return Dateien_SichernAbfrage(*ui);
    return nothingToAsk(machine()) ? 1 : 0;
}

}  // namespace tw
