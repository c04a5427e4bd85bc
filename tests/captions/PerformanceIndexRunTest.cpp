/*
 * Tests the whole benchmark run: calibrating each group, measuring its lines, building the report
 * and stopping early. FakeProbes replaces the real measurements, so rates, processor text and time
 * are all set by the test. A run first measures a group's base kind at scale 100, derives the
 * scale for that group from the rate, then measures the lines with it and adds each to the report.
 * The helpers for scale, rate text and closing message are also tested alone.
 */
#include "captions/PerformanceIndexKernels.h"
#include "captions/PerformanceIndexRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace tw {
namespace {

// Rates by (group, kind); every call is logged with the scale it got.
class FakeProbes final : public PerformanceProbes {
public:
    // One logged measurement. The defaulted comparison lets a test compare the whole log with an
    // expected sequence.
    struct Call {
        char group;  // 'i' host integer, 'f' host floating, 's' simulator
        int kind;
        int scale;
        bool operator==(const Call&) const = default;
    };
    // Only the rates that matter to a test need an entry; the others count as 1.
    std::map<std::pair<char, int>, float> rates;
    std::vector<Call> calls;
    std::string processor = "Processor Cnt: 1\r\nTyp: Test CPU\r\nClockRate(MHz):2000\r\n";
    // Fake time in seconds. It moves only when something is measured, so the reported duration
    // depends on the number of measurements alone.
    double now = 100.0;

    float hostMips(int kind, int scale) override { return measure('i', kind, scale); }
    float hostMflops(int kind, int scale) override { return measure('f', kind, scale); }
    float mcps(int test, int scale) override { return measure('s', test, scale); }
    std::string processorInfo() override { return processor; }
    double monotonicSeconds() override { return now; }

private:
    // Common path of the three measuring calls: log the call, let a quarter second pass, then look
    // up the rate. The scale is logged but does not change the rate.
    float measure(char group, int kind, int scale) {
        calls.push_back({group, kind, scale});
        now += 0.25;
        const auto it = rates.find({group, kind});
        return it == rates.end() ? 1.0f : it->second;
    }
};

TEST(PerformanceIndexRun, ReportHasEveryLineInOrder) {
    FakeProbes probes;
    // The four rates show the forms a line can take: 12.5 is rounded to 13, 0.4 to 0, 123456.7 to
    // 123457, and a rate of exactly 0 reads "not measurable".
    probes.rates = {{{'i', 1}, 12.5f}, {{'f', 3}, 0.4f}, {{'s', 2}, 123456.7f}, {{'s', 11}, 0.0f}};
    // The empty second argument means that nobody follows the progress; the run must still go to
    // its end.
    const PerformanceRunResult result = runPerformanceIndex(probes, {});
    ASSERT_TRUE(result.completed);
    EXPECT_EQ(result.report,
              "CPU-Hardware Information:\r\n"
              "Processor Cnt: 1\r\nTyp: Test CPU\r\nClockRate(MHz):2000\r\n"
              "\r\n"
              "Hardware Performance Index:\r\n"
              "MIPS(:= 10^6 Instructions Per Second)\r\n"
              "MIPS(Idle):1\r\n"
              "MIPS(+;-):13\r\n"
              "MIPS(SAL;SAR):1\r\n"
              "\r\n"
              "MFLOPS(:= 10^6 Floating-Point Operations Per Second)\r\n"
              "MegaFLOPS(Idle):1\r\n"
              "MegaFLOPS(+;-):1\r\n"
              "MegaFLOPS(/;x):1\r\n"
              "MegaFLOPS(sin;cos;tan):0\r\n"
              "MegaFLOPS(exp):1\r\n"
              "MegaFLOPS(ln):1\r\n"
              "MegaFLOPS(sqrt):1\r\n"
              "MegaFLOPS(Random):1\r\n"
              "MegaFLOPS(IntToFloat):1\r\n"
              "MegaFLOPS(FloatToInt):1\r\n"
              "\r\n"
              "Simulator Performance Index:\r\n"
              "MCPS(:= MicroCodes Per Second)\r\n"
              "MCPS(NOP):1\r\n"
              "MCPS(ADD|SUB):1\r\n"
              "MCPS(SAL|SAR):123457\r\n"
              "\r\n"
              "MCPS(FADD|FSUB):1\r\n"
              "MCPS(FMUL|FDIV):1\r\n"
              "MCPS(FSIN|FCOS|FTAN):1\r\n"
              "MCPS(FEXP):1\r\n"
              "MCPS(FLN):1\r\n"
              "MCPS(FSQRT):1\r\n"
              "MCPS(RNDSeed):1\r\n"
              "MCPS(SINTtoF):1\r\n"
              "MCPS(FToSINT):not measurable\r\n"
              "\r\n");
    // 4 calibrations and 25 measured lines, each a quarter second on the fake clock.
    EXPECT_DOUBLE_EQ(result.seconds, 29 * 0.25);
}

TEST(PerformanceIndexRun, AnEmptyProcessorTextLeavesOnlyTheEmptyLine) {
    FakeProbes probes;
    probes.processor.clear();
    const PerformanceRunResult result = runPerformanceIndex(probes, {});
    // Searching backwards from position 0 compares only the start of the report. The two line ends
    // in a row are the end of the heading and the empty line that follows the processor text.
    EXPECT_EQ(result.report.rfind("CPU-Hardware Information:\r\n\r\nHardware Performance Index:\r\n", 0), 0u);
}

TEST(PerformanceIndexRun, EachGroupRunsWithTheScaleOfItsCalibration) {
    FakeProbes probes;
    // 110 MIPS, 17.5 MFLOPS, 2500 and 500 MCPS against 55, 35, 1250 and 1000.
    probes.rates = {{{'i', 0}, 110.0f}, {{'f', 0}, 17.5f}, {{'s', 0}, 2500.0f}, {{'s', 3}, 500.0f}};
    runPerformanceIndex(probes, {});
    // The expected log has each calibration directly before its own lines. The base kind then runs
    // again with the new scale, since its calibration does not count as a report line.
    std::vector<FakeProbes::Call> expected{{'i', 0, 100}};
    for (int k = 0; k < 3; ++k) expected.push_back({'i', k, 200});
    expected.push_back({'f', 0, 100});
    for (int k = 0; k < 10; ++k) expected.push_back({'f', k, 50});
    expected.push_back({'s', 0, 100});
    for (int k = 0; k < 3; ++k) expected.push_back({'s', k, 200});
    expected.push_back({'s', 3, 100});
    for (int k = 3; k < 12; ++k) expected.push_back({'s', k, 50});
    EXPECT_EQ(probes.calls, expected);
}

TEST(PerformanceIndexRun, ScalesAreClampedSoNoCountOverflows) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double rate;
        int scale;
    };
    // Fractions are cut off, so 55.9 gives 101 from 101.6. Small positive rates are raised to 1,
    // as 0.01 would otherwise give 0 and no passes. Large and infinite rates stop at 3276, and
    // negative ones or NaN take the largest scale.
    const Case cases[] = {
        {55.0, 100},    {55.9, 101},   {0.56, 1},     {0.01, 1},   {-3.0, kMaxBenchmarkScale},
        {1801.9, 3276}, {1802.0, 3276}, {1e30, 3276}, {inf, 3276}, {std::nan(""), kMaxBenchmarkScale},
        // A calibration that could not time itself was faster than the clock.
        {0.0, kMaxBenchmarkScale},
    };
    for (const Case& c : cases) EXPECT_EQ(calibratedScale(c.rate, kReferenceMips), c.scale) << c.rate;
}

TEST(PerformanceIndexRun, RatesAreRoundedWholeNumbersOrNotMeasurable) {
    // Halves are rounded up, so 2.5 becomes 3 and not the even 2. A small positive rate still
    // counts as measured and reads "0". The value 6.4392e9 is past the 32-bit range and must
    // appear in full digits, without an exponent.
    const std::pair<double, const char*> cases[] = {
        {0.4, "0"},   {0.5, "1"},       {2.5, "3"},   {1234567.0, "1234567"}, {6.4392e9, "6439200000"},
        {0.0, "not measurable"}, {-1.0, "not measurable"}, {std::nan(""), "not measurable"},
        {std::numeric_limits<double>::infinity(), "not measurable"}};
    for (const auto& [rate, text] : cases) EXPECT_EQ(reportRate(rate), text) << rate;
}

TEST(PerformanceIndexRun, StopsAtOnceWhenTheWindowGoesAway) {
    FakeProbes probes;
    int shown = 0;
    // The callback gets the report as it stands so far, and its return value decides whether the
    // run goes on. The check on the last two characters makes sure that a refresh never shows half
    // a line.
    const PerformanceRunResult result = runPerformanceIndex(probes, [&](const std::string& report) {
        ++shown;
        EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
        return shown < 3;  // the third refresh follows MIPS(Idle)
    });
    EXPECT_FALSE(result.completed);
    EXPECT_EQ(probes.calls.size(), 2u);  // the calibration and the first line, nothing after
    // The line measured before the stop stays in the report, and the one after it must not appear.
    EXPECT_NE(result.report.find("MIPS(Idle):1\r\n"), std::string::npos);
    EXPECT_EQ(result.report.find("MIPS(+;-)"), std::string::npos);
}

TEST(PerformanceIndexRun, ClosingMessageByLanguage) {
    // The duration is rounded to two places, 63.456 to 63.46, and written with the decimal sign
    // passed in.
    EXPECT_EQ(performanceClosingMessage(0, 63.456, ','),
              "Benchmark erfolgreich abgeschlossen!\r\n(Zeitdauer: 63,46 Sekunden)");
    // Each language number tried here other than 0 gets the English message.
    for (int sprache : {1, 2, -1})
        EXPECT_EQ(performanceClosingMessage(sprache, 5.0, '.'),
                  "Benchmark successfully completed!\r\n(Time Duration: 5.00 Seconds)");
}

}  // namespace
}  // namespace tw
