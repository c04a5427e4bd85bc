#pragma once
// Save and Save As of the whole work pair, shared by the file menu and the save prompt.
#include "core/MachineState.h"
#include "workfiles/WorkFileUi.h"
#include "workfiles/WorkFileWriter.h"
#include "workfiles/WorkPair.h"

namespace tw {

// Writes the .ROM (records 1 to 1024) and the .RAM (records 1 to 20736) of the
// pair from the machine, both or neither.
WriteReport saveWorkPair(const WorkPair& pair, const MachineState& m);

// Save As: asks for a name, writes the pair, and only then binds the name,
// clears `DatenGeaendert` and tells the UI. A failure is shown as a warning.
// False when cancelled or failed (nothing of the machine changed then).
bool saveWorkAs(MachineState& m, WorkFileUi& ui);

// Save: under the bound name, or as Save As while no work file is chosen.
// With `DatenGeaendert` 0 it writes nothing and returns true.
bool saveWork(MachineState& m, WorkFileUi& ui);

}  // namespace tw

namespace tw {

// The editors' saves write one file of the bound pair and leave `DatenGeaendert`
// to the caller: it stays set while the other file has unsaved changes. While
// no work file is chosen (isWorkFileChosen), ask for a name first (saveWorkAs).
// The ROM editor's save: the .ROM of the bound pair, records 1 to 1024.
WriteReport saveRomOfWork(const MachineState& m);
// The RAM editor's save: records 1 to 16384 of the bound .RAM; the device
// memories and I2C registers behind them stay as the file holds them.
WriteReport saveRamCellsOfWork(const MachineState& m);

// New: the .RAM and the .ROM of a fresh work under the pair's names, both or neither.
WriteReport writeFreshWorkPair(const WorkPair& pair);

}  // namespace tw
