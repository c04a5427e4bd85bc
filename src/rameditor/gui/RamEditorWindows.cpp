#include "rameditor/gui/RamEditorWindows.h"

#include "rameditor/RamEditorTexts.h"
#include "rameditor/gui/RamEditorWindow.h"
#include "windowparts/WindowRegistry.h"
#include "workfiles/gui/PrintListingDialog.h"

#include <bit>

namespace tw {

namespace {

// The window lives in the registry; until it is registered (tests that build
// no main window), it is registered here on first use.
WindowRegistry& registryWithRamEditor() {
    WindowRegistry& registry = windowRegistry();
    if (!registry.isRegistered(QString::fromLatin1(kRamEditorName))) registerRamEditorWindow(registry);
    return registry;
}

}  // namespace

void registerRamEditorWindow(WindowRegistry& registry) {
    registry.add(QString::fromLatin1(kRamEditorName), [] { return new RamEditorWindow; },
                 WindowRegistry::CloseAction::Unload);
    addObserver(&ramTracking());
    // Reading the list loads the editor hidden, which builds it.
    setProgramDisassemblySource([](int address) -> std::string_view {
        return ramEditorWindow(true)->model().lineText(address);
    });
}

RamEditorWindow* ramEditorWindow(bool loadHidden) {
    WindowRegistry& registry = registryWithRamEditor();
    const QString name = QString::fromLatin1(kRamEditorName);
    return qobject_cast<RamEditorWindow*>(loadHidden ? registry.load(name) : registry.loaded(name));
}

void openRamEditor() { registryWithRamEditor().open(QString::fromLatin1(kRamEditorName)); }

void RamTracking::ramCellRead(int address) {
    if (runInProgress()) {
        lastAccess_ = address;
        lastWasWrite_ = false;
        return;
    }
    if (RamEditorWindow* editor = ramEditorWindow(true)) editor->followRead(address);
}

void RamTracking::ramCellWritten(int address) {
    if (runInProgress()) {
        written_[static_cast<std::size_t>(address) / 64] |= std::uint64_t{1} << (address % 64);
        anyWritten_ = true;
        lastAccess_ = address;
        lastWasWrite_ = true;
        return;
    }
    if (RamEditorWindow* editor = ramEditorWindow(true)) editor->followWrite(address);
}

// A window that is not loaded builds its list afresh when it loads.
void RamTracking::disassemblyStale() {
    if (runInProgress()) {
        stale_ = true;
        return;
    }
    if (RamEditorWindow* editor = ramEditorWindow(false)) editor->markDisassemblyStale();
}

void RamTracking::catchUp(CatchUp when) {
    if (when == CatchUp::RunAbandoned) {
        forget();
        shownAccess_ = -1;
        return;
    }
    const bool runEnded = when == CatchUp::RunEnded;
    if (!anyPending()) return;
    // At the end a tracked access loads the window hidden, as it does outside a run.
    RamEditorWindow* editor = ramEditorWindow(runEnded && lastAccess_ >= 0);
    if (editor == nullptr) {
        if (runEnded) forget();  // a window that loads later reads the RAM anyway
        return;
    }
    if (!runEnded && !editor->isVisible()) return;  // a hidden window only remembers
    if (anyWritten_) {
        for (std::size_t word = 0; word < written_.size(); ++word) {
            for (std::uint64_t bits = written_[word]; bits != 0; bits &= bits - 1) {
                const int address = static_cast<int>(64 * word) + std::countr_zero(bits);
                if (!lastWasWrite_ || address != lastAccess_) editor->refreshCell(address);
            }
            written_[word] = 0;
        }
    }
    // The selection moves only when it changes.
    if (lastWasWrite_ || anyWritten_ || lastAccess_ != shownAccess_) {
        if (lastWasWrite_)
            editor->followWrite(lastAccess_);
        else if (lastAccess_ >= 0)
            editor->followRead(lastAccess_);
    }
    if (stale_) editor->markDisassemblyStale();
    if (lastAccess_ >= 0) shownAccess_ = lastAccess_;
    if (runEnded) shownAccess_ = -1;
    forget();
}

void RamTracking::forget() {
    written_.fill(0);
    anyWritten_ = false;
    lastAccess_ = -1;
    lastWasWrite_ = false;
    stale_ = false;
}

void RamTracking::ramCellsReplaced() {
    if (RamEditorWindow* editor = ramEditorWindow(false)) editor->RAMEditorRefresh();
}

RamTracking& ramTracking() {
    static RamTracking tracking;
    return tracking;
}

}  // namespace tw
