/*
 * Loads the microcode words of another work's ROM file and copies a range of them into the
 * machine's ROM. The base class calls readSource first; the source rows and copyRange then rely on
 * the image it stored in source_.
 */
#include "workfiles/ImportRomModel.h"

#include "core/MachineState.h"
#include "workfiles/ImportRows.h"
#include "workfiles/WorkFileReader.h"

namespace tw {

RomImportModel::RomImportModel() : ImportModel(ImportKind::Rom, 3, 10, static_cast<int>(kRomWords), 1) {
    rebuildTargetRows();
}

ImportModel::SourceRead RomImportModel::readSource(const WorkPair& pair) {
    RomReadResult read = readRomFile(pair.romPath);
    // Returns before source_ is assigned, so a refused file keeps the previous image.
    if (read.report.status == ReadStatus::Refused) return {0, read.report.message()};
    source_ = std::move(read.image);
    return {static_cast<int>(read.report.recordsRead), read.report.message()};
}

std::string RomImportModel::sourceRowText(int row) const {
    return romImportRow(source_->words[static_cast<std::size_t>(row)]);
}

std::string RomImportModel::targetRowText(int row) const {
    return romImportRow(machine().MikroROM[static_cast<std::size_t>(row)]);
}

int RomImportModel::copyRange(int start, int end, int target) {
    auto& rom = machine().MikroROM;
    int changed = 0;
    for (int i = start; i <= end; ++i) {
        MikroCodeWort& stored = rom[static_cast<std::size_t>((i + target - start) % addresses())];
        MikroCodeWort word = source_->words[static_cast<std::size_t>(i)];
        // The address is taken over before the comparison; otherwise words differing only in their
        // address text would count as changed and be stored.
        word.Adresse = stored.Adresse;
        if (word == stored) continue;
        stored = word;
        ++changed;
    }
    return changed;
}

void RomImportModel::afterLoad() {
    setSelectedSource(0);
    takeTargetFromRow(0);  // a damaged address text keeps the target as it was
}

// Selects the row where the copy began; with one word per row the target address is also the row
// number.
void RomImportModel::afterImport() { setSelectedTarget(address(ImportAddress::Target)); }

}  // namespace tw
