// The port chip dialog's stale mark: tracked, changed writes of 60H..6FH only.
#include "chipdialogs/PortRegisterWatch.h"
#include "core/MemoryAccess.h"
#include "periphery/PeripheryFixture.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

class PortRegisterWatchTest : public MachineTest {
protected:
    int wakes = 0;
    // The callback captures this and counts in wakes, so wakes is declared first: it is then
    // initialised before the watch and destroyed after it.
    PortRegisterWatch watch{[this] { ++wakes; }};
    PortRegisterWatchTest() { EXPECT_TRUE(watch.attach()); }
};

// The second write finds the mark already set and does not wake again. Taking the mark clears it,
// so the next changed write wakes once more.
TEST_F(PortRegisterWatchTest, TrackedChangedPortWritesMarkOnceUntilTaken) {
    SetExtRAM(0x64, 2, 1);
    SetExtRAM(0x6F, 1, 1);
    EXPECT_TRUE(watch.stale());
    EXPECT_EQ(wakes, 1);
    EXPECT_TRUE(watch.takeStale());
    EXPECT_FALSE(watch.takeStale());
    SetExtRAM(0x60, 0xA5, 1);
    EXPECT_EQ(wakes, 2);
}

TEST_F(PortRegisterWatchTest, OtherWritesLeaveTheDialogCurrent) {
    SetExtRAM(0x64, 0, 1);     // unchanged
    SetExtRAM(0x64, 2, 0);     // untracked
    SetExtRAM(0x5F, 1, 1);     // below the port chip
    SetExtRAM(0x70, 1, 1);     // the display chip
    EXPECT_FALSE(watch.stale());
    EXPECT_EQ(wakes, 0);
}

TEST_F(PortRegisterWatchTest, DetachesWhenDestroyed) {
    // Counted relative to the start, because the fixture's own watch is already attached.
    const int before = observerCount();
    {
        PortRegisterWatch other;
        ASSERT_TRUE(other.attach());
        EXPECT_EQ(observerCount(), before + 1);
    }
    EXPECT_EQ(observerCount(), before);
}

}  // namespace
}  // namespace tw::test
