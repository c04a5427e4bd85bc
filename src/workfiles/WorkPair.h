#pragma once
// The two file names of a work and how they bind to the machine.
#include "core/MachineState.h"

#include <string>
#include <string_view>

namespace tw {

// `DateiName` while no work file has been chosen: the product's short name, no folder.
inline constexpr std::string_view kUnboundWorkName = "Quimbrel";

struct WorkPair {
    std::string dateiName;    // the path without extension
    std::string romPath;      // dateiName + its .ROM suffix as spelt on disk
    std::string ramPath;      // dateiName + its .RAM suffix as spelt on disk
    std::string dateiEndung;  // last three characters of the chosen name
};

// From a name chosen in a file dialog: a final ".rom" or ".ram" in any case
// is the extension (any other name is the work name whole). The chosen file
// keeps its spelling; its partner is the file of the same name with the
// other extension in any case in that folder, or upper case when none exists.
WorkPair resolveWorkPair(std::string_view chosenPath);

// The pair the machine is bound to (`DateiName` and the suffixes it was opened with).
WorkPair currentWorkPair(const MachineState& m);

// False while `DateiName` is empty or the unbound placeholder: Save then asks for a name.
bool isWorkFileChosen(const MachineState& m);

// New asks before overwriting when either file exists, not only the chosen one.
bool anyFileOfPairExists(const WorkPair& pair);

// Sets `DateiName`, `DateiEndung` and the suffix spellings from the pair.
void bindWorkPair(MachineState& m, const WorkPair& pair);

}  // namespace tw
