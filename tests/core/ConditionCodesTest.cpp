#include "core/ConditionCodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

struct FlagCase {
    int code;
    double z, y, x;
    int current;
    int expected;
};

constexpr double kInfinity = 0x1p128;

// clang-format off
const std::vector<FlagCase> kFlagCases = {
    // codes that keep the flags
    {0, 0, 0, 0, 0b1011, 0b1011}, {3, 5, 0, 0, 0b0110, 0b0110}, {60, 0, 0, 0, 0b0001, 0b0001},
    {63, 9, 0, 0, 0b0101, 0b0101}, {65, -1, 0, 0, 0b1111, 0b1111},
    // the plain sign of z
    {4, 0, 9, 9, 0b1111, 0b1000}, {5, 7, 0, 0, 0, 0b0100}, {27, -1, 0, 0, 0, 0b0010},
    {97, 0.5, 0, 0, 0, 0b0100}, {127, 3, 0, 0, 0, 0b0100},
    // increments: overflow when the step was lost to rounding
    {6, 4294967296.0, 4294967295.0, 0, 0, 0b0100}, {9, -2, 0, 0, 0, 0b0010},
    {6, 0x1p60, 0x1p60 + 4096, 0, 0, 0b0101},
    // add and subtract: overflow when |x| differs from |z - y|
    {10, 2147483648.0, 2147483647, 1, 0, 0b0100}, {11, -2, 3, 5, 0, 0b0010}, {10, 0, 3, 4, 0, 0b1001},
    // shifts and rotates: both sign bits; overflow from the mode and the last bit out
    {12, 0, -4, 0xC1, 0, 0b1001}, {12, 5, -4, 0x01, 0, 0b0110}, {17, 5, 4, 0x81, 0, 0b0110},
    {12, 5, -4, 0x40.8p0, 0, 0b0111},  // x 64.5 rounds half to even: 64 = 40H
    {13, 5, 3, 0x80, 0, 0b0111}, {18, 5, 2, 0x80, 0, 0b0110}, {13, 5, 3, 0x3F, 0, 0b0110},
    {13, 5, 2.5, 0xC0, 0, 0b0110},  // 2.5 rounds to 2: even
    {13, 5, 3.5, 0xC0, 0, 0b0110},  // 3.5 rounds to 4: even
    // multiply: overflow when the product was limited
    {14, 2147483647, 65536, 65536, 0, 0b0101}, {14, -12, -4, 3, 0, 0b0010},
    // divide and remainder: overflow for a zero divisor
    {15, 2147483647, 7, 0, 0, 0b0101}, {15, -2147483648.0, 0, 0, 0, 0b0011}, {16, -1, -7, 2, 0, 0b0010},
    // bit operations do not say the sign
    {19, 0, 0, 0, 0, 0b1000}, {25, -7, 0, 0, 0, 0b0110}, {37, 120, 0, 0, 0, 0b0110},
    // arithmetic compare looks at the operands only
    {26, 99, 3, 5, 0, 0b0010}, {26, -99, 5, 3, 0, 0b0100}, {26, 1, 4, 4, 0, 0b1000},
    // constants
    {38, 7, 0, 0, 0, 0b1000}, {39, 0, 0, 0, 0, 0b0100}, {57, -1, 0, 0, 0, 0b0100},
    // BCD
    {66, 0, 0, 0, 0, 0b1000}, {67, -3, 0, 0, 0, 0b0100},
    // normalisation
    {68, 0, 0, 0, 0, 0b1000}, {68, 31, 0, 0, 0, 0b0100}, {68, -1, 0, 0, 0, 0b0011},
    {69, 1, 0, 0, 0, 0b0100}, {70, 0, 0, 0, 0, 0b0001}, {70, -3, 0, 0, 0, 0b0001},
    {73, 1, 0, 0, 0, 0b1100}, {73, 0, 0, 0, 0, 0b1100}, {73, -1, 0, 0, 0, 0b0010},
    // floating point: z exact, y limited to the single range
    {98, 6.8e38, kInfinity, 0, 0, 0b0101}, {98, 0x1p-252, 0, 0, 0, 0b0101}, {98, 0, 0, 0, 0, 0b1000},
    {119, kInfinity, kInfinity, 0, 0, 0b0100}, {120, -kInfinity, -kInfinity, 0, 0, 0b0010},
    {109, 0, -kInfinity, 0, 0, 0b1001}, {100, -1e-40, 0, 0, 0, 0b0011},
};
// clang-format on

TEST(ConditionCodes, RuleByCode) {
    for (const FlagCase& c : kFlagCases)
        EXPECT_EQ(SetCCFlags(c.code, c.z, c.y, c.x, c.current), c.expected)
            << "code " << c.code << " z=" << c.z << " y=" << c.y << " x=" << c.x;
}

}  // namespace
}  // namespace tw
