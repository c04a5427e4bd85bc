#pragma once
// Connects the diagram's element edit buttons (registers and microcode-bar
// fields) to their edits; the window renders after every click.
namespace tw {

class DiagramControls;

void connectElementEditButtons(DiagramControls& window);

}  // namespace tw
