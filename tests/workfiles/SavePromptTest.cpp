/*
 * Tests the question asked before unsaved work would be lost, together with the saving behind it.
 * Dateien_SichernAbfrage returns 1 when the caller may go on and 0 when it must stop. The fixture
 * starts each test with fresh memories, two recognisable changes and the changed flag set, and a
 * scripted user interface gives the answers and records what was shown. Tests then look at the
 * return value, the flag, the bound name and the files in a temporary folder.
 */
#include "ScriptedUi.h"
#include "TempFolder.h"
#include "workfiles/SavePrompt.h"
#include "workfiles/WorkFileLayout.h"
#include "workfiles/WorkLoading.h"
#include "workfiles/WorkSaving.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace tw {
namespace {

using testing::ScriptedUi;
using testing::TempFolder;

class SavePrompt : public ::testing::Test {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        MachineState& m = machine();
        installRom(m, *freshRomImage());
        installRam(m, *freshRamImage());
        // The question comes up only with exploration mode off and the changed flag set, so both
        // are put in that state here.
        m.ErkundungsmodusAktiv = 0;  // microcode simulation mode
        m.DatenGeaendert = 1;
        m.ExtRAM[7].Wert = 0x5A;
        // The byte C4 followed by N is not valid UTF-8, so comparing the reloaded words also shows
        // that mnemonic bytes are stored unchanged.
        m.MikroROM[8].Mnemonik = "\xC4NDERN";  // Windows-1252 Ä
    }
    void bindTo(const std::string& chosen) { bindWorkPair(machine(), resolveWorkPair(chosen)); }
    TempFolder dir;
    ScriptedUi ui;
};

// Either condition alone is enough to let the caller go on without a question.
TEST_F(SavePrompt, AsksOnlyWhenThereIsSomethingToLose) {
    MachineState& m = machine();
    m.ErkundungsmodusAktiv = 1;
    EXPECT_EQ(Dateien_SichernAbfrage(ui), 1);  // exploration mode, even with changes
    m.ErkundungsmodusAktiv = 0;
    m.DatenGeaendert = 0;
    EXPECT_EQ(Dateien_SichernAbfrage(ui), 1);  // nothing changed
    EXPECT_TRUE(ui.questions.empty());
}

// No lets the caller go on and Cancel stops it. Neither clears the changed flag, because nothing
// was saved.
TEST_F(SavePrompt, AnswersNoAndCancelWriteNothing) {
    bindTo(dir / "w.ROM");
    ui.answer = PromptAnswer::No;
    EXPECT_EQ(Dateien_SichernAbfrage(ui), 1);
    EXPECT_EQ(machine().DatenGeaendert, 1);  // still flagged: the next prompt asks again
    ui.answer = PromptAnswer::Cancel;
    EXPECT_EQ(Dateien_SichernAbfrage(ui), 0);
    EXPECT_EQ(machine().DatenGeaendert, 1);
    EXPECT_EQ(ui.questions.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dir / "w.ROM"));
    EXPECT_TRUE(ui.dialogTitles.empty());
}

TEST_F(SavePrompt, YesSavesTheBoundPairSoItReopensAsItWas) {
    bindTo(dir / "w.ROM");
    ui.answer = PromptAnswer::Yes;
    // Copied before the save, so the files read back below are compared with what the machine held
    // at that moment.
    const MachineState before = machine();
    EXPECT_EQ(Dateien_SichernAbfrage(ui), 1);
    EXPECT_EQ(machine().DatenGeaendert, 0);
    EXPECT_TRUE(ui.dialogTitles.empty());  // the bound name is used, no dialog
    EXPECT_TRUE(ui.warnings.empty());
    // Depth 0 shows that the busy state was left again after saving.
    EXPECT_EQ(ui.busyDepth, 0);
    EXPECT_EQ(std::filesystem::file_size(dir / "w.ROM"), kRomFileBytes);

    const LoadedWork loaded = loadWorkPair(currentWorkPair(machine()));
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.rom->words, before.MikroROM);
    EXPECT_EQ(loaded.ram->cells[7].Wert, 0x5A);
}

TEST_F(SavePrompt, YesWithNoWorkFileChosenAsksForAName) {
    MachineState& m = machine();
    m.DateiName = std::string(kUnboundWorkName);
    ui.answer = PromptAnswer::Yes;

    ui.fileToChoose = "";  // the name dialog cancelled: the caller must not go on
    EXPECT_EQ(Dateien_SichernAbfrage(ui), 0);
    EXPECT_EQ(m.DatenGeaendert, 1);
    EXPECT_EQ(m.DateiName, kUnboundWorkName);
    EXPECT_FALSE(std::filesystem::exists(std::string(kUnboundWorkName) + ".ROM"));

    ui.fileToChoose = dir / "chosen.ROM";
    EXPECT_EQ(Dateien_SichernAbfrage(ui), 1);
    // The title is recorded twice because the dialog came up for both the cancelled and the
    // completed attempt.
    EXPECT_EQ(ui.dialogTitles, (std::vector<std::string>{"Tarnwelderdateien speichern als", "Tarnwelderdateien speichern als"}));
    // The name is bound without its suffix, and the .RAM file is written beside the chosen .ROM.
    EXPECT_EQ(m.DateiName, dir / "chosen");
    EXPECT_EQ(m.DatenGeaendert, 0);
    // The cancelled attempt must not report a name change, so only the second one counts.
    EXPECT_EQ(ui.nameChanges, 1);
    EXPECT_EQ(std::filesystem::file_size(dir / "chosen.RAM"), kRamFileBytes);
}

TEST_F(SavePrompt, AFailedSaveIsReportedAndStopsTheCaller) {
    bindTo(dir / "w.ROM");
    machine().Sprache = 1;
    ui.answer = PromptAnswer::Yes;
    std::filesystem::create_directory(dir / "w.ROM");  // the .ROM cannot be replaced
    EXPECT_EQ(Dateien_SichernAbfrage(ui), 0);
    EXPECT_EQ(machine().DatenGeaendert, 1);
    ASSERT_EQ(ui.warnings.size(), 1u);
    // The text before "|" is the title, and finding it at position 0 means the warning begins with
    // it.
    EXPECT_EQ(ui.warnings[0].rfind("Saving failed|", 0), 0u);
    EXPECT_NE(ui.warnings[0].find("w.ROM"), std::string::npos);
    // A failed save has to leave the busy state too, not only a successful one.
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(SavePrompt, QuestionInEachLanguage) {
    // Language 0 is German; 2 stands for a value outside the two known ones and gets the English
    // text.
    const struct {
        int sprache;
        const char* title;
        const char* text;
    } cases[] = {
        {0, "Tarnwelder-Dateien sichern",
         "\xC3\x84nderungen des aktuellen Mikrocodes wurden noch nicht gesichert!\r\nDaten jetzt sichern?"},
        {1, "Saving Tarnwelder Files", "Changes of the current Tarnwelder file have not been saved yet!\r\nSaving files now?"},
        {2, "Saving Tarnwelder Files", "Changes of the current Tarnwelder file have not been saved yet!\r\nSaving files now?"},
    };
    for (const auto& c : cases) {
        machine().Sprache = c.sprache;
        ui.questions.clear();
        ui.questionTexts.clear();
        EXPECT_EQ(Dateien_SichernAbfrage(ui), 0);
        ASSERT_EQ(ui.questions.size(), 1u) << c.sprache;
        EXPECT_EQ(ui.questions[0], c.title);
        EXPECT_EQ(ui.questionTexts[0], c.text);
    }
}

TEST_F(SavePrompt, WithoutAnInstalledUiUnsavedWorkIsNeverDropped) {
    // With nobody to ask, changed work gives 0 so that the caller stops, while unchanged work
    // still gives 1.
    setWorkFileUi(nullptr);
    EXPECT_EQ(Dateien_SichernAbfrage(), 0);
    machine().DatenGeaendert = 0;
    EXPECT_EQ(Dateien_SichernAbfrage(), 1);
    machine().DatenGeaendert = 1;
    ui.answer = PromptAnswer::No;
    setWorkFileUi(&ui);
    EXPECT_EQ(Dateien_SichernAbfrage(), 1);
    // The interface belongs to the fixture and is destroyed with it, so the installed pointer is
    // cleared before it would dangle.
    setWorkFileUi(nullptr);
}

// A failure on the .RAM alone is enough to keep the old name and the changed flag, so the machine
// never points at a pair that was only partly written.
TEST_F(SavePrompt, SaveAsBindsTheNameOnlyAfterBothFilesAreWritten) {
    MachineState& m = machine();
    bindTo(dir / "old.ROM");
    std::filesystem::create_directory(dir / "new.RAM");  // the .RAM of the new name cannot be written
    ui.fileToChoose = dir / "new.ROM";
    EXPECT_FALSE(saveWorkAs(m, ui));
    EXPECT_EQ(m.DateiName, dir / "old");
    EXPECT_EQ(m.DatenGeaendert, 1);
    EXPECT_EQ(ui.warnings.size(), 1u);
    EXPECT_EQ(ui.nameChanges, 0);

    // With the flag cleared saveWork reports success without touching the disk, which is why
    // old.ROM does not exist afterwards.
    m.DatenGeaendert = 0;
    EXPECT_TRUE(saveWork(m, ui));  // nothing to save: nothing written
    EXPECT_FALSE(std::filesystem::exists(dir / "old.ROM"));
}

}  // namespace
}  // namespace tw
