#pragma once
// Reads whole .ROM and .RAM buffers into a new image, never into the live
// machine, and says how sound they were.
#include "workfiles/BilingualText.h"
#include "workfiles/WorkImage.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tw {

enum class ReadStatus {
    Ok,        // every record there, every value in range
    Damaged,   // every record there, some values out of range: kept as stored, `message` says which
    Partial,   // too short: the records that are whole were read, the rest are fresh-work records
    Refused,   // nothing usable (no file, unreadable, empty); the image is fresh
};

struct ReadReport {
    ReadStatus status = ReadStatus::Ok;
    BilingualText shortfall;  // why the file is not complete (Partial, Refused); empty otherwise
    BilingualText damage;     // values out of range; may come with a shortfall
    std::size_t recordsRead = 0;

    // Complete: Open may put the image in place (with the damage as a warning).
    bool complete() const { return status == ReadStatus::Ok || status == ReadStatus::Damaged; }
    // Shortfall and damage, line by line; empty for Ok.
    BilingualText message() const;
};

struct RomReadResult {
    std::unique_ptr<RomImage> image;  // never null
    ReadReport report;
};

struct RamReadResult {
    std::unique_ptr<RamImage> image;  // never null
    ReadReport report;
};

// `fileLabel` names the file in messages. Bytes behind the last record are ignored.
RomReadResult parseRomFile(std::string_view bytes, std::string_view fileLabel);
RamReadResult parseRamFile(std::string_view bytes, std::string_view fileLabel);

// The first `maxBytes` of a file (readers need no more: the rest has no meaning).
struct FileBytes {
    bool ok = false;
    std::string bytes;
    BilingualText error;  // why it could not be read
};
FileBytes readFileHead(const std::string& path, std::size_t maxBytes);

// Reads and parses in one go; a file that cannot be read gives Refused.
RomReadResult readRomFile(const std::string& path);
RamReadResult readRamFile(const std::string& path);

}  // namespace tw
