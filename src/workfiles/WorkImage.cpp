#include "workfiles/WorkImage.h"

#include <cstdio>

namespace tw {

MikroCodeWort freshMicrocodeWord(std::size_t address) {
    MikroCodeWort w = blankMicrocodeWord();
    const unsigned k = static_cast<unsigned>(address % kRomWords);
    char text[16];
    std::snprintf(text, sizeof text, "%03XH", k);
    w.Adresse = text;
    std::snprintf(text, sizeof text, "OpCode %02XH", k / 4);  // segment: remainder dropped
    w.Mnemonik = text;
    return w;
}

std::unique_ptr<RomImage> freshRomImage() {
    auto rom = std::make_unique<RomImage>();
    for (std::size_t k = 0; k < rom->words.size(); ++k) rom->words[k] = freshMicrocodeWord(k);
    return rom;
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
