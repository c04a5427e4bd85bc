#include "workfiles/ImportRamModel.h"

#include "core/MachineState.h"
#include "workfiles/FileMessages.h"
#include "workfiles/ImportRows.h"
#include "workfiles/WorkFileReader.h"

#include <algorithm>

namespace tw {

RamImportModel::RamImportModel() : ImportModel(ImportKind::Ram, 4, 14, static_cast<int>(kRamCells), 8) {
    rebuildTargetRows();
}

ImportModel::SourceRead RamImportModel::readSource(const WorkPair& pair) {
    RamReadResult read = readRamFile(pair.ramPath);
    if (read.report.status == ReadStatus::Refused) return {0, read.report.message()};
    // Only the cells matter here: a file that holds them all is whole for an
    // import even without the device memories and I2C registers behind them.
    const auto cells = static_cast<int>(std::min(read.report.recordsRead, kRamCells));
    SourceRead result{cells, {}};
    if (cells < static_cast<int>(kRamCells)) result.message = read.report.message();
    int damaged = 0;
    int first = 0;
    for (int i = 0; i < cells; ++i) {
        const ExtRAMZelle& c = read.image->cells[static_cast<std::size_t>(i)];
        if (c.Adresse >= 0 && c.Adresse < static_cast<int>(kRamCells) && c.Wert >= 0 && c.Wert <= 255) continue;
        if (damaged++ == 0) first = i;
    }
    if (damaged > 0)
        file_messages::append(result.message, file_messages::ramDamaged(pair.ramPath, static_cast<std::size_t>(damaged),
                                                                        static_cast<std::size_t>(first) + 1));
    source_ = std::move(read.image);
    return result;
}

std::string RamImportModel::sourceRowText(int row) const { return ramImportRow(source_->cells, row).str(); }

std::string RamImportModel::targetRowText(int row) const { return ramImportRow(machine().ExtRAM, row).str(); }

int RamImportModel::copyRange(int start, int end, int target) {
    auto& ram = machine().ExtRAM;
    int changed = 0;
    for (int i = start; i <= end; ++i) {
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
