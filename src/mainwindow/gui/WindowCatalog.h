#pragma once
// The one place where every subsystem's secondary windows are registered.
namespace tw {

class WindowRegistry;

// Registers the windows that exist (called once by the main window).
void registerSecondaryWindows(WindowRegistry& registry);

}  // namespace tw
