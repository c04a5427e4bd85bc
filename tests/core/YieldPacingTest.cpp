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

}  // namespace
}  // namespace tw
