/*
 * Tests how the processor text is built from the Linux processor list and the cpufreq maximum of
 * each logical CPU. FixtureHost supplies both as plain texts, so sockets, virtual machines, ARM
 * boards and damaged input can be tried on one computer. The list is split into packages, each
 * package needs a name and a clock rate to get its two lines, and the count line comes first. The
 * last test alone reads the real host.
 */
#include "captions/ProcessorInfo.h"

#include <gtest/gtest.h>

#include <map>

namespace tw {
namespace {

// A host described by fixture texts.
class FixtureHost final : public ProcessorInfoSource {
public:
    // Left unset, this stands for a list that cannot be read, which is not the same as an empty
    // text.
    std::optional<std::string> cpuInfo;
    // A logical CPU without an entry has no cpufreq maximum. The texts are passed on unchanged,
    // with line end or damage, as parsing them is the job of the tested code.
    std::map<int, std::string> maxKHz;

    std::optional<std::string> cpuInfoText() override { return cpuInfo; }
    std::optional<std::string> maxFrequencyKHz(int logicalCpu) override {
        const auto it = maxKHz.find(logicalCpu);
        if (it == maxKHz.end()) return std::nullopt;
        return it->second;
    }
};

// Builds the block of one logical CPU. It ends with an empty line, so blocks can simply be joined
// into a list.
std::string x86Cpu(int id, int physical, const char* name, const char* mhz) {
    return "processor\t: " + std::to_string(id) + "\nvendor_id\t: GenuineIntel\nmodel name\t: " + name +
           "\nphysical id\t: " + std::to_string(physical) + "\ncpu MHz\t\t: " + mhz +
           "\nflags\t\t: fpu vme de pse\n\n";
}

TEST(ProcessorInfo, OnePackagePerPhysicalIdWithTheCpufreqMaximum) {
    FixtureHost host;
    // Two sockets, two hardware threads each; the name is trimmed of blanks.
    host.cpuInfo = x86Cpu(0, 0, "  Intel(R) Xeon(R) Gold 6130 CPU @ 2.10GHz  ", "1000.000") +
                   x86Cpu(1, 0, "Intel(R) Xeon(R) Gold 6130 CPU @ 2.10GHz", "2100.000") +
                   x86Cpu(2, 1, "Intel(R) Xeon(R) Gold 6130 CPU @ 2.10GHz", "1200.000") +
                   x86Cpu(3, 1, "Intel(R) Xeon(R) Gold 6130 CPU @ 2.10GHz", "1200.000");
    // The maximum is in kHz, may end with a line break and wins over the listed MHz: 3699600 is
    // 3699.6 MHz and rounds to 3700. Four logical CPUs share two physical ids, so two packages are
    // expected.
    host.maxKHz = {{0, "3700000\n"}, {1, "3700000\n"}, {2, "3699600\n"}, {3, "3699600\n"}};
    EXPECT_EQ(GetProcessorInfo(host),
              "Processor Cnt: 2\r\n"
              "Typ: Intel(R) Xeon(R) Gold 6130 CPU @ 2.10GHz\r\nClockRate(MHz):3700\r\n"
              "Typ: Intel(R) Xeon(R) Gold 6130 CPU @ 2.10GHz\r\nClockRate(MHz):3700\r\n");
}

TEST(ProcessorInfo, ClockRateFallsBackToTheListedMHz) {
    FixtureHost host;
    // A virtual machine: no cpufreq, no physical id, a broken cpufreq text for cpu 1.
    host.cpuInfo =
        "processor\t: 0\nmodel name\t: AMD EPYC 7B13\ncpu MHz\t\t: 2449.998\n\n"
        "processor\t: 1\nmodel name\t: AMD EPYC 7B13\ncpu MHz\t\t: 2450.500\n\n";
    // A text that is not a number counts as no maximum, so the listed MHz are used. The expected
    // 2451 comes from the 2450.500 of cpu 1, as 2449.998 would round to 2450. Without physical ids
    // both CPUs form one package.
    host.maxKHz = {{1, "unknown"}};
    EXPECT_EQ(GetProcessorInfo(host), "Processor Cnt: 1\r\nTyp: AMD EPYC 7B13\r\nClockRate(MHz):2451\r\n");
}

TEST(ProcessorInfo, TheCpufreqMaximumIsRoundedWithoutOverflow) {
    // Rounding turns at half a MHz: 2499 kHz gives 2 and 2500 gives 3. For the largest 64-bit
    // value, adding 500 before dividing by 1000 would overflow, so the rounding has to work
    // another way.
    const struct {
        const char* khz;
        const char* mhz;
    } cases[] = {
        {"2499", "2"},
        {"2500", "3"},
        {"9223372036854775807", "9223372036854776"},  // the largest value the file can hold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.khz);
        FixtureHost host;
        host.cpuInfo = x86Cpu(0, 0, "Some CPU", "1000.000");
        host.maxKHz = {{0, c.khz}};
        EXPECT_EQ(GetProcessorInfo(host), std::string("Processor Cnt: 1\r\nTyp: Some CPU\r\nClockRate(MHz):") + c.mhz + "\r\n");
    }
}

TEST(ProcessorInfo, ArmHostsNameTheProcessorOnAHostWideLine) {
    FixtureHost host;
    // Here the CPU blocks hold no model name. The name comes from the line "Processor" with a
    // capital letter, which describes the whole host and must not be counted as a further CPU.
    host.cpuInfo =
        "processor\t: 0\nBogoMIPS\t: 38.40\nCPU part\t: 0xd03\n\n"
        "processor\t: 1\nBogoMIPS\t: 38.40\nCPU part\t: 0xd03\n\n"
        "Processor\t: ARMv7 Processor rev 4 (v7l)\nHardware\t: BCM2835\nRevision\t: a02082\n";
    host.maxKHz = {{0, "1200000"}, {1, "1200000"}};
    EXPECT_EQ(GetProcessorInfo(host), "Processor Cnt: 1\r\nTyp: ARMv7 Processor rev 4 (v7l)\r\nClockRate(MHz):1200\r\n");

    // Without that line the "Hardware" text is the next choice for the name. The maxima set above
    // still apply.
    host.cpuInfo = "processor\t: 0\nCPU part\t: 0xd08\n\nHardware\t: BCM2711\n";
    EXPECT_EQ(GetProcessorInfo(host), "Processor Cnt: 1\r\nTyp: BCM2711\r\nClockRate(MHz):1200\r\n");
}

TEST(ProcessorInfo, APackageWithoutNameOrClockRateLeavesBothLinesOut) {
    struct Case {
        const char* what;
        std::string cpuInfo;
        std::string expected;
    };
    // Name and clock rate are written together or not at all, but the package is still counted. In
    // the last row the first package has an empty name, so only the second gets its lines, with
    // 1999.5 rounded to 2000.
    const Case cases[] = {
        {"no name anywhere", "processor\t: 0\ncpu MHz\t\t: 1800.000\n\n", "Processor Cnt: 1\r\n"},
        {"no clock rate", "processor\t: 0\nmodel name\t: Some CPU\n\n", "Processor Cnt: 1\r\n"},
        {"clock rate not a number", "processor\t: 0\nmodel name\t: Some CPU\ncpu MHz\t\t: fast\n\n",
         "Processor Cnt: 1\r\n"},
        {"only the second package is whole",
         x86Cpu(0, 0, "", "1000.0") + x86Cpu(1, 1, "Second CPU", "1999.5"),
         "Processor Cnt: 2\r\nTyp: Second CPU\r\nClockRate(MHz):2000\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureHost host;
        host.cpuInfo = c.cpuInfo;
        EXPECT_EQ(GetProcessorInfo(host), c.expected);
    }
}

TEST(ProcessorInfo, AnUnreadableOrEmptyListGivesTheEmptyText) {
    FixtureHost host;
    // No list has been set yet, so this is the unreadable case.
    EXPECT_EQ(GetProcessorInfo(host), "");
    // A list counts only when it holds a processor entry. A model name that belongs to no
    // processor makes no package, so there is not even a count line.
    for (const char* text : {"", "\n\n", "garbage without any colon", "model name : orphan line\n"}) {
        SCOPED_TRACE(text);
        host.cpuInfo = text;
        EXPECT_EQ(GetProcessorInfo(host), "");
    }
}

TEST(ProcessorInfo, TheRunningHostAnswersInTheFormat) {
    const std::string text = GetProcessorInfo();
    // Systems without the list give the empty text, and the test is skipped. Leaving here also
    // protects the last check, where the size minus 2 would wrap around for an empty string.
    if (text.empty()) GTEST_SKIP() << "no /proc/cpuinfo here";
    EXPECT_EQ(text.rfind("Processor Cnt: ", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

}  // namespace
}  // namespace tw
