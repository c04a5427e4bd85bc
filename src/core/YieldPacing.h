#pragma once
// How often a run loop's yield does its work. A yield that comes less than
// a millisecond after the last run of the event loop returns at once: no
// user can tell, and a click still takes effect at the first yield after it
// arrives. A run repaints at most at the screen's rate. With internal
// activities shown or a step delay above 0 every yield runs the event loop,
// and with a step delay every one repaints (the tacts are slow then anyway).
namespace tw {

class Clock;

class YieldPacing {
public:
    static constexpr double kEventLoopInterval = 0.001;   // seconds
    static constexpr double kRepaintInterval = 1.0 / 60;  // seconds

    explicit YieldPacing(Clock& clock) : clock_(&clock) {}

    struct Work {
        bool runEventLoop = false;
        bool repaint = false;
    };
    // What this yield does; `internalActivities` and `stepDelay` as the options hold them.
    Work onYield(bool internalActivities, int stepDelay);

private:
    Clock* clock_;
    double lastEventLoop_ = -1e300;
    double lastRepaint_ = -1e300;
};

}  // namespace tw
