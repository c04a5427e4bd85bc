#include "workfiles/WorkFileReader.h"

#include "workfiles/FileMessages.h"
#include "workfiles/RomRecordFields.h"
#include "workfiles/WorkFileLayout.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {

bool isBinaryDigit(char c) { return c == '0' || c == '1'; }
bool isUpperHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// "HHHH" as three upper-case hexadecimal digits and "H".
bool isAddressText(const FixedText<4>& a) {
    return isUpperHexDigit(a[0]) && isUpperHexDigit(a[1]) && isUpperHexDigit(a[2]) && a[3] == 'H';
}

// Fills `w` from one record; false when a bit field or the address is damaged.
bool readRomRecord(const char* record, MikroCodeWort& w) {
    std::size_t pos = 0;
    bool sound = true;
    forEachRecordField(w, [&](auto& field, bool isBitField) {
        for (std::size_t i = 0; i < field.size(); ++i) {
            field[i] = record[pos + i];
            if (isBitField && !isBinaryDigit(field[i])) sound = false;
        }
        pos += field.size();
    });
    return sound && isAddressText(w.Adresse);
}

std::int16_t readInt16(const char* at) {
    const auto lo = static_cast<std::uint16_t>(static_cast<unsigned char>(at[0]));
    const auto hi = static_cast<std::uint16_t>(static_cast<unsigned char>(at[1]));
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

bool isByteValue(std::int16_t v) { return v >= 0 && v <= 255; }

}  // namespace

RomReadResult parseRomFile(std::string_view bytes, std::string_view fileLabel) {
    RomReadResult result{freshRomImage(), {}};
    const std::size_t whole = std::min(bytes.size() / kRomRecordBytes, kRomRecords);
    std::size_t damaged = 0;
    std::size_t firstDamaged = 0;
    for (std::size_t n = 0; n < whole; ++n) {
        if (!readRomRecord(bytes.data() + n * kRomRecordBytes, result.image->words[n]) && damaged++ == 0)
            firstDamaged = n;
    }
    ReadReport& report = result.report;
    report.recordsRead = whole;
    if (bytes.empty()) {
        report.status = ReadStatus::Refused;
        report.message = file_messages::isEmpty(fileLabel);
        return result;
    }
    if (whole < kRomRecords) {
        report.status = whole == 0 ? ReadStatus::Refused : ReadStatus::Partial;
        report.message = file_messages::romTooShort(fileLabel, whole, bytes.size());
    } else if (damaged > 0) {
        report.status = ReadStatus::Damaged;
    }
    if (damaged > 0) file_messages::append(report.message, file_messages::romDamaged(fileLabel, damaged, firstDamaged));
    if (report.status == ReadStatus::Refused) result.image = freshRomImage();
    return result;
}

RamReadResult parseRamFile(std::string_view bytes, std::string_view fileLabel) {
    RamReadResult result{freshRamImage(), {}};
    RamImage& img = *result.image;
    const std::size_t whole = std::min(bytes.size() / kRamRecordBytes, kRamRecords);
    std::size_t damaged = 0;
    std::size_t firstDamaged = 0;
    auto note = [&](bool sound, std::size_t n) {
        if (!sound && damaged++ == 0) firstDamaged = n + 1;  // records count from 1 in messages
    };
    for (std::size_t n = 0; n < whole; ++n) {
        const char* rec = bytes.data() + n * kRamRecordBytes;
        const std::int16_t first = readInt16(rec);
        const std::int16_t second = readInt16(rec + 2);
        if (n < kRamCellRecords) {
            img.cells[n] = {first, second};
            note(first >= 0 && static_cast<std::size_t>(first) < kRamCells && isByteValue(second), n);
        } else if (n < kRamCellRecords + kDeviceMemoryRecords) {
            // Device and address come from the position; the first integer only repeats it.
            const std::size_t i = n - kRamCellRecords;
            img.devices[i / kDeviceMemoryBytes][i % kDeviceMemoryBytes] = second;
            note(isByteValue(second), n);
        } else {
            const std::size_t i = n - kRamCellRecords - kDeviceMemoryRecords;
            img.i2c[i / kI2CRegistersPerDevice][i % kI2CRegistersPerDevice] = second;
            note(isByteValue(second), n);
        }
    }
    ReadReport& report = result.report;
    report.recordsRead = whole;
    if (bytes.empty()) {
        report.status = ReadStatus::Refused;
        report.message = file_messages::isEmpty(fileLabel);
        return result;
    }
    if (whole < kRamRecords) {
        report.status = whole == 0 ? ReadStatus::Refused : ReadStatus::Partial;
        report.message = file_messages::ramTooShort(fileLabel, whole, bytes.size());
    } else if (damaged > 0) {
        report.status = ReadStatus::Damaged;
    }
    if (damaged > 0) file_messages::append(report.message, file_messages::ramDamaged(fileLabel, damaged, firstDamaged));
    if (report.status == ReadStatus::Refused) result.image = freshRamImage();
    return result;
}

FileBytes readFileHead(const std::string& path, std::size_t maxBytes) {
    FileBytes out;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        out.error = errno == ENOENT ? file_messages::doesNotExist(path) : file_messages::cannotRead(path, errno);
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno;
        out.error = S_ISDIR(st.st_mode) ? file_messages::isAFolder(path) : file_messages::cannotRead(path, err ? err : EINVAL);
        ::close(fd);
        return out;
    }
    out.bytes.resize(maxBytes);
    std::size_t got = 0;
    while (got < maxBytes) {
        const ssize_t n = ::read(fd, out.bytes.data() + got, maxBytes - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.error = file_messages::cannotRead(path, errno);
            ::close(fd);
            out.bytes.clear();
            return out;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.bytes.resize(got);
    out.ok = true;
    return out;
}

RomReadResult readRomFile(const std::string& path) {
    FileBytes file = readFileHead(path, kRomFileBytes);
    if (!file.ok) return {freshRomImage(), {ReadStatus::Refused, file.error, 0}};
    return parseRomFile(file.bytes, path);
}

RamReadResult readRamFile(const std::string& path) {
    FileBytes file = readFileHead(path, kRamFileBytes);
    if (!file.ok) return {freshRamImage(), {ReadStatus::Refused, file.error, 0}};
    return parseRamFile(file.bytes, path);
}

}  // namespace tw
