/*
 * Reads the cell records of another work's RAM file, checks them and copies chosen values into the
 * machine's RAM. The base class drives it: readSource fills source_, the row texts and copyRange
 * then read from it, so neither may run before a load has succeeded. Records with an address or a
 * value out of range are reported as a warning, not refused.
 */
#include "workfiles/ImportRamModel.h"

#include "core/MachineState.h"
#include "workfiles/FileMessages.h"
#include "workfiles/ImportRows.h"
#include "workfiles/WorkFileLayout.h"
#include "workfiles/WorkFileReader.h"


namespace tw {

// Calling the virtual row text from here is sound, because the base is complete and this class's
// own override is already in force.
RamImportModel::RamImportModel() : ImportModel(ImportKind::Ram, 4, 14, static_cast<int>(kRamCells), 8) {
    rebuildTargetRows();
}

ImportModel::SourceRead RamImportModel::readSource(const WorkPair& pair) {
    // Only the cells are taken, so only their records are read: a file that
    // holds them all is whole for an import even without the device memories
    // and I2C registers behind them, and a shorter one is measured against them.
    const FileBytes file = readFileHead(pair.ramPath, kRamCellBytes);
    if (!file.ok) return {0, file.error};
    if (file.bytes.empty()) return {0, file_messages::isEmpty(pair.ramPath)};
    // The division drops an incomplete record at the end, so only whole records count as cells.
    const std::size_t cells = file.bytes.size() / kRamRecordBytes;
    SourceRead result{static_cast<int>(cells), {}};
    if (cells < kRamCells) result.message = file_messages::ramCellsTooShort(pair.ramPath, cells, file.bytes.size());
    if (cells == 0) return result;
    std::unique_ptr<RamImage> image = parseRamFile(file.bytes, pair.ramPath).image;
    int damaged = 0;
    int first = 0;
    for (int i = 0; i < result.units; ++i) {
        const ExtRAMZelle& c = image->cells[static_cast<std::size_t>(i)];
        if (c.Adresse >= 0 && c.Adresse < static_cast<int>(kRamCells) && c.Wert >= 0 && c.Wert <= 255) continue;
        // Keeps the index of the first bad record only; the message counts from 1, so index 0 is
        // reported as record 1.
        if (damaged++ == 0) first = i;
    }
    if (damaged > 0)
        file_messages::append(result.message, file_messages::ramDamaged(pair.ramPath, static_cast<std::size_t>(damaged),
                                                                        static_cast<std::size_t>(first) + 1));
    // The old image is replaced only after the last early return, so a refused file leaves the
    // previous source usable.
    source_ = std::move(image);
    return result;
}

std::string RamImportModel::sourceRowText(int row) const { return ramImportRow(source_->cells, row).str(); }

std::string RamImportModel::targetRowText(int row) const { return ramImportRow(machine().ExtRAM, row).str(); }

int RamImportModel::copyRange(int start, int end, int target) {
    auto& ram = machine().ExtRAM;
    int changed = 0;
    for (int i = start; i <= end; ++i) {
        // Wraps past the last cell: with start 0 and target 3FFEH, the third cell (i = 2) gives
        // 16384 % 16384 = 0. The sum cannot be negative, as i never lies below start.
        ExtRAMZelle& cell = ram[static_cast<std::size_t>((i + target - start) % addresses())];
        const std::int16_t value = source_->cells[static_cast<std::size_t>(i)].Wert;
        if (cell.Wert == value) continue;
        cell.Wert = value;
        ++changed;
    }
    return changed;
}

ImportStep RamImportModel::targetRowClicked(int row) {
    if (hasSource() && row >= 0 && row < static_cast<int>(targetRows().size())) setSelectedTarget(row);
    return {true, {}};
}

void RamImportModel::afterLoad() {
    setSelectedSource(0);
    setSelectedTarget(0);
}

void RamImportModel::afterImport() { setSelectedTarget(address(ImportAddress::Start) / 8); }

}  // namespace tw
