/*
 * Checks how a chosen file name is resolved into a ROM/RAM pair, and that a bound pair is saved
 * under the spelling it was opened with. Each test works in its own TempFolder, where empty files
 * stand in for existing partners, since only their names matter to the lookup. The second test
 * also goes through the shared machine state: reset, bind, then save.
 */
#include "TempFolder.h"
#include "workfiles/WorkPair.h"
#include "workfiles/WorkSaving.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using testing::TempFolder;
using testing::writeBytes;

TEST(WorkPair, ChosenNameGivesTheWorkNameAndBothSpellings) {
    TempFolder dir;
    writeBytes(dir / "lower.ram", "");
    writeBytes(dir / "mixed.Rom", "");
    writeBytes(dir / "both.RAM", "");
    writeBytes(dir / "both.ram", "");
    const struct {
        std::string chosen;
        // endung is the last three characters of the chosen name, dot or not: "work" gives "ork"
        // and "work.ro" gives ".ro".
        std::string dateiName, rom, ram, endung;
    } cases[] = {
        {"plain.ROM", "plain", "plain.ROM", "plain.RAM", "ROM"},           // nothing on disk: upper case
        {"lower.rom", "lower", "lower.rom", "lower.ram", "rom"},           // partner found in its own case
        {"mixed.RAM", "mixed", "mixed.Rom", "mixed.RAM", "RAM"},           // chosen by its .RAM
        {"both.rom", "both", "both.rom", "both.RAM", "rom"},               // upper case wins a tie
        {"work", "work", "work.ROM", "work.RAM", "ork"},                   // no extension: the name whole
        {"work.ro", "work.ro", "work.ro.ROM", "work.ro.RAM", ".ro"},        // never cut blindly
        {"a.b.IDX", "a.b.IDX", "a.b.IDX.ROM", "a.b.IDX.RAM", "IDX"},
    };
    for (const auto& c : cases) {
        // None of the chosen files exist on disk, so the chosen spelling must be kept without
        // looking it up.
        const WorkPair p = resolveWorkPair(dir / c.chosen);
        EXPECT_EQ(p.dateiName, dir / c.dateiName) << c.chosen;
        EXPECT_EQ(p.romPath, dir / c.rom) << c.chosen;
        EXPECT_EQ(p.ramPath, dir / c.ram) << c.chosen;
        EXPECT_EQ(p.dateiEndung, c.endung) << c.chosen;
    }
}

TEST(WorkPair, AnOpenedPairIsWrittenBackUnderItsOwnSpelling) {
    TempFolder dir;
    // machine() is shared, so a name left by earlier code would spoil the first check.
    resetMachineToProgramStart();
    MachineState& m = machine();
    EXPECT_FALSE(isWorkFileChosen(m));
    // The placeholder name is not empty, yet must still count as no file chosen.
    m.DateiName = std::string(kUnboundWorkName);
    EXPECT_FALSE(isWorkFileChosen(m));

    writeBytes(dir / "x.ram", "");
    bindWorkPair(m, resolveWorkPair(dir / "x.rom"));
    EXPECT_TRUE(isWorkFileChosen(m));
    EXPECT_EQ(m.DateiName, dir / "x");
    ASSERT_TRUE(saveWorkPair(currentWorkPair(m), m).ok);
    EXPECT_TRUE(std::filesystem::exists(dir / "x.rom"));
    EXPECT_TRUE(std::filesystem::exists(dir / "x.ram"));
    // Holds only where file names are case sensitive; elsewhere x.ROM would find x.rom.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.ROM"));
    EXPECT_FALSE(std::filesystem::exists(dir / "x.RAM"));
    // The file began empty, so its size proves the save wrote into the existing lower-case
    // partner.
    EXPECT_EQ(std::filesystem::file_size(dir / "x.ram"), 82944u);
}

}  // namespace
}  // namespace tw
