/*
 * Builds blank ROM and RAM images on the heap and copies a finished image into the live machine.
 * Each caller of the fresh builders owns its own image, so it can be filled or thrown away without
 * the machine changing until one of the install functions assigns the arrays.
 */
#include "workfiles/WorkImage.h"

#include "core/JoinedText.h"
#include "core/NumberText.h"

namespace tw {

MikroCodeWort freshMicrocodeWord(std::size_t address) {
    MikroCodeWort w = blankMicrocodeWord();
    const int k = static_cast<int>(address % kRomWords);
    w.Adresse = joinedText(IntToBaseStr(k, 16, 3), "H");
    // Four neighbouring words share one segment: k = 4 to 7 all give 1.
    w.Mnemonik = joinedText("OpCode ", IntToBaseStr(k / 4, 16, 2), "H");  // segment: remainder dropped
    return w;
}

std::unique_ptr<RomImage> freshRomImage() {
    // Built once: readers start from it for every file.
    static const std::unique_ptr<const RomImage> fresh = [] {
        auto rom = std::make_unique<RomImage>();
        for (std::size_t k = 0; k < rom->words.size(); ++k) rom->words[k] = freshMicrocodeWord(k);
        return rom;
    }();
    return std::make_unique<RomImage>(*fresh);
}

std::unique_ptr<RamImage> freshRamImage() {
    auto ram = std::make_unique<RamImage>();  // value-initialised: every byte 0
    for (std::size_t a = 0; a < ram->cells.size(); ++a) ram->cells[a].Adresse = static_cast<std::int16_t>(a);
    return ram;
}

void installRom(MachineState& m, const RomImage& rom) { m.MikroROM = rom.words; }

void installRam(MachineState& m, const RamImage& ram) {
    m.ExtRAM = ram.cells;
    m.IODevRAM = ram.devices;
    m.I2CRegs = ram.i2c;
}

}  // namespace tw
