#pragma once
// Launching the ROM editor and the machine-instruction overview, and making both
// follow the running microprogram. A window that is not loaded is loaded hidden
// when an operation of it is needed.
#include "core/MachineObserver.h"

#include <string_view>

namespace tw {

class RomEditorWindow;
class InstructionOverviewWindow;
class WindowRegistry;

// Window names, as the main window's launchers use them.
inline constexpr const char* kRomEditorName = "MikrocodeROM";
inline constexpr const char* kInstructionOverviewName = "Maschinensprachebefehle";

// Registers both windows (their close box unloads them) and subscribes the
// tracking observer. Called once at start-up.
void registerRomEditorWindows(WindowRegistry& registry);

// The window, or nullptr when it is not loaded and `loadHidden` is false.
RomEditorWindow* romEditorWindow(bool loadHidden);
InstructionOverviewWindow* instructionOverviewWindow(bool loadHidden);

// Load if needed, show, raise.
void openRomEditor();
void openInstructionOverview();

// After ROM words were written from outside the editor (an import): the editor
// (when loaded; a later load reads the ROM anyway) and the overview's list show
// the new words.
void refreshRomWindows();

// Follows tracked word fetches: the overview selects the segment's line, the ROM
// editor selects the word, marks its segment and shows its fields. Words
// written from outside (an import) are shown anew (refreshRomWindows).
// During a run both only note the last fetch, and move to it when the run
// repaints (the windows on view) and once at the end, only when it changed.
class RomTracking : public MachineObserver {
public:
    void segmentFetched(int segment) override;
    void microcodeFetched(int address) override;
    void catchUp(CatchUp when) override;
    void romWordsReplaced() override;

private:
    int pendingSegment_ = -1;
    int pendingWord_ = -1;
    int shownSegment_ = -1;  // what the windows were last moved to during this run
    int shownWord_ = -1;
};
RomTracking& romTracking();

// The help page of a ROM window.
void showRomWindowHelp(std::string_view topic);

}  // namespace tw
