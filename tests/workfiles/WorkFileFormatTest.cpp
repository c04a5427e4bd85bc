/*
 * Checks the byte layout of the .ROM and .RAM files and what loading and saving do with files that
 * are short, long, damaged or unwritable. Several tests start from saveSample, which fills the
 * shared machine and writes it as a pair, then change bytes and read them back. The parse
 * functions report how far a file could be read and still hand back an image, while loadWorkPair
 * refuses a pair with a missing or short file. Many sizes and offsets are plain numbers, so a
 * changed layout constant makes a test fail.
 */
#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "core/Windows1252.h"
#include "workfiles/WorkFileLayout.h"
#include "workfiles/WorkFileReader.h"
#include "workfiles/WorkFileWriter.h"
#include "workfiles/WorkLoading.h"
#include "workfiles/WorkSaving.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace tw {
namespace {

using testing::fileBytes;
using testing::TempFolder;
using testing::writeBytes;

// Reads low byte first: 67 12 (hex) gives 0x1267 = 4711. The casts to unsigned char matter where
// char is signed, since a byte of 0x80 or more would otherwise spread its sign into the high byte.
std::int16_t int16At(const std::string& bytes, std::size_t offset) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                                                (static_cast<unsigned char>(bytes[offset + 1]) << 8)));
}

// The inverse of int16At. Going through uint16_t gives negative values their two's complement
// bytes, so -1 is stored as FF FF.
void putInt16(std::string& bytes, std::size_t offset, std::int16_t v) {
    bytes[offset] = static_cast<char>(static_cast<std::uint16_t>(v) & 0xFF);
    bytes[offset + 1] = static_cast<char>(static_cast<std::uint16_t>(v) >> 8);
}

class WorkFileFormat : public ::testing::Test {
protected:
    // The machine is shared by all tests, so values left by an earlier one must be gone before the
    // next begins.
    void SetUp() override { resetMachineToProgramStart(); }

    // A work with a value in every kind of place, umlauts in texts included.
    static void fillSampleWork(MachineState& m) {
        const auto rom = freshRomImage();
        installRom(m, *rom);
        const auto ram = freshRamImage();
        installRam(m, *ram);
        // The same text takes 23 bytes in UTF-8, so it fills the field exactly only after the
        // conversion.
        m.MikroROM[5].Mnemonik = utf8ToCp1252("L\xC3\x96SCHE \xE2\x82\xAC" "ABCDEFGHIJKL");  // exactly 20 bytes
        m.MikroROM[5].Bemerkung = utf8ToCp1252("Act:\r\nZ\xC3\xA4hler \xC3\xBC" "ber Stra\xC3\x9F" "e\r\n");
        m.MikroROM[5].XBus = "10000001";
        m.MikroROM[1023].ALU_FC = "1111111";
        // The mask keeps each value within 0 to 255; cell 42 gets 294 & 255 = 38.
        for (std::size_t a = 0; a < kRamCells; ++a) m.ExtRAM[a].Wert = static_cast<std::int16_t>((a * 7) & 0xFF);
        // Differs from the index 42 on purpose: a writer that stored the index instead of the held
        // address would be caught.
        m.ExtRAM[42].Adresse = 4711;  // kept as held
        m.IODevRAM[0][0] = 0x11;
        m.IODevRAM[7][255] = 0x77;  // device 7's buffer pointer
        m.I2CRegs[0][0] = 0x22;
        m.I2CRegs[8][255] = 0x88;
    }

    // The sample work, saved as a pair in the test's folder.
    WorkPair saveSample(const std::string& chosen) {
        // Fills the shared machine itself, so after this call memory and files hold the same work
        // and a test can compare the two.
        fillSampleWork(machine());
        const WorkPair pair = resolveWorkPair(dir / chosen);
        EXPECT_TRUE(saveWorkPair(pair, machine()).ok);
        return pair;
    }

    TempFolder dir;
};

// Compares the saved bytes with fixed offsets first, then loads the pair into a reset machine, so
// an error made alike by writer and reader still shows up.
TEST_F(WorkFileFormat, SavedPairHasTheRecordLayoutAndReadsBackWhole) {
    MachineState& m = machine();
    const WorkPair pair = saveSample("work.ROM");

    const std::string rom = fileBytes(pair.romPath);
    const std::string ram = fileBytes(pair.ramPath);
    // 1024 words of 585 bytes each.
    ASSERT_EQ(rom.size(), 599040u);
    // 20736 records of 4 bytes: 16384 cells, 8 devices and 9 I2C devices with 256 records each.
    ASSERT_EQ(ram.size(), 82944u);

    // Word 5's record: address, the bus field, a 20-byte mnemonic with no blank, the remark padded with blanks.
    const std::string rec5 = rom.substr(5 * 585, 585);
    EXPECT_EQ(rec5.substr(0, 4), "005H");
    EXPECT_EQ(rec5.substr(19, 8), "10000001");
    EXPECT_EQ(rec5.substr(53, 20), "L\xD6SCHE \x80" "ABCDEFGHIJKL");
    const std::string remark = "Act:\r\nZ\xE4hler \xFC" "ber Stra\xDF" "e\r\n";
    EXPECT_EQ(rec5.substr(73, remark.size()), remark);
    // The remark field takes the last 512 bytes of the record, 73 + 512 = 585.
    EXPECT_EQ(rec5.substr(73 + remark.size()), std::string(512 - remark.size(), ' '));
    EXPECT_EQ(rom.substr(1023 * 585 + 12, 7), "1111111");

    // The three sections of the .RAM file.
    EXPECT_EQ(int16At(ram, 42 * 4), 4711);
    EXPECT_EQ(int16At(ram, 42 * 4 + 2), (42 * 7) & 0xFF);
    EXPECT_EQ(int16At(ram, 16383 * 4), 16383);
    // Records are counted from 1, so an offset is (record - 1) * 4. Device 7, address 255 is
    // record 16384 + 7 * 256 + 255 + 1 = 18432, at 18431 * 4 = 73724. These four are the first and
    // last records of the two sections behind the cells.
    const struct {
        std::size_t offset;
        std::int16_t first, second;
    } records[] = {
        {65536, 0, 0x11},   // record 16385: device 0, address 0
        {73724, 255, 0x77}, // record 18432: device 7, address 255
        {73728, 0, 0x22},   // record 18433: I2C device 0, register 0
        {82940, 255, 0x88}, // record 20736: I2C device 8, register 255
    };
    for (const auto& r : records) {
        EXPECT_EQ(int16At(ram, r.offset), r.first) << r.offset;
        EXPECT_EQ(int16At(ram, r.offset + 2), r.second) << r.offset;
    }

    // Must be a copy taken before the reset, because m refers to the very machine that is reset
    // next.
    const MachineState saved = m;
    resetMachineToProgramStart();
    const LoadedWork loaded = loadWorkPair(pair);
    ASSERT_TRUE(loaded.ok) << loaded.message.english;
    EXPECT_TRUE(loaded.message.empty());
    installWork(m, loaded, pair);
    EXPECT_EQ(m.MikroROM, saved.MikroROM);
    for (std::size_t a = 0; a < kRamCells; ++a) {
        ASSERT_EQ(m.ExtRAM[a].Adresse, saved.ExtRAM[a].Adresse) << a;
        ASSERT_EQ(m.ExtRAM[a].Wert, saved.ExtRAM[a].Wert) << a;
    }
    EXPECT_EQ(m.IODevRAM, saved.IODevRAM);
    EXPECT_EQ(m.I2CRegs, saved.I2CRegs);
    // The machine keeps the pair's common path without a suffix.
    EXPECT_EQ(m.DateiName, dir / "work");
    EXPECT_EQ(cp1252ToUtf8(m.MikroROM[5].Mnemonik.view()), "L\xC3\x96SCHE \xE2\x82\xAC" "ABCDEFGHIJKL");
}

TEST_F(WorkFileFormat, FreshWorkNamesSegmentsByWordDivFour) {
    const WorkPair pair = resolveWorkPair(dir / "new.ROM");
    ASSERT_TRUE(writeFreshWorkPair(pair).ok);
    const std::string rom = fileBytes(pair.romPath);
    const std::string ram = fileBytes(pair.ramPath);
    ASSERT_EQ(rom.size(), kRomFileBytes);
    ASSERT_EQ(ram.size(), kRamFileBytes);
    // Four words share one opcode: 3 / 4 = 0 still gives 00H, word 4 starts 01H and 1023 / 4 = 255
    // gives FFH.
    const struct {
        std::size_t word;
        const char* address;
        const char* mnemonic;
    } words[] = {
        {0, "000H", "OpCode 00H          "}, {3, "003H", "OpCode 00H          "},
        {4, "004H", "OpCode 01H          "}, {1023, "3FFH", "OpCode FFH          "},
    };
    for (const auto& w : words) {
        const std::string rec = rom.substr(w.word * 585, 585);
        EXPECT_EQ(rec.substr(0, 4), w.address);
        EXPECT_EQ(rec.substr(4, 49), std::string(49, '0'));  // every bit field "0"
        EXPECT_EQ(rec.substr(53, 20), w.mnemonic);
        EXPECT_EQ(rec.substr(73, 29), "Act:\r\n\r\nP1:\r\n\r\nP2:\r\n\r\nP3:\r\n\r\n");
        // The template takes 29 bytes, so blanks run from 73 + 29 = 102 to the record's end, 585 -
        // 102 = 483 of them.
        EXPECT_EQ(rec.substr(102), std::string(483, ' '));
    }
    for (std::size_t n = 0; n < kRamRecords; ++n) {
        // Cell addresses run through the whole section, while device and register addresses start
        // again every 256 records: record 16684 is 300 behind the cells and holds 300 % 256 = 44.
        const std::int16_t expectedFirst = static_cast<std::int16_t>(n < kRamCellRecords ? n
                                                                   : n < kRamCellRecords + kDeviceMemoryRecords
                                                                       ? (n - kRamCellRecords) % 256
                                                                       : (n - kRamCellRecords - kDeviceMemoryRecords) % 256);
        ASSERT_EQ(int16At(ram, n * 4), expectedFirst) << n;
        ASSERT_EQ(int16At(ram, n * 4 + 2), 0) << n;
    }
}

TEST_F(WorkFileFormat, BytesBehindTheRecordsAreIgnoredOnReadAndKeptOnWrite) {
    MachineState& m = machine();
    const WorkPair pair = saveSample("long.ROM");
    const std::string tail = "trailing bytes \x01\x02\xFF";
    writeBytes(pair.romPath, fileBytes(pair.romPath) + tail);
    writeBytes(pair.ramPath, fileBytes(pair.ramPath) + tail);

    const LoadedWork loaded = loadWorkPair(pair);
    ASSERT_TRUE(loaded.ok);
    EXPECT_TRUE(loaded.message.empty());
    // The tail must not leak into the last words or count as damage.
    EXPECT_EQ(loaded.rom->words, m.MikroROM);

    // Both files get a change, so the save has new records to put in front of each tail.
    m.MikroROM[0].Mnemonik = "CHANGED";
    m.I2CRegs[3][3] = 5;
    ASSERT_TRUE(saveWorkPair(pair, m).ok);
    const std::string rom = fileBytes(pair.romPath);
    const std::string ram = fileBytes(pair.ramPath);
    EXPECT_EQ(rom.substr(kRomFileBytes), tail);
    EXPECT_EQ(ram.substr(kRamFileBytes), tail);
    EXPECT_EQ(rom.substr(53, 7), "CHANGED");
}

TEST_F(WorkFileFormat, RamEditorSaveRewritesOnlyTheCells) {
    MachineState& m = machine();
    const WorkPair pair = saveSample("cells.ROM");
    // saveRamCellsOfWork takes no path; it writes to the pair bound here.
    bindWorkPair(m, pair);
    const std::string before = fileBytes(pair.ramPath);

    m.ExtRAM[100].Wert = 0xAB;
    m.IODevRAM[2][2] = 0x55;  // not part of this save
    ASSERT_TRUE(saveRamCellsOfWork(m).ok);
    const std::string after = fileBytes(pair.ramPath);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(int16At(after, 100 * 4 + 2), 0xAB);
    // The device value changed above must not reach the file, so everything behind the cells stays
    // byte for byte as it was.
    EXPECT_EQ(after.substr(kDeviceMemoryOffset), before.substr(kDeviceMemoryOffset));

    // On a new file the cells alone make 65536 bytes.
    bindWorkPair(m, resolveWorkPair(dir / "only.RAM"));
    ASSERT_TRUE(saveRamCellsOfWork(m).ok);
    EXPECT_EQ(fileBytes(dir / "only.RAM").size(), kRamCellBytes);
}

TEST_F(WorkFileFormat, DevicesAndRegistersComeFromTheRecordPosition) {
    const auto fresh = freshRamImage();
    std::string ram = serialiseRam(fresh->cells, fresh->devices, fresh->i2c);
    // Device 3, address 9 is record 777 of its section, so its four bytes start at 65536 + 777 * 4
    // = 68644.
    putInt16(ram, kDeviceMemoryOffset + (3 * 256 + 9) * 4, 200);  // claims address 200
    putInt16(ram, kDeviceMemoryOffset + (3 * 256 + 9) * 4 + 2, 0x39);
    // A negative address is accepted here, although the same in a cell record makes the file
    // Damaged.
    putInt16(ram, kI2COffset + (8 * 256 + 1) * 4, -1);
    putInt16(ram, kI2COffset + (8 * 256 + 1) * 4 + 2, 0x81);
    const RamReadResult r = parseRamFile(ram, "x.RAM");
    EXPECT_EQ(r.report.status, ReadStatus::Ok);
    EXPECT_EQ(r.image->devices[3][9], 0x39);
    EXPECT_EQ(r.image->devices[3][200], 0);
    EXPECT_EQ(r.image->i2c[8][1], 0x81);
}

// A .ROM of `words` whole records followed by `extra` bytes.
std::string romBytes(std::size_t words, std::size_t extra = 0) {
    std::string bytes = serialiseRom(freshRomImage()->words);
    // Cuts a full file down, so for 10 words and 100 extra bytes the rest is the real start of
    // word 10. The 'x' filling appears only beyond 1024 words.
    bytes.resize(words * kRomRecordBytes + extra, 'x');
    return bytes;
}

// A file's bytes and what reading them must report.
struct ReadCase {
    const char* name;
    std::string bytes;
    ReadStatus status;
    std::size_t records;
};

TEST_F(WorkFileFormat, RomFilesAreReadAsFarAsTheyAreSound) {
    std::string badBits = romBytes(1024);
    // XBus starts at byte 19 of the record, so byte 20 is its second digit and the field becomes
    // 02000000.
    badBits[7 * 585 + 20] = '2';  // XBus of word 7
    std::string badAddress = romBytes(1024);
    badAddress[9 * 585 + 1] = 'z';
    // Only whole records count: a .RAM file has 82944 bytes, and 82944 / 585 leaves 141 of them.
    // Missing records win over bad contents there, as its zero bytes are no bit digits and the
    // result is still Partial.
    const ReadCase cases[] = {
        {"empty", "", ReadStatus::Refused, 0},
        {"less than one record", romBytes(0, 584), ReadStatus::Refused, 0},
        {"short last record", romBytes(10, 100), ReadStatus::Partial, 10},
        {"one record missing", romBytes(1023), ReadStatus::Partial, 1023},
        {"complete", romBytes(1024), ReadStatus::Ok, 1024},
        {"oversized", romBytes(1024, 5000), ReadStatus::Ok, 1024},
        {"bit field not 0 or 1", badBits, ReadStatus::Damaged, 1024},
        {"address not hexadecimal", badAddress, ReadStatus::Damaged, 1024},
        {"a .RAM file chosen as .ROM", std::string(kRamFileBytes, '\0'), ReadStatus::Partial, 141},
    };
    for (const auto& c : cases) {
        const RomReadResult r = parseRomFile(c.bytes, "w.ROM");
        EXPECT_EQ(r.report.status, c.status) << c.name;
        EXPECT_EQ(r.report.recordsRead, c.records) << c.name;
        EXPECT_EQ(r.report.message().empty(), c.status == ReadStatus::Ok) << c.name;
        EXPECT_EQ(r.report.message().german.find("w.ROM") != std::string::npos, c.status != ReadStatus::Ok) << c.name;
        // Even a refused file yields an image, so callers must go by the status and not by the
        // pointer.
        ASSERT_NE(r.image, nullptr);
    }
    // What was not there is a fresh word; damaged values are kept as stored.
    EXPECT_EQ(parseRomFile(romBytes(10, 100), "w").image->words[10], freshMicrocodeWord(10));
    EXPECT_EQ(parseRomFile(badBits, "w").image->words[7].XBus.view(), "02000000");
    EXPECT_NE(parseRomFile(badBits, "w").report.message().english.find("007H"), std::string::npos);
}

TEST_F(WorkFileFormat, RamFilesAreReadAsFarAsTheyAreSound) {
    const auto fresh = freshRamImage();
    const std::string whole = serialiseRam(fresh->cells, fresh->devices, fresh->i2c);
    std::string bigValue = whole;
    // Each record is an address followed by a value, so + 2 reaches the value of cell 10. The
    // message counts from 1 and calls it record 11.
    putInt16(bigValue, 10 * 4 + 2, 300);
    std::string negativeAddress = whole;
    putInt16(negativeAddress, 11 * 4, -5);
    std::string badPointer = whole;
    // Address 255 of device 0, the place of its buffer pointer.
    putInt16(badPointer, kDeviceMemoryOffset + 255 * 4 + 2, 1000);
    const ReadCase cases[] = {
        {"empty", "", ReadStatus::Refused, 0},
        {"three bytes", whole.substr(0, 3), ReadStatus::Refused, 0},
        {"short last record", whole.substr(0, kRamFileBytes - 1), ReadStatus::Partial, kRamRecords - 1},
        {"cells only (RAM editor's new file)", whole.substr(0, kRamCellBytes), ReadStatus::Partial, kRamCellRecords},
        {"complete", whole, ReadStatus::Ok, kRamRecords},
        {"oversized", whole + std::string(999, '\x7F'), ReadStatus::Ok, kRamRecords},
        {"value above 255", bigValue, ReadStatus::Damaged, kRamRecords},
        {"negative cell address", negativeAddress, ReadStatus::Damaged, kRamRecords},
        {"buffer pointer out of range", badPointer, ReadStatus::Damaged, kRamRecords},
    };
    for (const auto& c : cases) {
        const RamReadResult r = parseRamFile(c.bytes, "w.RAM");
        EXPECT_EQ(r.report.status, c.status) << c.name;
        EXPECT_EQ(r.report.recordsRead, c.records) << c.name;
        EXPECT_EQ(r.report.message().empty(), c.status == ReadStatus::Ok) << c.name;
        ASSERT_NE(r.image, nullptr);
    }
    const RamReadResult damaged = parseRamFile(bigValue, "w.RAM");
    EXPECT_EQ(damaged.image->cells[10].Wert, 300);  // reduced where it is used, not here
    EXPECT_NE(damaged.report.message().english.find("record 11"), std::string::npos);
    const RamReadResult cellsOnly = parseRamFile(whole.substr(0, kRamCellBytes), "w.RAM");
    // Cell 16383 is the last one, so a file of 65536 bytes supplies all cells and lacks only the
    // other two sections.
    EXPECT_EQ(cellsOnly.image->cells[16383].Adresse, 16383);
}

TEST_F(WorkFileFormat, OpenKeepsTheOldWorkUnlessBothFilesAreComplete) {
    MachineState& m = machine();
    const WorkPair good = saveSample("good.ROM");

    const std::string rom = fileBytes(good.romPath);
    const std::string ram = fileBytes(good.ramPath);
    writeBytes(dir / "noram.ROM", rom);
    // One byte short leaves the last record incomplete, which is enough to refuse the pair.
    writeBytes(dir / "shortrom.ROM", rom.substr(0, rom.size() - 1));
    writeBytes(dir / "shortrom.RAM", ram);
    writeBytes(dir / "shortram.ROM", rom);
    writeBytes(dir / "shortram.RAM", ram.substr(0, 1000));
    std::filesystem::create_directory(dir / "folder.RAM");
    writeBytes(dir / "folder.ROM", rom);
    ASSERT_EQ(::mkfifo((dir / "fifo.RAM").c_str(), 0600), 0);  // would block a plain open
    writeBytes(dir / "fifo.ROM", rom);

    // These values match none of the files, so a partly installed work would be noticed.
    m.MikroROM[0].Mnemonik = "OLD WORK";
    m.DateiName = "old";
    m.DatenGeaendert = 1;
    const MachineState before = m;
    for (const char* name : {"noram.ROM", "shortrom.ROM", "shortram.ROM", "folder.ROM", "fifo.ROM", "missing.ROM"}) {
        const WorkPair pair = resolveWorkPair(dir / name);
        const LoadedWork loaded = loadWorkPair(pair);
        EXPECT_FALSE(loaded.ok) << name;
        EXPECT_NE(loaded.message.german.find("bisherige Arbeit bleibt"), std::string::npos) << name;
        // Five letters tell that the message names the file; both short pairs share "short".
        EXPECT_NE(loaded.message.english.find(std::string(name).substr(0, 5)), std::string::npos) << name;
        // Called despite the failed load: installWork itself must leave the machine untouched
        // then.
        installWork(m, loaded, pair);
        EXPECT_EQ(m.MikroROM[0].Mnemonik, before.MikroROM[0].Mnemonik) << name;
        EXPECT_EQ(m.DateiName, "old") << name;
        EXPECT_EQ(m.DatenGeaendert, 1) << name;
    }
}

using testing::FileSizeLimit;

TEST_F(WorkFileFormat, FailedWriteLeavesTheOldFileWholeAndSaysWhy) {
    MachineState& m = machine();
    const WorkPair pair = saveSample("keep.ROM");
    const std::string oldRom = fileBytes(pair.romPath);

    m.MikroROM[0].Mnemonik = "NEW";
    WriteReport report;
    {
        // 4096 bytes are far less than the 599040 of the .ROM, so the write breaks off midway. The
        // block ends the limit before the checks.
        FileSizeLimit limit(4096);
        report = saveWorkPair(pair, m);
    }
    EXPECT_FALSE(report.ok);
    EXPECT_NE(report.error.german.find("keep.ROM"), std::string::npos);
    EXPECT_NE(report.error.english.find("could not be saved"), std::string::npos);
    EXPECT_EQ(fileBytes(pair.romPath), oldRom);
    // No temporary file is left behind.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    // Just the two files of the pair; a leftover would make three.
    EXPECT_EQ(files, 2u);

    ASSERT_EQ(::mkfifo((dir / "fifo.RAM").c_str(), 0600), 0);
    EXPECT_FALSE(writeRecordsAtomically(dir / "fifo.RAM", "abc").ok);  // only plain files are replaced

    // With no folder to write in, the report must still carry a text.
    const WriteReport noFolder = writeRecordsAtomically(dir / "no/such/folder/x.ROM", "abc");
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(noFolder.error.english.empty());
}

// A rename onto the link's own path would put a plain file in its place and leave the target old,
// so both the link and the target's contents are checked.
TEST_F(WorkFileFormat, SavingThroughALinkReplacesItsTarget) {
    writeBytes(dir / "real.ROM", "old");
    std::filesystem::create_symlink(dir / "real.ROM", dir / "link.ROM");
    ASSERT_TRUE(writeRecordsAtomically(dir / "link.ROM", "new").ok);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ROM"));
    EXPECT_EQ(fileBytes(dir / "real.ROM"), "new");
}

}  // namespace
}  // namespace tw
