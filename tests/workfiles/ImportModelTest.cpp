// The import models over small fixture works: loading a source, choosing the
// range and the target, refusals with their reasons, and the copy into the
// live machine.
#include "TempFolder.h"
#include "core/MachineState.h"
#include "romeditor/RomFixture.h"
#include "workfiles/ImportRamModel.h"
#include "workfiles/ImportRomModel.h"
#include "workfiles/ImportRows.h"
#include "workfiles/WorkFileLayout.h"
#include "workfiles/WorkFileWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

using testing::TempFolder;
using testing::writeBytes;

// True only if both languages hold the text, so an address left out of one translation makes an
// EXPECT_TRUE on it fail.
bool mentions(const BilingualText& text, const std::string& what) {
    return text.german.find(what) != std::string::npos && text.english.find(what) != std::string::npos;
}

// Each test starts on the blank live machine and gets its own folder for source files. The two
// writers also keep what they wrote in sourceRom and sourceRam, which the copy tests use as the
// expected contents.
class ImportFixture : public testing::BlankMachine {
protected:
    TempFolder folder;

    // A source ROM whose word k is fresh except for its mnemonic "SRC kkkH" and one bit.
    std::string writeSourceRom(const std::string& name = "src.ROM") {
        auto rom = freshRomImage();
        for (std::size_t k = 0; k < kRomWords; ++k) {
            MikroCodeWort& w = rom->words[k];
            // The mnemonic carries the word's source address, so after a copy it tells which
            // source word arrived. It also differs from the blank machine's "OpCode" mnemonics, so
            // each imported word counts as changed.
            w.Mnemonik = "SRC " + w.Adresse.str();
            w.ZtoMAR = "1";
            w.Bemerkung = "Act: source word";
        }
        // Kept from memory, not read back from the file, so the comparison does not depend on the
        // reader under test.
        sourceRom = rom->words;
        const std::string path = folder / name;
        writeBytes(path, serialiseRom(rom->words));
        return path;
    }

    // A source RAM whose cell i holds (i * 7 + 3) And FFH, its devices and I2C registers 0AAH.
    std::string writeSourceRam(const std::string& name = "src.RAM") {
        auto ram = freshRamImage();
        // Neighbouring cells differ by 7 modulo 256, so a copy shifted by one cell is noticed.
        // Cell 36 holds 255 and cell 37 wraps to 6.
        for (std::size_t i = 0; i < kRamCells; ++i) ram->cells[i].Wert = static_cast<std::int16_t>((i * 7 + 3) & 0xFF);
        // The import must leave the live devices and I2C registers alone; a recognisable filling
        // in the source helps to show if it does not.
        for (auto& device : ram->devices) device.fill(0xAA);
        for (auto& device : ram->i2c) device.fill(0xAA);
        sourceRam = ram->cells;
        const std::string path = folder / name;
        writeBytes(path, serialiseRam(ram->cells, ram->devices, ram->i2c));
        return path;
    }

    RomWords sourceRom{};
    RamCellArray sourceRam{};
};

// --- ROM ---------------------------------------------------------------

TEST_F(ImportFixture, RomWindowOpensWithWholeRangeAndRefusesWithoutSource) {
    RomImportModel model;
    EXPECT_EQ(model.label(ImportAddress::Start), "000H");
    EXPECT_EQ(model.label(ImportAddress::End), "3FFH");
    EXPECT_EQ(model.label(ImportAddress::Target), "000H");
    EXPECT_FALSE(model.hasSource());
    EXPECT_TRUE(model.sourceRows().empty());
    // The target list comes from the live ROM, so it is full even while no source is loaded.
    ASSERT_EQ(model.targetRows().size(), kRomWords);
    EXPECT_EQ(model.targetRows()[0x3FF].substr(0, 6), "3FFH: ");
    // -1 stands for no selected row.
    EXPECT_EQ(model.selectedTargetRow(), -1);

    const ImportResult result = model.importRange();
    EXPECT_FALSE(result.step.done);
    EXPECT_FALSE(result.step.message.empty());
    // 5 would be a valid address, but without a source there are no words to choose from.
    EXPECT_FALSE(model.applyEntry(ImportAddress::Start, 5).done);
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(ImportFixture, RomLoadListsTheSourceAndTakesTargetFromRowZero) {
    RomImportModel model;
    const ImportStep step = model.loadSource(writeSourceRom("work.rom"));
    ASSERT_TRUE(step.done);
    EXPECT_TRUE(step.message.empty());
    EXPECT_EQ(model.sourceUnits(), 1024);
    // The path is kept without its extension, and the extension is kept apart in the case it was
    // written in.
    EXPECT_EQ(model.sourcePath(), folder / "work");
    EXPECT_EQ(model.sourceExtension(), ".rom");
    ASSERT_EQ(model.sourceRows().size(), kRomWords);
    const std::string& row = model.sourceRows()[0x010];
    EXPECT_EQ(row.substr(0, 6), "010H: ");
    // From offset 20 the row shows the mnemonic and the remark. The remark's leading "Act: " is
    // not shown. The mnemonic itself starts at offset 25, after the five characters " ... ".
    EXPECT_EQ(row.substr(20), " ... SRC 010H, source word...");
    EXPECT_EQ(model.selectedSourceRow(), 0);
    EXPECT_EQ(model.selectedTargetRow(), 0);
    EXPECT_EQ(model.label(ImportAddress::Target), "000H");
}

TEST_F(ImportFixture, RomCopyWrapsAndKeepsTargetAddressTexts) {
    struct Case {
        int start, end, target;
        int firstTarget, count;
    };
    const Case cases[] = {
        {0x3FE, 0x3FF, 0x3FF, 0x3FF, 2},  // 3FEH into 3FFH, 3FFH into 000H
        {0x000, 0x3FF, 0x000, 0x000, 1024},
        {0x005, 0x005, 0x200, 0x200, 1},
        {0x100, 0x1FF, 0x380, 0x380, 256},
    };
    const std::string path = writeSourceRom();
    for (const Case& c : cases) {
        // Blanks the machine again for each case. Without this the mark set by the first import
        // would still be 1, and the check after a later import would prove nothing.
        SetUp();
        RomImportModel model;
        ASSERT_TRUE(model.loadSource(path).done);
        ASSERT_TRUE(model.applyEntry(ImportAddress::End, c.end).done);
        ASSERT_TRUE(model.applyEntry(ImportAddress::Start, c.start).done);
        ASSERT_TRUE(model.applyEntry(ImportAddress::Target, c.target).done);
        // A copy of the whole ROM, taken after the range is chosen and before the import, to
        // compare the untouched words and the address texts with.
        const RomWords before = machine().MikroROM;
        const ImportResult result = model.importRange();
        ASSERT_TRUE(result.step.done) << c.start;
        EXPECT_EQ(result.changed, c.count);
        EXPECT_EQ(machine().DatenGeaendert, 1);
        for (int t = 0; t < 1024; ++t) {
            // Distance of word t behind the first target, going round the end of the ROM. For
            // target 3FFH, word 000H gives (0 - 1023 + 1024) % 1024 = 1, so it must hold the
            // second source word. Adding 1024 keeps the left side from being negative, where %
            // would give a negative result.
            const int offset = (t - c.firstTarget + 1024) % 1024;
            const MikroCodeWort& now = machine().MikroROM[static_cast<std::size_t>(t)];
            EXPECT_EQ(now.Adresse, before[static_cast<std::size_t>(t)].Adresse);
            if (offset < c.count) {
                MikroCodeWort expected = sourceRom[static_cast<std::size_t>(c.start + offset)];
                // The address text belongs to the place in the ROM, not to the contents, so the
                // expected word takes the target's own.
                expected.Adresse = now.Adresse;
                EXPECT_EQ(now, expected) << "word " << t;
            } else {
                EXPECT_EQ(now, before[static_cast<std::size_t>(t)]) << "word " << t;
            }
        }
        EXPECT_EQ(model.selectedTargetRow(), c.target);
        // The row must show the new contents, so the import has to refresh the target list as
        // well.
        EXPECT_EQ(model.targetRows()[static_cast<std::size_t>(c.firstTarget)],
                  romImportRow(machine().MikroROM[static_cast<std::size_t>(c.firstTarget)]));
    }
}

TEST_F(ImportFixture, RomCopyReadsTheSourceBufferNotTheLiveRom) {
    // The source is the live ROM itself; a shifted import must not copy words it already overwrote.
    for (std::size_t k = 0; k < kRomWords; ++k) word(static_cast<int>(k)).Mnemonik = "W " + word(static_cast<int>(k)).Adresse.str();
    // The expected values must be saved before the import, which overwrites part of the range it
    // copies from.
    const RomWords original = machine().MikroROM;
    writeBytes(folder / "same.ROM", serialiseRom(original));
    RomImportModel model;
    ASSERT_TRUE(model.loadSource(folder / "same.ROM").done);
    ASSERT_TRUE(model.applyEntry(ImportAddress::End, 0x0FF).done);
    ASSERT_TRUE(model.applyEntry(ImportAddress::Target, 0x080).done);
    ASSERT_TRUE(model.importRange().step.done);
    // The ranges 000H to 0FFH and 080H to 17FH overlap. Reading the live ROM would go wrong from
    // word 100H on: its source 080H would by then hold the contents of 000H.
    for (int t = 0x080; t <= 0x17F; ++t)
        EXPECT_EQ(word(t).Mnemonik, original[static_cast<std::size_t>(t - 0x80)].Mnemonik) << t;
}

// A source equal to the live ROM is still a successful import, as the step is done although no
// word differs.
TEST_F(ImportFixture, RomImportThatChangesNothingLeavesTheMarkClear) {
    writeBytes(folder / "same.ROM", serialiseRom(machine().MikroROM));
    RomImportModel model;
    ASSERT_TRUE(model.loadSource(folder / "same.ROM").done);
    const ImportResult result = model.importRange();
    EXPECT_TRUE(result.step.done);
    // changed counts the words whose contents became different, not the words copied: here 1024
    // are covered and none differs.
    EXPECT_EQ(result.changed, 0);
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(ImportFixture, RomDoubleClicksChooseTheRangeAndAReversedRangeIsRefused) {
    RomImportModel model;
    ASSERT_TRUE(model.loadSource(writeSourceRom()).done);
    // A first double click right after the load: the old end 3FFH becomes the start.
    ASSERT_TRUE(model.sourceRowDoubleClicked(0x020).done);
    // Each double click moves the old end to the start and makes the clicked row the new end. That
    // turns 000H to 3FFH into 3FFH to 020H.
    EXPECT_EQ(model.label(ImportAddress::Start), "3FFH");
    EXPECT_EQ(model.label(ImportAddress::End), "020H");
    const RomWords before = machine().MikroROM;
    // A reversed range may be chosen, since the next double click can put it right; only the
    // import refuses it. The refusal names both ends and changes neither the ROM nor the mark.
    const ImportResult reversed = model.importRange();
    EXPECT_FALSE(reversed.step.done);
    EXPECT_TRUE(mentions(reversed.step.message, "3FFH"));
    EXPECT_TRUE(mentions(reversed.step.message, "020H"));
    EXPECT_EQ(machine().MikroROM, before);
    EXPECT_EQ(machine().DatenGeaendert, 0);

    // Two more clicks push both old ends out: 3FFH, 020H becomes 020H, 010H and then 010H, 020H.
    ASSERT_TRUE(model.sourceRowDoubleClicked(0x010).done);
    ASSERT_TRUE(model.sourceRowDoubleClicked(0x020).done);
    EXPECT_EQ(model.address(ImportAddress::Start), 0x010);
    EXPECT_EQ(model.address(ImportAddress::End), 0x020);
    // Both ends belong to the range: 20H - 10H + 1 = 17 words.
    EXPECT_EQ(model.importRange().changed, 17);
}

TEST_F(ImportFixture, RomEntryStartsFromTheSelectedRowAndIsReducedAndChecked) {
    RomImportModel model;
    ASSERT_TRUE(model.loadSource(writeSourceRom()).done);
    model.selectSourceRow(0x123);
    EXPECT_EQ(model.entryStartValue(ImportAddress::Start), 0x123);
    // The target's entry starts from the selected target row, which the load put at 0; selecting a
    // source row does not affect it.
    EXPECT_EQ(model.entryStartValue(ImportAddress::Target), 0);
    struct Case {
        ImportAddress which;
        double value;
        bool done;
        int address;
    };
    // A value loses its fraction and is taken modulo 1000H before it is checked: 5.9 becomes 5 and
    // -1 becomes FFFH. The result must then be an existing address, which 400H is not for the ROM.
    const Case cases[] = {
        {ImportAddress::Start, 0x3FF, true, 0x3FF},
        {ImportAddress::Start, 0x1000 + 0x12, true, 0x012},  // taken modulo 1000H
        {ImportAddress::End, 5.9, true, 5},
        {ImportAddress::End, -1, false, 5},                   // FFFH: no word of the source
        {ImportAddress::Target, 0x400, false, 0},
        {ImportAddress::Target, 0x3FF, true, 0x3FF},
    };
    // One model serves the whole table, so the order of the cases matters: the refused End of -1
    // must leave the 5 that the case before it stored.
    for (const Case& c : cases) {
        const ImportStep step = model.applyEntry(c.which, c.value);
        EXPECT_EQ(step.done, c.done) << c.value;
        // A message is expected exactly when the entry is refused.
        EXPECT_EQ(step.message.empty(), c.done) << c.value;
        EXPECT_EQ(model.address(c.which), c.address) << c.value;
    }
    // An accepted entry also moves the selection in its list. The last accepted source entry was
    // the end 5, so it wins over the earlier start.
    EXPECT_EQ(model.selectedSourceRow(), 5);
    EXPECT_EQ(model.selectedTargetRow(), 0x3FF);
}

TEST_F(ImportFixture, RomDamagedAddressTextsAreRefusedNotIndexed) {
    auto rom = freshRomImage();
    // Two kinds of damage: "ZZZH" is no hexadecimal number, while "7FFH" is one but lies above the
    // last word 3FFH. Using either as an index would miss the ROM.
    rom->words[0x040].Adresse = "ZZZH";
    rom->words[0x041].Adresse = "7FFH";
    writeBytes(folder / "bad.ROM", serialiseRom(rom->words));
    RomImportModel model;
    const ImportStep load = model.loadSource(folder / "bad.ROM");
    ASSERT_TRUE(load.done);
    EXPECT_FALSE(load.message.empty());  // the reader's warning on damaged words

    // Damaged words do not stop the load and their rows stay in the list. The refusal comes when
    // such a row is chosen, and both ends of the range keep their values.
    for (int row : {0x040, 0x041}) {
        const ImportStep step = model.sourceRowDoubleClicked(row);
        EXPECT_FALSE(step.done) << row;
        EXPECT_FALSE(step.message.empty()) << row;
        EXPECT_EQ(model.address(ImportAddress::Start), 0);
        EXPECT_EQ(model.address(ImportAddress::End), 0x3FF);
    }
    // A damaged address text in the live ROM keeps the target as it was.
    word(0x300).Adresse = "Q00H";
    // The test altered the live ROM directly, so the model has to build its target rows anew to
    // take in the change.
    model.rebuildTargetRows();
    EXPECT_FALSE(model.targetRowClicked(0x300).done);
    EXPECT_EQ(model.address(ImportAddress::Target), 0);
}

TEST_F(ImportFixture, RomShortSourceIsReadAsFarAsItsWordsAreWhole) {
    auto rom = freshRomImage();
    rom->words[0x063].Mnemonik = "LAST";
    // The file holds 100 whole records and 7 bytes of the next. The cut record is dropped, so the
    // last usable word is 99, which is 063H.
    writeBytes(folder / "short.ROM", serialiseRom(rom->words).substr(0, 100 * kRomRecordBytes + 7));
    RomImportModel model;
    const ImportStep load = model.loadSource(folder / "short.ROM");
    ASSERT_TRUE(load.done);
    EXPECT_TRUE(mentions(load.message, "063H"));
    EXPECT_EQ(model.sourceUnits(), 100);
    EXPECT_EQ(model.sourceRows().size(), 100u);

    EXPECT_FALSE(model.importRange().step.done);  // the end 3FFH lies beyond the source
    // 064H is word 100, the first one past the end of this source, and so is row 100 below. 063H
    // is the highest end that is accepted.
    EXPECT_FALSE(model.applyEntry(ImportAddress::End, 0x064).done);
    EXPECT_FALSE(model.sourceRowDoubleClicked(100).done);
    ASSERT_TRUE(model.applyEntry(ImportAddress::End, 0x063).done);
    // With target 3FFH, source word 000H goes to 3FFH and each later word k to k - 1, so 063H
    // arrives in 062H.
    ASSERT_TRUE(model.applyEntry(ImportAddress::Target, 0x3FF).done);
    EXPECT_TRUE(model.importRange().step.done);
    EXPECT_EQ(word(0x062).Mnemonik, "LAST");  // 063H wrapped from target 3FFH
    // The word behind the copied range keeps its blank mnemonic: word 99 belongs to segment 99 / 4
    // = 24, which is 18H.
    EXPECT_EQ(word(0x063).Mnemonik, "OpCode 18H");
}

// Sources that cannot be opened or hold too little are refused with a message. The first half
// checks this with nothing loaded, the second with a good source in place.
TEST_F(ImportFixture, UnusableSourcesAreRefusedAndThePreviousSourceStays) {
    writeBytes(folder / "empty.ROM", "");
    writeBytes(folder / "tiny.ROM", std::string(584, ' '));
    RomImportModel model;
    // The last path is the folder itself: it exists, but it is not a file that could be read as a
    // source.
    for (const std::string& path : {folder / "missing.ROM", folder / "empty.ROM", folder / "tiny.ROM", folder.path().string()}) {
        const ImportStep step = model.loadSource(path);
        EXPECT_FALSE(step.done) << path;
        EXPECT_FALSE(step.message.empty()) << path;
        EXPECT_FALSE(model.hasSource());
    }
    ASSERT_TRUE(model.loadSource(writeSourceRom()).done);
    ASSERT_TRUE(model.applyEntry(ImportAddress::Start, 0x010).done);
    ASSERT_TRUE(model.applyEntry(ImportAddress::Target, 0x200).done);
    // A successful load would put the target back to 000H. The target 200H checked below shows
    // that a failed one leaves the choice alone, as it does the rows.
    EXPECT_FALSE(model.loadSource(folder / "missing.ROM").done);
    EXPECT_EQ(model.sourceUnits(), 1024);
    EXPECT_EQ(model.sourceRows()[5].substr(25, 8), "SRC 005H");
    EXPECT_EQ(model.address(ImportAddress::Target), 0x200);
}

TEST_F(ImportFixture, RomSecondLoadKeepsTheRangeAndResetsTheTarget) {
    RomImportModel model;
    const std::string path = writeSourceRom();
    ASSERT_TRUE(model.loadSource(path).done);
    ASSERT_TRUE(model.applyEntry(ImportAddress::Start, 0x010).done);
    ASSERT_TRUE(model.applyEntry(ImportAddress::End, 0x020).done);
    ASSERT_TRUE(model.applyEntry(ImportAddress::Target, 0x200).done);
    // Loading again keeps the start and end but takes the target from row zero, so only 200H is
    // lost. A caller that needs the old target must set it after the load.
    ASSERT_TRUE(model.loadSource(path).done);
    EXPECT_EQ(model.label(ImportAddress::Start), "010H");
    EXPECT_EQ(model.label(ImportAddress::End), "020H");
    EXPECT_EQ(model.label(ImportAddress::Target), "000H");
}

// --- RAM ---------------------------------------------------------------

TEST_F(ImportFixture, RamCopyWrapsTakesOnlyValuesAndLeavesDevicesAlone) {
    struct Case {
        int start, end, target;
    };
    // The first case runs over the end of the RAM: cell 3FFEH goes to 3FFFH and cell 3FFFH to
    // 0000H. The second covers the whole RAM, the third a range in the middle.
    const Case cases[] = {{0x3FFE, 0x3FFF, 0x3FFF}, {0x0000, 0x3FFF, 0x0000}, {0x0040, 0x00BF, 0x2000}};
    const std::string path = writeSourceRam();
    for (const Case& c : cases) {
        SetUp();
        // Swaps the address fields of each pair of cells, so that they differ from the cells'
        // positions. A copy of whole cells would bring in the source's addresses and be noticed;
        // only Wert may change.
        for (std::size_t i = 0; i < kRamCells; ++i) machine().ExtRAM[i].Adresse = static_cast<std::int16_t>(i ^ 1);
        // Taken before the source is loaded, so that a change by either the load or the import
        // shows.
        const auto devices = machine().IODevRAM;
        const auto i2c = machine().I2CRegs;
        RamImportModel model;
        ASSERT_TRUE(model.loadSource(path).done);
        ASSERT_TRUE(model.applyEntry(ImportAddress::Start, c.start).done);
        ASSERT_TRUE(model.applyEntry(ImportAddress::End, c.end).done);
        ASSERT_TRUE(model.applyEntry(ImportAddress::Target, c.target).done);
        const RamCellArray before = machine().ExtRAM;
        const ImportResult result = model.importRange();
        ASSERT_TRUE(result.step.done);
        const int count = c.end - c.start + 1;
        for (int t = 0; t < 16384; ++t) {
            const ExtRAMZelle& now = machine().ExtRAM[static_cast<std::size_t>(t)];
            // The same way round the end as for the ROM, with 16384 cells: for target 3FFFH, cell
            // 0 has the offset 1.
            const int offset = (t - c.target + 16384) % 16384;
            EXPECT_EQ(now.Adresse, before[static_cast<std::size_t>(t)].Adresse);
            const std::int16_t expected = offset < count ? sourceRam[static_cast<std::size_t>(c.start + offset)].Wert
                                                         : before[static_cast<std::size_t>(t)].Wert;
            // Stops at the first wrong cell, since a shifted copy could otherwise report
            // thousands.
            ASSERT_EQ(now.Wert, expected) << "cell " << t;
        }
        EXPECT_EQ(machine().IODevRAM, devices);
        EXPECT_EQ(machine().I2CRegs, i2c);
        // changed can be smaller than count, because a source value may equal the one already
        // there: cell 219 holds (219 * 7 + 3) And FFH = 1536 And FFH = 0, the value of a blank
        // cell. So the mark is checked against changed and not against the size of the range.
        EXPECT_EQ(machine().DatenGeaendert, result.changed > 0 ? 1 : 0);
        EXPECT_EQ(model.selectedTargetRow(), c.start / 8);
    }
}

TEST_F(ImportFixture, RamDoubleClicksPickRangeAndTarget) {
    RamImportModel model;
    ASSERT_TRUE(model.loadSource(writeSourceRam()).done);
    // A row shows eight cells, so 16384 cells make 2048 rows.
    EXPECT_EQ(model.sourceRows().size(), 2048u);
    EXPECT_EQ(model.label(ImportAddress::End), "3FFFH");
    // A double click takes the address of the row's first cell. Row 4 as the end therefore means
    // 0020H, and the cells 0021H to 0027H of that row stay outside the range.
    ASSERT_TRUE(model.sourceRowDoubleClicked(0x0010 / 8).done);
    ASSERT_TRUE(model.sourceRowDoubleClicked(0x0020 / 8).done);
    EXPECT_EQ(model.label(ImportAddress::Start), "0010H");
    EXPECT_EQ(model.label(ImportAddress::End), "0020H");

    EXPECT_TRUE(model.targetRowClicked(0x100).done);  // a click only selects
    EXPECT_EQ(model.selectedTargetRow(), 0x100);
    EXPECT_EQ(model.address(ImportAddress::Target), 0);
    ASSERT_TRUE(model.targetRowDoubleClicked(0x101).done);
    // Row 101H begins at cell 101H * 8 = 808H.
    EXPECT_EQ(model.label(ImportAddress::Target), "0808H");
    EXPECT_EQ(model.entryStartValue(ImportAddress::Target), 0x808);

    // 0010H to 0020H is 17 cells. None of their source values is 0, so on a blank RAM all of them
    // count as changed.
    EXPECT_EQ(model.importRange().changed, 17);
    EXPECT_EQ(machine().ExtRAM[0x808 + 16].Wert, sourceRam[0x20].Wert);
    // The cell right behind the last copied one must still be blank.
    EXPECT_EQ(machine().ExtRAM[0x808 + 17].Wert, 0);
}

TEST_F(ImportFixture, RamSourceOfCellsOnlyIsWholeAndShortOnesAreCut) {
    auto ram = freshRamImage();
    // The only cell that is not blank, placed last in the short file below, so that its arrival
    // shows the whole usable part was read.
    ram->cells[99].Wert = 0x55;
    // Holds the cell records alone, without those of the devices and I2C registers. As the import
    // reads only cells, such a file is complete and loads without a message.
    const std::string cells = serialiseRamCells(ram->cells);
    writeBytes(folder / "cells.RAM", cells);  // as the RAM editor's save leaves a new file
    // 100 whole records and 3 bytes of the next, so the last usable cell is 99, which is 0063H.
    writeBytes(folder / "short.RAM", cells.substr(0, 100 * kRamRecordBytes + 3));

    RamImportModel whole;
    const ImportStep wholeLoad = whole.loadSource(folder / "cells.RAM");
    ASSERT_TRUE(wholeLoad.done);
    EXPECT_TRUE(wholeLoad.message.empty());
    EXPECT_EQ(whole.sourceUnits(), 16384);
    machine().ExtRAM[99].Wert = 0;
    EXPECT_EQ(whole.importRange().changed, 1);  // all of the cells, onto 0000H
    EXPECT_EQ(machine().ExtRAM[99].Wert, 0x55);
    // Puts the live cell back to blank; otherwise the second import would find 55H already there
    // and report no change.
    machine().ExtRAM[99].Wert = 0;

    RamImportModel part;
    const ImportStep partLoad = part.loadSource(folder / "short.RAM");
    ASSERT_TRUE(partLoad.done);
    EXPECT_TRUE(mentions(partLoad.message, "0063H"));
    // 100 cells at eight to a row fill twelve rows and half of a thirteenth.
    EXPECT_EQ(part.sourceRows().size(), 13u);  // the last row holds cells 96 to 99
    // The end is still 3FFFH, beyond the last cell that was read. The import refuses this and does
    // not shorten the range on its own.
    EXPECT_FALSE(part.importRange().step.done);
    EXPECT_FALSE(part.applyEntry(ImportAddress::Start, 100).done);
    ASSERT_TRUE(part.applyEntry(ImportAddress::End, 99).done);
    EXPECT_EQ(part.importRange().changed, 1);
    EXPECT_EQ(machine().ExtRAM[99].Wert, 0x55);
}

// The import reads only the cell records: a short source is measured against
// them, and each damage is named once, also when the file is short as well.
TEST_F(ImportFixture, RamShortSourceNamesTheCellRecordsAndEachDamageOnce) {
    auto ram = freshRamImage();
    // 1FFH does not fit into a byte, so the record of cell 3 is damaged.
    ram->cells[3].Wert = 0x1FF;
    const std::string cells = serialiseRamCells(ram->cells);
    const struct {
        const char* what;
        std::size_t bytes;
        // The first case keeps the records of cells 0 to 4, the damaged one among them. The second
        // has no whole record, so it cannot load and has no damage to report.
        bool loads;
    } cases[] = {{"short and damaged", 5 * kRamRecordBytes + 3, true}, {"not one whole record", 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(folder / "short.RAM", cells.substr(0, c.bytes));
        RamImportModel model;
        const ImportStep load = model.loadSource(folder / "short.RAM");
        EXPECT_EQ(load.done, c.loads);
        // The division drops the cut record: the message must speak of 5 whole records in the
        // first case and of 0 in the second.
        const std::string count = std::to_string(c.bytes / kRamRecordBytes) + " von 16384 Datens\xC3\xA4tzen der RAM-Zellen";
        EXPECT_NE(load.message.german.find(count), std::string::npos) << load.message.german;
        EXPECT_NE(load.message.english.find(std::to_string(c.bytes / kRamRecordBytes) + " of 16384 RAM cell records"),
                  std::string::npos)
            << load.message.english;
        // The size in bytes must be named as well. The blank behind it keeps the number from
        // matching the front part of a longer one.
        EXPECT_TRUE(mentions(load.message, std::to_string(c.bytes) + " ")) << load.message.english;
        EXPECT_FALSE(mentions(load.message, "20736"));
        // Counts how often a phrase occurs, because a plain search would not notice a damage that
        // is named twice.
        const auto times = [](const std::string& text, const std::string& what) {
            std::size_t n = 0;
            for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
            return n;
        };
        const std::size_t damageLines = c.loads ? 1 : 0;
        // The literal is split after the escaped bytes because the "e" that follows is a
        // hexadecimal digit and would be read as part of the escape.
        EXPECT_EQ(times(load.message.german, "au\xC3\x9F" "erhalb ihres Bereichs"), damageLines) << load.message.german;
        EXPECT_EQ(times(load.message.english, "outside their range"), damageLines) << load.message.english;
    }
}

TEST_F(ImportFixture, RamDamagedSourceWarnsAndItsBadRowAddressIsRefused) {
    auto ram = freshRamImage();
    // Cell 18H is number 24, the first cell of row 24 / 8 = 3, so its bad address becomes the
    // address shown for that row. It is also the 25th record, ahead of the bad value in cell 30H.
    ram->cells[0x18].Adresse = 0x7FFF;
    ram->cells[0x30].Wert = 0x1FF;
    writeBytes(folder / "bad.RAM", serialiseRam(ram->cells, ram->devices, ram->i2c));
    RamImportModel model;
    const ImportStep load = model.loadSource(folder / "bad.RAM");
    ASSERT_TRUE(load.done);
    EXPECT_TRUE(mentions(load.message, "25"));  // the first damaged record, counted from 1
    EXPECT_EQ(model.sourceRows()[3].substr(0, 5), "7FFFH");
    const ImportStep step = model.sourceRowDoubleClicked(3);
    EXPECT_FALSE(step.done);
    EXPECT_TRUE(mentions(step.message, "7FFFH"));
    // The refused double click must not shift the range, so the end stays at its first value.
    EXPECT_EQ(model.address(ImportAddress::End), 0x3FFF);
}

}  // namespace
}  // namespace tw
