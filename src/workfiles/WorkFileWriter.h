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

enum class WriteMode {
    KeepTail,  // the bytes replace the head of the file; what lies behind them stays
    Truncate,  // the bytes are the whole new file
    Append,    // the bytes go behind the old contents
};

struct FileWrite {
    std::string path;
    std::string_view bytes;
    WriteMode mode = WriteMode::KeepTail;
};

// Writes a file so that a failure at any step leaves the old one whole: the new
// contents go into a temporary file in the same folder, which is synced and
// renamed over the old one (a missing file is created). Old bytes that the mode
// keeps are copied in bounded pieces. A symbolic link is followed to the end of
// its chain, and what stands there is replaced (or made, when nothing does yet);
// the link stays. Only a plain file is replaced, and only one the user may write.
WriteReport writeRecordsAtomically(const std::string& path, std::string_view bytes, WriteMode mode = WriteMode::KeepTail);

// Both files or neither: both temporary files are completed and synced before
// either is renamed, and the two renames follow each other directly. A file
// that cannot be written, or a second rename that fails, leaves both old files
// as they were (the first is put back where the file system allows it).
WriteReport writeFilesTogether(const FileWrite& first, const FileWrite& second);

// Called once at start-up: a write beyond the process's file-size limit then
// fails with an error that is reported, instead of ending the program.
void ignoreFileSizeSignal();

}  // namespace tw
