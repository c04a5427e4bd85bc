#pragma once
// The benchmark run of the performance index window: calibrates four scales,
// measures the host and the simulator line by line and builds the report
// (lines end in CR LF). The measurements sit behind a seam so the run is
// tested with fakes; the window shows the report after every line.
#include <functional>
#include <string>

namespace tw {

class PerformanceProbes {
public:
    virtual ~PerformanceProbes() = default;
    virtual float hostMips(int kind, int scale) = 0;
    virtual float hostMflops(int kind, int scale) = 0;
    virtual float mcps(int test, int scale) = 0;
    virtual std::string processorInfo() = 0;
    virtual double monotonicSeconds() = 0;
};

// The report before any run.
inline constexpr const char* kInitialPerformanceReport = "Perfomance Index Check\r\n";

// Reference rates that give the scale 100, and the calibration scale.
inline constexpr double kReferenceMips = 55.0;
inline constexpr double kReferenceMflops = 35.0;
inline constexpr double kReferenceMcpsInteger = 1250.0;
inline constexpr double kReferenceMcpsFloat = 1000.0;
inline constexpr int kCalibrationScale = 100;

// The integer part of rate / reference x 100, kept in 1 .. the largest scale
// a measurement accepts. A calibration that could not time itself (rate 0 or
// not finite) ran faster than the clock resolves, so it gets the largest scale.
int calibratedScale(double rate, double reference);

// A rate as the report shows it: the rounded whole number, or
// "not measurable" when no time could be measured (rate 0 or not finite).
std::string reportRate(double rate);

struct PerformanceRunResult {
    bool completed = false;  // false when `show` asked to stop
    double seconds = 0;      // from the first to the last clock reading
    std::string report;
};

// Runs the whole benchmark. `show` gets the report after each step that the
// window refreshes at; it returns false to end the run early (the window is
// going away).
PerformanceRunResult runPerformanceIndex(PerformanceProbes& probes,
                                         const std::function<bool(const std::string& report)>& show);

// The closing message's text for the language (0 German, every other value
// English) and the duration with two decimals in the given separator.
std::string performanceClosingMessage(int sprache, double seconds, char decimalSeparator);
inline constexpr const char* kPerformanceClosingTitle = "Performance Test";

}  // namespace tw
