// The two imports over damaged works: the machine holds one (its rows are read
// back into target addresses), the source files another, cut short or not, and
// the input then plays the window's commands. Every address must stay inside
// its memory and source, whatever the rows and entries say.
//
// Input: the machine's work and the source work (FuzzWorks.h), where the source
// files are cut and which name is chosen, texts for the row helpers, then
// commands of three bytes each.
#include "FuzzWorks.h"
#include "core/MachineState.h"
#include "workfiles/ImportRamModel.h"
#include "workfiles/ImportRomModel.h"
#include "workfiles/ImportRows.h"

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

using namespace tw;

// The folder of the source files, removed when the run ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tw-import-fuzz-XXXXXX").string();
        TW_CHECK(::mkdtemp(pattern.data()) != nullptr);
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const std::string& scratchFolder() {
    static const ScratchFolder folder;
    return folder.path();
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    TW_CHECK(f != nullptr);
    TW_CHECK(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
    std::fclose(f);
}

void checkState(const ImportModel& model, int addresses) {
    const int digits = model.digits();
    for (ImportAddress which : {ImportAddress::Start, ImportAddress::End, ImportAddress::Target}) {
        const int a = model.address(which);
        TW_CHECK(a >= 0 && a < addresses);  // start and end may lie past a short source; the import refuses them
        TW_CHECK(model.label(which).size() == static_cast<std::size_t>(digits) + 1);
    }
    TW_CHECK(model.selectedSourceRow() >= -1 &&
          model.selectedSourceRow() < static_cast<int>(std::max<std::size_t>(model.sourceRows().size(), 1)));
    TW_CHECK(model.selectedTargetRow() >= -1 && model.selectedTargetRow() < static_cast<int>(model.targetRows().size()));
    TW_CHECK(model.sourceUnits() >= 0 && model.sourceUnits() <= addresses);
}

// One command of the window: [which][two bytes of argument].
void play(ImportModel& model, fuzz::Input& in, int addresses) {
    const std::uint8_t op = in.byte();
    const std::uint32_t arg = in.u16();
    const auto which = static_cast<ImportAddress>(op / 16 % 3);
    const auto rows = static_cast<int>(std::max(model.sourceRows().size(), model.targetRows().size()));
    const int row = static_cast<int>(arg % static_cast<std::uint32_t>(rows + 2)) - 1;  // -1 and one past the end too
    switch (op % 8) {
        case 0: {
            // The number entry hands back doubles, negative and huge ones included.
            const double values[] = {static_cast<double>(static_cast<std::int16_t>(arg)), arg * 1e9, -1e300,
                                     static_cast<double>(arg) + 0.75};
            (void)model.entryStartValue(which);
            (void)model.applyEntry(which, values[op / 48 % 4]);
            break;
        }
        case 1: (void)model.sourceRowDoubleClicked(row); break;
        case 2: model.selectSourceRow(row); break;
        case 3: (void)model.targetRowClicked(row); break;
        case 4: (void)model.targetRowDoubleClicked(row); break;
        case 5: {
            const ImportResult result = model.importRange();
            TW_CHECK(result.changed >= 0 && result.changed <= addresses);
            if (result.step.done) TW_CHECK(model.address(ImportAddress::End) < model.sourceUnits());
            break;
        }
        case 6: model.rebuildTargetRows(); break;
        default: (void)model.applyEntry(which, static_cast<double>(arg % static_cast<std::uint32_t>(addresses + 1))); break;
    }
    checkState(model, addresses);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    resetMachineToProgramStart();
    fuzz::installAsOpenDoes(fuzz::splicedWork(in, 4));

    // The source pair, each file cut where the input says (0: whole).
    fuzz::WorkBytes source = fuzz::splicedWork(in, 4);
    const std::uint32_t romCut = in.u24();
    const std::uint32_t ramCut = in.u24();
    if (romCut != 0) source.rom.resize(romCut % (source.rom.size() + 1));
    if (ramCut != 0) source.ram.resize(ramCut % (source.ram.size() + 1));
    const std::string base = scratchFolder() + "/source";
    std::filesystem::remove(base + ".ROM");
    std::filesystem::remove(base + ".RAM");
    writeFile(base + ".ROM", source.rom);
    writeFile(base + ".RAM", source.ram);
    static const char* const chosen[] = {".ROM", ".RAM", ".rom", "", ".IDX"};
    const std::string path = base + chosen[in.byte() % std::size(chosen)];

    // The row helpers on texts from the input.
    const std::string_view remark = in.text(600);
    TW_CHECK(cleanedImportRemark(remark).size() <= remark.size());
    MikroCodeWort word = machine().MikroROM[in.byte() % kRomWords];
    word.Bemerkung.assign(remark);
    (void)romImportRow(word);
    (void)ramImportRow(machine().ExtRAM, static_cast<int>(in.u16() % 2048));
    const std::string_view caption = in.text(80);
    const std::string_view sourcePath = in.text(120);
    (void)renewedSourceCaption(caption, sourcePath, in.text(8));

    const bool romImport = (in.byte() & 1) != 0;
    std::unique_ptr<ImportModel> window;
    if (romImport)
        window = std::make_unique<RomImportModel>();
    else
        window = std::make_unique<RamImportModel>();
    ImportModel& model = *window;
    const int addresses = romImport ? static_cast<int>(kRomWords) : static_cast<int>(kRamCells);
    checkState(model, addresses);
    (void)model.loadSource(path);
    checkState(model, addresses);
    for (int i = 0; i < 48 && !in.empty(); ++i) play(model, in, addresses);
    return 0;
}
