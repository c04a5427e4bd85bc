/*
 * Checks how a microcode word becomes editor text and how a chosen list entry becomes field codes
 * again, together with the bit-box filters, the segment map and the parsing of binary codes. The
 * tests that read words from the machine use the BlankMachine fixture, which resets the global
 * state around each of them; the others are plain tests without a machine. Where a test alters a
 * copy of a word, the machine's own word stays as it was.
 */
#include "romeditor/WordText.h"

#include "romeditor/CoreTexts.h"
#include "romeditor/FieldCodes.h"
#include "romeditor/SegmentMap.h"
#include "RomFixture.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using testing::BlankMachine;

class WordTextTest : public BlankMachine {};

TEST_F(WordTextTest, WordAndOpcodeLinesOfABlankWord) {
    word(4).Mnemonik = "Opcode 01H";
    // The mnemonic column is 20 characters wide: "Opcode 01H" takes ten and blanks fill the rest,
    // so that the line has its fixed length.
    EXPECT_EQ(wordTableLine(word(4)),
              "004H: 00 00 0000 0000000 00000000 00000000 00000000 00000000 00 Opcode 01H" + std::string(10, ' '));
    EXPECT_EQ(wordTableLine(word(4)).size(), kWordLineChars);
    EXPECT_EQ(opcodeLine(1, word(4)), "01H: Opcode 01H" + std::string(10, ' '));
    // A segment has four words, so opcode 10 (0AH) begins at word 40.
    EXPECT_EQ(opcodeLine(10, word(40)).substr(0, 5), "0AH: ");
}

TEST_F(WordTextTest, SwitchesAndIoStatusInCharacters53To60) {
    MikroCodeWort w = word(0);
    w.IOStatusHi = "1";
    w.ZtoMAR = "1";
    // substr counts from 0, so offset 52 is character 53.
    EXPECT_EQ(wordTableLine(w).substr(52, 8), "10000010");
    // The high bit "1" and the blank word's low bit "0" are read together as binary 10, which is
    // index 2.
    EXPECT_EQ(listIndexForWord(FieldList::IoStatus, w), 2);
    EXPECT_EQ(listEntries(FieldList::IoStatus, 0, currentCoreTexts())[2], "10: Schreibend");
    EXPECT_EQ(listEntries(FieldList::IoStatus, 1, currentCoreTexts())[2], "10: Writing");
}

TEST_F(WordTextTest, AluEntriesCarryCodeAndTrimmedName) {
    const auto entries = listEntries(FieldList::AluCode, 0, currentCoreTexts());
    // Seven bits give 128 codes. The assertion stops the test before the entries are indexed if
    // the list is shorter.
    ASSERT_EQ(entries.size(), 128u);
    EXPECT_EQ(entries[0], "0000000: Z:=Z");
    EXPECT_EQ(entries[10], "0001010: Z:=Y ADD X");
}

TEST_F(WordTextTest, ListIndexOfDamagedFieldsIsNone) {
    struct Case {
        FieldList list;
        const char* value;
        std::optional<int> index;
    };
    // A field with any character other than 0 and 1 has no list index. It is not rounded to a near
    // one: "1111112" gives none, although lenientBinaryValue makes 126 of it.
    const Case cases[] = {
        {FieldList::Mode, "11", 3},         {FieldList::Mode, "2 ", std::nullopt},
        {FieldList::AluCode, "1111111", 127}, {FieldList::AluCode, "1111112", std::nullopt},
        {FieldList::AluCode, "9999999", std::nullopt}, {FieldList::ByteMode, ":0", std::nullopt},
    };
    for (const Case& c : cases) {
        MikroCodeWort w = word(0);
        if (c.list == FieldList::Mode) w.MCMode = c.value;
        if (c.list == FieldList::AluCode) w.ALU_FC = c.value;
        if (c.list == FieldList::ByteMode) w.ByteFormat = c.value;
        EXPECT_EQ(listIndexForWord(c.list, w), c.index) << c.value;
    }
}

TEST_F(WordTextTest, StoringAnEntryWritesItsCode) {
    MikroCodeWort w = word(0);
    // Index 3 is binary 11 and is split over the two status fields.
    ASSERT_TRUE(storeListEntry(FieldList::IoStatus, 3, w));
    EXPECT_EQ(w.IOStatusHi, "1");
    EXPECT_EQ(w.IOStatusLo, "1");
    ASSERT_TRUE(storeListEntry(FieldList::AluCode, 5, w));
    EXPECT_EQ(w.ALU_FC, "0000101");
    // Valid ALU indexes run from 0 to 127. The copy shows that a refused index leaves the whole
    // word untouched.
    const MikroCodeWort before = w;
    EXPECT_FALSE(storeListEntry(FieldList::AluCode, 128, w));
    EXPECT_FALSE(storeListEntry(FieldList::Mode, -1, w));
    EXPECT_EQ(w, before);
}

TEST(BitBoxValidation, PadsCutsAndClearsForeignCharacters) {
    struct Case {
        const char* text;
        int width;
        const char* result;
    };
    // Short texts are padded with zeros on the left and long ones keep their rightmost digits. A
    // foreign character turns into 0 and keeps its place: "2a1" becomes 001, then 0001, where
    // dropping it would give a lone 1.
    const Case cases[] = {
        {"101", 4, "0101"},    {"110011", 4, "0011"},     {"", 4, "0000"},      {"01", 1, "1"},
        {"1", 8, "00000001"},  {"2a1", 4, "0001"},        {"1 1\n", 4, "1010"}, {"11111111", 8, "11111111"},
    };
    for (const Case& c : cases) EXPECT_EQ(validateBits(c.text, c.width), c.result) << c.text;
}

TEST(BitBoxValidation, TypedCharacterFilter) {
    EXPECT_EQ(filterTypedBit('0'), '0');
    EXPECT_EQ(filterTypedBit('1'), '1');
    EXPECT_EQ(filterTypedBit('\r'), '\r');
    // Other characters are turned into '0', not swallowed; this includes backspace and tab.
    for (char c : {'2', 'a', '\b', ' ', '\t'}) EXPECT_EQ(filterTypedBit(c), '0') << int(c);
}

TEST(SegmentMapGeometry, HitTest) {
    struct Case {
        int x, y;
        std::optional<int> segment;
    };
    // Squares are 100 units wide, 16 to a row, so the segment is y / 100 * 16 + x / 100: y = 1500
    // gives 15 * 16 = 240. The edge at 1600 is already outside.
    const Case cases[] = {
        {0, 0, 0},           {99, 99, 0},         {100, 0, 1},         {1599, 0, 15},
        {0, 1500, 240},      {1599, 1599, 255},   {1600, 0, std::nullopt}, {0, 1600, std::nullopt},
        {-1, 5, std::nullopt}, {2000, 2000, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(segmentAt(c.x, c.y), c.segment) << c.x << "," << c.y;
}

TEST(SegmentMapGeometry, FreeRule) {
    struct Case {
        const char* mnemonic;
        bool free;
    };
    // A segment counts as free when "opcode" occurs anywhere in the mnemonic, in upper or lower
    // case. An empty mnemonic does not count as free.
    const Case cases[] = {
        {"OpCode 00H", true}, {"Opcode 0AH", true}, {"xx opcODE", true}, {"LOAD", false},
        {"", false},          {"OPCOD E", false},
    };
    for (const Case& c : cases) {
        MikroCodeWort w;
        w.Mnemonik = c.mnemonic;
        EXPECT_EQ(segmentIsFree(w), c.free) << c.mnemonic;
    }
}

TEST(FieldCodes, StrictAndLenient) {
    EXPECT_EQ(strictBinaryValue("0101"), 5);
    EXPECT_EQ(strictBinaryValue("01 1"), std::nullopt);
    EXPECT_EQ(strictBinaryValue(""), std::nullopt);
    // The lenient reading takes each character other than 1 as 0, so 1111112 is read as 1111110,
    // which is 126.
    EXPECT_EQ(lenientBinaryValue("1111112"), 126);
    EXPECT_EQ(lenientBinaryValue("9999999"), 0);
}

}  // namespace
}  // namespace tw
