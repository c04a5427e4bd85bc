/*
 * Keeps the entries and selections of the dialog's lists in one view, shown_. A rebuild derives
 * that view from the command and mode registers, and a user's choice derives it from the previous
 * view and the registers. The two list overrides answer from shown_, so it is assigned before the
 * base rebuild or fillList runs.
 */
#include "chipdialogs/gui/DisplayDialogWindow.h"

#include "chipdialogs/DisplayDialog.h"
#include "core/IoPortMap.h"
#include "core/MachineState.h"

namespace tw {

namespace {

// The mask wraps an address into 16384 cells, so 4001H reads cell 1; only the low byte of the cell
// counts.
int cell(int address) { return machine().ExtRAM[static_cast<std::size_t>(address & 0x3FFF)].Wert & 0xFF; }
int commandRegister() { return cell(ioPortMap().DispCmdPort); }
int modeRegister() { return cell(ioPortMap().DispModePort); }

constexpr int index(DisplayList list) { return static_cast<int>(list); }

}  // namespace

DisplayDialogWindow::DisplayDialogWindow() : ChipDialogWindow(displayDialogDescription()) {}

void DisplayDialogWindow::rebuild() {
    shown_ = displayListsAfterUpdate(commandRegister(), modeRegister());
    ChipDialogWindow::rebuild();
}

std::span<const std::string_view> DisplayDialogWindow::listEntries(int list) const {
    return shown_.entries(static_cast<DisplayList>(list));
}

int DisplayDialogWindow::shownEntry(int list) const { return shown_.shown(static_cast<DisplayList>(list)); }

void DisplayDialogWindow::listChosen(int list, int) {
    refresh();
    const auto chosen = static_cast<DisplayList>(list);
    shown_ = displayListsAfterChoice(shown_, chosen, commandRegister(), modeRegister());
    // A device change refills both dependent lists, the display formats before the commands.
    if (chosen == DisplayList::Device) fillList(index(DisplayList::DisplayFormat));
    if (chosen == DisplayList::Device || chosen == DisplayList::DisplayFormat) fillList(index(DisplayList::Command));
}

}  // namespace tw
