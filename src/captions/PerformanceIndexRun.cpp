/*
 * Builds the benchmark report from top to bottom, with one local object holding the text and a
 * stop flag that every step shares. Four groups of measured lines follow the processor details:
 * host MIPS, host MFLOPS, and the simulator tests 0 to 2 and 3 to 11. Before each group its first
 * kind is measured at the calibration scale, and the resulting rate sets the scale for the whole
 * group. The report goes to the callback after each measured line, and a false answer ends the run
 * with the text gathered so far.
 */
#include "captions/PerformanceIndexRun.h"

#include "captions/PerformanceIndexKernels.h"
#include "core/McpsMeasurement.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace tw {

namespace {

constexpr std::string_view kCrLf = "\r\n";

constexpr std::array<std::string_view, 3> kMipsLabels = {"MIPS(Idle):", "MIPS(+;-):", "MIPS(SAL;SAR):"};
constexpr std::array<std::string_view, 10> kMflopsLabels = {
    "MegaFLOPS(Idle):", "MegaFLOPS(+;-):", "MegaFLOPS(/;x):",    "MegaFLOPS(sin;cos;tan):",
    "MegaFLOPS(exp):",  "MegaFLOPS(ln):",  "MegaFLOPS(sqrt):",   "MegaFLOPS(Random):",
    "MegaFLOPS(IntToFloat):", "MegaFLOPS(FloatToInt):"};

class Run {
public:
    Run(PerformanceProbes& probes, const std::function<bool(const std::string&)>& show)
        : probes_(probes), show_(show) {}

    // Once the callback has answered false, the flag stays set and the callback is not called
    // again. An empty callback counts as a wish to go on.
    bool refresh() {
        if (stopped_) return false;
        if (show_ && !show_(report_)) stopped_ = true;
        return !stopped_;
    }
    void append(std::string_view line) {
        report_.append(line);
        report_.append(kCrLf);
    }
    // One measured line: measured just before it is appended, refreshed after.
    template <class Measure>
    bool rateLine(std::string_view label, Measure measure) {
        // Checked before measure() runs, so a stopped run never starts another measurement.
        if (stopped_) return false;
        std::string line(label);
        line += reportRate(measure());
        append(line);
        return refresh();
    }

    PerformanceProbes& probes_;
    const std::function<bool(const std::string&)>& show_;
    std::string report_;
    bool stopped_ = false;
};

}  // namespace

int calibratedScale(double rate, double reference) {
    if (!std::isfinite(rate) || !(rate > 0.0)) return kMaxBenchmarkScale;
    // 110 against a reference of 55 gives 200, and 0.4 against 55 floors to 0 and is raised to 1.
    // Both limits are tested while the value is still a double, because converting one beyond the
    // range of int is undefined.
    const double scale = std::floor(rate / reference * 100.0);
    if (scale < 1.0) return 1;
    if (scale > kMaxBenchmarkScale) return kMaxBenchmarkScale;
    return static_cast<int>(scale);
}

std::string reportRate(double rate) {
    if (!std::isfinite(rate) || rate <= 0.0) return "not measurable";
    char digits[48];
    // std::round takes halves away from zero, so 2.5 prints as "3"; "%.0f" alone would round that
    // half to even. The probes deliver floats, whose largest value has 39 digits and fits the
    // buffer.
    std::snprintf(digits, sizeof digits, "%.0f", std::round(rate));
    return digits;
}

PerformanceRunResult runPerformanceIndex(PerformanceProbes& probes,
                                         const std::function<bool(const std::string&)>& show) {
    Run run(probes, show);
    PerformanceRunResult result;
    // Serves the early exits and the normal end alike: it copies the text into the result, and
    // `completed` stays false unless the last step has set it.
    const auto stopped = [&] {
        result.report = run.report_;
        return result;
    };
    const double t0 = probes.monotonicSeconds();

    run.append("CPU-Hardware Information:");
    // Added without append() because the processor text already ends its own lines; the extra CR
    // LF then leaves a blank line.
    run.report_ += probes.processorInfo();
    run.report_.append(kCrLf);
    if (!run.refresh()) return stopped();

    run.append("Hardware Performance Index:");
    run.append("MIPS(:= 10^6 Instructions Per Second)");
    if (!run.refresh()) return stopped();

    const int a = calibratedScale(probes.hostMips(0, kCalibrationScale), kReferenceMips);
    for (int kind = 0; kind < 3; ++kind)
        if (!run.rateLine(kMipsLabels[static_cast<std::size_t>(kind)], [&] { return probes.hostMips(kind, a); }))
            return stopped();
    run.append("");

    const int h = calibratedScale(probes.hostMflops(0, kCalibrationScale), kReferenceMflops);
    run.append("MFLOPS(:= 10^6 Floating-Point Operations Per Second)");
    if (!run.refresh()) return stopped();
    for (int kind = 0; kind < 10; ++kind)
        if (!run.rateLine(kMflopsLabels[static_cast<std::size_t>(kind)], [&] { return probes.hostMflops(kind, h); }))
            return stopped();
    run.append("");

    run.append("Simulator Performance Index:");
    run.append("MCPS(:= MicroCodes Per Second)");
    const int s1 = calibratedScale(probes.mcps(0, kCalibrationScale), kReferenceMcpsInteger);
    if (!run.refresh()) return stopped();
    for (int test = 0; test < 3; ++test)
        if (!run.rateLine(mcpsReportLabel(test), [&] { return probes.mcps(test, s1); }))
            return stopped();
    run.append("");

    // The tests from 3 on have their own reference rate, so they are calibrated anew instead of
    // reusing s1.
    const int s2 = calibratedScale(probes.mcps(3, kCalibrationScale), kReferenceMcpsFloat);
    for (int test = 3; test < 12; ++test)
        if (!run.rateLine(mcpsReportLabel(test), [&] { return probes.mcps(test, s2); }))
            return stopped();
    run.append("");
    if (!run.refresh()) return stopped();

    // Covers calibrations and callback time as well as the measurements. A stopped run leaves it
    // at 0.
    result.seconds = probes.monotonicSeconds() - t0;
    result.completed = true;
    return stopped();
}

std::string performanceClosingMessage(int sprache, double seconds, char decimalSeparator) {
    const bool german = sprache == 0;
    char duration[48];
    // A negative or non-finite duration prints as 0.00. With ',' as separator, 61.237 becomes
    // "61,24".
    std::snprintf(duration, sizeof duration, "%.2f", std::isfinite(seconds) && seconds > 0 ? seconds : 0.0);
    for (char* c = duration; *c != '\0'; ++c)
        if (*c == '.') *c = decimalSeparator;
    std::string text = german ? "Benchmark erfolgreich abgeschlossen!" : "Benchmark successfully completed!";
    text += "\r\n";
    text += german ? "(Zeitdauer: " : "(Time Duration: ";
    text += duration;
    text += german ? " Sekunden)" : " Seconds)";
    return text;
}

}  // namespace tw
