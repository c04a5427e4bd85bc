#include "mainwindow/gui/WindowCatalog.h"

#include "captions/gui/PerformanceIndexForm.h"
#include "chipdialogs/gui/DialogWindow.h"
#include "numbersystem/gui/NumberSystemDialog.h"
#include "periphery/gui/IoDeviceEditorWindow.h"
#include "rameditor/gui/RamEditorWindows.h"
#include "romeditor/gui/RomWindows.h"
#include "windowparts/WindowRegistry.h"
#include "workfiles/gui/ImportWindows.h"
#include "workfiles/gui/PrintWindows.h"

namespace tw {

void registerSecondaryWindows(WindowRegistry& registry) {
    // Each subsystem adds its own here.
    registerRomEditorWindows(registry);
    registerRamEditorWindow(registry);
    registerPerformanceIndexWindow(registry);
    registerIoDeviceEditorWindow(registry);
    installNumberSystemEditor();  // shown modally for each entry, never through the registry
    registerImportWindows(registry);
    registerPrintWindows(registry);
    registerChipDialogWindows(registry);
}

}  // namespace tw
