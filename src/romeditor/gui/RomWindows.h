#pragma once
// Launching the ROM editor and the machine-instruction overview, and making both
// follow the running microprogram. A window that is not loaded is loaded hidden
// when an operation of it is needed.
#include "core/MachineObserver.h"

#include <string_view>

namespace tw {

class RomEditorWindow;
class InstructionOverviewWindow;

// The window, or nullptr when it is not loaded and `loadHidden` is false.
RomEditorWindow* romEditorWindow(bool loadHidden);
InstructionOverviewWindow* instructionOverviewWindow(bool loadHidden);

// Load if needed, show, raise.
void openRomEditor();
void openInstructionOverview();

// Destroys both windows (New, Open, the mode entries and a language switch close them).
void unloadRomWindows();

// Follows tracked word fetches: the overview selects the segment's line, the ROM
// editor selects the word, marks its segment and shows its fields.
class RomTracking : public MachineObserver {
public:
    void segmentFetched(int segment) override;
    void microcodeFetched(int address) override;
};
RomTracking& romTracking();
// Subscribes romTracking() to the machine's events (once).
void attachRomTracking();

// The help page of a ROM window.
void showRomWindowHelp(std::string_view topic);

}  // namespace tw
