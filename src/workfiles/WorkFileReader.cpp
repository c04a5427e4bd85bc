/*
 * Turns the bytes of .ROM and .RAM files into images, with a report of what was missing or out of
 * range. `readRomFile` and `readRamFile` fetch at most one full file's worth of bytes through
 * `readFileHead` and pass them to the parse functions, which start from a fresh image and
 * overwrite it record by record. A `DamageCount` gathers the unsound records, and `judge` turns
 * the sizes and that tally into status and messages. A file that cannot be read skips the parsing.
 */
#include "workfiles/WorkFileReader.h"

#include "workfiles/FileMessages.h"
#include "workfiles/RomRecordFields.h"
#include "workfiles/WorkFileLayout.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {

bool isBinaryDigit(char c) { return c == '0' || c == '1'; }
bool isUpperHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Three upper-case hexadecimal digits and "H", as "3FFH".
bool isAddressText(const FixedText<4>& a) {
    return isUpperHexDigit(a[0]) && isUpperHexDigit(a[1]) && isUpperHexDigit(a[2]) && a[3] == 'H';
}

// Fills `w` from one record; false when a bit field or the address is damaged.
bool readRomRecord(const char* record, MikroCodeWort& w) {
    // `pos` advances by each field's own size, so the visiting order must match the file and the
    // sizes must add up to `kRomRecordBytes`.
    std::size_t pos = 0;
    bool sound = true;
    // Each field is copied before it is checked, so a damaged word still arrives complete, as
    // stored. Mnemonic and remark are free text and are not checked.
    forEachRecordField(w, [&](auto& field, bool isBitField) {
        std::memcpy(field.data(), record + pos, field.size());
        if (isBitField) sound = sound && std::all_of(field.data(), field.data() + field.size(), isBinaryDigit);
        pos += field.size();
    });
    return sound && isAddressText(w.Adresse);
}

// The step through unsigned char keeps a byte above 7FH from being sign-extended into the other
// half. The bytes FEH FFH give `lo` 254 and `hi` 255, together FFFEH, which is -2.
std::int16_t readInt16(const char* at) {
    const auto lo = static_cast<std::uint16_t>(static_cast<unsigned char>(at[0]));
    const auto hi = static_cast<std::uint16_t>(static_cast<unsigned char>(at[1]));
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

bool isByteValue(std::int16_t v) { return v >= 0 && v <= 255; }

// Tally of damaged records: how many and the first (counted from 0).
struct DamageCount {
    std::size_t count = 0;
    std::size_t first = 0;
    void note(bool sound, std::size_t record) {
        // `count` rises only for an unsound record, and `first` is set only while the old count is
        // 0. Damage in records 5 and 9 leaves count 2 and first 5.
        if (!sound && count++ == 0) first = record;
    }
};

using ShortMessage = BilingualText (*)(std::string_view, std::size_t, std::size_t);
using DamageMessage = BilingualText (*)(std::string_view, std::size_t, std::size_t);

// Status and message of a file of `size` bytes of which `whole` of `needed` records were whole.
ReadReport judge(std::string_view fileLabel, std::size_t size, std::size_t whole, std::size_t needed,
                 const DamageCount& damage, std::size_t firstShownAs, ShortMessage tooShort, DamageMessage damaged) {
    ReadReport report;
    report.recordsRead = whole;
    if (size == 0) {
        report.status = ReadStatus::Refused;
        report.shortfall = file_messages::isEmpty(fileLabel);
        return report;
    }
    // A shortfall outranks damage in the status. A .ROM of 1500 bytes holds 2 whole records of 585
    // and is Partial; one of 500 bytes holds none and is Refused.
    if (whole < needed) {
        report.status = whole == 0 ? ReadStatus::Refused : ReadStatus::Partial;
        report.shortfall = tooShort(fileLabel, whole, size);
    } else if (damage.count > 0) {
        report.status = ReadStatus::Damaged;
    }
    // Stands outside the chain above so that a short file also reports the damage in the records
    // it does have.
    if (damage.count > 0) report.damage = damaged(fileLabel, damage.count, firstShownAs);
    return report;
}

}  // namespace

BilingualText ReadReport::message() const {
    BilingualText all = shortfall;
    file_messages::append(all, damage);
    return all;
}

RomReadResult parseRomFile(std::string_view bytes, std::string_view fileLabel) {
    RomReadResult result{freshRomImage(), {}};
    // The division leaves out a record cut off at the end; the minimum keeps `n` inside the image
    // when the buffer is longer.
    const std::size_t whole = std::min(bytes.size() / kRomRecordBytes, kRomRecords);
    DamageCount damage;
    for (std::size_t n = 0; n < whole; ++n)
        damage.note(readRomRecord(bytes.data() + n * kRomRecordBytes, result.image->words[n]), n);
    // Damaged words are named by their address.
    result.report = judge(fileLabel, bytes.size(), whole, kRomRecords, damage, damage.first,
                          file_messages::romTooShort, file_messages::romDamaged);
    return result;
}

RamReadResult parseRamFile(std::string_view bytes, std::string_view fileLabel) {
    RamReadResult result{freshRamImage(), {}};
    RamImage& img = *result.image;
    const std::size_t whole = std::min(bytes.size() / kRamRecordBytes, kRamRecords);
    DamageCount damage;
    for (std::size_t n = 0; n < whole; ++n) {
        const char* rec = bytes.data() + n * kRamRecordBytes;
        const std::int16_t first = readInt16(rec);
        const std::int16_t second = readInt16(rec + 2);
        if (n < kRamCellRecords) {
            // The position decides the cell, while the stored address is kept even if it differs.
            // Only its range, 0 to 16383, and the byte value are checked.
            img.cells[n] = {first, second};
            damage.note(first >= 0 && static_cast<std::size_t>(first) < kRamCells && isByteValue(second), n);
        } else if (n < kRamCellRecords + kDeviceMemoryRecords) {
            // Device and address come from the position; the first integer only repeats it.
            const std::size_t i = n - kRamCellRecords;
            // Record 16650 gives `i` 266, so device 1, address 10.
            img.devices[i / kDeviceMemoryBytes][i % kDeviceMemoryBytes] = second;
            damage.note(isByteValue(second), n);
        } else {
            const std::size_t i = n - kRamCellRecords - kDeviceMemoryRecords;
            // Again only the position counts. The block starts at record 18432, so record 18700
            // gives `i` 268: device 1, register 12.
            img.i2c[i / kI2CRecordsPerDevice][i % kI2CRecordsPerDevice] = second;
            damage.note(isByteValue(second), n);
        }
    }
    // Damaged records are named by their record number, counted from 1.
    result.report = judge(fileLabel, bytes.size(), whole, kRamRecords, damage, damage.first + 1,
                          file_messages::ramTooShort, file_messages::ramDamaged);
    return result;
}

FileBytes readFileHead(const std::string& path, std::size_t maxBytes) {
    FileBytes out;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a FIFO must not hang the window
    if (fd < 0) {
        out.error = errno == ENOENT ? file_messages::doesNotExist(path) : file_messages::cannotRead(path, errno);
        return out;
    }
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    // A folder can be opened for reading without an error, so the file type has to be tested here.
    // The message is built before the close, which could change `errno`.
    if (!statted || !S_ISREG(st.st_mode)) {
        out.error = !statted                ? file_messages::cannotRead(path, errno)
                    : S_ISDIR(st.st_mode) ? file_messages::isAFolder(path)
                                          : file_messages::cannotRead(path, file_messages::kNotAPlainFile);
        ::close(fd);
        return out;
    }
    out.bytes.resize(maxBytes);
    std::size_t got = 0;
    // One read may deliver fewer bytes than asked for, so the loop goes on until the buffer is
    // full or the file ends.
    while (got < maxBytes) {
        const ssize_t n = ::read(fd, out.bytes.data() + got, maxBytes - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.error = file_messages::cannotRead(path, errno);
            ::close(fd);
            out.bytes.clear();
            return out;
        }
        // The end of the file is no error here, even at 0 bytes; whether the file is too short is
        // decided by the parser.
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts off the unread rest of the buffer, whose zero bytes would otherwise count as records.
    out.bytes.resize(got);
    out.ok = true;
    return out;
}

RomReadResult readRomFile(const std::string& path) {
    FileBytes file = readFileHead(path, kRomFileBytes);
    // The reason goes into `shortfall`; `damage` stays empty and no record counts as read.
    if (!file.ok) return {freshRomImage(), {ReadStatus::Refused, file.error, {}, 0}};
    return parseRomFile(file.bytes, path);
}

RamReadResult readRamFile(const std::string& path) {
    FileBytes file = readFileHead(path, kRamFileBytes);
    if (!file.ok) return {freshRamImage(), {ReadStatus::Refused, file.error, {}, 0}};
    return parseRamFile(file.bytes, path);
}

}  // namespace tw
