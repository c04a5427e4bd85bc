#pragma once
// Launching the RAM editor and making it follow the running machine. A tracked
// access loads the window hidden when it is not loaded.
#include "core/MachineObserver.h"

namespace tw {

class RamEditorWindow;
class WindowRegistry;

// Registers the window (its close box unloads it), subscribes the tracking
// observer and gives the listing windows its disassembly. Called once at start-up.
void registerRamEditorWindow(WindowRegistry& registry);

// The window, or nullptr when it is not loaded and `loadHidden` is false.
RamEditorWindow* ramEditorWindow(bool loadHidden);

// Load if needed, show, raise.
void openRamEditor();

// Follows tracked RAM accesses and marks the disassembly stale on any write.
// After RAM cells were written from outside (an import) a loaded editor shows
// its rows and disassembly anew (a later load reads the RAM anyway).
class RamTracking : public MachineObserver {
public:
    void ramCellRead(int address) override;
    void ramCellWritten(int address) override;
    void disassemblyStale() override;
    void ramCellsReplaced() override;
};
RamTracking& ramTracking();

}  // namespace tw
