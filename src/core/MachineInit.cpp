#include "core/MachineInit.h"

#include "core/MachineState.h"

namespace tw {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

void Init_Akt_Mikrocode() { machine().AktMikrocode = blankMicrocodeWord(); }

void Init_ROMBemerkungen() {
    for (MikroCodeWort& w : machine().MikroROM) w.Bemerkung = kRemarkSkeleton;
}

void Init_ROM_RAM() {
    MachineState& m = machine();
    Init_Akt_Mikrocode();
    for (std::size_t i = 0; i < kRomWords; ++i) {
        MikroCodeWort& w = m.MikroROM[i];
        w = m.AktMikrocode;
        const char address[] = {kHexDigits[(i >> 8) & 0xF], kHexDigits[(i >> 4) & 0xF], kHexDigits[i & 0xF], 'H'};
        w.Adresse = std::string_view(address, 4);
        const std::size_t op = i / 4;
        const char mnemonic[] = {'O', 'p', 'C', 'o', 'd', 'e', ' ', kHexDigits[(op >> 4) & 0xF], kHexDigits[op & 0xF], 'H'};
        w.Mnemonik = std::string_view(mnemonic, sizeof mnemonic);
        w.Bemerkung = kRemarkSkeleton;
    }
    for (std::size_t i = 0; i < kRamCells; ++i) {
        m.ExtRAM[i].Adresse = static_cast<std::int16_t>(i);
        m.ExtRAM[i].Wert = 0;
    }
}

}  // namespace tw
