#include "mainwindow/gui/WindowCatalog.h"

#include "mainwindow/gui/WindowRegistry.h"

namespace tw {

void registerSecondaryWindows(WindowRegistry& /*registry*/) {
    // Each subsystem adds its own here, e.g. registerRomEditorWindows(registry);
}

}  // namespace tw
