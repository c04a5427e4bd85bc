// A damaged but complete work put in place as Open puts it, then Reset and a
// run of phases with line simulation, tracking and the periphery attached while
// the editors follow it; afterwards every text the editors, the listings and
// the chip dialogs make of the machine. Values from the file are reduced where
// they are used, so none of this may index out of range or overflow.
//
// Input: work and splices (FuzzWorks.h), then options, the number of phases,
// the random seed, and the words and ranges whose texts are made.
#include "FuzzWorks.h"
#include "chipdialogs/ChipDialogCatalog.h"
#include "chipdialogs/ChipDialogReadings.h"
#include "core/AluTexts.h"
#include "core/Clock.h"
#include "core/DisplayModel.h"
#include "core/IoPortMap.h"
#include "core/MachineInit.h"
#include "core/MachineObserver.h"
#include "core/PhaseEngine.h"
#include "core/RandomSource.h"
#include "core/Reset.h"
#include "periphery/ChipSet.h"
#include "periphery/IoDeviceEditorModel.h"
#include "periphery/IoDeviceMemory.h"
#include "periphery/PeripheryCore.h"
#include "rameditor/RamEditorModel.h"
#include "romeditor/CoreTexts.h"
#include "romeditor/InstructionOverviewModel.h"
#include "romeditor/RemarkText.h"
#include "romeditor/RomEditorModel.h"
#include "romeditor/WordText.h"
#include "workfiles/ListingLines.h"
#include "workfiles/ListingRange.h"

namespace {

using namespace tw;

constexpr int kWords = static_cast<int>(kRomWords);

// Time stands still by the calendar and moves a little at every look at the
// monotonic clock, so the chips' timers run and every run is the same.
class SteppingTime final : public ChipTime {
public:
    LocalMoment localNow() override { return {9000, 43200.5}; }
    double monotonicSeconds() override { return seconds_ += 0.013; }

private:
    double seconds_ = 1000;
};

// What the windows' standing observers pass on to the editors.
class Followers final : public MachineObserver, public IoDeviceObserver {
public:
    Followers(RamEditorModel& ram, RomEditorModel& rom, InstructionOverviewModel& overview, IoDeviceEditorModel& io)
        : ram_(ram), rom_(rom), overview_(overview), io_(io) {}
    void segmentFetched(int segment) override { overview_.selectLine(segment); }
    void microcodeFetched(int address) override { rom_.followFetch(address); }
    void ramCellRead(int address) override { ram_.trackedRead(address); }
    void ramCellWritten(int address) override { ram_.trackedWrite(address); }
    void disassemblyStale() override { ram_.markStale(); }
    void ioDeviceCellWritten(int device, int address) override { io_.trackedWrite(device, address); }

private:
    RamEditorModel& ram_;
    RomEditorModel& rom_;
    InstructionOverviewModel& overview_;
    IoDeviceEditorModel& io_;
};

using ListEntries = std::array<std::vector<std::string>, kFieldListCount>;

void checkWordTexts(const MachineState& m, int address, const CoreTexts& texts, const ListEntries& entries) {
    const MikroCodeWort& w = m.MikroROM[static_cast<std::size_t>(address)];
    TW_CHECK(wordTableLine(w).size() == kWordLineChars);
    const int segment = address / 4;
    TW_CHECK(opcodeLine(segment, m.MikroROM[static_cast<std::size_t>(segment * 4)]).size() == kOpcodeLineChars);
    for (int l = 0; l < kFieldListCount; ++l) {
        const auto list = static_cast<FieldList>(l);
        if (const auto index = listIndexForWord(list, w))
            TW_CHECK(*index >= 0 && static_cast<std::size_t>(*index) < entries[static_cast<std::size_t>(l)].size());
    }
    for (int b = 0; b < kBitBoxCount; ++b) {
        const auto box = static_cast<BitBox>(b);
        TW_CHECK(validateBits(bitBoxField(box, w), bitBoxWidth(box)).size() == static_cast<std::size_t>(bitBoxWidth(box)));
    }
    const std::string_view remark = w.Bemerkung.view();
    (void)DocAutoGen(remark, w, texts);
    TW_CHECK(DocFormating(remark).size() <= kRemarkChars);
    // A line breaks at the first blank from the 60th character on, wherever that lies.
    for (const std::string& line : printedRemarkLines(remark)) TW_CHECK(line.size() <= remark.size());
    TW_CHECK(romWordLine(w, address).size() == 64);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    resetMachineToProgramStart();
    Init_ALUOperationen();
    Init_MCAROperationen(1);
    Init_IOPortMap();
    fuzz::installAsOpenDoes(fuzz::splicedWork(in, 8));

    MachineState& m = machine();
    const std::uint8_t options = in.byte();
    m.ErkundungsmodusAktiv = 0;
    m.Leitungssimulation = options & 1;
    m.RAMROMTracking = (options >> 1) & 1;
    m.InterneAktivitaeten = (options >> 2) & 1;
    static constexpr int languages[] = {0, 1, 0, 7};  // 7: a stored value outside both
    m.Sprache = languages[(options >> 3) & 3];
    m.StepDelay = 0;
    const int phases = 2 * in.byte();

    DisplayModel display;
    SteppingTime time;
    SeededRandom random(in.u16());
    SteadyClock clock;
    PeripheryCore core(display, time, random);
    installPortDisplayKeyboardBufferChips(core.chips());
    PhaseEngine engine(display, core, clock, random);
    core.Init_PeripheryState();

    InstructionOverviewModel overview;
    overview.refresh();
    RomEditorModel rom(overview);
    rom.refresh();
    // The RAM editor is open during a tracked run, as it follows it; else it opens afterwards.
    RamEditorModel ram;
    const bool tracking = m.RAMROMTracking != 0;
    if (tracking) ram.load();
    IoDeviceEditorModel io;
    io.selectDevice(in.byte());
    Followers followers(ram, rom, overview, io);
    addObserver(&followers);
    setIoDeviceObserver(&followers);

    Init_Grundzustand(engine);
    for (int i = 0; i < phases; ++i) engine.Einzelphase();

    removeObserver(&followers);
    setIoDeviceObserver(nullptr);

    // The RAM editor's rows and disassembly: as tracking left them, or anew.
    if (!tracking)
        ram.load();
    else if ((options & 0x20) != 0)
        ram.disassembleButton();
    TW_CHECK(ram.rowCount() == kRamRows && ram.lineCount() == kDisassemblyLines);
    for (int line = 0; line < ram.lineCount(); ++line) {
        const std::size_t length = ram.lineText(line).size();
        TW_CHECK(length == kDisassemblyLineChars || length == kOperandLineChars);
    }

    // The ROM editor's word texts and remark functions: the first words and a window the input picks.
    const CoreTexts texts = currentCoreTexts();
    ListEntries entries;
    for (int l = 0; l < kFieldListCount; ++l)
        entries[static_cast<std::size_t>(l)] = listEntries(static_cast<FieldList>(l), m.Sprache, texts);
    const int window = 4 * in.byte();
    for (int i = 0; i < 16; ++i) {
        checkWordTexts(m, i, texts, entries);
        checkWordTexts(m, (window + i) % kWords, texts, entries);
    }
    rom.showWord(window % kWords);
    rom.generateRemark();
    rom.formatRemark();
    TW_CHECK(rom.wordLines().size() == kRomWords && overview.lines().size() == 256);

    // The I/O-device listing.
    for (int device = 0; device < kIoDeviceCount; ++device) {
        io.selectDevice(device);
        for (int line = 0; line < kIoDeviceLines; ++line) {
            TW_CHECK(io.lineText(line).size() == static_cast<std::size_t>(kIoDeviceLineLength));
            TW_CHECK(ioDeviceLine(device, line) == io.lineText(line));
        }
        io.selectLine(device * 5);
    }

    // What the chip dialogs read of the registers the run left.
    const RegisterSnapshot registers = RegisterSnapshot::ofMachine(m);
    for (const ChipDialogDescription* dialog : chipDialogDescriptions()) {
        if (dialog->statusText != nullptr) (void)dialog->statusText(registers, m.Sprache);
        for (const RegisterList& list : dialog->lists) {
            const int entry = shownListEntry(list, registers);
            TW_CHECK(entry >= -1 && entry < static_cast<int>(list.entries.size()));
        }
        if (dialog->i2c.device != 0) (void)i2cRegisterLines(registers, dialog->i2c.device, dialog->i2c.registerCount);
    }

    // The listings over ranges the input picks.
    const std::uint8_t parts = in.byte();
    const int ramStart = static_cast<int>(in.u16() & 0x3FFF);
    const ListingRange ramRange{ramStart, std::min(ramStart + 8 * in.byte(), 0x3FFF)};
    const int romStart = (4 * in.byte()) % kWords;
    const ListingRange romRange{romStart, std::min(romStart + in.byte() % 48, kWords - 1)};
    const ListingOutput output = (parts & 1) != 0 ? ListingOutput::Export : ListingOutput::Print;
    TW_CHECK(checkListingRange(ListingMemory::Ram, ramRange).ok && checkListingRange(ListingMemory::Rom, romRange).ok);
    const RamListingOptions ramOptions{(parts & 2) != 0, (parts & 4) != 0};
    (void)ramListingLines(m, ramRange, ramOptions, output, [&](int address) { return ram.lineText(address); });
    const RomListingOptions romOptions{(parts & 8) != 0, (parts & 16) != 0, (parts & 32) != 0, (parts & 64) != 0,
                                       (parts & 128) != 0};
    (void)romListingLines(m, romRange, romOptions, output);

    // What the run left is saved and read back as it stands.
    const std::string romBytes = serialiseRom(m.MikroROM);
    const std::string ramBytes = serialiseRam(m.ExtRAM, m.IODevRAM, m.I2CRegs);
    const RomReadResult savedRom = parseRomFile(romBytes, "saved.ROM");
    const RamReadResult savedRam = parseRamFile(ramBytes, "saved.RAM");
    TW_CHECK(savedRom.report.complete() && savedRom.image->words == m.MikroROM);
    TW_CHECK(savedRam.report.complete() &&
             serialiseRam(savedRam.image->cells, savedRam.image->devices, savedRam.image->i2c) == ramBytes);
    return 0;
}
