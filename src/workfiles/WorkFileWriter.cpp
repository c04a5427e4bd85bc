#include "workfiles/WorkFileWriter.h"

#include "workfiles/FileMessages.h"
#include "workfiles/RomRecordFields.h"
#include "workfiles/WorkFileLayout.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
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

// Writes all bytes at `offset`.
bool writeAllAt(int fd, const char* data, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

// Copies bytes [from, to) of one file to the same place in another through a
// small buffer, so an old file of any size is kept without holding it in
// memory; the holes of a sparse file are skipped and stay holes.
bool copyRange(int source, off_t from, off_t to, int target) {
    std::array<char, 64 * 1024> buffer;
    while (from < to) {
        off_t data = ::lseek(source, from, SEEK_DATA);
        off_t end = to;
        if (data < 0) {
            if (errno == ENXIO) break;  // only a hole is left
            if (errno != EINVAL) return false;
            data = from;  // the file system cannot tell: copy it all
        } else {
            const off_t hole = ::lseek(source, data, SEEK_HOLE);
            if (hole >= 0) end = std::min(hole, to);
        }
        for (from = data; from < end;) {
            const auto want = static_cast<std::size_t>(std::min<off_t>(end - from, static_cast<off_t>(buffer.size())));
            const ssize_t n = ::pread(source, buffer.data(), want, from);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) return true;  // the file got shorter meanwhile: what is there is kept
            if (!writeAllAt(target, buffer.data(), static_cast<std::size_t>(n), from)) return false;
            from += n;
        }
    }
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

// "." + the file name + ".XXXXXX", the name cut (at a character boundary) so
// that the temporary name fits the folder's file-name limit.
std::string temporaryPattern(const std::string& folder, const std::string& fileName) {
    constexpr std::size_t kAdded = 8;  // "." and ".XXXXXX"
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t nameMax = limit > 0 ? static_cast<std::size_t>(limit) : 255;
    std::size_t keep = std::min(fileName.size(), nameMax > kAdded ? nameMax - kAdded : 0);
    while (keep > 0 && keep < fileName.size() && (static_cast<unsigned char>(fileName[keep]) & 0xC0) == 0x80) --keep;
    return folder + "/." + fileName.substr(0, keep) + ".XXXXXX";
}

// The old file at a target: absent, or a plain file open for reading.
struct OldFile {
    int fd = -1;
    off_t size = 0;
    mode_t mode = 0;
    ~OldFile() {
        if (fd >= 0) ::close(fd);
    }
};

// False with `cause` set when the target exists and must not be replaced:
// it is no plain file, cannot be read, or the user may not write it.
bool openOldFile(const std::string& target, OldFile& old, int& cause) {
    old.fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a FIFO must not hang the window
    if (old.fd < 0) {
        cause = errno;
        return errno == ENOENT;
    }
    struct stat st {};
    if (::fstat(old.fd, &st) != 0) {
        cause = errno;
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        cause = S_ISDIR(st.st_mode) ? EISDIR : file_messages::kNotAPlainFile;
        return false;
    }
    // The rename needs only the folder, so the file's own permission is asked
    // here; the mode bits are checked too, as root passes every access check.
    if ((st.st_mode & 0222) == 0) {
        cause = file_messages::kWriteProtected;
        return false;
    }
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        cause = errno;
        return false;
    }
    old.size = st.st_size;
    old.mode = st.st_mode & 07777;
    return true;
}

// A complete temporary file beside its target, waiting to be renamed over it.
// The old file stays open until the replacement is done.
struct Replacement {
    std::string target;
    std::string folder;
    std::string temp;
    std::string keep;  // a second link to the old file while a pair is replaced
    OldFile old;
};

// The path a link chain ends at, whether or not a file is there yet: a link is
// written through, never replaced by a plain file. False with `cause` set when
// a link cannot be read or the chain does not end.
bool resolveLinks(const std::string& path, std::string& target, int& cause) {
    namespace fs = std::filesystem;
    constexpr int kMostLinks = 40;  // as the kernel allows in one path
    fs::path at(path);
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(at, ec);
        if (ec || !fs::is_symlink(status)) {
            target = at.string();
            return true;
        }
        const fs::path next = fs::read_symlink(at, ec);
        if (ec) {
            cause = ec.value();
            return false;
        }
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    cause = ELOOP;
    return false;
}

// Writes the new contents of `w` into a temporary file; false with `cause` set
// (and nothing left behind) when that fails.
bool prepareReplacement(const FileWrite& w, Replacement& r, int& cause) {
    if (!resolveLinks(w.path, r.target, cause)) return false;
    OldFile& old = r.old;
    if (!openOldFile(r.target, old, cause)) return false;
    const mode_t mode = old.fd >= 0 ? old.mode : defaultFileMode();

    const std::filesystem::path targetPath(r.target);
    r.folder = targetPath.has_parent_path() ? targetPath.parent_path().string() : std::string(".");
    r.temp = temporaryPattern(r.folder, targetPath.filename().string());
    const int fd = ::mkostemp(r.temp.data(), O_CLOEXEC);
    if (fd < 0) {
        cause = errno;
        r.temp.clear();
        return false;
    }
    const auto size = static_cast<off_t>(w.bytes.size());
    const char* bytes = w.bytes.data();
    bool ok = true;
    switch (w.mode) {
        case WriteMode::KeepTail:
            ok = writeAllAt(fd, bytes, w.bytes.size(), 0) &&
                 (old.size <= size || (copyRange(old.fd, size, old.size, fd) && ::ftruncate(fd, old.size) == 0));
            break;
        case WriteMode::Truncate:
            ok = writeAllAt(fd, bytes, w.bytes.size(), 0);
            break;
        case WriteMode::Append:
            ok = (old.size == 0 || (copyRange(old.fd, 0, old.size, fd) && ::ftruncate(fd, old.size) == 0)) &&
                 writeAllAt(fd, bytes, w.bytes.size(), old.size);
            break;
    }
    ok = ok && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    cause = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        cause = errno;
    }
    if (!ok) {
        ::unlink(r.temp.c_str());
        r.temp.clear();
    }
    return ok;
}

void dropKeptLink(Replacement& r) {
    if (!r.keep.empty()) ::unlink(r.keep.c_str());
    r.keep.clear();
}

void discard(Replacement& r) {
    if (!r.temp.empty()) ::unlink(r.temp.c_str());
    r.temp.clear();
    dropKeptLink(r);
}

// A second link to the old file under a free temporary name: the rename over
// the old file then frees none of its blocks (which takes long for a large
// file), and a pair whose second rename fails can put the first one back.
// Where the file system has no hard links the open old file still keeps the
// blocks until the end; only the way back is missing then.
void keepOldFile(Replacement& r) {
    if (r.old.fd < 0) return;
    const std::string fileName = std::filesystem::path(r.target).filename().string();
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string name = temporaryPattern(r.folder, fileName);
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);  // a name no one else uses
        if (fd < 0) return;
        ::close(fd);
        ::unlink(name.c_str());
        if (::link(r.target.c_str(), name.c_str()) == 0) {
            r.keep = std::move(name);
            return;
        }
        if (errno != EEXIST) return;
    }
}

// Undoes the first rename of a pair: the old file back under its name, or a
// file that did not exist before removed again.
bool restoreOldFile(Replacement& r) {
    if (r.old.fd < 0) return ::unlink(r.target.c_str()) == 0;
    if (r.keep.empty() || ::rename(r.keep.c_str(), r.target.c_str()) != 0) return false;
    r.keep.clear();
    return true;
}

// The temporary file renamed over its target; on failure it is removed.
bool renameIntoPlace(Replacement& r, int& cause) {
    if (::rename(r.temp.c_str(), r.target.c_str()) != 0) {
        cause = errno;
        discard(r);
        return false;
    }
    r.temp.clear();
    return true;
}

bool commit(Replacement& r, int& cause) {
    if (!renameIntoPlace(r, cause)) return false;
    syncFolder(r.folder);
    return true;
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

WriteReport writeRecordsAtomically(const std::string& path, std::string_view bytes, WriteMode mode) {
    WriteReport report;
    Replacement r;
    int cause = 0;
    if (!prepareReplacement({path, bytes, mode}, r, cause) || !commit(r, cause)) {
        report.error = file_messages::cannotWrite(path, cause);
        return report;
    }
    report.ok = true;
    return report;
}

WriteReport writeFilesTogether(const FileWrite& first, const FileWrite& second) {
    WriteReport report;
    Replacement a;
    Replacement b;
    int cause = 0;
    if (!prepareReplacement(first, a, cause)) {
        report.error = file_messages::pairNotWritten(first.path, second.path, cause);
        return report;
    }
    if (!prepareReplacement(second, b, cause)) {
        discard(a);
        report.error = file_messages::pairNotWritten(second.path, first.path, cause);
        return report;
    }
    keepOldFile(a);
    keepOldFile(b);
    // The two renames follow each other directly: everything slow (writing,
    // syncing the files, freeing the old ones, syncing the folder) lies before
    // or after them, so a crash hardly ever falls between them.
    if (!renameIntoPlace(a, cause)) {
        discard(b);
        report.error = file_messages::pairNotWritten(first.path, second.path, cause);
        return report;
    }
    if (!renameIntoPlace(b, cause)) {
        const bool restored = restoreOldFile(a);
        dropKeptLink(a);
        syncFolder(a.folder);
        report.error = restored ? file_messages::pairNotWritten(second.path, first.path, cause)
                                : file_messages::pairHalfWritten(first.path, second.path, cause);
        return report;
    }
    dropKeptLink(a);
    dropKeptLink(b);
    syncFolder(a.folder);
    if (b.folder != a.folder) syncFolder(b.folder);
    report.ok = true;
    return report;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace tw
