/*
 * Checks the text lines built for RAM and ROM listings and for printed remarks, down to single
 * columns. The fixture fills the shared machine so that expected lines can be worked out from
 * addresses: each RAM cell holds the low byte of its own address, and the first word of each ROM
 * segment holds a mnemonic with the segment's number. Disassembly comes from a callback with
 * numbered lines. The ROM tests build on the same fixture but blank the remarks first, so that
 * only those a test sets have text. Tests then change language, output and options and compare the
 * lines returned.
 */
#include "workfiles/ListingLines.h"

#include "core/MachineState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

class ListingLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        m.Sprache = 0;
        for (std::size_t a = 0; a < kRamCells; ++a) m.ExtRAM[a].Wert = static_cast<std::int16_t>(a & 0xFF);
        // A segment has four words and its mnemonic sits in the first: word 4 gets OP1, word 3FCH
        // gets OP255.
        for (std::size_t k = 0; k < kSegments; ++k)
            m.MikroROM[4 * k].Mnemonik = "OP" + std::to_string(k);
    }
    // The lines live in a static vector built on the first call and not changed afterwards, so the
    // views returned stay valid.
    static std::string_view disassembly(int address) {
        static std::vector<std::string> lines = [] {
            std::vector<std::string> l;
            for (int a = 0; a < static_cast<int>(kRamCells); ++a) l.push_back("line " + std::to_string(a));
            return l;
        }();
        return lines[static_cast<std::size_t>(address)];
    }
    std::vector<std::string> ram(ListingRange r, RamListingOptions o, ListingOutput out) {
        return ramListingLines(m, r, o, out, &ListingLinesTest::disassembly);
    }
    MachineState& m = machine();
};

// Lines are not aligned to multiples of sixteen: 0005H to 0015H gives lines at 0005H and 0015H. A
// range of one cell still gives a line of sixteen.
TEST_F(ListingLinesTest, RamTableLinesStepBySixteenFromTheStart) {
    struct Case {
        ListingRange range;
        std::vector<std::string> firstCells;  // the first cell of each line
    };
    const Case cases[] = {
        {{0x0005, 0x0015}, {"0005H", "0015H"}},
        {{0x0100, 0x0100}, {"0100H"}},
        {{0x3FF0, 0x3FFF}, {"3FF0H"}},
    };
    for (const Case& c : cases) {
        const auto lines = ram(c.range, {false, false}, ListingOutput::Print);
        // The extra line is the heading, which is why the table lines are read from index 1.
        ASSERT_EQ(lines.size(), 1 + c.firstCells.size());
        for (std::size_t i = 0; i < c.firstCells.size(); ++i) {
            EXPECT_EQ(lines[i + 1].substr(0, 7), c.firstCells[i] + ": ");
            // Seven characters for the address and its separator plus sixteen cells of four
            // characters make 71.
            EXPECT_EQ(lines[i + 1].size(), 71u) << lines[i + 1];
        }
    }
    // The range end decides which lines start, not where the last one stops: this line runs on to
    // cell 0024H although the range ends at 0015H.
    EXPECT_EQ(ram({0x0005, 0x0015}, {false, false}, ListingOutput::Print)[2],
              "0015H: 15H 16H 17H 18H 19H 1AH 1BH 1CH 1DH 1EH 1FH 20H 21H 22H 23H 24H ");
}

TEST_F(ListingLinesTest, DefaultRangeHas1024TableLinesEndingAt3FF0) {
    const auto lines = ram({0, 0x3FFF}, {false, false}, ListingOutput::Print);
    // 4000H cells in lines of sixteen are 1024 lines, and the heading makes 1025.
    ASSERT_EQ(lines.size(), 1025u);
    EXPECT_EQ(lines[1].substr(0, 5), "0000H");
    EXPECT_EQ(lines.back().substr(0, 5), "3FF0H");
}

TEST_F(ListingLinesTest, LastTableLineStopsAtTheEndOfTheRam) {
    // Starting at 1 shifts each line by one cell, so the last starts at 3FF1H and has only fifteen
    // cells before the RAM ends.
    const auto lines = ram({0x0001, 0x3FFF}, {false, false}, ListingOutput::Export);
    const std::string& last = lines.back();
    EXPECT_EQ(last, "3FF1H: F1H F2H F3H F4H F5H F6H F7H F8H F9H FAH FBH FCH FDH FEH FFH ");
}

TEST_F(ListingLinesTest, RamValuesOutsideAByteShowTheirLowByte) {
    m.ExtRAM[0].Wert = -1;
    m.ExtRAM[1].Wert = 0x1234;
    // Fifteen characters cover the address part and the first two cells. -1 shows as FF and 1234H
    // as 34.
    EXPECT_EQ(ramTableLine(m, 0).substr(0, 15), "0000H: FFH 34H ");
}

TEST_F(ListingLinesTest, RamSectionsAndHeadingsByOutputAndLanguage) {
    struct Case {
        int sprache;
        ListingOutput out;
        std::vector<std::string> head;
        std::string disassemblyHeading;
        std::string tableHeading;
    };
    const Case cases[] = {
        {0, ListingOutput::Print, {"RAM-Inhalt:"}, "Disassembler-Tabelle:", "Maschinencode Tabelle:"},
        {1, ListingOutput::Print, {"RAM content:"}, "Disassembler Table:", "Machinecode Table:"},
        {0, ListingOutput::Export, {"", "", "RAM-Tabelle:"}, "Disassembler-Tabelle:", "Maschinencode Tabelle:"},
        {1, ListingOutput::Export, {"", "", "RAM-Table:"}, "Disassembler Table:", "Machinecode Table:"},
        // A stored language outside 0 and 1 still lists, in English.
        {2, ListingOutput::Print, {"RAM content:"}, "Disassembler Table:", "Machinecode Table:"},
    };
    for (const Case& c : cases) {
        m.Sprache = c.sprache;
        const auto lines = ram({0x0005, 0x0015}, {true, true}, c.out);
        const std::size_t h = c.head.size();
        // After the heading lines come 2 table lines, 3 lines of two blanks and a heading, 17
        // disassembly lines for addresses 5 to 21, 3 more of blanks and heading, and 256
        // mnemonics.
        ASSERT_EQ(lines.size(), h + 2 + 3 + 17 + 3 + 256);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(h)), c.head);
        std::size_t i = h + 2;
        EXPECT_EQ(lines[i], "");
        EXPECT_EQ(lines[i + 1], "");
        EXPECT_EQ(lines[i + 2], c.disassemblyHeading);
        EXPECT_EQ(lines[i + 3], "line 5");
        EXPECT_EQ(lines[i + 19], "line 21");
        // Steps over the two blanks, the heading and the 17 disassembly lines.
        i += 20;
        EXPECT_EQ(lines[i], "");
        EXPECT_EQ(lines[i + 1], "");
        EXPECT_EQ(lines[i + 2], c.tableHeading);
        EXPECT_EQ(lines[i + 3], "00H: OP0                 ");
        EXPECT_EQ(lines.back(), "FFH: OP255               ");
    }
}

TEST_F(ListingLinesTest, RomWordLineHoldsEveryFieldInItsColumns) {
    MikroCodeWort& w = m.MikroROM[0x2A];
    w.MCMode = "01";
    w.MCNextMode = "10";
    w.MCNextMaske = "1100";
    w.ALU_FC = "0110011";
    w.XBus = "10000000";
    w.YBus = "01000000";
    w.ZBus = "00000001";
    // These six single bits are printed as one group in this order, giving 101001. The two status
    // bits follow as 10 and the byte format as 11.
    w.ZtoMAR = "1";
    w.ZtoMDR = "0";
    w.MDRtoZ = "1";
    w.MDRtoY = "0";
    w.MDRtoMCOP = "0";
    w.MARtoZ = "1";
    w.IOStatusHi = "1";
    w.IOStatusLo = "0";
    w.ByteFormat = "11";
    w.Adresse = "9999";  // the index is listed, not the stored address
    const std::string line = romWordLine(w, 0x2A);
    EXPECT_EQ(line, "02AH: 01 10 1100 0110011 10000000 01000000 00000001 101001 10 11");
    // Six characters of address, then ten fields of 2, 2, 4, 7, 8, 8, 8, 6, 2 and 2 characters
    // with nine blanks between them.
    EXPECT_EQ(line.size(), 64u);
}

TEST(PrintedRemarkLines, KeepTheRemarksLinesAndWrapAtTheFirstBlankFromTheSixtiethCharacter) {
    auto text = [](std::size_t n, char c = 'x') { return std::string(n, c); };
    struct Case {
        std::string remark;
        std::vector<std::string> lines;
    };
    // 100 characters with the only blank at the 72nd. The line breaks there and the blank itself
    // is dropped, leaving 71 and 28.
    const std::string hundred = text(71) + " " + text(28);
    // Blank lines inside a remark are kept, those at its end are dropped, and a remark of blanks
    // alone gives no lines. The cut at 80 applies only where no blank follows, so a line can grow
    // longer, as the one of 100 does.
    const Case cases[] = {
        {"", {}},
        {text(30, ' '), {}},
        {text(80), {text(80)}},
        {text(78) + "\r\n", {text(78)}},
        {"a\r\n" + hundred, {"a", text(71), text(28)}},
        {hundred, {text(71), text(28)}},
        // A blank before the 60th character does not break.
        {text(10) + " " + text(60) + " " + text(20), {text(10) + " " + text(60), text(20)}},
        // Each line of the remark its own printed line, as the export writes them.
        {"Act:\r\n\r\nP1:\r\n\r\nP2:\r\n\r\nP3:\r\n\r\n" + text(483, ' '), {"Act:", "", "P1:", "", "P2:", "", "P3:"}},
        // No blank to break at: cut at 80, every character kept.
        {text(200), {text(80), text(80), text(40)}},
        // A blank further on still breaks there, as the rule says.
        {text(100) + " " + text(5), {text(100), text(5)}},
    };
    for (const Case& c : cases) EXPECT_EQ(printedRemarkLines(c.remark), c.lines) << c.remark.size();
}

class RomListingTest : public ListingLinesTest {
protected:
    void SetUp() override {
        ListingLinesTest::SetUp();
        // With blank remarks, remark text appears in a listing only where a test has set it.
        for (std::size_t i = 0; i < kRomWords; ++i) m.MikroROM[i].Bemerkung = "";
    }
    // rfind with position 0 can match only at the very start, so this counts the lines that begin
    // with the prefix.
    static int count(const std::vector<std::string>& lines, std::string_view prefix) {
        int n = 0;
        for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST_F(RomListingTest, WholeRomGivesEverySegmentAndWord) {
    const auto lines = romListingLines(m, {0, 0x3FF}, {}, ListingOutput::Print);
    EXPECT_EQ(count(lines, "Segment: "), 256);
    EXPECT_EQ(count(lines, "Mnemonic: "), 256);
    EXPECT_EQ(count(lines, "3FFH: "), 1);
    EXPECT_EQ(count(lines, "Bemerkung:"), 0);  // blank remarks print nothing
    // The mnemonic table closes the listing with 256 lines, so its heading stands 257 from the
    // end.
    EXPECT_EQ(lines[lines.size() - 257], "Maschinencode Tabelle:");
}

TEST_F(RomListingTest, SegmentAndMnemonicLinesOnlyAtSegmentStarts) {
    m.MikroROM[4].Bemerkung = "first\r\nsecond";
    // Words 2 to 9 contain the segment starts 4 and 8. Words 2 and 3 belong to segment 0 but get
    // no segment line, because its first word lies outside the range.
    const auto lines = romListingLines(m, {2, 9}, {true, true, true, true, false}, ListingOutput::Export);
    // The export writes the remark heading even for a blank remark and keeps a remark of several
    // lines as one entry with its CR LF inside. The print does neither.
    const std::vector<std::string> head = {
        "002H: " + romWordLine(m.MikroROM[2], 2).substr(6), "Bemerkung:", "", "",
        "003H: " + romWordLine(m.MikroROM[3], 3).substr(6), "Bemerkung:", "", "",
        "", "Segment: 01H", "Mnemonik: OP1                 ", romWordLine(m.MikroROM[4], 4), "Bemerkung:",
        "first\r\nsecond", "",
    };
    ASSERT_GE(lines.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(head.size())), head);
    EXPECT_EQ(count(lines, "Segment: "), 2);
    EXPECT_EQ(count(lines, "Segment: 02H"), 1);
    EXPECT_EQ(count(lines, "Mnemonik: "), 2);
}

// The five options switch, in this order, the segment line, the word line, the mnemonic line, the
// remarks and the mnemonic table at the end.
TEST_F(RomListingTest, OptionsSwitchWholeLines) {
    m.MikroROM[1].Bemerkung = std::string(100, 'r');
    // All cleared: the print is two empty lines per word, the export nothing.
    EXPECT_EQ(romListingLines(m, {0, 2}, {false, false, false, false, false}, ListingOutput::Print),
              std::vector<std::string>(6, ""));
    EXPECT_TRUE(romListingLines(m, {0, 2}, {false, false, false, false, false}, ListingOutput::Export).empty());
    // Without word lines no address or field appears at all.
    const auto noWords = romListingLines(m, {0, 3}, {true, false, true, true, false}, ListingOutput::Print);
    // The 100 characters of remark wrap at 80 and 20, and words with a blank remark print no
    // heading. The two empty lines that close each word stay.
    const std::vector<std::string> expected = {
        "Segment: 00H", "Mnemonic: OP0                 ", "", "",                           // word 0
        "Bemerkung:",   std::string(80, 'r'),             std::string(20, 'r'), "", "",  // word 1
        "", "",                                                                          // word 2
        "", "",                                                                          // word 3
    };
    EXPECT_EQ(noWords, expected);
    m.Sprache = 1;
    // Word 1 does not start a segment, so no segment or mnemonic line appears although both are
    // switched on.
    const auto printed = romListingLines(m, {1, 1}, {true, false, true, true, false}, ListingOutput::Print);
    EXPECT_EQ(printed, (std::vector<std::string>{"Remarks:", std::string(80, 'r'), std::string(20, 'r'), "", ""}));
}

// Only the German export writes "Mnemonik"; the print says "Mnemonic" in both languages.
TEST_F(RomListingTest, MnemonicPrefixByOutputAndLanguage) {
    struct Case {
        int sprache;
        ListingOutput out;
        std::string line;
    };
    const Case cases[] = {
        {0, ListingOutput::Print, "Mnemonic: OP0                 "},
        {1, ListingOutput::Print, "Mnemonic: OP0                 "},
        {0, ListingOutput::Export, "Mnemonik: OP0                 "},
        {1, ListingOutput::Export, "Mnemonic: OP0                 "},
    };
    for (const Case& c : cases) {
        m.Sprache = c.sprache;
        const auto lines = romListingLines(m, {0, 0}, {false, false, true, false, false}, c.out);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.line);
    }
}

}  // namespace
}  // namespace tw
