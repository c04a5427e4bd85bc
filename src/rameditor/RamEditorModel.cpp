/*
 * Keeps cached row texts, disassembly lines and box texts in step with the machine's RAM and tells
 * an optional listener what to redraw. User actions and tracked accesses change RAM or the caches
 * first, then the selection, then the boxes. Two rows are tracked: selectedRow_ is the one on
 * screen, aktZeile_ the one a drag starts from and returns to. Single-cell updates leave the other
 * disassembly lines alone and set the stale flag, which a full rebuild by refresh or button
 * clears.
 */
#include "rameditor/RamEditorModel.h"

#include "core/ChipDialogUpdates.h"
#include "core/MachineState.h"
#include "core/NumberText.h"

namespace tw {
namespace {

constexpr int kLastRow = kRamRows - 1;

// Wraps the address into the RAM before dividing: 4005H becomes 5 and lies in row 0, and -1
// becomes the last cell in row 2047.
int rowOf(int address) { return (address & (static_cast<int>(kRamCells) - 1)) / 8; }
int clampRow(int row) { return row < 0 ? 0 : (row > kLastRow ? kLastRow : row); }

ExtRAMZelle& cellAt(MachineState& m, int address) { return m.ExtRAM[static_cast<std::size_t>(address)]; }

// Two or four upper-case hex digits into a box text, without allocating.
void assignHex(std::string& out, unsigned value, int digits, bool withH) {
    // Digits are filled from the right, lowest nibble first. The buffer holds four digits and the
    // H, so digits must not exceed 4.
    constexpr char kDigits[] = "0123456789ABCDEF";
    char text[5];
    for (int i = digits - 1; i >= 0; --i) {
        text[i] = kDigits[value & 0xFu];
        value >>= 4;
    }
    if (withH) text[digits] = 'H';
    out.assign(text, static_cast<std::size_t>(digits + (withH ? 1 : 0)));
}

// Overwrites the start of the row text in place. A label shorter than chars leaves the remaining
// characters as they were.
void copyLabel(RamRowText& row, std::string_view label, std::size_t chars) {
    for (std::size_t i = 0; i < chars && i < label.size(); ++i) row[i] = label[i];
}

}  // namespace

// The state must match exactly: Shift with Ctrl gives 3 and starts neither a move nor a copy.
RowDrag rowDragFor(int shiftState) {
    if (shiftState == 1) return RowDrag::Move;
    if (shiftState == 2) return RowDrag::Copy;
    return RowDrag::None;
}

char refreshCharacter(int value) { return value >= 32 && value <= 127 ? static_cast<char>(value) : '.'; }

// Rows have their texts from the start, but the lines hold no disassembly until the first rebuild,
// and selectedLine_ stays -1 until a line is selected.
RamEditorModel::RamEditorModel() : rows_(static_cast<std::size_t>(kRamRows)), lines_(static_cast<std::size_t>(kDisassemblyLines)) {
    for (int row = 0; row < kRamRows; ++row) rows_[static_cast<std::size_t>(row)] = ramRowText(row);
}

void RamEditorModel::load() {
    refreshEnabled_ = true;
    setStale(false);
    RAMEditorRefresh();
}

void RamEditorModel::RAMEditorRefresh() {
    MachineState& m = machine();
    const bool renumber = m.ErkundungsmodusAktiv == 1;
    for (int row = 0; row < kRamRows; ++row) {
        const int first = 8 * row;
        // Renumbering comes before the label is read, so that the label below shows the new
        // address. Outside this mode a cell keeps whatever Adresse it has.
        if (renumber)
            for (int cell = first; cell < first + 8; ++cell) cellAt(m, cell).Adresse = static_cast<std::int16_t>(cell);
        RamRowText& text = rows_[static_cast<std::size_t>(row)];
        text = ramRowText(row);
        std::string label;
        // The mask is needed because Adresse is a signed 16-bit field: a negative value would
        // otherwise be extended with ones on its way to unsigned.
        assignHex(label, static_cast<unsigned>(cellAt(m, first).Adresse) & 0xFFFFu, 4, false);
        copyLabel(text, label, 4);
    }
    if (listener_) listener_->rowsRebuilt();
    // The table, the list and the boxes all come back to row 0, so that the
    // byte boxes and Reset act on the row on screen.
    aktZeile_ = 0;
    selectRow(0);

    Disassembler();
    setStale(false);
    selectLine(0);

    for (int i = 0; i < kByteBoxes; ++i)
        assignHex(byteBoxes_[static_cast<std::size_t>(i)], static_cast<unsigned>(cellAt(m, i).Wert & 0xFF), 2, false);
    characterBox_.resize(8);
    for (int i = 0; i < 8; ++i) characterBox_[static_cast<std::size_t>(i)] = refreshCharacter(cellAt(m, i).Wert & 0xFF);
    addressBox_ = "0000H";
    if (listener_) listener_->boxesChanged();
}

// Leaves the byte boxes, the selection and the disassembly untouched; callers see to those.
void RamEditorModel::RAMZeileErneuern(int address) {
    const int row = rowOf(address);
    const RamRowText& text = rows_[static_cast<std::size_t>(row)] = ramRowText(row);
    addressBox_.assign(text.data(), kRamRowAddressChars);
    characterBox_.assign(text.data() + kRamRowCharsOffset, 8);
    if (listener_) {
        listener_->rowChanged(row);
        listener_->boxesChanged();
    }
}

void RamEditorModel::Disassembler() {
    tw::Disassembler(machine(), lines_);
    if (listener_) listener_->linesRebuilt();
}

void RamEditorModel::refreshButton() {
    if (!refreshEnabled_) return;
    RAMEditorRefresh();
    refreshEnabled_ = false;
}

void RamEditorModel::disassembleButton() {
    Disassembler();
    selectLine(0);
    setStale(false);
}

// Records the row where a drag starts: tableReleased takes aktZeile_ as its source. The list
// selection waits for the release.
void RamEditorModel::tablePressed(int row) {
    row = clampRow(row);
    selectRow(row);
    aktZeile_ = row;
    fillBoxesFromRam(row);
}

void RamEditorModel::tableKeyReleased(int row) {
    tablePressed(row);
    if (!lines_.empty()) selectLine(8 * aktZeile_);
}

void RamEditorModel::tableReleased(int row, int shiftState) {
    // Taken before a move or copy, since both set aktZeile_ to the target.
    const int source = aktZeile_;
    const int target = clampRow(row);
    selectRow(target);
    const int sprache = machine().Sprache;
    const RowDrag drag = rowDragFor(shiftState);
    // Without a known language or someone to ask, nothing is moved. The questions get cell
    // addresses, so a drag from row 3 to row 10 asks about 24 and 80.
    if ((sprache == 0 || sprache == 1) && questions_ != nullptr) {
        if (drag == RowDrag::Move && questions_->confirmMove(8 * source, 8 * target)) moveRow(source, target);
        if (drag == RowDrag::Copy && questions_->confirmCopy(8 * source, 8 * target)) copyRow(source, target);
    }
    // Whatever happened, the table comes back to the current row.
    if (!lines_.empty()) selectLine(8 * aktZeile_);
}

void RamEditorModel::lineClicked(int line) {
    if (line < 0 || line >= lineCount()) return;
    selectLine(line);
}

void RamEditorModel::setByteBoxText(int box, std::string_view text) {
    if (box < 0 || box >= kByteBoxes) return;
    byteBoxes_[static_cast<std::size_t>(box)].assign(text);
}

void RamEditorModel::byteBoxFocused(int box) {
    if (box < 0 || box >= kByteBoxes) return;
    // Before a line has been selected, focus must not select one.
    if (selectedLine_ >= 0) selectLine(8 * aktZeile_ + box);
}

void RamEditorModel::validateByteBox(int box) {
    if (box < 0 || box >= kByteBoxes) return;
    MachineState& m = machine();
    std::string& text = byteBoxes_[static_cast<std::size_t>(box)];
    // The box takes the masked text before it is parsed, so the number stored and the text shown
    // come from the same string.
    text = HexMask(text, 2, 0xFF);
    // The boxes show the selected row, which a line click or a tracked access can move away from
    // aktZeile_, so the write goes here.
    const int row = selectedRow_;
    const int cell = 8 * row + box;
    ExtRAMZelle& target = cellAt(m, cell);
    const auto value = static_cast<std::int16_t>(BaseStrToInt(text, 16));
    const bool changed = target.Wert != value;
    target.Wert = value;

    lines_[static_cast<std::size_t>(cell)] = opcodeLineOfCell(m, cell);
    if (listener_) listener_->lineChanged(cell);
    // The cell lies in the selected row, so this does not refill the boxes. A refill here would
    // bring back the old byte, as the row text is renewed only below.
    selectLine(cell);

    RamRowText& rowText = rows_[static_cast<std::size_t>(row)] = ramRowText(row);
    // The rebuilt row takes its label from the address box, which must therefore belong to the
    // same row.
    copyLabel(rowText, addressBox_, kRamRowAddressChars);
    characterBox_.assign(rowText.data() + kRamRowCharsOffset, 8);
    if (listener_) listener_->rowChanged(row);
    selectRow(row);

    // Leaving a box without a new value neither marks the data as modified nor updates a dialog.
    if (changed) {
        const ChipDialogList dialogs = dialogsShowingCell(cell);
        for (int i = 0; i < dialogs.count; ++i) updateChipDialog(dialogs.dialogs[static_cast<std::size_t>(i)]);
        m.DatenGeaendert = 1;
    }
    // The line now stands in opcode form whatever the cells before it claim.
    setStale(true);
    if (listener_) listener_->boxesChanged();
}

void RamEditorModel::resetRow() {
    const int row = selectedRow_;
    const int sprache = machine().Sprache;
    if (sprache != 0 && sprache != 1) return;
    if (questions_ != nullptr && questions_->confirmReset(8 * row)) {
        aktZeile_ = row;
        // The row keeps its own address as its label.
        fillBoxesFromRam(row);
        // Each zero goes through the normal validation, so RAM, line, row text and open dialogs
        // follow as if it had been typed.
        for (int box = 0; box < kByteBoxes; ++box) {
            byteBoxes_[static_cast<std::size_t>(box)] = "00";
            validateByteBox(box);
        }
    }
    selectRow(row);
}

void RamEditorModel::trackedRead(int address) {
    const int row = rowOf(address);
    // Boxes are refilled only on a row change, so reads within the shown row leave typed text
    // alone. aktZeile_ does not follow tracked accesses.
    if (row != selectedRow_) {
        selectRow(row);
        fillBoxesFromRow(row);
    }
    selectLine(address & (kDisassemblyLines - 1));
}

void RamEditorModel::trackedWrite(int address) {
    address &= kDisassemblyLines - 1;
    const int row = rowOf(address);
    // Must precede fillBoxesFromRow, which copies from the row text and would otherwise show the
    // byte before the write. Address 1234H is cell 4660, so row 582 is renewed.
    refreshRow(row);
    selectRow(row);
    fillBoxesFromRow(row);
    refreshLine(address);
    selectLine(address);
    setStale(true);
}

void RamEditorModel::refreshCell(int address) {
    address &= kDisassemblyLines - 1;
    refreshRow(rowOf(address));
    refreshLine(address);
    setStale(true);
}

void RamEditorModel::refreshRow(int row) {
    RamRowText& text = rows_[static_cast<std::size_t>(row)];
    const RamRowText old = text;
    text = ramRowText(row);
    // Puts the old label back, because the fresh text carries the row's own index while a refresh
    // may have labelled it from Adresse.
    copyLabel(text, old.view(), 8);
    if (listener_) listener_->rowChanged(row);
}

void RamEditorModel::refreshLine(int address) {
    DisassemblyLine& line = lines_[static_cast<std::size_t>(address)];
    line.chars = disassemblyLineText(address);
    // The line may have been a 14-character operand line; its length must grow back to show the
    // whole opcode line.
    line.length = static_cast<std::uint8_t>(kDisassemblyLineChars);
    if (listener_) listener_->lineChanged(address);
}

void RamEditorModel::markStale() { setStale(true); }

void RamEditorModel::moveRow(int source, int target) {
    source = clampRow(source);
    target = clampRow(target);
    MachineState& m = machine();
    std::array<std::int16_t, 8> buffer{};
    // The source bytes are saved first, since the shifting below overwrites their row.
    for (int i = 0; i < 8; ++i) buffer[static_cast<std::size_t>(i)] = cellAt(m, 8 * source + i).Wert;
    bool changed = false;
    auto copyInto = [&](int to, int from) {
        for (int i = 0; i < 8; ++i) {
            ExtRAMZelle& cell = cellAt(m, 8 * to + i);
            const std::int16_t value = cellAt(m, 8 * from + i).Wert;
            changed = changed || cell.Wert != value;
            cell.Wert = value;
        }
        RAMZeileErneuern(8 * to);
    };
    // Walks from the source towards the target so each row is read before it is overwritten.
    // Moving 5 to 2 copies 4 to 5, 3 to 4 and 2 to 3, then the saved bytes go to row 2. With equal
    // rows neither loop runs.
    if (source > target)
        for (int row = source; row >= target + 1; --row) copyInto(row, row - 1);
    if (source < target)
        for (int row = source; row <= target - 1; ++row) copyInto(row, row + 1);
    for (int i = 0; i < 8; ++i) {
        ExtRAMZelle& cell = cellAt(m, 8 * target + i);
        changed = changed || cell.Wert != buffer[static_cast<std::size_t>(i)];
        cell.Wert = buffer[static_cast<std::size_t>(i)];
    }
    aktZeile_ = target;
    RAMZeileErneuern(8 * target);
    afterRowsChanged(source < target ? source : target, source < target ? target : source, changed);
}

void RamEditorModel::copyRow(int source, int target) {
    source = clampRow(source);
    target = clampRow(target);
    MachineState& m = machine();
    bool changed = false;
    for (int i = 0; i < 8; ++i) {
        ExtRAMZelle& cell = cellAt(m, 8 * target + i);
        const std::int16_t value = cellAt(m, 8 * source + i).Wert;
        changed = changed || cell.Wert != value;
        cell.Wert = value;
    }
    aktZeile_ = target;
    RAMZeileErneuern(8 * target);
    afterRowsChanged(target, target, changed);
}

// Runs once after all cells have their final values, so dialogs never see a half-finished shift.
// The rows must come in ascending order: 2 to 5 covers cells 16 to 47.
void RamEditorModel::afterRowsChanged(int firstRow, int lastRow, bool changed) {
    if (!changed) return;
    machine().DatenGeaendert = 1;
    setStale(true);
    const ChipDialogSet dialogs = dialogsShowingCells(8 * firstRow, 8 * lastRow + 7);
    for (int i = 0; i < dialogs.count; ++i) updateChipDialog(dialogs.dialogs[static_cast<std::size_t>(i)]);
}

void RamEditorModel::selectRow(int row) {
    selectedRow_ = clampRow(row);
    if (listener_) listener_->rowSelected(selectedRow_);
}

// Whatever selects a line, the table and the boxes follow to its row.
void RamEditorModel::selectLine(int line) {
    selectedLine_ = line;
    if (listener_) listener_->lineSelected(line);
    const int row = line / 8;
    if (row != selectedRow_) {
        selectRow(row);
        fillBoxesFromRow(row);
    }
}

// Copies from the cached row text, label included, so that text must be current.
void RamEditorModel::fillBoxesFromRow(int row) {
    const RamRowText& text = rows_[static_cast<std::size_t>(row)];
    for (int i = 0; i < kByteBoxes; ++i) byteBoxes_[static_cast<std::size_t>(i)].assign(text.data() + ramRowByteOffset(i), 2);
    addressBox_.assign(text.data(), kRamRowAddressChars);
    characterBox_.assign(text.data() + kRamRowCharsOffset, 8);
    if (listener_) listener_->boxesChanged();
}

// Reads the bytes from the RAM and the address from the row index, but takes the characters from
// the cached row text.
void RamEditorModel::fillBoxesFromRam(int row) {
    MachineState& m = machine();
    for (int i = 0; i < kByteBoxes; ++i)
        assignHex(byteBoxes_[static_cast<std::size_t>(i)], static_cast<unsigned>(cellAt(m, 8 * row + i).Wert & 0xFF), 2, false);
    assignHex(addressBox_, static_cast<unsigned>(8 * row), 4, true);
    characterBox_.assign(rows_[static_cast<std::size_t>(row)].data() + kRamRowCharsOffset, 8);
    if (listener_) listener_->boxesChanged();
}

void RamEditorModel::setStale(bool stale) {
    // The listener hears of changes only, so a run with many writes reports the stale state once.
    if (stale_ == stale) return;
    stale_ = stale;
    if (listener_) listener_->staleChanged(stale);
}

}  // namespace tw
