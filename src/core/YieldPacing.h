#pragma once
// How often a run loop's yield does its work. A yield that comes less than
// a millisecond after the last run of the event loop returns at once: no
// user can tell, and a click still takes effect at the first yield after it
// arrives. A run repaints at most at the screen's rate. With internal
// activities shown or a step delay above 0 every yield runs the event loop,
// and with a step delay every one repaints (the tacts are slow then anyway).
//
// Reading the clock costs as much as a cheap tact, so a fast run looks at it
// only every few yields: the stride doubles while readings come less than a
// quarter of the event loop's interval apart and shrinks at once when they
// come further apart, so the event loop still runs within about that
// interval whatever a tact costs.
namespace tw {

class Clock;

class YieldPacing {
public:
    static constexpr double kEventLoopInterval = 0.001;   // seconds
    static constexpr double kRepaintInterval = 1.0 / 60;  // seconds
    static constexpr double kReadingInterval = kEventLoopInterval / 4;
    static constexpr int kMaxStride = 64;  // yields between two clock readings at most

    explicit YieldPacing(Clock& clock) : clock_(&clock) {}

    struct Work {
        bool runEventLoop = false;
        bool repaint = false;
    };
    // What this yield does; `internalActivities` and `stepDelay` as the options hold them.
    Work onYield(bool internalActivities, int stepDelay);

private:
    // The stride for the next readings, from the time the last `stride_` yields took.
    void adaptStride(double sinceLastReading);

    Clock* clock_;
    double lastEventLoop_ = -1e300;
    double lastRepaint_ = -1e300;
    double lastReading_ = -1e300;
    int stride_ = 1;
    int untilReading_ = 0;  // yields left before the clock is read again
};

}  // namespace tw
