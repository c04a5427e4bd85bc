/*
 * Opens or creates a pair of work files and puts the result into the machine's memory. Both
 * functions turn the chosen path into a ROM and RAM pair, do the file work while the UI is marked
 * busy, and change the machine only when that work reported success. The busy state ends before a
 * warning comes up, so the modal box does not appear under it.
 */
#include "workfiles/NewAndOpen.h"

#include "workfiles/WorkFileTexts.h"
#include "workfiles/WorkImage.h"
#include "workfiles/WorkLoading.h"
#include "workfiles/WorkPair.h"
#include "workfiles/WorkSaving.h"

#include <filesystem>

namespace tw {

bool openWork(MachineState& m, std::string_view chosenPath, WorkFileUi& ui) {
    const WorkPair pair = resolveWorkPair(chosenPath);
    ui.setBusy(true);
    const LoadedWork work = loadWorkPair(pair);
    if (work.ok) installWork(m, work, pair);
    ui.setBusy(false);
    // Tested apart from `ok`: a damaged but complete pair is installed and still has something to
    // report.
    if (!work.message.empty()) ui.showWarning(openTitle(m.Sprache), work.message.in(m.Sprache));
    return work.ok;
}

bool newWork(MachineState& m, std::string_view chosenPath, WorkFileUi& ui) {
    const WorkPair pair = resolveWorkPair(chosenPath);
    // The dialog asked about the chosen file; the other one is asked about here.
    const std::string& partner = pair.romPath == chosenPath ? pair.ramPath : pair.romPath;
    std::error_code ec;
    if (std::filesystem::exists(partner, ec)) {
        const QuestionText q = replacePartnerQuestion(m.Sprache, partner);
        // A No leaves before anything is written and before the busy state is set.
        if (!ui.askYesNo(q.title, q.text)) return false;
    }
    ui.setBusy(true);
    const WriteReport report = writeFreshWorkPair(pair);
    if (report.ok) {
        installRom(m, *freshRomImage());
        installRam(m, *freshRamImage());
        bindWorkPair(m, pair);
        m.DatenGeaendert = 0;
    }
    ui.setBusy(false);
    if (!report.ok) ui.showWarning(newTitle(m.Sprache), report.error.in(m.Sprache));
    return report.ok;
}

}  // namespace tw
