#pragma once
// The diagram texts that the phases and the reset both write, in one place.
// Language-dependent texts are written for Sprache 0 (German) and 1
// (English) only; any other value leaves them as they are.
#include "core/DisplayModel.h"
#include "core/MicrocodeWord.h"

#include <string>
#include <string_view>

namespace tw {

// `label` := the literal german or english by `sprache`.
void setLanguageText(DisplayModel& d, Label label, int sprache, const char* german, const char* english);

// The single-phase button := prefix and the phase digit m, and the phase
// heading "Mikrocode-Anweisung in Phase m:" / "Microcode Instruction in Phase m:".
void showPhaseCaptions(DisplayModel& d, int sprache, int m, std::string_view germanButton, std::string_view englishButton);
// Only the phase heading.
void showPhaseHeadingOnly(DisplayModel& d, int sprache, int m);

// IntToBaseStr(value, 16, digits) and "H".
std::string hexText(int value, int digits);
// IntToBaseStr(value, 2, 4) and "B" (flag registers and masks).
std::string flagText(int value);
// The byte count with its leading blank and " Byte".
std::string byteCountText(int n);

// The fields of the current word: MC, MCNext, ALU_FC, X_Bus, Y_Bus, Z_Bus,
// IOSchalter, IOModus and the word text of MCDR_Speicher.
void showWordFields(DisplayModel& d, const MikroCodeWort& w);
// The word text that MCDR_Speicher shows.
std::string wordText(const MikroCodeWort& w);
// MCN (six digits and "B") and MCAR_Maske (four digits and "B").
void showMaskFields(DisplayModel& d, const MikroCodeWort& w);

// IOStatus: "Lesend"/"Reading" (1), "Schreibend"/"Writing" (2), "Wartend"/"Waiting" (0, 3).
void showIoStatus(DisplayModel& d, int sprache, int ioStatus);
// Beschreibungsfeldueberschrift := "Mikrocode " / "Microcode " and the word's address.
void showRemarkHeading(DisplayModel& d, int sprache, const MikroCodeWort& w);
// MC_Operation := the rule text of the word without trailing blanks; with
// `maskLabel` also MaskenALULabel ("(Maske AND CC)<>0", or "==0" for mode 3 sub-mode 2).
void showNextAddressRule(DisplayModel& d, int sprache, const MikroCodeWort& w, bool maskLabel);

}  // namespace tw
