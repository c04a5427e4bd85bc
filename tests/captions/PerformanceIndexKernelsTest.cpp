/*
 * Tests the host benchmark kernels, the arithmetic that turns their pass counts into rates, and
 * the value type GenericValue. A ManualClock stands in for real time: it starts at a given second,
 * moves on by a fixed step between readings and counts them, so each expected rate can be worked
 * out exactly. HostMIPS and HostMFLOPS take a kind and a scale, and the scale sets the pass count
 * through benchmarkPassCount. A result of 0 means that there was no usable rate.
 */
#include "captions/PerformanceIndexKernels.h"
#include "captions/PerformanceIndexValue.h"

#include <gtest/gtest.h>

#include <climits>

namespace tw {
namespace {

TEST(PerformanceIndexKernels, UnknownKindsReturnZeroWithoutReadingTheClock) {
    ManualClock clock(1000.0, 0.5);
    // Kinds 0 to 2 exist for integers and 0 to 9 for floating point, so 3 and 10 are the first
    // unknown ones.
    for (int kind : {-1, 3, 100, INT_MIN}) EXPECT_EQ(HostMIPS(kind, 100, clock), 0.0f) << kind;
    for (int kind : {-1, 10, 32767}) EXPECT_EQ(HostMFLOPS(kind, 100, clock), 0.0f) << kind;
    // One clock serves both loops, so this single count covers all the calls above.
    EXPECT_EQ(clock.readings(), 0);
}

TEST(PerformanceIndexKernels, RateIsPassesTimesOperationsOverTheTwoReadings) {
    // Half a second between the readings; scale 1 gives N = 10, 100 passes.
    struct Case {
        bool mips;
        int kind;
        int operations;
    };
    // The last number is how many operations one pass is credited with for that kind.
    const Case cases[] = {{true, 0, 6},  {true, 1, 6},  {true, 2, 6},  {false, 0, 2}, {false, 1, 4},
                          {false, 2, 4}, {false, 3, 3}, {false, 4, 3}, {false, 5, 3}, {false, 6, 3},
                          {false, 7, 1}, {false, 8, 3}, {false, 9, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.mips ? "MIPS " : "MFLOPS ") + std::to_string(c.kind));
        ManualClock clock(1000.0, 0.5);
        const float rate = c.mips ? HostMIPS(c.kind, 1, clock) : HostMFLOPS(c.kind, 1, clock);
        // For integer kind 0 this is 100 passes x 6 operations / 0.5 s / 1e6 = 0.0012.
        EXPECT_FLOAT_EQ(rate, static_cast<float>(100.0 * c.operations / 0.5 / 1e6));
        EXPECT_EQ(clock.readings(), 2);  // before and after the loops only
    }
}

TEST(PerformanceIndexKernels, TheRandomKernelSeedsFromAnyTimeOfDay) {
    // The start times are negative, zero and far beyond a day, and none may keep the kernel from
    // running and giving a positive rate.
    for (double start : {-86399.5, 0.0, 1e12}) {
        ManualClock clock(start, 0.5);
        EXPECT_GT(HostMFLOPS(7, 1, clock), 0.0f) << start;
    }
}

TEST(PerformanceIndexKernels, NoElapsedTimeOrNoPassesIsNotARate) {
    // With a step of 0 both readings are equal, and the elapsed time would be a zero divisor.
    ManualClock still(1000.0, 0.0);
    EXPECT_EQ(HostMIPS(1, 1, still), 0.0f);
    EXPECT_EQ(HostMFLOPS(3, 1, still), 0.0f);
    ManualClock moving(1000.0, 0.5);
    // Scales of 0 and below give no passes, so the rate is 0 although time went by.
    EXPECT_EQ(HostMIPS(0, 0, moving), 0.0f);
    EXPECT_EQ(HostMFLOPS(0, -7, moving), 0.0f);
    EXPECT_EQ(benchmarkRate(1000, 6, -0.25), 0.0);  // a clock running backwards
}

TEST(PerformanceIndexKernels, PassCountIsTenTimesTheClampedScale) {
    // The cap keeps the count inside the signed 16-bit range: 3276 gives 32760, while 3277 would
    // give 32770, past 32767.
    const std::pair<int, std::int32_t> cases[] = {{INT_MIN, 0}, {-1, 0},        {0, 0},          {1, 10},
                                                  {100, 1000},  {3276, 32760},  {3277, 32760},   {INT_MAX, 32760}};
    for (const auto& [scale, n] : cases) EXPECT_EQ(benchmarkPassCount(scale), n) << scale;
}

TEST(PerformanceIndexKernels, TheLargestCountDoesNotOverflow) {
    // 32760 x 6 x 32760 is past the 32-bit range.
    EXPECT_DOUBLE_EQ(benchmarkRate(32760, 6, 1.0), 32760.0 * 6.0 * 32760.0 / 1e6);
}

TEST(GenericValue, FollowsTheTypesOfItsOperands) {
    using V = GenericValue;
    using T = V::Type;
    const V empty{};
    const V three(std::int16_t{3});
    struct Case {
        const char* what;
        V result;
        T type;
        double value;
    };
    // The type is checked beside the value, because the same number can be held in several types.
    // Sums and products of 16-bit values become Double only when the result does not fit, as with
    // 300 x 300 = 90000. Integer division first rounds its operands, 2.5 to 2, then cuts towards
    // zero, so -7 by 2 gives -3. An empty divisor counts as 0 and gives 0.
    const Case cases[] = {
        {"empty counts as 0", empty + three, T::Int16, 3},
        {"16-bit stays 16-bit", three - V(std::int16_t{6}), T::Int16, -3},
        {"leaving the 16-bit range widens", V(std::int16_t{32767}) + V(std::int16_t{1}), T::Double, 32768},
        {"product widens", V(std::int16_t{300}) * V(std::int16_t{300}), T::Double, 90000},
        {"single with integer", V(1.5f) + three, T::Single, 4.5},
        {"double wins", V(1.5f) * V(2.0), T::Double, 3},
        {"division is floating", three / V(std::int16_t{2}), T::Double, 1.5},
        {"integer division truncates", V(std::int16_t{-7}).integerDivide(V(std::int16_t{2})), T::Int16, -3},
        {"integer division rounds halves to even first", V(2.5).integerDivide(V(std::int16_t{1})), T::Int16, 2},
        {"zero divisor", three.integerDivide(empty), T::Int16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result.type(), c.type);
        EXPECT_DOUBLE_EQ(c.result.toDouble(), c.value);
    }
}

}  // namespace
}  // namespace tw
