#pragma once
// The file side of New and Open: putting a work in place. Closing the
// windows, the mode, the controls and the caption stay with the commands.
#include "core/MachineState.h"
#include "workfiles/WorkFileUi.h"

#include <string_view>

namespace tw {

// Reads the chosen pair whole and puts it in place only when both files are
// complete: ROM, RAM cells, device memories, I2C registers, the pair's name,
// `DatenGeaendert` 0. Otherwise it shows why and changes nothing (the old
// work, name and mode stay). Damaged values are loaded and shown as a warning.
bool openWork(MachineState& m, std::string_view chosenPath, WorkFileUi& ui);

// Writes a fresh pair under the chosen name (asking first when the other file
// of the pair exists) and puts the fresh work in place with its name and
// `DatenGeaendert` 0. A failed write is shown and changes nothing in memory.
bool newWork(MachineState& m, std::string_view chosenPath, WorkFileUi& ui);

}  // namespace tw
