/*
 * Checks the conversions between numbers and digit texts in bases 2 to 36, along with the hex
 * mask, segment display and rounding helpers. Tables pin the edge cases; round-trip tests then
 * write a value, read it back and compare it with separate modulo arithmetic. Writers keep the low
 * digits of a given width, which BaseStrToDbl reads as complement and BaseStrToInt as unsigned.
 * The last two tests hold the bit-level forms to the text results, so a change to one side must be
 * matched on the other.
 */
#include "core/NumberText.h"

#include "core/NumberTextTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tw {
namespace {

using test::seededRandom;

struct ToTextCase {
    double value;
    int base;
    int width;
    const char* text;
};

TEST(NumberText, IntToBaseStrKeepsTheLowDigitsOfTheWidth) {
    // Digits above the width are dropped: 300 is 12CH and two digits leave 2C. A negative value
    // counts back from base^width, so -1 in three hex digits is 4096 - 1 = FFF.
    const ToTextCase cases[] = {
        {300, 16, 2, "2C"},   {0, 2, 4, "0000"},     {1023, 16, 3, "3FF"}, {255, 2, 8, "11111111"},
        {35, 36, 1, "Z"},     {1, 16, 4, "0001"},    {5, 2, 1, "1"},       {32767, 10, 7, "0032767"},
        {65535, 16, 4, "FFFF"}, {16383, 16, 4, "3FFF"},
        // Negative values come out in complement form, as DblToBaseStr writes them.
        {-1, 16, 3, "FFF"},   {-1, 2, 10, "1111111111"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntToBaseStr(static_cast<int>(c.value), c.base, c.width), c.text) << c.value << " base " << c.base;
    EXPECT_EQ(IntToBaseStr(5, 10, 0), "");
    EXPECT_EQ(IntToBaseStr(5, 1, 3), "000");  // no base: no digits, and no endless division
}

TEST(NumberText, DblToBaseStrReducesModuloThePowerFirst) {
    const double twoTo32 = 4294967296.0;
    // The value is rounded down to a whole number, then reduced modulo base^width. -129 gives 256
    // - 129 = 127, 7F; -0.5 rounds to -1, FF; -1 - 1e-12 rounds to -2, FFFFFFFE. 2^70 is
    // 1180591620717411303424, whose last 19 digits are the expected text, and -2^70 gives 10^19
    // minus those digits.
    const ToTextCase cases[] = {
        {-1, 16, 8, "FFFFFFFF"},
        {-2, 16, 2, "FE"},
        {-129, 16, 2, "7F"},
        {300, 16, 2, "2C"},
        {-0.5, 16, 2, "FF"},
        {255.9, 16, 2, "FF"},
        {twoTo32 + 5, 2, 32, "00000000000000000000000000000101"},
        {twoTo32 - 1, 2, 32, "11111111111111111111111111111111"},
        {-2147483648.0, 2, 32, "10000000000000000000000000000000"},
        {-1, 16, 9, "FFFFFFFFF"},
        {68719476735.0, 16, 9, "FFFFFFFFF"},
        {123456789, 10, 9, "123456789"},
        {-1, 10, 3, "999"},
        {1295, 36, 2, "ZZ"},
        {9007199254740991.0, 16, 14, "1FFFFFFFFFFFFF"},
        // A negative value too small to change the sum still lies below the modulus.
        {-1e-300, 16, 2, "FF"},
        {-1e-300, 2, 32, "11111111111111111111111111111111"},
        // The fraction goes before the reduction, so it cannot round the residue up a digit.
        {-1 - 1e-12, 16, 8, "FFFFFFFE"},
        {-4294967296.0 - 0.25, 2, 32, "11111111111111111111111111111111"},
        {18446744073709551616.0 + 4096, 16, 16, "0000000000001000"},
        // Beyond 2^63 the digits of a base that is no power of two stay exact too.
        {0x1p70, 10, 19, "0591620717411303424"},
        {-0x1p70, 10, 19, "9408379282588696576"},
        {0x1.2f0fe5c4b24b4p+67, 36, 12, "VBBOUN3CHOU8"},
    };
    for (const auto& c : cases) EXPECT_EQ(DblToBaseStr(c.value, c.base, c.width), c.text) << c.value << " base " << c.base;
}

TEST(NumberText, DblToBaseStrOfNonFiniteValuesIsZeros) {
    // NaN and infinity have no remainder to write, but the width still holds, so the text has the
    // requested length.
    EXPECT_EQ(DblToBaseStr(std::numeric_limits<double>::quiet_NaN(), 16, 4), "0000");
    EXPECT_EQ(DblToBaseStr(std::numeric_limits<double>::infinity(), 2, 3), "000");
    EXPECT_EQ(DblToBaseStr(-std::numeric_limits<double>::infinity(), 2, 3), "000");
    EXPECT_EQ(DblToBaseStr(7, 16, 0), "");
}

struct FromTextCase {
    const char* text;
    int base;
    double value;
};

TEST(NumberText, BaseStrToDblReadsTheComplementWhenTheFirstDigitIsHigh) {
    // A first digit of at least base / 2, divided as integers, lowers the value by base^width: FF
    // is 255 - 256, 5 in base 10 is 5 - 10, and 2 in base 3 is 2 - 3. The width is that of the
    // trimmed text, so a leading 0 keeps 0FF at 255. G counts as 16, which makes a lone G 16 - 16
    // = 0.
    const FromTextCase cases[] = {
        {"FF", 16, -1},   {"80", 16, -128}, {"7F", 16, 127},  {"0FF", 16, 255}, {"1", 2, -1},
        {"5", 10, -5},    {"4", 10, 4},     {"  ", 16, 0},    {"", 2, 0},       {"G", 16, 0},
        {"1G", 16, 32},   {" 0101 ", 2, 5}, {"ff", 16, 0},    {"2", 3, -1},     {"Z", 36, -1},
        {"11111111111111111111111111111111", 2, -1},
        {"01111111111111111111111111111111", 2, 2147483647},
        {"10000000000000000000000000000000", 2, -2147483648.0},
        {"011111111111111111111111111111111", 2, 4294967295.0},
        {"FFFFFFFFF", 16, -1},
        {"0FFFFFFFFF", 16, 68719476735.0},
    };
    for (const auto& c : cases) EXPECT_EQ(BaseStrToDbl(c.text, c.base), c.value) << '"' << c.text << "\" base " << c.base;
}

TEST(NumberText, BaseStrToIntReadsUnsignedAndTrimsOnlyBlanks) {
    // There is no complement here: FFFF stays 65535. Digit values are not checked against the
    // base, so 1111112 in base 2 is 126 + 2 = 128 and ZZZZZZZ is 35 * 127 = 4445.
    const FromTextCase cases[] = {
        {" 101 ", 2, 5},  {"3FF", 16, 1023}, {"ff", 16, 0},   {"", 2, 0},     {"   ", 16, 0},
        {"1111111", 2, 127}, {":", 10, 10},  {";", 16, 11},   {"1G", 16, 32}, {"0FF", 16, 255},
        {"111111111111111", 2, 32767},       {"FFFF", 16, 65535},
        {"\t1", 2, 1},  // a tab is no blank: it stays and reads as the digit 0
        {"1\t", 2, 2},
        // Non-binary characters in a bit field keep their digit values.
        {"1111112", 2, 128}, {"ZZZZZZZ", 2, 4445},
    };
    for (const auto& c : cases) EXPECT_EQ(BaseStrToInt(c.text, c.base), c.value) << '"' << c.text << "\" base " << c.base;
    // A value beyond int is held at the maximum instead of wrapping.
    EXPECT_EQ(BaseStrToInt("ZZZZZZZZZZZZZZZZZZZZ", 36), std::numeric_limits<int>::max());
    EXPECT_EQ(BaseStrToInt("101", 1), 0);
}

TEST(NumberText, DigitsAndCharactersMapAsTheAlphabetSays) {
    // The first character alone counts. The two characters after 9 in ASCII, : and ;, carry 10 and
    // 11, while lower-case letters, the other signs listed and a byte above 127 give 0.
    const struct {
        const char* text;
        int digit;
    } cases[] = {{"0", 0}, {"9", 9}, {":", 10}, {";", 11}, {"<", 0}, {"/", 0}, {"A", 10}, {"F", 15}, {"G", 16},
                 {"Z", 35}, {"a", 0}, {"z", 0}, {" ", 0}, {"", 0}, {"\xC4", 0}, {"7X", 7}, {"@", 0}, {"[", 0}};
    for (const auto& c : cases) EXPECT_EQ(CharToDigit(c.text), c.digit) << '"' << c.text << '"';
    for (int d = 0; d < 36; ++d) EXPECT_EQ(CharToDigit(DigitToChar(d)), d);
    EXPECT_EQ(DigitToChar(10), "A");
    EXPECT_EQ(DigitToChar(35), "Z");
    EXPECT_EQ(DigitToChar(36), "?");
    EXPECT_EQ(DigitToChar(-1), "?");
}

TEST(NumberText, HexMaskReadsLeadingHexDigitsAndMasksThem) {
    // Blanks, tabs and line ends are skipped, and reading stops at the first other character that
    // is no hex digit, so 12G4 yields 12. Lower case is accepted here, unlike in CharToDigit. The
    // mask can clear digits that were read: 4000H & 3FFFH is 0.
    const struct {
        const char* text;
        int width;
        long mask;
        const char* result;
    } cases[] = {
        {"3FH", 2, 0xFF, "3F"},   {"1FF", 2, 0xFF, "FF"},     {"ZZ", 2, 0xFF, "00"},   {"FFFF", 4, 0x3FFF, "3FFF"},
        {"", 2, 0xFF, "00"},      {"ab", 2, 0xFF, "AB"},      {" 1 2\t3\n", 4, 0xFFFF, "0123"},
        {"12G4", 4, 0xFFFF, "0012"}, {"ABC", 2, 0xFF, "BC"},  {"4000", 4, 0x3FFF, "0000"},
        {"123456789", 8, -1, "23456789"},  // beyond eight digits the low 32 bits stay
        {"7", 1, 0xFF, "7"},
    };
    for (const auto& c : cases) EXPECT_EQ(HexMask(c.text, c.width, c.mask), c.result) << '"' << c.text << '"';
}

TEST(NumberText, SegmentCodesAndDisplayTexts) {
    const struct {
        const char* text;
        int code;
    } codes[] = {{"0", 0}, {"9", 9}, {"A", 10}, {"F", 15}, {" ", 16}, {"-", 17}, {".", 64}, {":", 128},
                 {"x", 0}, {"a", 0}, {"G", 0}, {"", 0}, {"5x", 5}};
    for (const auto& c : codes) EXPECT_EQ(SegCharCode(c.text), c.code) << '"' << c.text << '"';

    // Dots and colons vanish without taking a place; other characters that cannot be shown turn
    // blank but keep theirs. Fitting is to the right: a long text keeps its end, so 123456 in
    // width 3 shows 456, and a short one gets leading blanks.
    const struct {
        const char* text;
        int width;
        const char* shown;
    } texts[] = {{"12:34", 5, " 1234"}, {"", 4, "    "},     {"1.5E-3", 6, " 15E-3"}, {"ABCDEFG", 7, "ABCDEF "},
                 {"abc", 3, "   "},   {"123456", 3, "456"},  {"-1", 4, "  -1"},     {"12.34.", 2, "34"}};
    for (const auto& c : texts) EXPECT_EQ(SegDisplayText(c.text, c.width), c.shown) << '"' << c.text << '"';
}

TEST(NumberText, PowRoundGivesExactWholePowersAndRoundsOthers) {
    EXPECT_EQ(PowRound(2, 32), 4294967296.0);
    EXPECT_EQ(PowRound(16, 9), 68719476736.0);
    EXPECT_EQ(PowRound(10, 22), 1e22);
    EXPECT_EQ(PowRound(36, 10), 3656158440062976.0);
    EXPECT_EQ(PowRound(7, 0), 1);
    EXPECT_EQ(PowRound(2, 0.5), 1);
    EXPECT_EQ(PowRound(10, 1.07), 12);  // 11.75
    EXPECT_EQ(PowRound(31, 1.07), 39);  // the step delay's largest slider value
}

TEST(NumberText, FixDblTruncatesTowardZero) {
    const struct {
        double value;
        double fixed;
    } cases[] = {{-3.75, -3}, {3.75, 3}, {0.000015, 0}, {-0.5, 0}, {4294967295.9, 4294967295.0}, {-2147483648.5, -2147483648.0}};
    for (const auto& c : cases) EXPECT_EQ(FixDbl(c.value), c.fixed) << c.value;
    // 0 and -0 compare equal, so the table above cannot reveal a negative zero; the sign bit can.
    EXPECT_FALSE(std::signbit(FixDbl(-0.5)));  // shows as 0, not -0
}

// Every base with every width whose modulus is exact in a double: writing and reading back
// gives the value modulo base^width, unsigned with a "0" in front, as complement without.
TEST(NumberText, DigitTextsRoundTripInEveryBaseAndWidth) {
    auto random = seededRandom();
    // Whole numbers up to 2^52 in size convert to double without loss.
    std::uniform_int_distribution<std::int64_t> anyValue(-(std::int64_t{1} << 52), std::int64_t{1} << 52);
    for (int base = 2; base <= 36; ++base) {
        std::int64_t modulus = base;
        for (int width = 1; modulus <= (std::int64_t{1} << 53); ++width, modulus *= base) {
            for (int trial = 0; trial < 40; ++trial) {
                // The first four trials take -2, -1, 0 and 1, the values around the sign change.
                const std::int64_t value = trial < 4 ? std::int64_t{trial} - 2 : anyValue(random);
                // % keeps the sign of the value in C++, hence the added modulus: -2 in base 10
                // with one digit gives -2 + 10 = 8.
                const std::int64_t residue = ((value % modulus) + modulus) % modulus;
                const std::string text = DblToBaseStr(static_cast<double>(value), base, width);
                ASSERT_EQ(text.size(), static_cast<std::size_t>(width));
                ASSERT_EQ(BaseStrToDbl("0" + text, base), static_cast<double>(residue)) << text << " base " << base;
                const bool complement = CharToDigit(text) >= base / 2;
                ASSERT_EQ(BaseStrToDbl(text, base), static_cast<double>(complement ? residue - modulus : residue)) << text;
            }
            if (modulus > std::numeric_limits<std::int64_t>::max() / base) break;
        }
    }
}

TEST(NumberText, IntegerTextsRoundTripInEveryBaseAndWidth) {
    auto random = seededRandom();
    std::uniform_int_distribution<int> anyValue(0, 32767);
    for (int base = 2; base <= 36; ++base) {
        for (int width = 1; width <= 16; ++width) {
            for (int trial = 0; trial < 20; ++trial) {
                const int value = anyValue(random);
                const std::string text = IntToBaseStr(value, base, width);
                ASSERT_EQ(text.size(), static_cast<std::size_t>(width));
                ASSERT_EQ(text, DblToBaseStr(value, base, width));
                // The modulus is a double because 36^16 exceeds 64 bits. When it is above the
                // value, the value is kept whole; otherwise it is at most 32767 and the remainder
                // is exact, such as 300 mod 256 = 44.
                const double modulus = std::pow(static_cast<double>(base), width);
                const int kept = modulus > value ? value : static_cast<int>(std::fmod(value, modulus));
                ASSERT_EQ(BaseStrToInt(text, base), kept) << text << " base " << base;
            }
        }
    }
}

// The per-phase forms against the text forms they stand in for.

TEST(NumberTextFastForms, PatternOfEqualsTheThirtyTwoDigitText) {
    // Many edges sit around 2^31, 2^32, 2^53 and 2^63, where a conversion to a 32- or 64-bit
    // integer reaches its limit or a double stops holding each whole number. Infinity and NaN must
    // give pattern 0, like their all-zero text.
    const double edge[] = {0, -0.0, 1, -1, 0.5, -0.5, -1 - 1e-12, -0x1p63, 0x1p63, -0x1p63 - 4096, 255.9, 4294967295.0, 4294967296.0, 4294967297.5, -4294967296.0,
                           -2147483648.0, 2147483648.0, 1e300, -1e300, 1e-300, -1e-300, 9007199254740993.0,
                           -9007199254740993.0, 68719476736.0 + 3, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
    // ASSERT_EQ returns from this lambda, not from the test, so a failure ends one value's check
    // and the loops below go on.
    auto check = [](double v) {
        const std::string text = DblToBaseStr(v, 2, 32);
        ASSERT_EQ(test::bitsOf(patternOf(v)), text) << v;
        ASSERT_EQ(signedValueOf(patternOf(v)), BaseStrToDbl(text, 2)) << v;
        for (const int bits : {1, 8, 33, 36, 53, 63}) {
            const std::string low = DblToBaseStr(v, 2, bits);
            std::string fast(static_cast<std::size_t>(bits), '0');
            const std::uint64_t r = lowBitsOf(v, bits);
            for (int i = 0; i < bits; ++i)
                if ((r >> (bits - 1 - i)) & 1u) fast[static_cast<std::size_t>(i)] = '1';
            ASSERT_EQ(fast, low) << v << " in " << bits << " bits";
        }
    };
    for (const double v : edge) check(v);
    auto random = seededRandom();
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> scale(-4, 70);
    for (int trial = 0; trial < 4000; ++trial) {
        // The exponents reach from small fractions to magnitudes near 2^70, past what 64 bits
        // hold; odd trials round down to a whole number.
        const double v = std::ldexp(unit(random), scale(random));
        check(trial % 2 == 0 ? v : std::floor(v));
    }
}

TEST(NumberTextFastForms, BitFieldValueEqualsBaseTwoReading) {
    const char* const fields[] = {"0000000", "1111111", "1010", " 1010", "1010 ", "", "  ", "0000000 ", "1111112", "Z0", "::", "10a1"};
    for (const char* f : fields) EXPECT_EQ(bitFieldValue(f), BaseStrToInt(f, 2)) << '"' << f << '"';
    auto random = seededRandom();
    // Ten of the fifteen characters are 0 or 1, so the fields are mostly binary with a stray blank
    // or odd digit.
    const std::string alphabet = "0101010101 2:Za";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 15);
    for (int trial = 0; trial < 3000; ++trial) {
        std::string field;
        for (int n = length(random); n > 0; --n) field += alphabet[pick(random)];
        ASSERT_EQ(bitFieldValue(field), BaseStrToInt(field, 2)) << '"' << field << '"';
    }
}

}  // namespace
}  // namespace tw
