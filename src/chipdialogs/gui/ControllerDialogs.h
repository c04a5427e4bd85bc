#pragma once
// The three controller dialogs in the window registry: ControllerConfigButton
// (0), (1) and (2) of the main window show them; the close box and OK unload them.
namespace tw {

class WindowRegistry;

void registerControllerDialogs(WindowRegistry& registry);

}  // namespace tw
