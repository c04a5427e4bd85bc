/*
 * Checks the conversions between a bit pattern of 1 to 32 bits and its four texts: binary,
 * unsigned, signed and hexadecimal. The digit counts are tested first, since the lengths of the
 * texts are measured against them; the texts are then read back with the standard library and
 * compared with the pattern. The remaining tests cover clamping, padding, the reading of a number
 * from free text and two floating-point formats.
 */
#include "numbersystem/NumberSystemFormats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace tw {
namespace {

TEST(NumberSystemFormats, DigitCountsFollowTheWidth) {
    // The widths the callers use, with the decimal digits of 2^n and the hexadecimal digits.
    struct Row { int bits, d, h; };
    // No power of two from 2 upwards is a power of ten, so 2^n has as many digits as the largest
    // pattern 2^n - 1. For 10 bits, 1024 and 1023 both have four.
    const Row rows[] = {{2, 1, 1},  {4, 2, 1},  {6, 2, 2},  {7, 3, 2},  {8, 3, 2},  {10, 4, 3},
                        {12, 4, 3}, {14, 5, 4}, {16, 5, 4}, {24, 8, 6}, {32, 10, 8}};
    for (const Row& r : rows) {
        EXPECT_EQ(decimalDigits(r.bits), r.d) << r.bits;
        EXPECT_EQ(hexDigits(r.bits), r.h) << r.bits;
    }
}

TEST(NumberSystemFormats, HexDigitsHoldEveryPatternOfEveryWidth) {
    // Widths 1, 5, 9, ... need the extra digit that rounding n / 4 would lose.
    for (int n = 1; n <= 32; ++n) {
        EXPECT_EQ(hexDigits(n), (n + 3) / 4) << n;
        const std::uint32_t max = patternMask(n);
        const std::string hex = hexadecimalText(max, n);
        EXPECT_EQ(static_cast<int>(hex.size()), hexDigits(n)) << n;
        EXPECT_EQ(std::stoull(hex, nullptr, 16), max) << n;
    }
}

TEST(NumberSystemFormats, ViewsOfEveryWidthShowOnePattern) {
    for (int n = 1; n <= 32; ++n) {
        const std::uint32_t max = patternMask(n);
        // The sign bit of the width, and so the first pattern that reads as negative. For n = 1 it
        // is also the largest pattern, and top - 1 is 0.
        const std::uint32_t top = static_cast<std::uint32_t>(std::uint64_t{1} << (n - 1));
        for (const std::uint32_t p : {0u, 1u & max, top - 1, top, max}) {
            const std::string binary = binaryText(p, n);
            ASSERT_EQ(static_cast<int>(binary.size()), n);
            EXPECT_EQ(std::stoull(binary, nullptr, 2), p) << n;
            const std::string u = unsignedText(p, n);
            EXPECT_EQ(static_cast<int>(u.size()), decimalDigits(n)) << n;
            EXPECT_EQ(std::stoull(u), p) << n;
            const std::string s = signedText(p, n);
            EXPECT_EQ(static_cast<int>(s.size()), decimalDigits(n) + 1) << n;
            // From the sign bit upwards the signed value is p - 2^n: with n = 8, 255 - 256 = -1.
            // The 64-bit types are needed because 2 * top is 2^32 at n = 32.
            const std::int64_t expected = p >= top ? static_cast<std::int64_t>(p) - 2 * static_cast<std::int64_t>(top) : p;
            EXPECT_EQ(std::stoll(s), expected) << n << " " << s;
            EXPECT_EQ(std::stoull(hexadecimalText(p, n), nullptr, 16), p) << n;
        }
    }
}

TEST(NumberSystemFormats, ExamplesOfTheFourViews) {
    struct Row { std::uint32_t pattern; int bits; const char *binary, *u, *s, *hex; };
    const Row rows[] = {
        {200, 8, "11001000", "200", "-056", "C8"},
        {0, 8, "00000000", "000", "+000", "00"},
        {255, 8, "11111111", "255", "-001", "FF"},
        {128, 8, "10000000", "128", "-128", "80"},
        {16383, 14, "11111111111111", "16383", "-00001", "3FFF"},
        {0xFFFFFFFFu, 32, "11111111111111111111111111111111", "4294967295", "-0000000001", "FFFFFFFF"},
        {1, 1, "1", "1", "-1", "1"},
        {0x10, 5, "10000", "16", "-16", "10"},
    };
    // The zeros stand between sign and digits, so 200 in 8 bits gives 200 - 256 = -56 and the text
    // -056. At width 1 the single bit is the sign bit, hence -1.
    for (const Row& r : rows) {
        EXPECT_EQ(binaryText(r.pattern, r.bits), r.binary);
        EXPECT_EQ(unsignedText(r.pattern, r.bits), r.u);
        EXPECT_EQ(signedText(r.pattern, r.bits), r.s);
        EXPECT_EQ(hexadecimalText(r.pattern, r.bits), r.hex);
    }
}

TEST(NumberSystemFormats, WidthsOutsideOneTo32AreBroughtIntoRange) {
    EXPECT_EQ(clampEditBits(0), 1);
    EXPECT_EQ(clampEditBits(-7), 1);
    EXPECT_EQ(clampEditBits(33), 32);
    EXPECT_EQ(clampEditBits(64), 32);
    // binaryText limits the width by itself, so a caller may pass one that was not clamped.
    EXPECT_EQ(binaryText(0xFFFFFFFFu, 99).size(), 32u);
}

TEST(NumberSystemFormats, FitToWidthPadsInFrontAndKeepsTheLastCharacters) {
    EXPECT_EQ(fitToWidth("101", 6), "000101");
    // Cutting in front drops the high digits, which for binary text is the value modulo 2^width:
    // 1101001 is 105, and 105 mod 16 = 9 = 1001.
    EXPECT_EQ(fitToWidth("1101001", 4), "1001");
    EXPECT_EQ(fitToWidth("", 3), "000");
    EXPECT_EQ(fitToWidth("AB", 2), "AB");
}

TEST(NumberSystemFormats, LeadingNumberIsReadUpToTheFirstOtherCharacter) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row { const char* text; double value; };
    // An exponent mark without digits is left unread, so 1E+ gives 1. Hexadecimal, inf and nan are
    // not recognised as numbers, while a decimal number too large for a double becomes infinity
    // and one too small becomes 0.
    const Row rows[] = {
        {"", 0},          {"abc", 0},         {"  12x", 12},    {"-056", -56},         {"+044", 44},
        {"+0.5E+01", 5},  {"9.9999994E-02", 9.9999994e-2},  {".5", 0.5},           {"5.", 5},
        {"1E", 1},        {"1E+", 1},         {"-", 0},         {"+-3", 0},            {"0x10", 0},
        {"inf", 0},       {"nan", 0},         {"1e999", inf},   {"-1e999", -inf},      {"1e-999", 0},
        {"1 2", 1},       {"00200", 200},     {"4294967295", 4294967295.0},
    };
    for (const Row& r : rows) EXPECT_EQ(readLeadingNumber(r.text), r.value) << r.text;
}

TEST(NumberSystemFormats, NumberFormatsOfTheSingleFields) {
    struct Row { double value; const char* text; };
    // Negative zero must show a plus sign. 2^128 and the largest single value below it differ in
    // the last printed digit, 7 against 5, so seven decimals keep them apart.
    const Row rows[] = {
        {0, "+0.0000000E+00"},           {-0.0, "+0.0000000E+00"},        {1, "+1.0000000E+00"},
        {-2.5, "-2.5000000E+00"},        {0x1p128, "+3.4028237E+38"},     {3.4028234663852886e38, "+3.4028235E+38"},
        {0x1p-126, "+1.1754944E-38"},    {0.099999994039535522, "+9.9999994E-02"},
    };
    for (const Row& r : rows) EXPECT_EQ(scientificText(r.value, '.'), r.text) << r.value;
    EXPECT_EQ(scientificText(1.5, ','), "+1,5000000E+00");
    EXPECT_EQ(fixedNineText(0, '.'), "0.000000000");
    EXPECT_EQ(fixedNineText(0.25, ','), "0,250000000");
    // 1 - 2^-23 is 0.99999988079..., which rounds up to 881 in the last three places.
    EXPECT_EQ(fixedNineText(1 - 0x1p-23, '.'), "0.999999881");
}

}  // namespace
}  // namespace tw
