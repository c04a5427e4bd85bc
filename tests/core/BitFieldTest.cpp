/*
 * Checks bit-field and BCD operations that exist in two forms: on texts, where position 0 is the
 * leftmost character, and on 32-bit patterns, where it is the least significant bit. The first
 * tests pin the text forms with worked cases. The random test then takes the text forms as the
 * reference for the pattern forms, with throughText turning the bit order round between them. An
 * error in a text form would therefore also mislead that comparison.
 */
#include "core/BitField.h"

#include "core/NumberText.h"
#include "core/NumberTextTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace tw {
namespace {

using test::bitsOf;
using test::patternFromBits;
using test::reversed;

// Letters in place of bits show where each character ends up, which zeros and ones could not tell
// apart.
struct FieldCase {
    const char* bits;
    int position;
    int count;
    const char* result;
};

TEST(BitField, SwapExchangesTheFieldAtPositionWithTheFieldAtZero) {
    // The position is taken modulo the text length, so 12 in eight characters means 4. The count
    // is then taken modulo length - position + 1, the widest field that fits plus one. At position
    // 4 that is 5, so a count of 4 swaps the halves while a count of 5 becomes 0 and changes
    // nothing.
    const FieldCase cases[] = {
        {"abcdefgh", 4, 2, "efcdabgh"}, {"abcdefgh", 3, 1, "dbcaefgh"}, {"abcdefgh", 0, 1, "abcdefgh"},
        {"abcdefgh", 0, 8, "abcdefgh"}, {"abcdefgh", 4, 0, "abcdefgh"}, {"abcdefgh", 12, 2, "efcdabgh"},
        {"abcdefgh", 4, 7, "efcdabgh"},  // width 7 reduces to 7 mod 5 = 2
        {"abcdefgh", 4, 4, "efghabcd"},  {"abcdefgh", 7, 1, "hbcdefga"}, {"abcdefgh", 4, 5, "abcdefgh"},
        {"abcdefgh", 2, 3, "abcdefgh"},  // fields that overlap are left alone
        {"", 3, 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BitFieldSwap(c.bits, c.position, c.count), c.result) << c.position << "," << c.count;
}

TEST(BitField, ClearSetAndInvertStopAtTheEndOfTheText) {
    using Operation = std::function<std::string(std::string_view, int, int)>;
    // The lambdas give the three operations one signature, so that one table can hold them all.
    const Operation clear = [](std::string_view b, int p, int c) { return BitFieldClear(b, p, c); };
    const Operation set = [](std::string_view b, int p, int c) { return BitFieldSet(b, p, c); };
    const Operation invert = [](std::string_view b, int p, int c) { return BitFieldInvert(b, p, c); };
    // The position wraps but the field does not: clearing 5 from position 6 reaches only
    // characters 6 and 7. A large count is cut rather than reduced, so 65536 from position 7 sets
    // just the last character. Inverting writes '1' for a '0' and '0' for anything else, which
    // turns "0a1b" into "1000".
    const struct {
        const Operation* operation;
        FieldCase c;
    } cases[] = {
        {&clear, {"11111111", 6, 5, "11111100"}},  {&set, {"00000000", 2, 3, "00111000"}},
        {&invert, {"00110011", 1, 4, "01001011"}}, {&clear, {"11111111", 0, 99, "00000000"}},
        {&set, {"00000000", 10, 2, "00110000"}},   // position 10 is position 2
        {&set, {"00000000", 3, 0, "00000000"}},    {&invert, {"0a1b0000", 0, 4, "1000" "0000"}},
        {&clear, {"", 1, 1, ""}},                  {&set, {"00000000", 7, 65536, "00000001"}},
    };
    for (const auto& [operation, c] : cases)
        EXPECT_EQ((*operation)(c.bits, c.position, c.count), c.result) << c.bits << " " << c.position << "," << c.count;
    // Invert takes 32-bit arguments.
    EXPECT_EQ(BitFieldInvert("00000000", 65536L + 2, 65536L), "00111111");
}

TEST(BitField, GetWrapsAroundAndMovesTheFieldToTheStart) {
    // Here the count is taken modulo the length, unlike the cut in clear and set: of 8 characters,
    // 8 selects none and 9 selects one. The field may run over the end, so 4 from position 6 reads
    // g, h, a, b. Zeros fill the result up to the old length.
    const FieldCase cases[] = {
        {"10000001", 7, 2, "11000000"}, {"10000001", 7, 8, "00000000"}, {"10000001", 7, 9, "10000000"},
        {"abcdefgh", 2, 3, "cde00000"}, {"abcdefgh", 6, 4, "ghab0000"}, {"abcdefgh", 14, 7, "ghabcde0"},
        {"abcdefgh", 0, 0, "00000000"}, {"", 0, 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BitFieldGet(c.bits, c.position, c.count), c.result) << c.position << "," << c.count;
}

TEST(BitField, BcdConversions) {
    // All modes read the low 16 bits. Mode 0 writes each nibble as two decimal digits, so ABCDH
    // gives 10 11 12 13. Mode 1 writes each byte as four digits: 12H is 18 and 34H is 52, giving
    // 0018 0052. Mode 2 writes the whole number, at most 65535.
    const struct {
        std::uint32_t pattern;
        int mode;
        std::uint32_t bcd;
    } toBcd[] = {{255, 0, 0x00001515u}, {255, 1, 0x00000255u}, {0x1234u, 0, 0x01020304u}, {0x1234u, 1, 0x00180052u},
                 {65535, 2, 0x00065535u}, {0xFFFF0000u, 2, 0}, {0xABCDu, 0, 0x10111213u}, {0xFFFFu, 1, 0x02550255u},
                 {0, 2, 0}};
    for (const auto& c : toBcd) EXPECT_EQ(IntToBCD(bitsOf(c.pattern), c.mode), bitsOf(c.bcd)) << std::hex << c.pattern;
    EXPECT_EQ(IntToBCD(bitsOf(255), 3), "");
    EXPECT_EQ(IntToBCD("11111111", 0), bitsOf(0x00001515u));  // a short text is padded on the left

    // Nibbles above 9 are not rejected but weighted like digits: 1FH is 1 * 10 + 15 = 25, and
    // eight nibbles of 15 give 15 * 11111111 = 166666665.
    const struct {
        std::uint32_t bcd;
        std::uint32_t value;
    } fromBcd[] = {{0x00001234u, 1234}, {0x0000001Fu, 25}, {0x99999999u, 99999999u}, {0xFFFFFFFFu, 166666665u}, {0, 0}};
    for (const auto& c : fromBcd) EXPECT_EQ(BCDToInt(bitsOf(c.bcd)), bitsOf(c.value)) << std::hex << c.bcd;
    EXPECT_EQ(BCDToInt("10101"), bitsOf(15));  // 0000...0001 0101 after padding: nibbles 1 and 5
}

// The ALU's way of calling the position-based text forms: on the reversed pattern, result reversed back.
std::uint32_t throughText(std::string (*operation)(std::string_view, int, int), std::uint32_t pattern, std::uint32_t position,
                          std::uint32_t count) {
    // Reversing puts bit 0 at text index 0, so the same position number names the same bit in both
    // forms. The second reversal restores the usual order before the text is read as a number.
    return patternFromBits(reversed(operation(reversed(bitsOf(pattern)), static_cast<int>(position), static_cast<int>(count))));
}

TEST(BitFieldFastForms, PatternFormsEqualTheTextFormsAsTheAluCallsThem) {
    auto random = test::seededRandom();
    std::uniform_int_distribution<std::uint32_t> anyPattern;
    std::uniform_int_distribution<std::uint32_t> anyPosition(0, 65535);
    std::uniform_int_distribution<std::uint32_t> anyCount(1, 65536);
    std::uniform_int_distribution<std::uint32_t> smallNumber(0, 40);
    for (int trial = 0; trial < 4000; ++trial) {
        const std::uint32_t p = anyPattern(random);
        // Small positions and counts hit the edges of the field; large ones the reductions.
        const std::uint32_t position = trial % 2 ? anyPosition(random) : smallNumber(random);
        const std::uint32_t count = trial % 2 ? anyCount(random) : smallNumber(random);
        ASSERT_EQ(clearBitField(p, position, count), throughText(BitFieldClear, p, position, count)) << position << "," << count;
        ASSERT_EQ(setBitField(p, position, count), throughText(BitFieldSet, p, position, count)) << position << "," << count;
        ASSERT_EQ(getBitField(p, position, count), throughText(BitFieldGet, p, position, count)) << position << "," << count;
        ASSERT_EQ(swapBitField(p, position, count), throughText(BitFieldSwap, p, position, count)) << position << "," << count;
        // Called directly with the unsigned values, because the function pointer of throughText
        // takes int arguments.
        ASSERT_EQ(invertBitField(p, position, count),
                  patternFromBits(reversed(BitFieldInvert(reversed(bitsOf(p)), position, count))))
            << position << "," << count;
        // The bit swap and the byte swap as the ALU passes them.
        const std::uint32_t bit = position % 32;
        // The byte starts at bit 0, 8, 16 or 24; at 0 the byte is swapped with itself.
        const std::uint32_t byte = 8 * (position % 4);
        ASSERT_EQ(swapBitField(p, bit, 1), throughText(BitFieldSwap, p, bit, 1)) << bit;
        ASSERT_EQ(swapBitField(p, byte, 8), throughText(BitFieldSwap, p, byte, 8)) << byte;

        const std::string bcd = IntToBCD(bitsOf(p), static_cast<int>(count % 4));
        // The leading 0 does not change the value and makes sure there is a digit to read. A
        // double holds any 32-bit number exactly, so the cast loses nothing.
        ASSERT_EQ(patternToBCD(p, static_cast<int>(count % 4)), static_cast<std::uint32_t>(BaseStrToDbl("0" + bcd, 2)));
        ASSERT_EQ(bitsOf(bcdToPattern(p)), BCDToInt(bitsOf(p))) << std::hex << p;
    }
}

TEST(BitFieldFastForms, PositionsCountFromTheLeastSignificantBit) {
    EXPECT_EQ(setBitField(0, 0, 1), 1u);
    EXPECT_EQ(setBitField(0, 31, 1), 0x80000000u);
    EXPECT_EQ(setBitField(0, 28, 8), 0xF0000000u);  // cut at bit 31, no wrap
    EXPECT_EQ(getBitField(0x80000001u, 31, 2), 3u);  // wraps from bit 31 to bit 0
    // The count is reduced modulo 32 to 0, as in the text form when the count equals the length.
    EXPECT_EQ(getBitField(0xFFFFFFFFu, 0, 32), 0u);  // a count of 32 selects nothing
    EXPECT_EQ(swapBitField(0x12345678u, 24, 8), 0x78345612u);
    EXPECT_EQ(swapBitField(0x00000002u, 1, 1), 0x00000001u);
}

}  // namespace
}  // namespace tw
