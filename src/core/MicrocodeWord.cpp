/*
 * Builds the default microcode word, with every control field zero.
 */
#include "core/MicrocodeWord.h"

namespace tw {

// Zero fields select mode 0 with MCNWert 0, so the next address is 4 * 0 = 0.
MikroCodeWort blankMicrocodeWord() {
    MikroCodeWort w;
    w.Adresse = "000H";
    w.MCMode = "00";
    w.MCNextMode = "00";
    w.MCNextMaske = "0000";
    w.ALU_FC = "0000000";
    w.XBus = "00000000";
    w.YBus = "00000000";
    w.ZBus = "00000000";
    w.ZtoMAR = "0";
    w.ZtoMDR = "0";
    w.MDRtoZ = "0";
    w.MDRtoY = "0";
    w.MDRtoMCOP = "0";
    w.MARtoZ = "0";
    w.IOStatusHi = "0";
    w.IOStatusLo = "0";
    w.ByteFormat = "00";
    w.Mnemonik = "OpCode 00H";
    w.Bemerkung = kRemarkSkeleton;
    return w;
}

}  // namespace tw
