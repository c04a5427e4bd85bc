/*
 * Checks the conversion of doubles to 32-character single-precision patterns and back, along with
 * the clamping, min/max and integer-pattern helpers. Fixed tables pin the edges of the range, with
 * expected patterns written as integers and turned into text by bitsOf. Random trials then compare
 * the results with the host's float, and the integer-pattern forms with the text forms.
 */
#include "core/SingleFloat.h"

#include "core/NumberText.h"
#include "core/NumberTextTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace tw {
namespace {

using test::bitsOf;
using test::patternFromBits;

constexpr double kInf = std::numeric_limits<double>::infinity();

// Worked case: -2.5 is -1.25 x 2^1, so the sign bit is 1, the exponent field 1 + 127 = 128 and the
// fraction 0.25 = 200000H, together C0200000H. Both zeros give pattern 0, so -0.0 loses its sign,
// and not-a-number gives the pattern of plus infinity.
TEST(SingleFloat, FloatToBinTruncatesWithAnExactExponent) {
    const struct {
        double value;
        std::uint32_t pattern;
    } cases[] = {
        {1, 0x3F800000u},
        {-2.5, 0xC0200000u},
        {0.1, 0x3DCCCCCCu},  // truncated; rounding would give 3DCCCCCDH
        {0x1p-29, 0x31000000u},
        {0x1p-125, 0x01000000u},
        {2 - 0x1p-52, 0x3FFFFFFFu},  // just below 2: all fraction bits, not the next exponent
        {3, 0x40400000u},
        {1e-40, 0x00800000u},  // tiny values become the smallest normal
        {-1e-40, 0x80800000u},
        {1e39, 0x7F800000u},
        {-1e39, 0xFF800000u},
        {MAXS, 0x7F7FFFFFu},
        {0x1p-126, 0x00800000u},
        {0x1p128, 0x7F800000u},
        {0, 0},
        {-0.0, 0},
        {kInf, 0x7F800000u},
        {-kInf, 0xFF800000u},
        {std::numeric_limits<double>::quiet_NaN(), 0x7F800000u},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToBin(c.value), bitsOf(c.pattern)) << c.value;
    // One double step above MAXS must already give infinity; plain truncation of the fraction
    // would fall back to 7F7FFFFFH.
    EXPECT_EQ(FloatToBin(std::nextafter(MAXS, kInf)), bitsOf(0x7F800000u));
}

TEST(SingleFloat, EveryPowerOfTwoConvertsExactlyBothWays) {
    // These are the exponents of the normal singles. Fields 0 and 255 are left out because they do
    // not stand for powers of two.
    for (int k = -126; k <= 127; ++k) {
        const double power = std::ldexp(1.0, k);
        // The fraction is zero, so only the biased exponent remains: k = 0 gives 127 << 23 =
        // 3F800000H.
        const std::uint32_t pattern = static_cast<std::uint32_t>(k + 127) << 23;
        ASSERT_EQ(FloatToBin(power), bitsOf(pattern)) << "2^" << k;
        ASSERT_EQ(FloatToBin(-power), bitsOf(pattern | 0x80000000u)) << "-2^" << k;
        ASSERT_EQ(BinToFloat(bitsOf(pattern)), power) << "2^" << k;
        ASSERT_EQ(BinToFloat(bitsOf(pattern | 0x80000000u)), -power) << "-2^" << k;
    }
}

// Exponent field 0 reads as zero and field 255 as 2^128 with the pattern's sign, whatever the
// fraction holds. Text shorter than 32 characters is filled with zeros on the left.
TEST(SingleFloat, BinToFloatImpliesTheLeadingOneThenClamps) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"00111111100000000000000000000000", 1},
        {"11000000001000000000000000000000", -2.5},
        {"00111101110011001100110011001100", 0.099999994039535522},
        {"10000000000000000000000000000000", 0},   // negative zero
        {"00000000000000000000000000000001", 0},   // denormal
        {"00000000011111111111111111111111", 0},   // largest denormal
        {"01111111100000000000000000000000", 0x1p128},
        {"01111111111111111111111111111111", 0x1p128},  // not-a-number pattern
        {"11111111100000000000000000000000", -0x1p128},
        {"01111111011111111111111111111111", MAXS},
        {"1", 0},  // padded to 00000001H
        {"", 0},
        {"111111110000000000000000000000", 1.5},  // padded to 3FC00000H
        {"1111111100111111100000000000000000000000", 1},  // only the last 32 characters count
    };
    // EXPECT_EQ takes 0.0 and -0.0 as equal, so the sign of a zero result is not checked here.
    for (const auto& c : cases) EXPECT_EQ(BinToFloat(c.text), c.value) << '"' << c.text << '"';
}

// Clamping limits the range but not the precision: 0.1 comes back unchanged, not truncated. Tiny
// values also differ from FloatToBin: 1e-40 becomes 0 here, but the smallest normal there.
TEST(SingleFloat, ClampToSingleFlushesTinyValuesAndSaturatesHugeOnes) {
    const struct {
        double value;
        double clamped;
    } cases[] = {{1e-40, 0},        {-1e-40, 0},        {-1e39, -0x1p128}, {1e39, 0x1p128}, {0.1, 0.1},
                 {MAXS, MAXS},      {-MAXS, -MAXS},     {0x1p-126, 0x1p-126}, {-0x1p-126, -0x1p-126},
                 {0, 0},            {kInf, 0x1p128},    {-kInf, -0x1p128}};
    for (const auto& c : cases) EXPECT_EQ(ClampToSingle(c.value), c.clamped) << c.value;
}

TEST(SingleFloat, MinAndMaxSingle) {
    const struct {
        float a, b, min, max;
    } cases[] = {{3, -1, -1, 3}, {-1, 3, -1, 3}, {2.5f, 2.5f, 2.5f, 2.5f}, {-0.0f, 7, -0.0f, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(MinSingle(c.a, c.b), c.min) << c.a << ", " << c.b;
        EXPECT_EQ(MaxSingle(c.a, c.b), c.max) << c.a << ", " << c.b;
    }
}

// Checks against the host's own single format: a value that a float holds exactly converts to
// the float's bits, and any other normal value to the float's bits truncated toward zero.
TEST(SingleFloat, FloatToBinMatchesTheHostFormatTruncatedTowardZero) {
    auto random = test::seededRandom();
    std::uniform_int_distribution<std::uint32_t> anyPattern;
    for (int trial = 0; trial < 5000; ++trial) {
        std::uint32_t pattern = anyPattern(random);
        const std::uint32_t exponent = (pattern >> 23) & 0xFFu;
        // Flipping the top exponent bit turns field 0 into 80H and FFH into 7FH, so both become
        // normal while sign and fraction stay.
        if (exponent == 0 || exponent == 0xFF) pattern ^= 0x40000000u;  // a normal number
        const float single = std::bit_cast<float>(pattern);
        ASSERT_EQ(FloatToBin(single), bitsOf(pattern)) << single;
        ASSERT_EQ(BinToFloat(bitsOf(pattern)), static_cast<double>(single)) << single;

        // Somewhere between this single and the next one away from zero.
        const float infinity = std::numeric_limits<float>::infinity();
        // Both arguments are float, so this steps by one single; a double argument would select
        // the overload that takes a far smaller double step.
        const double next = std::nextafter(single, single < 0 ? -infinity : infinity);
        const double between = single + (next - single) * std::uniform_real_distribution<double>(0, 1)(random);
        // Beyond the largest single, next is infinite and so between is infinite or not a number.
        // Either one fails this comparison and skips the check.
        if (std::fabs(between) <= MAXS) {
            ASSERT_EQ(FloatToBin(between), bitsOf(pattern)) << between;
        }
    }
}

TEST(SingleFloatFastForms, PatternFormsEqualTheTextForms) {
    const std::uint32_t edge[] = {0, 0x80000000u, 1, 0x007FFFFFu, 0x00800000u, 0x3F800000u, 0x7F7FFFFFu,
                                  0x7F800000u, 0x7FFFFFFFu, 0xFF800000u, 0xFFFFFFFFu, 0x80000001u};
    for (const std::uint32_t p : edge) EXPECT_EQ(floatPatternToValue(p), BinToFloat(bitsOf(p))) << std::hex << p;
    auto random = test::seededRandom();
    std::uniform_int_distribution<std::uint32_t> anyPattern;
    std::uniform_real_distribution<double> unit(-2, 2);
    // Together with the factor of up to 2 in size, these exponents reach below 2^-126 and above
    // 2^128, so the flushing and saturating ranges are drawn as well.
    std::uniform_int_distribution<int> scale(-160, 160);
    for (int trial = 0; trial < 4000; ++trial) {
        const std::uint32_t p = anyPattern(random);
        ASSERT_EQ(floatPatternToValue(p), BinToFloat(bitsOf(p))) << std::hex << p;
        const double v = std::ldexp(unit(random), scale(random));
        ASSERT_EQ(bitsOf(valueToFloatPattern(v)), FloatToBin(v)) << v;
        // One round trip settles on a value that its pattern holds exactly.
        const double settled = BinToFloat(FloatToBin(v));
        // The ends of the range settle too: 1e-40 becomes 2^-126 and 1e39 becomes 2^128, and each
        // converts back to itself.
        ASSERT_EQ(BinToFloat(FloatToBin(settled)), settled) << v;
    }
}

}  // namespace
}  // namespace tw
