#pragma once
// What the fuzz targets share: reading their input front to back, a failed
// check that libFuzzer reports, and damaged but complete works built from a
// fresh or a shipped work with the input spliced into chosen places.
#include "workfiles/WorkFileLayout.h"
#include "workfiles/WorkFileReader.h"
#include "workfiles/WorkFileWriter.h"
#include "workfiles/WorkImage.h"
#include "workfiles/WorkLoading.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace tw::fuzz {

// A failed check names its line before libFuzzer reports the input.
inline void checkAt(bool condition, const char* file, int line) {
    if (condition) return;
    std::fprintf(stderr, "check failed: %s:%d\n", file, line);
    std::abort();
}
#define TW_CHECK(condition) ::tw::fuzz::checkAt((condition), __FILE__, __LINE__)

// The input, taken from the front; an exhausted input gives zeros and empty texts.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : bytes_(reinterpret_cast<const char*>(data), size) {}
    bool empty() const { return bytes_.empty(); }
    std::uint8_t byte() {
        if (bytes_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return b;
    }
    std::uint32_t u16() { return byte() | (static_cast<std::uint32_t>(byte()) << 8); }
    std::uint32_t u24() { return u16() | (static_cast<std::uint32_t>(byte()) << 16); }
    std::string_view take(std::size_t n) {
        const std::string_view part = bytes_.substr(0, n);
        bytes_.remove_prefix(part.size());
        return part;
    }
    // A text of up to `max` bytes, its length given by the byte before it.
    std::string_view text(std::size_t max) { return take(byte() % (max + 1)); }
    std::string_view rest() { return take(bytes_.size()); }

private:
    std::string_view bytes_;
};

inline std::string fileOrEmpty(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct WorkBytes {
    std::string rom;
    std::string ram;
};

// 0 a fresh work, 1 and 2 the shipped examples (fresh when missing).
inline const WorkBytes& baseWork(int which) {
    static const std::array<WorkBytes, 3> works = [] {
        const auto ram = freshRamImage();
        const WorkBytes fresh{serialiseRom(freshRomImage()->words), serialiseRam(ram->cells, ram->devices, ram->i2c)};
        auto example = [&](const char* name) {
            const std::string base = std::string(TW_EXAMPLES_DIR) + "/" + name;
            WorkBytes w{fileOrEmpty(base + ".ROM"), fileOrEmpty(base + ".RAM")};
            return w.rom.size() < kRomFileBytes || w.ram.size() < kRamFileBytes ? fresh : w;
        };
        return std::array<WorkBytes, 3>{fresh, example("FirstSteps"), example("CircleArea")};
    }();
    return works[static_cast<std::size_t>(which) % works.size()];
}

// The base work (one byte) with up to `maxSplices` splices (count: one byte),
// each [place][offset: 3 bytes][length][bytes]. The places
// favour what a run reads: the first ROM words, the low RAM with the
// controller ports, the device memories and the I2C registers. Both files stay
// complete: a splice never reaches past a file's end.
inline WorkBytes splicedWork(Input& in, int maxSplices) {
    WorkBytes work = baseWork(in.byte());
    const int splices = in.byte() % (maxSplices + 1);
    struct Place {
        bool rom;
        std::size_t from;
        std::size_t size;
    };
    static constexpr Place places[] = {
        {true, 0, 16 * kRomRecordBytes},  // words 000H to 00FH
        {true, 0, kRomFileBytes},
        {false, 0, 0x400 * kRamRecordBytes},  // cells 0000H to 03FFH
        {false, 0, kRamCellBytes},
        {false, kDeviceMemoryOffset, kI2COffset - kDeviceMemoryOffset},
        {false, kI2COffset, kRamFileBytes - kI2COffset},
    };
    for (int i = 0; i < splices && !in.empty(); ++i) {
        const Place& p = places[in.byte() % std::size(places)];
        const std::size_t at = p.from + in.u24() % p.size;
        std::string& file = p.rom ? work.rom : work.ram;
        const std::string_view bytes = in.text(64);
        file.replace(at, std::min(bytes.size(), file.size() - at), bytes.substr(0, file.size() - at));
    }
    return work;
}

// Puts a work in place as Open does once both files were read complete.
inline void installAsOpenDoes(const WorkBytes& files) {
    RomReadResult rom = parseRomFile(files.rom, "fuzz.ROM");
    RamReadResult ram = parseRamFile(files.ram, "fuzz.RAM");
    TW_CHECK(rom.report.complete() && ram.report.complete());
    LoadedWork work;
    work.ok = true;
    work.rom = std::move(rom.image);
    work.ram = std::move(ram.image);
    installWork(machine(), work, {"fuzz", "fuzz.ROM", "fuzz.RAM", "ROM"});
}

}  // namespace tw::fuzz
