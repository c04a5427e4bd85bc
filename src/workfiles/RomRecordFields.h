#pragma once
// The fields of a .ROM record in file order, for the reader and the writer alike.
#include "core/MicrocodeWord.h"

namespace tw {

// Calls visit(field, isBitField) for the 19 fields of `MikroCodeWort` in record order.
template <class Word, class Visit>
void forEachRecordField(Word& w, Visit&& visit) {
    visit(w.Adresse, false);
    visit(w.MCMode, true);
    visit(w.MCNextMode, true);
    visit(w.MCNextMaske, true);
    visit(w.ALU_FC, true);
    visit(w.XBus, true);
    visit(w.YBus, true);
    visit(w.ZBus, true);
    visit(w.ZtoMAR, true);
    visit(w.ZtoMDR, true);
    visit(w.MDRtoZ, true);
    visit(w.MDRtoY, true);
    visit(w.MDRtoMCOP, true);
    visit(w.MARtoZ, true);
    visit(w.IOStatusHi, true);
    visit(w.IOStatusLo, true);
    visit(w.ByteFormat, true);
    visit(w.Mnemonik, false);
    visit(w.Bemerkung, false);
}

}  // namespace tw
