#pragma once
// Which controller and chip dialogs show a RAM cell, and the hook through which
// the RAM editor asks them to re-read their registers after it changed cells.
// The chip dialogs install the hook; until then it does nothing.
#include <array>
#include <functional>

namespace tw {

enum class ChipDialog {
    IRQController,
    I2CController,
    DMAController,
    PortIC,
    DispIC,
    EventIC,
    ClockIC,
    SensorIC,
    KeyBoardIC,
    OutputBufferIC,
    InputBufferIC,
};
inline constexpr int kChipDialogCount = 11;

// The window name of a dialog ("IRQControllerForm", ...).
const char* chipDialogName(ChipDialog dialog);

// The dialogs that show `cell`, in the order they are updated: a chip's own
// dialog and then the DMA controller's, whose device captions name the chips.
struct ChipDialogList {
    std::array<ChipDialog, 2> dialogs{};
    int count = 0;
};
ChipDialogList dialogsShowingCell(int cell);

// The dialogs showing any cell of [first, last], each once, in the order of
// their first cell, the DMA controller's last.
struct ChipDialogSet {
    std::array<ChipDialog, kChipDialogCount> dialogs{};
    int count = 0;
};
ChipDialogSet dialogsShowingCells(int first, int last);

// Installed by the chip dialogs: updates the dialog when it is loaded and does
// nothing otherwise. An empty hook (the default) does nothing.
using ChipDialogUpdater = std::function<void(ChipDialog)>;
void setChipDialogUpdater(ChipDialogUpdater updater);
void updateChipDialog(ChipDialog dialog);

}  // namespace tw
