/*
 * Runs saveRamFromEditor against real files in a temporary folder and checks the result code, the
 * bytes on disk and the DatenGeaendert mark. The fixture binds a work pair and changes a few RAM
 * cells; a test then puts the .RAM and .ROM files into the state it needs before it calls save().
 * The mark is expected to fall to 0 when ROM, RAM, devices and registers match their files.
 * Failures come from a size limit or a read-only mode, and scripted answers decide whether the
 * save tries again.
 */
#include "rameditor/RamSave.h"

#include "workfiles/FileSizeLimit.h"
#include "workfiles/ScriptedUi.h"
#include "workfiles/TempFolder.h"
#include "workfiles/WorkFileLayout.h"
#include "workfiles/WorkFileWriter.h"
#include "workfiles/WorkPair.h"
#include "romeditor/RomFixture.h"

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

namespace tw {
namespace {

using testing::fileBytes;
using testing::TempFolder;
using testing::writeBytes;

using testing::FileSizeLimit;

// Answers the failure question from a counter and notes the reason before it decides, so a refused
// retry is listed too. With retries = 1 the first failure drops the limit and returns true; a
// second one finds 0 and returns false.
struct ScriptedRetry : RamSaveQuestions {
    int retries = 0;
    std::vector<std::string> reasons;
    std::unique_ptr<FileSizeLimit> limit;  // lifted on Retry
    bool retryAfterFailure(const std::string& reason) override {
        reasons.push_back(reason);
        if (retries-- <= 0) return false;
        limit.reset();
        return true;
    }
};

// Reads one 16-bit field, 0 for the address and 1 for the value, out of a saved record. Nothing
// checks the range, so the text must hold the whole record.
std::int16_t recordField(const std::string& bytes, std::size_t record, int field) {
    const std::size_t at = record * kRamRecordBytes + 2 * static_cast<std::size_t>(field);
    // The low byte comes first. Without the unsigned char casts a byte such as 0xFE could be
    // sign-extended to 0xFFFE, and its set bits would spoil the high byte in the Or.
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

class RamEditorSave : public testing::BlankMachine {
protected:
    void SetUp() override {
        BlankMachine::SetUp();
        MachineState& m = machine();
        m.ErkundungsmodusAktiv = 0;
        bindWorkPair(m, resolveWorkPair(dir / "work.RAM"));
        m.ExtRAM[0].Wert = 0x12;
        m.ExtRAM[0x3FFF].Wert = 0xFE;
        m.ExtRAM[7].Adresse = 0x4321;  // stored as it stands
        m.DatenGeaendert = 1;
    }
    RamSaveResult save() {
        // A fresh target serves each save, while questions lives as long as the fixture: its
        // reasons add up over several saves unless a test clears them.
        WorkRamSaveTarget target(ui);
        return saveRamFromEditor(target, questions);
    }
    std::string ramPath() const { return currentWorkPair(machine()).ramPath; }
    std::string romPath() const { return currentWorkPair(machine()).romPath; }
    // The .ROM as the machine holds it, so that only the RAM side is unsaved.
    void romSaved() const { writeBytes(romPath(), serialiseRom(machine().MikroROM)); }

    TempFolder dir;
    testing::ScriptedUi ui;
    ScriptedRetry questions;
};

TEST_F(RamEditorSave, ANewFileHoldsTheCellRecordsOnly) {
    romSaved();
    EXPECT_EQ(save(), RamSaveResult::Written);
    const std::string bytes = fileBytes(ramPath());
    ASSERT_EQ(bytes.size(), kRamCellBytes);
    EXPECT_EQ(recordField(bytes, 0, 0), 0);
    EXPECT_EQ(recordField(bytes, 0, 1), 0x12);
    EXPECT_EQ(recordField(bytes, 7, 0), 0x4321);
    EXPECT_EQ(recordField(bytes, 0x3FFF, 0), 0x3FFF);
    EXPECT_EQ(recordField(bytes, 0x3FFF, 1), 0xFE);
    // The device memories and I2C registers are not in the file, so the work is not all saved.
    EXPECT_EQ(machine().DatenGeaendert, 1);
}

TEST_F(RamEditorSave, AnExistingFileKeepsItsDeviceAndI2CRecords) {
    MachineState& m = machine();
    m.IODevRAM[3][10] = 77;
    m.I2CRegs[8][255] = -5;
    // The extra bytes behind the last record show that the save replaces the cell part and keeps
    // whatever follows it, not just known records.
    writeBytes(ramPath(), serialiseRam(m.ExtRAM, m.IODevRAM, m.I2CRegs) + "tail");
    romSaved();
    m.ExtRAM[100].Wert = 0x55;
    const std::string before = fileBytes(ramPath());

    EXPECT_EQ(save(), RamSaveResult::Written);
    const std::string after = fileBytes(ramPath());
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(recordField(after, 100, 1), 0x55);
    EXPECT_EQ(after.substr(kRamCellBytes), before.substr(kRamCellBytes));
    EXPECT_EQ(m.DatenGeaendert, 0);  // ROM, RAM, devices and registers all match their files
}

TEST_F(RamEditorSave, TheMarkStaysWhileTheRomIsUnsaved) {
    MachineState& m = machine();
    writeBytes(ramPath(), serialiseRam(m.ExtRAM, m.IODevRAM, m.I2CRegs));
    romSaved();
    // The .ROM was written a step earlier, so the machine now differs from it and saving the RAM
    // alone cannot clear the mark.
    m.MikroROM[5].Mnemonik = "CHANGED";
    EXPECT_EQ(save(), RamSaveResult::Written);
    EXPECT_EQ(m.DatenGeaendert, 1);
}

TEST_F(RamEditorSave, ExplorationModeWritesNothing) {
    machine().ErkundungsmodusAktiv = 1;
    EXPECT_EQ(save(), RamSaveResult::NothingToWrite);
    EXPECT_FALSE(std::filesystem::exists(ramPath()));
    EXPECT_EQ(machine().DatenGeaendert, 1);
    EXPECT_TRUE(questions.reasons.empty());
}

TEST_F(RamEditorSave, AFailedWriteLeavesTheOldFileWholeUntilRetried) {
    MachineState& m = machine();
    // Taken before cell 1 changes, so a file equal to it later proves that none of the new content
    // got there.
    const std::string old = serialiseRam(m.ExtRAM, m.IODevRAM, m.I2CRegs);
    writeBytes(ramPath(), old);
    m.ExtRAM[1].Wert = 0x99;

    // The cell part has 0x4000 records with at least two 16-bit fields, 64 KiB or more, so it
    // cannot fit under 4096 bytes.
    questions.limit = std::make_unique<FileSizeLimit>(4096);
    EXPECT_EQ(save(), RamSaveResult::Cancelled);
    questions.limit.reset();
    ASSERT_EQ(questions.reasons.size(), 1u);
    EXPECT_FALSE(questions.reasons[0].empty());
    EXPECT_EQ(fileBytes(ramPath()), old);
    EXPECT_EQ(m.DatenGeaendert, 1);

    questions.reasons.clear();
    // One retry is granted: the first attempt fails under the limit, the answer lifts it, and the
    // second attempt writes the file.
    questions.retries = 1;
    questions.limit = std::make_unique<FileSizeLimit>(4096);
    EXPECT_EQ(save(), RamSaveResult::Written);
    EXPECT_EQ(questions.reasons.size(), 1u);
    EXPECT_EQ(recordField(fileBytes(ramPath()), 1, 1), 0x99);
}

// The rename would need only the folder; the file's own mode decides, for root too.
TEST_F(RamEditorSave, AReadOnlyFileIsNotReplacedAndRetryWritesItOnceWritable) {
    MachineState& m = machine();
    const std::string old = serialiseRam(m.ExtRAM, m.IODevRAM, m.I2CRegs);
    writeBytes(ramPath(), old);
    ::chmod(ramPath().c_str(), 0444);
    m.ExtRAM[1].Wert = 0x99;

    EXPECT_EQ(save(), RamSaveResult::Cancelled);
    ASSERT_EQ(questions.reasons.size(), 1u);
    EXPECT_NE(questions.reasons[0].find("schreibgesch\xC3\xBCtzt"), std::string::npos) << questions.reasons[0];
    EXPECT_EQ(fileBytes(ramPath()), old);
    EXPECT_EQ(m.DatenGeaendert, 1);

    // Retry after the user has lifted the protection.
    struct Unprotect : RamSaveQuestions {
        std::string path;
        // A failed chmod returns false and ends the retries; a plain true could ask for the same
        // failing write again and again.
        bool retryAfterFailure(const std::string&) override { return ::chmod(path.c_str(), 0644) == 0; }
    } unprotect;
    unprotect.path = ramPath();
    WorkRamSaveTarget target(ui);
    EXPECT_EQ(saveRamFromEditor(target, unprotect), RamSaveResult::Written);
    EXPECT_EQ(recordField(fileBytes(ramPath()), 1, 1), 0x99);
}

TEST_F(RamEditorSave, WithoutAWorkFileItAsksForANameAsSaveAsDoes) {
    MachineState& m = machine();
    m.DateiName = std::string(kUnboundWorkName);
    // The dialog names the .ROM, and the .RAM beside it takes the same stem. On this path the file
    // gets its full size, unlike a new file in a bound pair, and the mark can clear.
    ui.fileToChoose = dir / "named.ROM";
    EXPECT_EQ(save(), RamSaveResult::Written);
    EXPECT_EQ(ui.dialogTitles.size(), 1u);
    EXPECT_EQ(fileBytes(dir / "named.RAM").size(), kRamFileBytes);
    EXPECT_EQ(m.DatenGeaendert, 0);

    m.DateiName = std::string(kUnboundWorkName);
    m.DatenGeaendert = 1;
    ui.fileToChoose.clear();
    EXPECT_EQ(save(), RamSaveResult::Cancelled);
    EXPECT_EQ(m.DatenGeaendert, 1);
}

}  // namespace
}  // namespace tw
