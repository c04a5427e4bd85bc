#pragma once
// The clock seam. Intervals (step delay, rate window, breakpoint run time,
// rate measurement) use the monotonic reading, which never jumps back at
// midnight or when the system time is set; the time of day is only for what
// is shown.
namespace tw {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds on a monotonic clock with an arbitrary origin.
    virtual double monotonicSeconds() = 0;
    // Seconds since local midnight, for displays only.
    virtual double secondsSinceMidnight() = 0;
};

// The steady clock of the host.
class SteadyClock final : public Clock {
public:
    double monotonicSeconds() override;
    double secondsSinceMidnight() override;
};

// A clock for tests: stands still unless told to move; `autoAdvance` is
// added after every monotonic reading, so busy waits end.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 1000.0, double autoAdvance = 0.0) : now_(start), step_(autoAdvance) {}
    double monotonicSeconds() override {
        const double t = now_;
        now_ += step_;
        ++readings_;
        return t;
    }
    double secondsSinceMidnight() override { return now_; }
    void advance(double seconds) { now_ += seconds; }
    void setAutoAdvance(double seconds) { step_ = seconds; }
    long readings() const { return readings_; }

private:
    double now_;
    double step_;
    long readings_ = 0;
};

// The process's clock (a SteadyClock).
Clock& systemClock();

// The host's local date and time of day, read at one instant.
struct LocalTimeSnapshot {
    int year = 2000;
    int month = 1;              // 1 to 12
    int day = 1;                // 1 to the month's length
    double secondsOfDay = 0.0;  // since local midnight, with the fraction of the second
};
LocalTimeSnapshot hostLocalTime();

}  // namespace tw
