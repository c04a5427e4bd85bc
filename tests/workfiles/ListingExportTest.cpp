/*
 * Runs exportListing against real files in a temporary folder, with a scripted user interface that
 * supplies the answers and records each question and warning. The target is the work name in the
 * shared machine state plus ".TXT", unless no work is chosen and the dialog supplies the path. The
 * lines come from a callback that counts its calls, so a test can tell whether a listing was built
 * at all. Results are judged by the outcome, the bytes on disk, the recorded texts and the entries
 * left in the folder.
 */
#include "workfiles/ListingExport.h"

#include "TempFolder.h"
#include "core/MachineState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {
namespace {

using testing::fileBytes;
using testing::TempFolder;
using testing::writeBytes;

// Answers the export's questions as the test says and records them.
class ExportUi : public WorkFileUi {
public:
    // The defaults agree to overwriting and decline appending. The append answer only counts once
    // the overwrite question was answered with No.
    PromptAnswer overwrite = PromptAnswer::Yes;
    bool append = false;
    std::string chosenFile;
    // Title and text are joined with "|", so one comparison covers both.
    std::vector<std::string> asked;  // titles and texts
    std::vector<std::string> warnings;
    int dialogs = 0;
    // The depth is back at 0 when each setBusy(true) was matched by a setBusy(false). The peak
    // keeps the highest depth, which still shows after the export has returned.
    int busyDepth = 0;
    int busyPeak = 0;

    PromptAnswer askYesNoCancel(const std::string& title, const std::string& text) override {
        asked.push_back(title + "|" + text);
        return overwrite;
    }
    bool askYesNo(const std::string& title, const std::string& text) override {
        asked.push_back(title + "|" + text);
        return append;
    }
    // The suffix is checked inside the dialog call, so each export that opens the dialog tests it
    // too. An empty chosenFile plays a cancelled dialog.
    std::string chooseFileToSave(const FileDialogRequest& request) override {
        ++dialogs;
        EXPECT_EQ(request.defaultSuffix, "TXT");
        return chosenFile;
    }
    void showWarning(const std::string& title, const std::string& text) override { warnings.push_back(title + "|" + text); }
    void setBusy(bool busy) override {
        busyDepth += busy ? 1 : -1;
        busyPeak = std::max(busyPeak, busyDepth);
    }
};

class ListingExportTest : public ::testing::Test {
protected:
    // The machine state outlives a single test, so it is reset first. Language 0 selects the
    // German texts, and DateiName carries no suffix.
    void SetUp() override {
        resetMachineToProgramStart();
        m.Sprache = 0;
        m.DateiName = folder / "work";
    }
    // The callback returns the fixture's lines whatever memory is asked for, so the content
    // expected in the file does not depend on the memory argument.
    ListingExportOutcome run(ListingMemory memory = ListingMemory::Ram) {
        return exportListing(m, ui, memory, [this] {
            ++made;
            return lines;
        });
    }
    // Built from DateiName at each call, so a test that changes the name also moves the expected
    // target.
    std::string txt() const { return m.DateiName + ".TXT"; }

    MachineState& m = machine();
    TempFolder folder;
    ExportUi ui;
    std::vector<std::string> lines{"", "", "RAM-Tabelle:", "0000H: 00H "};
    int made = 0;
};

TEST_F(ListingExportTest, YesCreatesOrEmptiesTheTextFileWithCrLfLines) {
    // Had the question been put, Cancel would have ended the export, so Written also shows that
    // none was asked.
    ui.overwrite = PromptAnswer::Cancel;  // a missing file is written without a question
    EXPECT_EQ(run(), ListingExportOutcome::Written);
    EXPECT_TRUE(ui.asked.empty());
    EXPECT_EQ(fileBytes(txt()), "\r\n\r\nRAM-Tabelle:\r\n0000H: 00H \r\n");
    ui.overwrite = PromptAnswer::Yes;
    // A longer old file is replaced whole, nothing of it trails.
    writeBytes(txt(), std::string(500, 'o'));
    lines = {"short"};
    EXPECT_EQ(run(), ListingExportOutcome::Written);
    EXPECT_EQ(fileBytes(txt()), "short\r\n");
    // The peak spans both exports: 1 means the busy state was entered but never nested, and depth
    // 0 that it was left again.
    EXPECT_EQ(ui.busyPeak, 1);
    EXPECT_EQ(ui.busyDepth, 0);
    // One question for two exports: only the second one found a file in its place.
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0], "Textdatei überschreiben|Soll die Textausgabe die Textdatei \r\n'" + txt() +
                               "'\r\nüberschreiben?\r\n\r\nMit 'Nein' haben Sie die Möglichkeit, den Export\r\n"
                               "an eine existierende Datei durchzuführen.");
}

TEST_F(ListingExportTest, NoThenYesAppendsBehindTheLastLine) {
    writeBytes(txt(), "old\r\n");
    ui.overwrite = PromptAnswer::No;
    ui.append = true;
    m.Sprache = 1;
    EXPECT_EQ(run(ListingMemory::Rom), ListingExportOutcome::Written);
    // The five old bytes stay in front, and the two empty lines that open the listing separate it
    // from them.
    EXPECT_EQ(fileBytes(txt()), "old\r\n\r\n\r\nRAM-Tabelle:\r\n0000H: 00H \r\n");
    // The first entry is the overwrite question answered with No; the append question follows only
    // then.
    ASSERT_EQ(ui.asked.size(), 2u);
    EXPECT_EQ(ui.asked[1], "Append Text File|Do you like to append at the text file \r\n'" + txt() + "'?");
    // A missing file is created, whatever the answers would have been.
    std::filesystem::remove(txt());
    ui.asked.clear();
    EXPECT_EQ(run(), ListingExportOutcome::Written);
    EXPECT_TRUE(ui.asked.empty());
    EXPECT_EQ(fileBytes(txt()), "\r\n\r\nRAM-Tabelle:\r\n0000H: 00H \r\n");
}

// There are two ways to cancel: Cancel at the first question, or No there and No again to
// appending.
TEST_F(ListingExportTest, CancelOrNoAndNoLeaveTheFileUntouched) {
    writeBytes(txt(), "keep");
    for (PromptAnswer first : {PromptAnswer::Cancel, PromptAnswer::No}) {
        ui.overwrite = first;
        ui.append = false;
        EXPECT_EQ(run(), ListingExportOutcome::Cancelled);
        EXPECT_EQ(fileBytes(txt()), "keep");
    }
    // The lines are requested only once the answers allow writing, so a cancelled export never
    // builds the listing.
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(ui.warnings.empty());
}

TEST_F(ListingExportTest, WithNoWorkChosenItAsksForTheFile) {
    // This name counts as no work chosen, so the path comes from the dialog. The relative
    // Quimbrel.TXT checked below would have landed in the working directory.
    m.DateiName = "Quimbrel";
    ui.chosenFile = folder / "listing.TXT";
    EXPECT_EQ(run(), ListingExportOutcome::Written);
    EXPECT_EQ(ui.dialogs, 1);
    EXPECT_EQ(fileBytes(ui.chosenFile), "\r\n\r\nRAM-Tabelle:\r\n0000H: 00H \r\n");
    EXPECT_FALSE(std::filesystem::exists("Quimbrel.TXT"));
    // A cancelled dialog asks nothing more and writes nothing.
    ui.chosenFile.clear();
    ui.asked.clear();
    EXPECT_EQ(run(), ListingExportOutcome::Cancelled);
    EXPECT_TRUE(ui.asked.empty());
}

TEST_F(ListingExportTest, FailedWriteIsReportedAndLeavesTheOldFileWhole) {
    writeBytes(txt(), "old listing\r\n");
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    // Without write permission on the folder no entry can be created or renamed in it. Read and
    // execute stay, so the old file can still be read back for the comparison.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Yes takes the overwriting path, No with append set the appending one. The old file itself is
    // still writable, so the failure expected for appending shows that it depends on the folder as
    // well.
    for (PromptAnswer first : {PromptAnswer::Yes, PromptAnswer::No}) {
        ui.overwrite = first;
        ui.append = true;
        ui.warnings.clear();
        EXPECT_EQ(run(), ListingExportOutcome::Failed);
        ASSERT_EQ(ui.warnings.size(), 1u);
        EXPECT_NE(ui.warnings[0].find(txt()), std::string::npos) << ui.warnings[0];
        EXPECT_EQ(fileBytes(txt()), "old listing\r\n");
    }
    // Write permission is given back because entries cannot be deleted from the folder without it.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // no temporary left
}

TEST_F(ListingExportTest, TargetsThatCannotBeWrittenAreReported) {
    // A temporary file left behind would show as a difference between two counts.
    const auto entriesBefore = [this] {
        return std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator{});
    };
    struct Case {
        const char* what;
        // Puts the obstacle at the target path, or, for the missing folder, points DateiName into
        // a folder that does not exist.
        std::function<void(const std::string&)> make;
    };
    // Opening a pipe for writing normally blocks until a reader appears, so an export that simply
    // opened it would hang here instead of failing.
    const Case cases[] = {
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"missing folder", [this](const std::string&) { m.DateiName = folder / "no-such-folder/work"; }},
    };
    for (const Case& c : cases) {
        for (PromptAnswer first : {PromptAnswer::Yes, PromptAnswer::No}) {
            // Each answer gets its own target, such as "pipe-o" and "pipe-a", because mkfifo fails
            // on a name that already exists.
            m.DateiName = folder / (std::string(c.what) + (first == PromptAnswer::Yes ? "-o" : "-a"));
            c.make(txt());
            ui.overwrite = first;
            ui.append = true;
            ui.warnings.clear();
            // Counted after the obstacle was made, so the obstacle is part of both counts.
            const auto before = entriesBefore();
            EXPECT_EQ(run(), ListingExportOutcome::Failed) << c.what;
            EXPECT_EQ(entriesBefore(), before) << c.what;
            ASSERT_EQ(ui.warnings.size(), 1u) << c.what;
            EXPECT_NE(ui.warnings[0].find("Export fehlgeschlagen|"), std::string::npos);
        }
        // What stood at the target is left as it was, and no temporary file stays behind.
        std::error_code ec;
        // symlink_status looks at the entry itself, and with an error code it does not throw for
        // the missing folder. txt() still names the target of the last answer, No.
        const auto type = std::filesystem::symlink_status(txt(), ec).type();
        if (std::string(c.what) == "folder") {
            EXPECT_EQ(type, std::filesystem::file_type::directory);
        }
        if (std::string(c.what) == "pipe") {
            EXPECT_EQ(type, std::filesystem::file_type::fifo);
        }
    }
}

TEST_F(ListingExportTest, ALinkedTextFileIsWrittenAtItsTarget) {
    const std::string target = folder / "elsewhere.TXT";
    writeBytes(target, "old\r\n");
    std::filesystem::create_symlink(target, txt());
    // The order matters: the append step builds on what the overwrite step left, so "new" is
    // followed by "more" at the link's target.
    const struct {
        ListingWriteMode mode;
        const char* bytes;
        const char* expected;
    } steps[] = {
        {ListingWriteMode::Overwrite, "new\r\n", "new\r\n"},
        {ListingWriteMode::Append, "more\r\n", "new\r\nmore\r\n"},
    };
    for (const auto& s : steps) {
        ASSERT_TRUE(writeListingFile(txt(), s.bytes, s.mode).ok);
        EXPECT_TRUE(std::filesystem::is_symlink(txt()));
        EXPECT_EQ(fileBytes(target), s.expected);
    }
    // A write-protected text file stays as it is, also for root.
    ::chmod(target.c_str(), 0444);
    // Both modes must refuse, and the bytes stay those of the second step above.
    for (const auto& s : steps) {
        const WriteReport report = writeListingFile(txt(), s.bytes, s.mode);
        EXPECT_FALSE(report.ok);
        EXPECT_NE(report.error.english.find("write-protected"), std::string::npos) << report.error.english;
        EXPECT_EQ(fileBytes(target), "new\r\nmore\r\n");
    }
}

// A link whose target is not there yet is written through, never replaced by
// a plain file: a chain of a relative and an absolute link into another folder.
TEST_F(ListingExportTest, ADanglingLinkIsWrittenThroughToItsTarget) {
    namespace fs = std::filesystem;
    fs::create_directory(folder / "out");
    const std::string target = folder / "out/listing.TXT";
    fs::create_symlink(target, folder / "hop.TXT");
    // The relative "hop.TXT" is resolved against the folder holding the link, not the working
    // directory. The path runs from work.TXT over hop.TXT to out/listing.TXT.
    fs::create_symlink("hop.TXT", txt());
    EXPECT_EQ(run(), ListingExportOutcome::Written);
    EXPECT_TRUE(ui.asked.empty());  // nothing was there to overwrite
    EXPECT_TRUE(fs::is_symlink(txt()));
    EXPECT_TRUE(fs::is_symlink(folder / "hop.TXT"));
    EXPECT_EQ(fileBytes(target), "\r\n\r\nRAM-Tabelle:\r\n0000H: 00H \r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "out"), {}), 1);  // no temporary left

    // A chain that never ends is refused and left as it stands.
    const std::string loop = folder / "loop";
    m.DateiName = loop;
    // txt() is now loop.TXT, and the link names loop.TXT as its target, so following it leads back
    // to itself.
    fs::create_symlink("loop.TXT", txt());
    EXPECT_EQ(run(), ListingExportOutcome::Failed);
    ASSERT_EQ(ui.warnings.size(), 1u);
    EXPECT_NE(ui.warnings[0].find(txt()), std::string::npos) << ui.warnings[0];
    EXPECT_TRUE(fs::is_symlink(txt()));
}

}  // namespace
}  // namespace tw
