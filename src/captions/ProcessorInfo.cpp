/*
 * Turns the host's CPU list into the short processor text of the report. The text is first split
 * into logical CPUs, which are then grouped into packages by their physical id, each package
 * keeping its first name and its highest clock rate. All host access goes through the source
 * object, so parsing and grouping work on plain strings. Input that cannot be read as a number is
 * treated as absent and leads to the next fallback.
 */
#include "captions/ProcessorInfo.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace tw {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// The result is a view into the argument and is valid only as long as that text is.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// One "processor" block of the CPU list.
struct LogicalCpu {
    std::optional<int> id;
    std::string name;
    std::string physicalId;
    std::string currentMHz;
};

// from_chars skips no blanks, so the line end of a cpufreq file has to be trimmed first:
// "3400000\n" gives 3400000. Empty text, trailing characters, negative numbers and overflow all
// give none.
std::optional<long long> wholeNumber(std::string_view text) {
    text = trimmed(text);
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// "2900.000" -> 2900; only plain non-negative decimals are accepted.
std::optional<long long> roundedMHz(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", hence the finite test. The upper bound keeps llround
    // within its range.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
        value > 1e9)
        return std::nullopt;
    return std::llround(value);
}

struct CpuList {
    std::vector<LogicalCpu> cpus;
    // Host-wide name lines, as some ARM kernels write them.
    std::string armProcessor;
    std::string hardware;
};

CpuList parseCpuList(std::string_view text) {
    CpuList list;
    // Points into list.cpus, which may move its elements when it grows; it is therefore set again
    // right after every emplace_back.
    LogicalCpu* current = nullptr;
    std::size_t pos = 0;
    // With <= a last line without a line feed is still read; after it pos is size + 1 and the loop
    // ends.
    while (pos <= text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) {
            if (trimmed(line).empty()) current = nullptr;  // a blank line ends a block
            continue;
        }
        const std::string_view key = trimmed(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        // The comparison is case-sensitive: "processor" opens a block, while "Processor" is a
        // host-wide name line.
        if (key == "processor") {
            list.cpus.emplace_back();
            current = &list.cpus.back();
            // The limit makes the cast to int lossless. A CPU with an unusable number still
            // counts, but its cpufreq file is not asked for.
            if (const auto id = wholeNumber(value); id && *id <= 1 << 20) current->id = static_cast<int>(*id);
            continue;
        }
        if (key == "Processor" || key == "Hardware") {
            (key == "Processor" ? list.armProcessor : list.hardware) = std::string(value);
            continue;
        }
        // Fields outside a block belong to no CPU and are dropped.
        if (current == nullptr) continue;
        if (key == "model name") current->name = std::string(value);
        else if (key == "physical id") current->physicalId = std::string(value);
        else if (key == "cpu MHz") current->currentMHz = std::string(value);
    }
    return list;
}

struct Package {
    std::string name;
    std::optional<long long> mhz;
};

}  // namespace

std::string GetProcessorInfo(ProcessorInfoSource& source) {
    const std::optional<std::string> text = source.cpuInfoText();
    if (!text) return {};
    const CpuList list = parseCpuList(*text);
    if (list.cpus.empty()) return {};

    // Packages in the order of their first logical CPU.
    std::vector<std::string> order;
    std::map<std::string, Package> packages;
    for (const LogicalCpu& cpu : list.cpus) {
        // CPUs without a physical id share the empty key and so fall into one package.
        auto [it, added] = packages.try_emplace(cpu.physicalId);
        if (added) order.push_back(cpu.physicalId);
        Package& p = it->second;
        if (p.name.empty()) p.name = cpu.name;
        std::optional<long long> mhz;
        if (cpu.id) {
            if (const auto khz = source.maxFrequencyKHz(*cpu.id))
                if (const auto value = wholeNumber(*khz)) mhz = *value / 1000 + (*value % 1000 >= 500 ? 1 : 0);  // no overflow near the top
        }
        // The list's own clock rate is used only when the maximum is missing or unreadable.
        if (!mhz) mhz = roundedMHz(cpu.currentMHz);
        // The fastest CPU stands for the package: 3400 and 4200 give 4200.
        if (mhz && (!p.mhz || *mhz > *p.mhz)) p.mhz = mhz;
    }

    std::ostringstream out;
    // Counts every package, including those whose lines are left out below.
    out << "Processor Cnt: " << order.size() << "\r\n";
    for (const std::string& id : order) {
        const Package& p = packages.at(id);
        // A package's own model name comes first, then the host-wide "Processor" line, then
        // "Hardware".
        const std::string& name = !p.name.empty() ? p.name : !list.armProcessor.empty() ? list.armProcessor : list.hardware;
        if (name.empty() || !p.mhz) continue;
        out << "Typ: " << name << "\r\n" << "ClockRate(MHz):" << *p.mhz << "\r\n";
    }
    return out.str();
}

namespace {

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // Reads to the end of the stream instead of asking for a size, because files under /proc
    // report a size of 0.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

class HostSource final : public ProcessorInfoSource {
public:
    std::optional<std::string> cpuInfoText() override { return readWholeFile("/proc/cpuinfo"); }
    std::optional<std::string> maxFrequencyKHz(int logicalCpu) override {
        return readWholeFile("/sys/devices/system/cpu/cpu" + std::to_string(logicalCpu) +
                             "/cpufreq/cpuinfo_max_freq");
    }
};

}  // namespace

ProcessorInfoSource& hostProcessorInfoSource() {
    static HostSource source;
    return source;
}

std::string GetProcessorInfo() { return GetProcessorInfo(hostProcessorInfoSource()); }

}  // namespace tw
