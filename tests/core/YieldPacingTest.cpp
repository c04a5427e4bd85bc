#include "core/Clock.h"
#include "core/YieldPacing.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Yields of a run at the given times (seconds after the first), with the options as given.
struct PacingCase {
    const char* name;
    bool internalActivities;
    int stepDelay;
    double times[4];
    bool eventLoop[4];
    bool repaint[4];
};

TEST(YieldPacing, RunsTheEventLoopEveryMillisecondAndRepaintsAtTheScreensRate) {
    const PacingCase cases[] = {
        {"fast run", false, 0, {0, 0.0004, 0.0011, 0.02}, {true, false, true, true}, {true, false, false, true}},
        {"internal activities", true, 0, {0, 0.0001, 0.0002, 0.017}, {true, true, true, true}, {true, false, false, true}},
        {"step delay", false, 3, {0, 0.0001, 0.0002, 0.0003}, {true, true, true, true}, {true, true, true, true}},
    };
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock(100.0);
        YieldPacing pacing(clock);
        double at = 0;
        for (int i = 0; i < 4; ++i) {
            clock.advance(c.times[i] - at);
            at = c.times[i];
            const YieldPacing::Work work = pacing.onYield(c.internalActivities, c.stepDelay);
            EXPECT_EQ(work.runEventLoop, c.eventLoop[i]) << i;
            EXPECT_EQ(work.repaint, c.repaint[i]) << i;
        }
    }
}

// Yields `count` tacts of `tact` seconds each; the longest stretch of clock
// time without a run of the event loop and the event loops run.
struct Stretch {
    double longestWithoutEventLoop = 0;
    int eventLoops = 0;
};
Stretch yieldTacts(YieldPacing& pacing, ManualClock& clock, int count, double tact, bool internalActivities = false) {
    Stretch s;
    double sinceEventLoop = 0;
    for (int i = 0; i < count; ++i) {
        clock.advance(tact);
        sinceEventLoop += tact;
        if (pacing.onYield(internalActivities, 0).runEventLoop) {
            ++s.eventLoops;
            if (sinceEventLoop > s.longestWithoutEventLoop) s.longestWithoutEventLoop = sinceEventLoop;
            sinceEventLoop = 0;
        }
    }
    if (sinceEventLoop > s.longestWithoutEventLoop) s.longestWithoutEventLoop = sinceEventLoop;
    return s;
}

TEST(YieldPacing, AFastRunReadsTheClockOnlyEveryFewTactsAndStillRunsTheEventLoopInTime) {
    ManualClock clock(100.0);
    YieldPacing pacing(clock);
    constexpr double kLate = YieldPacing::kEventLoopInterval + YieldPacing::kReadingInterval;

    // Cheap tacts of 0.1 microseconds: 10 ms of them.
    Stretch fast = yieldTacts(pacing, clock, 100000, 1e-7);
    EXPECT_LT(clock.readings(), 100000 / YieldPacing::kMaxStride + 20);
    EXPECT_LE(fast.longestWithoutEventLoop, kLate);
    EXPECT_GE(fast.eventLoops, 8);

    // Tacts that cost 0.1 ms: after the first slow reading the stride fits them.
    const long before = clock.readings();
    yieldTacts(pacing, clock, YieldPacing::kMaxStride, 1e-4);
    const Stretch slow = yieldTacts(pacing, clock, 200, 1e-4);
    EXPECT_LE(slow.longestWithoutEventLoop, kLate + 1e-4);
    EXPECT_GT(clock.readings() - before, 200 / 3);

    // Back to cheap tacts with internal activities shown: every yield runs the event loop.
    const Stretch shown = yieldTacts(pacing, clock, 50, 1e-7, true);
    EXPECT_EQ(shown.eventLoops, 50);
    // And a fast run after it starts from reading every yield again.
    const long atSwitch = clock.readings();
    clock.advance(YieldPacing::kEventLoopInterval);
    EXPECT_TRUE(pacing.onYield(false, 0).runEventLoop);
    EXPECT_EQ(clock.readings(), atSwitch + 1);
}

}  // namespace
}  // namespace tw
