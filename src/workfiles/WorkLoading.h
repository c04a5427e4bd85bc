#pragma once
// Open: both files are read whole and checked before anything of the
// machine changes, so a missing, short or unreadable file keeps the old work.
#include "core/MachineState.h"
#include "workfiles/BilingualText.h"
#include "workfiles/WorkFileReader.h"
#include "workfiles/WorkPair.h"

#include <memory>

namespace tw {

struct LoadedWork {
    bool ok = false;           // both files complete: the work may be put in place
    BilingualText message;     // why not (ok false), or warnings on damaged values (ok true), or empty
    std::unique_ptr<RomImage> rom;
    std::unique_ptr<RamImage> ram;
};

LoadedWork loadWorkPair(const WorkPair& pair);

// Puts a loaded work in place: ROM, RAM cells, device memories, I2C
// registers, the pair's name; clears `DatenGeaendert`. The mode, the
// windows and the caption are the caller's (the Open command).
void installWork(MachineState& m, const LoadedWork& work, const WorkPair& pair);

}  // namespace tw
