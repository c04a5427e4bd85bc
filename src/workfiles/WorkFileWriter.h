#pragma once
// Serialises ROM and RAM into records and writes them so that a failed
// write leaves the old file whole.
#include "workfiles/BilingualText.h"
#include "workfiles/WorkImage.h"

#include <string>
#include <string_view>

namespace tw {

// Records 1 to 1024 (599040 bytes).
std::string serialiseRom(const RomWords& words);
// Records 1 to 20736 (82944 bytes): cells with their own `Adresse`, then the
// device memories and I2C registers with the number their position gives.
std::string serialiseRam(const RamCellArray& cells, const DeviceMemories& devices, const I2CRegisterFile& i2c);
// Records 1 to 16384 only (the RAM editor's save).
std::string serialiseRamCells(const RamCellArray& cells);

struct WriteReport {
    bool ok = false;
    BilingualText error;  // why the file could not be written
};

// Replaces the first records.size() bytes of the file at `path`, keeping any
// bytes the old file holds behind them; creates a missing file. Writes a
// temporary file in the same folder, syncs it and renames it over the old
// one, so a failure at any step leaves the old file as it was. A symbolic
// link is followed: its target is replaced.
WriteReport writeRecordsAtomically(const std::string& path, std::string_view records);

}  // namespace tw
