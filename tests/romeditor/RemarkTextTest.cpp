/*
 * Checks the remark texts built for a microcode word. DocAutoGen appends a generated P1 to P3
 * description to a remark, DocFormating brings a remark into the Act/P1/P2/P3 form and cuts it to
 * 512 characters, and both small text helpers are tested on their own. The fixture fills the text
 * tables and starts from a blank word, whose fields a test changes before gen() reads them.
 */
#include "romeditor/RemarkText.h"

#include "core/AluTexts.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

class DocAutoGenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables are filled before the first gen(), which hands the texts over through
        // currentCoreTexts().
        Init_ALUOperationen();
        Init_MCAROperationen(0);
        word = blankMicrocodeWord();
    }
    std::string gen(std::string_view remark) const { return DocAutoGen(remark, word, currentCoreTexts()); }
    MikroCodeWort word;
};

TEST_F(DocAutoGenTest, ResetRemarkOfBlankWord) {
    EXPECT_EQ(gen(kRemarkSkeleton),
              "Act:\r\n\r\n\r\n\r\nP1:\r\nMd:=00, MCN:=000000\r\nALUFC:=0000000\r\nP2:\r\nZ:=Z\r\nMCAR:=4xMCN\r\nP3:\r\n");
}

TEST_F(DocAutoGenTest, PhaseOneItemsInOrder) {
    word.IOStatusHi = "0";
    word.IOStatusLo = "1";
    word.ByteFormat = "11";
    // The position of a 1 names the register. With positions 1 and 2 both set the text names R2
    // alone; the last position, as on the Y bus, is R7.
    word.XBus = "01100000";
    word.YBus = "00000001";
    word.MDRtoY = "1";
    word.MDRtoMCOP = "1";
    EXPECT_EQ(gen(""),
              "\r\nP1:\r\nRead 4 Bytes [MAR+x]->MDR\r\nR2->X\r\nR7->Y\r\nMDR->Y\r\nMDR->MCOP\r\nMd:=00, MCN:=000000\r\n"
              "ALUFC:=0000000\r\nP2:\r\nZ:=Z\r\nMCAR:=4xMCN\r\nP3:\r\n");
}

TEST_F(DocAutoGenTest, PhaseThreeItemsInOrder) {
    word.ZtoMAR = "1";
    word.ZtoMDR = "1";
    word.MDRtoZ = "1";
    word.MARtoZ = "1";
    word.IOStatusHi = "1";
    word.ByteFormat = "01";
    // Unlike on the X bus, several switched registers are named together: positions 0, 3 and 7
    // give R037.
    word.ZBus = "10010001";
    word.ALU_FC = "0001010";
    const std::string t = gen("");
    EXPECT_NE(t.find("P2:\r\nZ:=Y ADD X\r\n"), std::string::npos);
    EXPECT_TRUE(t.ends_with("P3:\r\nZ->MAR\r\nZ->MDR\r\nMDR->Z\r\nMAR->Z\r\nWrite 2 Bytes MDR->[MAR+x]\r\nZ->R037\r\n")) << t;
}

TEST_F(DocAutoGenTest, NextAddressTextByModes) {
    struct Case {
        const char* mode;
        const char* sub;
        std::string line;
    };
    const Case cases[] = {
        {"00", "11", "MCAR:=4xMCN"},
        {"01", "00", "MCAR:=MCAR+1+4xMCN"},
        {"10", "00", "MCAR:=MCAR+1-4xMCN"},
        {"11", "00", "MCAR:=4xMCOP(absolut)"},
        {"11", "01", "MCAR:=4xMCOP(bed. <>0)"},
        {"11", "10", "MCAR:=4xMCOP(bed. ==0)"},
        {"11", "11", "MCAR:=MCAR+1" + std::string(15, ' ')},
        {"1 ", "00", ""},  // damaged mode: an empty line
        {"11", "2 ", ""},
    };
    for (const Case& c : cases) {
        word.MCMode = c.mode;
        word.MCNextMode = c.sub;
        const std::string t = gen("");
        EXPECT_NE(t.find("P2:\r\nZ:=Z\r\n" + c.line + "\r\nP3:"), std::string::npos) << c.mode << "/" << c.sub << ": " << t;
    }
}

TEST_F(DocAutoGenTest, SecondRunKeepsFirstItemsAndDropsOnlyMarkers) {
    const std::string once = gen(kRemarkSkeleton);
    // The second run removes the phase markers with their line ends but keeps the items under
    // them, then appends a new block. The four line ends after Act: shrink to two, since a pair is
    // replaced by one.
    const std::string twice = gen(once);
    EXPECT_EQ(twice,
              "Act:\r\n\r\nMd:=00, MCN:=000000\r\nALUFC:=0000000\r\nZ:=Z\r\nMCAR:=4xMCN\r\n"
              "\r\nP1:\r\nMd:=00, MCN:=000000\r\nALUFC:=0000000\r\nP2:\r\nZ:=Z\r\nMCAR:=4xMCN\r\nP3:\r\n");
}

TEST_F(DocAutoGenTest, DamagedFieldsStayInRange) {
    word.ALU_FC = "9999999";
    // A character counts by its distance from '0', so ':' is 10. 14 And 3 leaves 2, and one more
    // gives the 3 bytes.
    word.ByteFormat = "2:";
    word.IOStatusLo = "1";
    word.XBus = "0000000 ";  // not "00000000", but no register switched
    const std::string t = gen("");
    EXPECT_NE(t.find("Read 3 Bytes"), std::string::npos);  // "2:" reads 2 x 2 + 10 = 14; And 3, plus 1
    EXPECT_EQ(t.find("->X"), std::string::npos);
    EXPECT_NE(t.find("P2:\r\nZ:=X:=Fconst_+inf\r\n"), std::string::npos);  // 9 x 127 = 1143, And 7FH: code 119
}

// A damaged field is read in base 2 as the phases read it, so the remark names
// the byte count and the operation the word really runs.
TEST_F(DocAutoGenTest, DamagedFieldsNameWhatThePhasesDo) {
    struct Case {
        const char* aluCode;
        const char* byteFormat;
        const char* operation;
        const char* readLine;
    };
    const Case cases[] = {
        {"1111112", "11", "Z:=Z", "Read 4 Bytes"},           // 63 x 2 + 2 = 128, And 7FH: code 0
        {"0001002", "1 ", "Z:=Y ADD X", "Read 2 Bytes"},     // 4 x 2 + 2 = 10; "1 " reads 1
        {"000101:", "0;", "Z:=Y AND X", "Read 4 Bytes"},     // 5 x 2 + 10 = 20; 0 x 2 + 11 = 11, And 3: 3
    };
    // With the high status bit left at 0 this makes the word a read, so the byte count appears in
    // the text.
    word.IOStatusLo = "1";
    for (const Case& c : cases) {
        word.ALU_FC = c.aluCode;
        word.ByteFormat = c.byteFormat;
        const std::string t = gen("");
        EXPECT_NE(t.find(std::string("P2:\r\n") + c.operation + "\r\n"), std::string::npos) << c.aluCode << ": " << t;
        EXPECT_NE(t.find(c.readLine), std::string::npos) << c.byteFormat << ": " << t;
    }
}

TEST(DocFormating, Table) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {kRemarkSkeleton, "Act:\r\n, \r\nP1:\r\n\r\nP2:\r\n\r\nP3:\r\n, "},
        {"Phase 1: X", "Act:P1: XP2:P3:"},
        {"Action: LOAD\r\nPhase1:\r\nX->Y\r\nPhase2:\r\nADD\r\nPhase3:\r\nZ->R1",
         "Act: LOAD, \r\nP1:\r\nX->Y\r\nP2:\r\nADD\r\nP3:\r\nZ->R1"},
        {"  phase 1: x  ", "Act:phase 1: xP1:P2:P3:"},  // small letters are not markers
        {"MP3", "Act:MP3"},                             // "P3" present but no "P3:" to split
        {"\tAct:", "Act:\tAct:P1:P2:P3:"},              // only blanks are trimmed
    };
    // Long marker forms are shortened, Phase 1: and Phase1: to P1:, Action: to Act:. Absent
    // markers are put in without line ends, so "Phase 1: X" gives "Act:P1: XP2:P3:".
    for (const Case& c : cases) EXPECT_EQ(DocFormating(c.in), c.out) << c.in;
}

TEST(DocFormating, CutsTo512) {
    const std::string long_text = "Act:" + std::string(596, 'x') + "P1:P2:P3:";
    // 4 + 596 + 9 = 609 characters go in. The cut at 512 falls inside the run of x, so the three
    // phase markers are lost and not put back.
    const std::string t = DocFormating(long_text);
    EXPECT_EQ(t.size(), 512u);
    EXPECT_EQ(t, long_text.substr(0, 512));
}

TEST(TrimAndReplace, OnlyBlanksAndNoRescan) {
    EXPECT_EQ(trimBlanks("  a\r\n "), "a\r\n");
    EXPECT_EQ(trimBlanks("   "), "");
    // The scan goes on behind a replacement. Of three line ends the first two become one and the
    // third stays, so the result still holds a pair. Scanning it again would shrink it further,
    // and would not end when "a" becomes "aa".
    EXPECT_EQ(replaceAll("\r\n\r\n\r\n", "\r\n\r\n", "\r\n"), "\r\n\r\n");
    EXPECT_EQ(replaceAll("\r\n\r\n\r\n\r\n", "\r\n\r\n", "\r\n"), "\r\n\r\n");
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
}

}  // namespace
}  // namespace tw
