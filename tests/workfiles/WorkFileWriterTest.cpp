#include "FileSizeLimit.h"
#include "ScriptedUi.h"
#include "TempFolder.h"
#include "core/JoinedText.h"
#include "workfiles/FileMessages.h"
#include "workfiles/WorkFileReader.h"
#include "workfiles/WorkFileLayout.h"
#include "workfiles/WorkFileWriter.h"
#include "workfiles/WorkImage.h"
#include "workfiles/WorkSaving.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {
namespace {

namespace fs = std::filesystem;
using testing::fileBytes;
using testing::TempFolder;
using testing::writeBytes;

mode_t modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
}

class WorkFileWriter : public ::testing::Test {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        MachineState& m = machine();
        installRom(m, *freshRomImage());
        installRam(m, *freshRamImage());
        m.Sprache = 0;
    }
    // An old pair on disk, bound to the machine, and a changed work in memory.
    WorkPair oldPairAndNewWork(const std::string& name) {
        MachineState& m = machine();
        const WorkPair pair = resolveWorkPair(dir / name);
        EXPECT_TRUE(saveWorkPair(pair, m).ok);
        bindWorkPair(m, pair);
        m.MikroROM[0].Mnemonik = "NEW";
        m.ExtRAM[0].Wert = 0x42;
        m.DatenGeaendert = 1;
        return pair;
    }
    TempFolder dir;
    testing::ScriptedUi ui;
};

// Root passes every access check, so the mode bits alone must stop the save.
TEST_F(WorkFileWriter, AReadOnlyFileOfThePairKeepsBothFilesAndTheMark) {
    MachineState& m = machine();
    const WorkPair pair = oldPairAndNewWork("ro.ROM");
    const std::string oldRom = fileBytes(pair.romPath);
    const std::string oldRam = fileBytes(pair.ramPath);
    const struct {
        const char* what;
        mode_t rom, ram;
    } cases[] = {{"both read-only", 0444, 0444}, {"only the .RAM", 0644, 0444}, {"only the .ROM", 0444, 0644}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(pair.romPath.c_str(), c.rom);
        ::chmod(pair.ramPath.c_str(), c.ram);
        ui.warnings.clear();
        EXPECT_FALSE(saveWork(m, ui));
        EXPECT_EQ(fileBytes(pair.romPath), oldRom);
        EXPECT_EQ(fileBytes(pair.ramPath), oldRam);
        EXPECT_EQ(modeOf(pair.romPath), c.rom);
        EXPECT_EQ(modeOf(pair.ramPath), c.ram);
        EXPECT_EQ(m.DatenGeaendert, 1);
        ASSERT_EQ(ui.warnings.size(), 1u);
        EXPECT_NE(ui.warnings[0].find("schreibgesch\xC3\xBCtzt"), std::string::npos) << ui.warnings[0];
        EXPECT_NE(ui.warnings[0].find("Keine der beiden Dateien wurde ver\xC3\xA4ndert"), std::string::npos) << ui.warnings[0];
        EXPECT_EQ(entriesIn(dir.path()), 2u);  // no temporary file left
    }
    ::chmod(pair.romPath.c_str(), 0444);
    EXPECT_FALSE(saveRomOfWork(m).ok);  // the ROM editor's save
    EXPECT_EQ(fileBytes(pair.romPath), oldRom);
    ::chmod(pair.romPath.c_str(), 0644);
    EXPECT_TRUE(saveWork(m, ui));
    EXPECT_EQ(m.DatenGeaendert, 0);
}

TEST_F(WorkFileWriter, APairWhoseRamCannotBeWrittenReplacesNeitherFile) {
    MachineState& m = machine();
    const struct {
        const char* what;
        std::function<void(const std::string&)> spoil;
        const char* cause;
    } cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "it is a folder"},
        {"a link to a device", [](const std::string& p) { fs::create_symlink("/dev/null", p); }, "not a plain file"},
        {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a plain file"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string base = dir / joinedText("w", std::to_string(n++));
        writeBytes(base + ".ROM", "old rom");
        c.spoil(base + ".RAM");
        const WorkPair pair = resolveWorkPair(base + ".ROM");
        const WriteReport report = saveWorkPair(pair, m);
        EXPECT_FALSE(report.ok);
        EXPECT_EQ(fileBytes(pair.romPath), "old rom");
        EXPECT_NE(report.error.english.find(c.cause), std::string::npos) << report.error.english;
        EXPECT_NE(report.error.english.find(pair.ramPath), std::string::npos);
        EXPECT_NE(report.error.english.find(pair.romPath + "\" was not written either"), std::string::npos)
            << report.error.english;
        // New writes a pair too.
        EXPECT_FALSE(writeFreshWorkPair(pair).ok);
        EXPECT_EQ(fileBytes(pair.romPath), "old rom");
    }
    EXPECT_EQ(entriesIn(dir.path()), 2 * std::size(cases));
}

// The links of a pair whose targets are not there yet stay links; the files
// are made at their targets, with nothing else left in either folder.
TEST_F(WorkFileWriter, DanglingLinksOfThePairAreWrittenThrough) {
    MachineState& m = machine();
    fs::create_directory(dir / "store");
    fs::create_symlink("store/w.ROM", dir / "w.ROM");
    fs::create_symlink(dir / "store/w.RAM", dir / "w.RAM");
    const WorkPair pair = resolveWorkPair(dir / "w.ROM");
    m.MikroROM[0].Mnemonik = "NEW";
    ASSERT_TRUE(saveWorkPair(pair, m).ok);
    EXPECT_TRUE(fs::is_symlink(pair.romPath));
    EXPECT_TRUE(fs::is_symlink(pair.ramPath));
    EXPECT_EQ(fileBytes(dir / "store/w.ROM"), serialiseRom(m.MikroROM));
    EXPECT_EQ(fileBytes(dir / "store/w.RAM"), serialiseRam(m.ExtRAM, m.IODevRAM, m.I2CRegs));
    EXPECT_EQ(entriesIn(dir / "store"), 2u);
    EXPECT_EQ(entriesIn(dir.path()), 3u);
    // The editors' saves write through as well.
    fs::remove(dir / "store/w.ROM");
    ASSERT_TRUE(writeRecordsAtomically(pair.romPath, "rom").ok);
    EXPECT_TRUE(fs::is_symlink(pair.romPath));
    EXPECT_EQ(fileBytes(dir / "store/w.ROM"), "rom");
}

// The old files stay linked to a second name until both renames are done;
// those names are gone afterwards, and a link the user made to an old file
// keeps the old contents.
TEST_F(WorkFileWriter, ASavedPairLeavesOnlyItsTwoFiles) {
    MachineState& m = machine();
    const WorkPair pair = oldPairAndNewWork("pair.ROM");
    const std::string oldRom = fileBytes(pair.romPath);
    ASSERT_EQ(::link(pair.romPath.c_str(), (dir / "backup.ROM").c_str()), 0);
    ASSERT_TRUE(saveWorkPair(pair, m).ok);
    EXPECT_EQ(entriesIn(dir.path()), 3u);
    EXPECT_EQ(fileBytes(dir / "backup.ROM"), oldRom);
    EXPECT_EQ(fs::hard_link_count(dir / "backup.ROM"), 1u);
    EXPECT_EQ(fs::hard_link_count(pair.romPath), 1u);
    EXPECT_EQ(fs::hard_link_count(pair.ramPath), 1u);
    EXPECT_EQ(fileBytes(pair.romPath), serialiseRom(m.MikroROM));
}

// The common causes read in the interface language; the system text is kept for the rest.
TEST_F(WorkFileWriter, CausesAreNamedInTheInterfaceLanguage) {
    const struct {
        int cause;
        const char* german;
    } cases[] = {
        {ENOENT, "nicht vorhanden"},         {EACCES, "keine Zugriffsberechtigung"},
        {ENOSPC, "kein Platz mehr"},         {EROFS, "Dateisystem ist schreibgesch\xC3\xBCtzt"},
        {EISDIR, "ein Ordner"},              {file_messages::kNotAPlainFile, "keine gew\xC3\xB6hnliche Datei"},
        {EFBIG, "gr\xC3\xB6\xC3\x9F" "er als erlaubt"}, {file_messages::kWriteProtected, "Datei ist schreibgesch\xC3\xBCtzt"},
    };
    for (const auto& c : cases) {
        const BilingualText text = file_messages::cannotWrite("x.ROM", c.cause);
        EXPECT_NE(text.german.find(c.german), std::string::npos) << text.german;
        EXPECT_EQ(text.german.find(std::strerror(c.cause > 0 ? c.cause : EINVAL)), std::string::npos) << text.german;
    }
    EXPECT_NE(file_messages::cannotRead("x.ROM", EIO).german.find(std::strerror(EIO)), std::string::npos);
    // A pipe, as Open meets it.
    ASSERT_EQ(::mkfifo((dir / "pipe.RAM").c_str(), 0600), 0);
    const FileBytes pipe = readFileHead(dir / "pipe.RAM", 16);
    EXPECT_FALSE(pipe.ok);
    EXPECT_NE(pipe.error.german.find("keine gew\xC3\xB6hnliche Datei"), std::string::npos) << pipe.error.german;
    // A missing folder, as a save meets it.
    const WriteReport noFolder = writeRecordsAtomically(dir / "no/such/x.ROM", "abc");
    EXPECT_NE(noFolder.error.german.find("Datei oder Ordner nicht vorhanden"), std::string::npos) << noFolder.error.german;
}

// The default handler would end the process at the limit and lose the work; the
// child process stands for the program after its start-up.
TEST_F(WorkFileWriter, AFileSizeLimitMidSaveFailsTheSaveWithoutEndingTheProgram) {
    MachineState& m = machine();
    const WorkPair pair = oldPairAndNewWork("limit.ROM");
    const std::string oldRom = fileBytes(pair.romPath);
    EXPECT_EXIT(
        {
            ::signal(SIGXFSZ, SIG_DFL);
            ignoreFileSizeSignal();
            rlimit limited{};
            ::getrlimit(RLIMIT_FSIZE, &limited);
            limited.rlim_cur = 100000;  // the .ROM's records need 599040 bytes
            ::setrlimit(RLIMIT_FSIZE, &limited);
            const bool saved = saveWork(m, ui);
            const bool told = ui.warnings.size() == 1 &&
                              ui.warnings[0].find("gr\xC3\xB6\xC3\x9F" "er als erlaubt") != std::string::npos;
            std::exit(!saved && told && m.DatenGeaendert == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(fileBytes(pair.romPath), oldRom);
    EXPECT_EQ(entriesIn(dir.path()), 2u);  // no temporary file left

    // Within the test process too, under the helper that ignores the signal.
    {
        testing::FileSizeLimit limit(4096);
        EXPECT_FALSE(saveWork(m, ui));
    }
    EXPECT_EQ(entriesIn(dir.path()), 2u);
}

TEST_F(WorkFileWriter, ANameAtTheFileNameLimitCanBeSaved) {
    const long limit = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 20);
    // Names of the longest length the folder takes, one with a character of two bytes at the cut.
    const std::string ascii(static_cast<std::size_t>(limit) - 4, 'n');
    std::string twoByte = std::string(static_cast<std::size_t>(limit) - 13, 'u');
    while (twoByte.size() + 4 + 2 <= static_cast<std::size_t>(limit)) twoByte += "\xC3\xBC";
    for (const std::string& stem : {ascii, twoByte}) {
        const WorkPair pair = resolveWorkPair(dir / (stem + ".ROM"));
        ASSERT_TRUE(saveWorkPair(pair, machine()).ok) << stem.size();
        EXPECT_EQ(fs::file_size(pair.romPath), kRomFileBytes);
        ASSERT_TRUE(saveWorkPair(pair, machine()).ok);  // and over the old pair
    }
    EXPECT_EQ(entriesIn(dir.path()), 4u);
}

TEST_F(WorkFileWriter, ALargeTailIsKeptWithoutReadingItIntoMemory) {
    MachineState& m = machine();
    const WorkPair pair = oldPairAndNewWork("tail.ROM");
    // A quarter gigabyte behind the records, sparse but for a mark at its end.
    const off_t tailEnd = static_cast<off_t>(kRomFileBytes) + (off_t{1} << 28);
    {
        const int fd = ::open(pair.romPath.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, "END", 3, tailEnd - 3), 3);
        ::close(fd);
    }
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    ASSERT_TRUE(saveWorkPair(pair, m).ok);
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 128 * 1024) << "kB more at the peak";

    EXPECT_EQ(static_cast<off_t>(fs::file_size(pair.romPath)), tailEnd);
    const int fd = ::open(pair.romPath.c_str(), O_RDONLY);
    char head[3] = {};
    char mark[3] = {};
    char middle[3] = {1, 1, 1};
    ::pread(fd, head, 3, kRomMnemonicOffset);
    ::pread(fd, mark, 3, tailEnd - 3);
    ::pread(fd, middle, 3, tailEnd / 2);
    ::close(fd);
    EXPECT_EQ(std::string(head, 3), "NEW");
    EXPECT_EQ(std::string(mark, 3), "END");
    EXPECT_EQ(std::string(middle, 3), std::string(3, '\0'));
    // A tail that spans several copy buffers comes through byte for byte.
    std::string tail;
    for (int i = 0; i < 300000; ++i) tail += static_cast<char>(i * 7 + i / 256);
    writeBytes(pair.ramPath, serialiseRam(m.ExtRAM, m.IODevRAM, m.I2CRegs) + tail);
    ASSERT_TRUE(saveWorkPair(pair, m).ok);
    EXPECT_EQ(fileBytes(pair.ramPath).substr(kRamFileBytes), tail);
}

}  // namespace
}  // namespace tw
