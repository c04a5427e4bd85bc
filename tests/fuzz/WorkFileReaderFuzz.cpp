// Feeds arbitrary bytes to the work-file readers and the text codec: raw, and
// spliced into a sound full-size file (first byte: which file and whether to
// cut it there; next four: where), so small inputs reach every record.
#include "core/Windows1252.h"
#include "workfiles/WorkFileLayout.h"
#include "workfiles/WorkFileReader.h"
#include "workfiles/WorkFileWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace tw;

void check(bool condition) {
    if (!condition) std::abort();
}

const std::string& soundRom() {
    static const std::string bytes = serialiseRom(freshRomImage()->words);
    return bytes;
}

const std::string& soundRam() {
    static const std::string bytes = [] {
        const auto ram = freshRamImage();
        return serialiseRam(ram->cells, ram->devices, ram->i2c);
    }();
    return bytes;
}

// What holds for every read: an image, no record beyond the bytes, complete exactly when long enough.
template <class Result>
void checkReport(const Result& r, std::string_view bytes, std::size_t recordBytes, std::size_t fileBytes) {
    check(r.image != nullptr);
    check(r.report.recordsRead * recordBytes <= bytes.size());
    check(r.report.complete() == (bytes.size() >= fileBytes));
    check(r.report.message().empty() == (r.report.status == ReadStatus::Ok));
}

void checkRom(std::string_view bytes) {
    const RomReadResult r = parseRomFile(bytes, "fuzz.ROM");
    checkReport(r, bytes, kRomRecordBytes, kRomFileBytes);
    // What was read is written back byte for byte.
    const std::string written = serialiseRom(r.image->words);
    const std::size_t read = r.report.recordsRead * kRomRecordBytes;
    if (r.report.status != ReadStatus::Refused) check(written.compare(0, read, bytes.substr(0, read)) == 0);
}

void checkRam(std::string_view bytes) {
    const RamReadResult r = parseRamFile(bytes, "fuzz.RAM");
    checkReport(r, bytes, kRamRecordBytes, kRamFileBytes);
    const std::string cells = serialiseRamCells(r.image->cells);
    const std::size_t read = std::min(r.report.recordsRead, kRamCellRecords) * kRamRecordBytes;
    if (r.report.status != ReadStatus::Refused) check(cells.compare(0, read, bytes.substr(0, read)) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    checkRom(raw);
    checkRam(raw);

    bool lossless = false;
    check(tw::utf8ToCp1252(tw::cp1252ToUtf8(raw), '?', &lossless) == raw && lossless);
    const std::string narrowed = tw::utf8ToCp1252(raw);
    check(narrowed.size() <= raw.size());

    if (size >= 5) {
        const bool rom = (data[0] & 1) == 0;
        const bool cut = (data[0] & 2) != 0;
        std::string file = rom ? soundRom() : soundRam();
        const std::uint32_t at = static_cast<std::uint32_t>(data[1]) | (static_cast<std::uint32_t>(data[2]) << 8) |
                                 (static_cast<std::uint32_t>(data[3]) << 16) | (static_cast<std::uint32_t>(data[4]) << 24);
        const std::size_t offset = at % (file.size() + 1);
        const std::string_view payload = raw.substr(5);
        if (offset + payload.size() > file.size()) file.resize(offset + payload.size());
        file.replace(offset, payload.size(), payload);
        if (cut) file.resize(offset + payload.size());
        if (rom)
            checkRom(file);
        else
            checkRam(file);
    }
    return 0;
}
