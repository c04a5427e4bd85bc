#pragma once
// Launching the RAM editor and making it follow the running machine. A tracked
// access loads the window hidden when it is not loaded.
#include "core/MachineObserver.h"
#include "core/MicrocodeWord.h"

#include <array>
#include <cstdint>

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
// During a run it only notes the written cells and the last access, and the
// editor shows them when the run repaints (if it is on view) and at the end.
class RamTracking : public MachineObserver {
public:
    void ramCellRead(int address) override;
    void ramCellWritten(int address) override;
    void disassemblyStale() override;
    void catchUp(CatchUp when) override;
    void ramCellsReplaced() override;

private:
    bool anyPending() const { return lastAccess_ >= 0 || stale_; }
    void forget();

    std::array<std::uint64_t, kRamCells / 64> written_{};  // bit per cell
    bool anyWritten_ = false;
    int lastAccess_ = -1;  // address of the last tracked access, -1 none
    bool lastWasWrite_ = false;
    bool stale_ = false;
    int shownAccess_ = -1;  // the read the editor was last moved to during this run
};
RamTracking& ramTracking();

}  // namespace tw
