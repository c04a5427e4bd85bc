#pragma once
// The three controller dialogs in the window registry (from
// registerChipDialogWindows): ControllerConfigButton (0), (1) and (2) of the
// main window show them; OK and the close box unload them.
namespace tw {

class WindowRegistry;

void registerControllerDialogs(WindowRegistry& registry);

}  // namespace tw
