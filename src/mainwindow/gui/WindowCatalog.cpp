#include "mainwindow/gui/WindowCatalog.h"

#include "mainwindow/gui/WindowRegistry.h"
#include "romeditor/gui/RomWindows.h"

namespace tw {

void registerSecondaryWindows(WindowRegistry& registry) {
    // Each subsystem adds its own here.
    registerRomEditorWindows(registry);
}

}  // namespace tw
