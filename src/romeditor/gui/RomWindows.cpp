/*
 * Finds, loads and refreshes the two ROM windows through the window registry and moves them to the
 * words being fetched. Callers go through the typed accessors, which make sure of the registration
 * first. Outside a run a fetch moves its window at once; during a run it is stored in the
 * tracker's pending fields, and catchUp later carries it to the windows. The shown fields remember
 * the last move, so a repeated position costs no second update.
 */
#include "romeditor/gui/RomWindows.h"

#include "core/gui/HelpWindow.h"
#include "romeditor/InstructionOverviewModel.h"
#include "romeditor/gui/InstructionOverviewWindow.h"
#include "romeditor/gui/RomEditorWindow.h"
#include "windowparts/WindowRegistry.h"

namespace tw {

namespace {

// The windows live in the registry; until they are registered (tests that build
// no main window), they are registered here on first use.
WindowRegistry& registryWithRomWindows() {
    WindowRegistry& registry = windowRegistry();
    if (!registry.isRegistered(kRomEditorName) || !registry.isRegistered(kInstructionOverviewName))
        registerRomEditorWindows(registry);
    return registry;
}

// The cast yields nullptr both for a window that is not loaded and for one of another type, so
// callers must test the result.
template <typename Window>
Window* windowNamed(const char* name, bool loadHidden) {
    WindowRegistry& registry = registryWithRomWindows();
    QWidget* widget = loadHidden ? registry.load(name) : registry.loaded(name);
    return qobject_cast<Window*>(widget);
}

}  // namespace

void registerRomEditorWindows(WindowRegistry& registry) {
    registry.add(kRomEditorName, [] { return new RomEditorWindow; }, WindowRegistry::CloseAction::Unload);
    registry.add(kInstructionOverviewName, [] { return new InstructionOverviewWindow; },
                 WindowRegistry::CloseAction::Unload);
    // The registry's observer list gets the address of a function-local static, which stays valid
    // until the program exits.
    addObserver(&romTracking());
}

RomEditorWindow* romEditorWindow(bool loadHidden) { return windowNamed<RomEditorWindow>(kRomEditorName, loadHidden); }

InstructionOverviewWindow* instructionOverviewWindow(bool loadHidden) {
    return windowNamed<InstructionOverviewWindow>(kInstructionOverviewName, loadHidden);
}

void openRomEditor() { registryWithRomWindows().open(kRomEditorName); }
void openInstructionOverview() { registryWithRomWindows().open(kInstructionOverviewName); }

void refreshRomWindows() {
    if (RomEditorWindow* editor = romEditorWindow(false)) editor->ROMEditorRefresh();
    // The overview's list model exists apart from its window, so it is refreshed directly when no
    // window is loaded to do it.
    if (InstructionOverviewWindow* overview = instructionOverviewWindow(false)) overview->MaschinencodeEditorRefresh();
    else instructionOverview().refresh();
}

void RomTracking::segmentFetched(int segment) {
    if (runInProgress()) {
        // Overwrites an earlier fetch: after 5, 9 and 12 between two repaints, only 12 is left to
        // show.
        pendingSegment_ = segment;
        return;
    }
    // The overview's list and marked segment follow even while it is hidden.
    instructionOverviewWindow(true);
    instructionOverview().selectLine(segment);
}

void RomTracking::microcodeFetched(int address) {
    if (runInProgress()) {
        pendingWord_ = address;
        return;
    }
    if (RomEditorWindow* editor = romEditorWindow(true)) editor->followFetch(address);
}

void RomTracking::catchUp(CatchUp when) {
    // An abandoned run drops its noted fetches without moving either window.
    if (when == CatchUp::RunAbandoned) {
        pendingSegment_ = pendingWord_ = shownSegment_ = shownWord_ = -1;
        return;
    }
    const bool runEnded = when == CatchUp::RunEnded;
    // During the run a hidden or unloaded window only remembers; at the end a
    // fetch loads it hidden, as it does outside a run.
    if (pendingSegment_ >= 0 && pendingSegment_ != shownSegment_) {
        InstructionOverviewWindow* overview = instructionOverviewWindow(runEnded);
        // If the window is hidden in mid-run, the pending value is kept, so a later repaint or the
        // end of the run can still deliver it.
        if (overview != nullptr && (runEnded || overview->isVisible())) {
            instructionOverview().selectLine(pendingSegment_);
            shownSegment_ = pendingSegment_;
            pendingSegment_ = -1;
        }
    }
    // The word is handled separately from the segment, because one window may be visible while the
    // other is not.
    if (pendingWord_ >= 0 && pendingWord_ != shownWord_) {
        RomEditorWindow* editor = romEditorWindow(runEnded);
        if (editor != nullptr && (runEnded || editor->isVisible())) {
            editor->followFetch(pendingWord_);
            shownWord_ = pendingWord_;
            pendingWord_ = -1;
        }
    }
    // With the shown values back at -1, the first fetch of the next run moves the windows even if
    // it repeats the last position.
    if (runEnded) pendingSegment_ = pendingWord_ = shownSegment_ = shownWord_ = -1;
}

void RomTracking::romWordsReplaced() { refreshRomWindows(); }

RomTracking& romTracking() {
    static RomTracking tracking;
    return tracking;
}

void showRomWindowHelp(std::string_view topic) { ShowHelpTopic(topic); }

}  // namespace tw
