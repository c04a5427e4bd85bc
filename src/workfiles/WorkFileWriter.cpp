#include "workfiles/WorkFileWriter.h"

#include "workfiles/FileMessages.h"
#include "workfiles/RomRecordFields.h"
#include "workfiles/WorkFileLayout.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {

// Writes into a buffer already sized for the records (no per-byte growth).
class RecordBuffer {
public:
    explicit RecordBuffer(std::size_t bytes) { out_.resize(bytes); }
    void put(std::int16_t v) {
        const auto u = static_cast<std::uint16_t>(v);
        out_[pos_++] = static_cast<char>(u & 0xFF);
        out_[pos_++] = static_cast<char>(u >> 8);
    }
    void putCells(const RamCellArray& cells) {
        for (const ExtRAMZelle& c : cells) {
            put(c.Adresse);  // as held, not renumbered
            put(c.Wert);
        }
    }
    template <std::size_t Rows>
    void putPositional(const std::array<std::array<std::int16_t, 256>, Rows>& blocks) {
        for (const auto& block : blocks)
            for (std::size_t a = 0; a < block.size(); ++a) {
                put(static_cast<std::int16_t>(a));
                put(block[a]);
            }
    }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
    std::size_t pos_ = 0;
};

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The bytes of the file at `path` from `offset` on; false (errno set) when it
// exists but cannot be read. `mode` gets its permission bits when it exists.
bool readTail(const std::string& path, std::size_t offset, std::string& tail, bool& exists, mode_t& mode) {
    exists = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a FIFO must not hang the window
    if (fd < 0) return errno == ENOENT;
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        const int err = !statted ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;  // only plain files are replaced
        ::close(fd);
        errno = err;
        return false;
    }
    exists = true;
    mode = st.st_mode & 07777;
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size > offset) {
        tail.resize(size - offset);
        std::size_t got = 0;
        while (got < tail.size()) {
            const ssize_t n = ::pread(fd, tail.data() + got, tail.size() - got, static_cast<off_t>(offset + got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                ::close(fd);
                return false;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        tail.resize(got);
    }
    ::close(fd);
    return true;
}

mode_t defaultFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // the rename is durable; a failure here loses nothing already written
    ::close(fd);
}

}  // namespace

std::string serialiseRom(const RomWords& words) {
    std::string out;
    out.reserve(kRomFileBytes);
    for (const MikroCodeWort& w : words)
        forEachRecordField(w, [&](const auto& field, bool) { out.append(field.data(), field.size()); });
    return out;
}

std::string serialiseRam(const RamCellArray& cells, const DeviceMemories& devices, const I2CRegisterFile& i2c) {
    RecordBuffer out(kRamFileBytes);
    out.putCells(cells);
    out.putPositional(devices);
    out.putPositional(i2c);
    return out.take();
}

std::string serialiseRamCells(const RamCellArray& cells) {
    RecordBuffer out(kRamCellBytes);
    out.putCells(cells);
    return out.take();
}

WriteReport writeRecordsAtomically(const std::string& path, std::string_view records) {
    namespace fs = std::filesystem;
    WriteReport report;
    auto fail = [&](int err) {
        report.error = file_messages::cannotWrite(path, err);
        return report;
    };

    std::string target = path;
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        const fs::path resolved = fs::canonical(path, ec);
        if (!ec) target = resolved.string();
    }
    std::string tail;
    bool exists = false;
    mode_t mode = 0;
    if (!readTail(target, records.size(), tail, exists, mode)) return fail(errno);
    if (!exists) mode = defaultFileMode();

    const fs::path targetPath(target);
    const std::string folder = targetPath.has_parent_path() ? targetPath.parent_path().string() : std::string(".");
    std::string temp = folder + "/." + targetPath.filename().string() + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fail(errno);

    bool ok = writeAll(fd, records.data(), records.size()) && writeAll(fd, tail.data(), tail.size()) &&
              ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    int err = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return fail(err);
    }
    syncFolder(folder);
    report.ok = true;
    return report;
}

}  // namespace tw
