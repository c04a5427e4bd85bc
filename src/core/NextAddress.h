#pragma once
// The microcode address calculator: chooses NextMCAR at the end of the
// calculate phase from the current word's MCMode, MCNextMode and MCNextMaske,
// MCARWert, MCOPWert and MCARCCReg. Writes NextMCAR (0..1023), MCNWert
// (modes 0..2) or MaskeWert (mode 3) of the machine state.
#include "core/MachineState.h"

#include <string_view>

namespace tw {

struct NextAddressOutcome {
    // False for an undefined mode or mode-3 sub-mode: NextMCAR and the
    // calculator's displays stay as they were.
    bool nextMcarSet = false;
    // The new caption of the factor label MCAR_Faktor, or empty to leave it:
    // "1" (sub-mode 0, written even with internal activities hidden),
    // " 1" / " 0" (sub-modes 1..3, only with internal activities shown).
    std::string_view factorCaption;
};

// The fields of a word the calculator reads, as bitFieldValue reads them.
struct NextAddressFields {
    int mode = 0;  // MCMode
    int sub = 0;   // MCNextMode (the sub-mode of mode 3)
    int mask = 0;  // MCNextMaske
    int mcn = 0;   // MCNextMode and MCNextMaske read as one six-digit number
};
NextAddressFields nextAddressFieldsOf(const MikroCodeWort& word);

// `internalActivitiesShown`: InterneAktivitaeten is not 0. When nextMcarSet
// and internal activities are shown, the caller shows NextMCAR as three hex
// digits and "H" in NextMCAR_Adressrechner.
NextAddressOutcome calculateNextAddress(MachineState& m, bool internalActivitiesShown);
// The same for the fields of the current word decoded already; modes 0 to 2
// inline (every phase 2 runs it), mode 3 and undefined modes in the second.
NextAddressOutcome calculateMode3NextAddress(MachineState& m, const NextAddressFields& word, bool internalActivitiesShown);

inline NextAddressOutcome calculateNextAddress(MachineState& m, const NextAddressFields& word, bool internalActivitiesShown) {
    const int mode = word.mode;
    if (mode < 0 || mode > 2) return calculateMode3NextAddress(m, word, internalActivitiesShown);
    m.MCNWert = word.mcn;
    const int step = 4 * word.mcn;
    const int candidate = mode == 0 ? step : mode == 1 ? m.MCARWert + 1 + step : m.MCARWert + 1 - step;
    m.NextMCAR = candidate & (static_cast<int>(kRomWords) - 1);  // modulo 1024, also when negative
    return {true, {}};
}

// The rule of the word (index into MCNextTexte: 0..2 modes 0..2, 3..6 mode 3
// sub-modes 0..3), or -1 for an undefined mode or sub-mode.
int nextAddressRule(const MikroCodeWort& word);

}  // namespace tw
