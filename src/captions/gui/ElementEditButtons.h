#pragma once
// Connects the main window's element edit buttons (registers and microcode-bar
// fields) to their edits; the window renders after every click.
namespace tw {

class MainWindow;

void connectElementEditButtons(MainWindow& window);

}  // namespace tw
