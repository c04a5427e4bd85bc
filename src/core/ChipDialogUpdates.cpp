/*
 * Maps RAM cells 40H to BFH to the dialogs that display them and passes update requests to an
 * installable hook. Both lookups walk the same range table, one for a single cell and one for a
 * span, and report the DMA controller's dialog after the others. The lookups touch no shared
 * state; the hook is the one thing kept between calls.
 */
#include "core/ChipDialogUpdates.h"

#include <utility>

namespace tw {
namespace {

// Both ends are inclusive. The ranges must stay ascending and free of overlap, since the
// single-cell lookup stops at its first match and the span lookup lists dialogs in table order.
struct CellRange {
    int first;
    int last;
    ChipDialog dialog;
    bool alsoDma;
};

// The controller and chip registers, cells 40H to BFH.
constexpr CellRange kRanges[] = {
    {0x40, 0x4F, ChipDialog::IRQController, false},  {0x50, 0x5B, ChipDialog::I2CController, false},
    {0x5C, 0x5F, ChipDialog::DMAController, false},  {0x60, 0x6F, ChipDialog::PortIC, true},
    {0x70, 0x7F, ChipDialog::DispIC, true},          {0x80, 0x85, ChipDialog::EventIC, true},
    {0x86, 0x8F, ChipDialog::ClockIC, true},         {0x90, 0x9F, ChipDialog::SensorIC, true},
    {0xA0, 0xAF, ChipDialog::KeyBoardIC, true},      {0xB0, 0xB7, ChipDialog::OutputBufferIC, true},
    {0xB8, 0xBF, ChipDialog::InputBufferIC, true},
};

// The function-local static is built on first use, so the hook can be installed during static
// initialisation as well.
ChipDialogUpdater& updater() {
    static ChipDialogUpdater hook;
    return hook;
}

}  // namespace

const char* chipDialogName(ChipDialog dialog) {
    switch (dialog) {
        case ChipDialog::IRQController: return "IRQControllerForm";
        case ChipDialog::I2CController: return "I2CControllerForm";
        case ChipDialog::DMAController: return "DMAControllerForm";
        case ChipDialog::PortIC: return "PortICForm";
        case ChipDialog::DispIC: return "DispICForm";
        case ChipDialog::EventIC: return "EventICForm";
        case ChipDialog::ClockIC: return "ClockICForm";
        case ChipDialog::SensorIC: return "SensorICForm";
        case ChipDialog::KeyBoardIC: return "KeyBoardICForm";
        case ChipDialog::OutputBufferIC: return "OutputBufferICForm";
        case ChipDialog::InputBufferIC: return "InputBufferICForm";
    }
    return "";
}

// Cell 65H gives PortIC and then DMAController, 5DH gives DMAController alone, and 30H lies in no
// range and gives a count of 0.
ChipDialogList dialogsShowingCell(int cell) {
    ChipDialogList list;
    for (const CellRange& range : kRanges) {
        if (cell < range.first || cell > range.last) continue;
        list.dialogs[0] = range.dialog;
        list.count = 1;
        if (range.alsoDma) list.dialogs[list.count++] = ChipDialog::DMAController;
        break;
    }
    return list;
}

ChipDialogSet dialogsShowingCells(int first, int last) {
    ChipDialogSet set;
    bool dma = false;
    for (const CellRange& range : kRanges) {
        // Skips ranges that end before the span or begin after it, so a partial overlap counts.
        if (range.last < first || range.first > last) continue;
        // The DMA dialog is held back in a flag because several ranges ask for it, yet it may
        // appear once and last: 58H to 62H gives I2CController, PortIC, DMAController.
        if (range.dialog == ChipDialog::DMAController) dma = true;
        else set.dialogs[static_cast<std::size_t>(set.count++)] = range.dialog;
        dma = dma || range.alsoDma;
    }
    if (dma) set.dialogs[static_cast<std::size_t>(set.count++)] = ChipDialog::DMAController;
    return set;
}

void setChipDialogUpdater(ChipDialogUpdater hook) { updater() = std::move(hook); }

void updateChipDialog(ChipDialog dialog) {
    // Calling an empty std::function would throw, so the hook is tested first.
    if (updater()) updater()(dialog);
}

}  // namespace tw
