#pragma once
// The host's processors for the performance report: count, name and maximum
// clock rate, read from the Linux /proc/cpuinfo text and the cpufreq files
// behind a seam, so fixtures of other hosts can stand in.
#include <optional>
#include <string>
#include <string_view>

namespace tw {

class ProcessorInfoSource {
public:
    virtual ~ProcessorInfoSource() = default;
    // The whole /proc/cpuinfo text; none when it cannot be read.
    virtual std::optional<std::string> cpuInfoText() = 0;
    // The maximum clock rate of a logical CPU in kHz, as
    // /sys/devices/system/cpu/cpuN/cpufreq/cpuinfo_max_freq holds it; none
    // when the host offers no such file.
    virtual std::optional<std::string> maxFrequencyKHz(int logicalCpu) = 0;
};

// The files of the running host.
ProcessorInfoSource& hostProcessorInfoSource();

// "Processor Cnt: n", then "Typ: name" and "ClockRate(MHz):rate" for each
// processor package (distinct "physical id"; a host that names none is one
// package), every line ending in CR LF. Empty when the CPU list cannot be
// read or names no processor. A package whose name or clock rate cannot be
// found leaves both of its lines out.
std::string GetProcessorInfo(ProcessorInfoSource& source);
std::string GetProcessorInfo();

}  // namespace tw
