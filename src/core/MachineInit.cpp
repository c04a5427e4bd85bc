/*
 * Fills the machine's current word, ROM and RAM with their blank starting contents.
 */
#include "core/MachineInit.h"

#include "core/MachineState.h"
#include "core/NumberText.h"

namespace tw {

void Init_Akt_Mikrocode() { machine().AktMikrocode = blankMicrocodeWord(); }

void Init_ROMBemerkungen() {
    for (MikroCodeWort& w : machine().MikroROM) w.Bemerkung = kRemarkSkeleton;
}

void Init_ROM_RAM() {
    MachineState& m = machine();
    // Must come first: each ROM word below is copied from AktMikrocode.
    Init_Akt_Mikrocode();
    for (std::size_t i = 0; i < kRomWords; ++i) {
        MikroCodeWort& w = m.MikroROM[i];
        w = m.AktMikrocode;
        const int address = static_cast<int>(i);
        w.Adresse = IntToBaseStr(address, 16, 3) + "H";
        // Four consecutive words share one opcode: addresses 004H to 007H all get "OpCode 01H".
        w.Mnemonik = "OpCode " + IntToBaseStr(address / 4, 16, 2) + "H";
        w.Bemerkung = kRemarkSkeleton;
    }
    for (std::size_t i = 0; i < kRamCells; ++i) {
        m.ExtRAM[i].Adresse = static_cast<std::int16_t>(i);
        m.ExtRAM[i].Wert = 0;
    }
}

}  // namespace tw
