#pragma once
// Launching the RAM editor and making it follow the running machine. A tracked
// access loads the window hidden when it is not loaded.
#include "core/MachineObserver.h"

namespace tw {

class RamEditorWindow;
class WindowRegistry;

// Registers the window (its close box unloads it) and subscribes the tracking
// observer. Called once at start-up.
void registerRamEditorWindow(WindowRegistry& registry);

// The window, or nullptr when it is not loaded and `loadHidden` is false.
RamEditorWindow* ramEditorWindow(bool loadHidden);

// Load if needed, show, raise.
void openRamEditor();

// After RAM cells were written from outside the editor (an import): the
// editor's rows and disassembly anew (a later load reads the RAM anyway).
void refreshRamEditor();
// After ROM words were written from outside (an import): the disassembly's
// mnemonics may be out of date.
void markRamDisassemblyStale();

// Follows tracked RAM accesses and marks the disassembly stale on any write.
class RamTracking : public MachineObserver {
public:
    void ramCellRead(int address) override;
    void ramCellWritten(int address) override;
    void disassemblyStale() override;
};
RamTracking& ramTracking();

}  // namespace tw
