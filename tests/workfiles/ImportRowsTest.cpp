// Row texts of the import lists and the source frame's caption.
#include "core/MachineState.h"
#include "workfiles/ImportRows.h"
#include "workfiles/WorkImage.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

TEST(ImportRows, CleanedRemarkDropsSkeletonTagsOnePassEach) {
    struct Case {
        const char* remark;
        const char* cleaned;
    };
    const Case cases[] = {
        {kRemarkSkeleton, ""},
        {"  Act:\r\n  P1: \r\nP2:P3:   ", ""},
        {"Act: load R0\r\nP1: X:=R0", "load R0 X:=R0"},
        {"PP1:1: x", "P1: x"},          // a removal that joins a new tag leaves it
        {"P\r\n1:x", "x"},              // CR LF goes first, so the tag forms and goes
        {"P3P2::", ""},                 // P2: goes first, then the P3: it leaves
        {"P2P3::", "P2:"},              // the P2: that removing P3: leaves stays
        {"\tAct:\t", "\t\t"},           // only blanks are trimmed
    };
    for (const Case& c : cases) EXPECT_EQ(cleanedImportRemark(c.remark), c.cleaned) << c.remark;
}

TEST(ImportRows, RomRowShowsFieldsMnemonicAndRemarkStart) {
    MikroCodeWort w = freshMicrocodeWord(0x3FE);
    w.MCMode = "01";
    w.MCNextMode = "10";
    w.MCNextMaske = "1100";
    w.ALU_FC = "1010101";
    w.Mnemonik = "  MOV R0, R1 ";
    EXPECT_EQ(romImportRow(w), "3FEH: 01 10 1100 101 ... MOV R0, R1");  // a fresh remark adds nothing

    w.Mnemonik = "ADD";
    w.Bemerkung = "Act: add the two registers X and Y\r\n";
    EXPECT_EQ(romImportRow(w), "3FEH: 01 10 1100 101 ... ADD, add the two register...");

    w.Bemerkung = "short";
    EXPECT_EQ(romImportRow(w), "3FEH: 01 10 1100 101 ... ADD, short...");
}

TEST(ImportRows, RamRowLedByTheFirstCellsAddressField) {
    auto cells = std::make_unique<std::array<ExtRAMZelle, kRamCells>>();
    for (std::size_t i = 0; i < cells->size(); ++i) (*cells)[i].Adresse = static_cast<std::int16_t>(i);
    const int values[8] = {0x41, 0x00, 0x1D, 0x1E, 0x7F, 0x80, 0xFF, 0x130};  // 130H shows its last two digits
    for (int i = 0; i < 8; ++i) (*cells)[0x3FF8 + i].Wert = static_cast<std::int16_t>(values[i]);
    EXPECT_EQ(ramImportRow(*cells, 0x7FF).str(), "3FF8H:  41H 00H 1DH 1EH 7FH 80H FFH 30H   A..\x1E\x7F..0");

    (*cells)[0x3FF8].Adresse = -1;  // a damaged field is shown, not trusted
    EXPECT_EQ(ramImportRow(*cells, 0x7FF).str().substr(0, 6), "FFFFH:");
}

TEST(ImportRows, SourceCaptionKeepsOnePathAndShortensLongOnes) {
    const std::string path39(39, 'a');
    const std::string path40 = std::string(20, 'b') + std::string(20, 'c');
    struct Case {
        std::string caption, path, expected;
    };
    const Case cases[] = {
        {"Import-Quelle (Quelle-Datei)", path39, "Import-Quelle (" + path39 + ".ROM)"},
        {"Import-Quelle (Quelle-Datei)", path40, "Import-Quelle (" + std::string(20, 'b') + "..." +
                                                     std::string(20, 'c') + ".ROM)"},
        {"Import Source (/old/work.ROM)", "/new/w", "Import Source (/new/w.ROM)"},
        {"Import-Quelle", "/x", "Import-Quelle (/x.ROM)"},
        {"Quelle(x", "/x", "Quelle(x (/x.ROM)"},  // a "(" without " (" cuts nothing
    };
    for (const Case& c : cases) EXPECT_EQ(renewedSourceCaption(c.caption, c.path, ".ROM"), c.expected) << c.caption;
}

TEST(ImportRows, SourceCaptionCountsCharactersNotBytes) {
    std::string umlauts;
    for (int i = 0; i < 39; ++i) umlauts += "\xC3\xA4";  // 39 characters, 78 bytes
    EXPECT_EQ(renewedSourceCaption("Q", umlauts, ".RAM"), "Q (" + umlauts + ".RAM)");
    const std::string longer = umlauts + "z";
    std::string first20, last20 = "";
    for (int i = 0; i < 20; ++i) first20 += "\xC3\xA4";
    for (int i = 0; i < 19; ++i) last20 += "\xC3\xA4";
    EXPECT_EQ(renewedSourceCaption("Q", longer, ".RAM"), "Q (" + first20 + "..." + last20 + "z.RAM)");
}

}  // namespace
}  // namespace tw
