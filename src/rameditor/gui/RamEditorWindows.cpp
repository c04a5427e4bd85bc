#include "rameditor/gui/RamEditorWindows.h"

#include "rameditor/RamEditorTexts.h"
#include "rameditor/gui/RamEditorWindow.h"
#include "windowparts/WindowRegistry.h"
#include "workfiles/gui/PrintListingDialog.h"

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
    if (RamEditorWindow* editor = ramEditorWindow(true)) editor->followRead(address);
}

void RamTracking::ramCellWritten(int address) {
    if (RamEditorWindow* editor = ramEditorWindow(true)) editor->followWrite(address);
}

// A window that is not loaded builds its list afresh when it loads.
void RamTracking::disassemblyStale() {
    if (RamEditorWindow* editor = ramEditorWindow(false)) editor->markDisassemblyStale();
}

void RamTracking::ramCellsReplaced() {
    if (RamEditorWindow* editor = ramEditorWindow(false)) editor->RAMEditorRefresh();
}

RamTracking& ramTracking() {
    static RamTracking tracking;
    return tracking;
}

}  // namespace tw
