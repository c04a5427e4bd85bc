#pragma once
// The diagram texts that the phases and the reset both write, in one place.
// Language-dependent texts are written for Sprache 0 (German) and 1
// (English) only; any other value leaves them as they are. The texts are
// fixed literals or formatted into a buffer on the stack: writing them on
// the per-phase path never allocates.
#include "core/DisplayModel.h"
#include "core/MicrocodeWord.h"

#include <string>
#include <string_view>

namespace tw {

// `label` := the literal german or english by `sprache`.
inline void setLanguageText(DisplayModel& d, Label label, int sprache, const char* german, const char* english) {
    if (sprache == 0)
        d.setLiteral(label, german);
    else if (sprache == 1)
        d.setLiteral(label, english);
}

// A text the phases and the reset write in one of the two languages.
struct LanguageText {
    Label label;
    const char* german;
    const char* english;
};
inline constexpr LanguageText kDmaWaiting{Label::DMAStatusLabel0, "DMA: Warten", "DMA: Wait"};
inline constexpr LanguageText kDmaWriting{Label::DMAStatusLabel0, "DMA: Schreiben", "DMA: Write"};
inline constexpr LanguageText kDmaReading{Label::DMAStatusLabel0, "DMA: Lesen", "DMA: Read"};
inline constexpr LanguageText kIoReading{Label::IOStatus, "Lesend", "Reading"};
inline constexpr LanguageText kIoWriting{Label::IOStatus, "Schreibend", "Writing"};
inline constexpr LanguageText kIoWaiting{Label::IOStatus, "Wartend", "Waiting"};
inline constexpr LanguageText kMaskNonZero{Label::MaskenALULabel, "(Maske AND CC)<>0", "(Mask AND CC)<>0"};
inline constexpr LanguageText kMaskZero{Label::MaskenALULabel, "(Maske AND CC)==0", "(Mask AND CC)==0"};
// What the DMA controller's status shows before the first reset or phase
// writes it; the main window is built with it.
inline constexpr LanguageText kDmaDesign{Label::DMAStatusLabel0, "DMA: Lese", "DMA: Read"};

inline void setLanguageText(DisplayModel& d, const LanguageText& text, int sprache) {
    setLanguageText(d, text.label, sprache, text.german, text.english);
}

// After a language switch to `sprache` (0 or 1): every label that shows one of
// the texts above, or a next-address rule text, shows it in that language.
// The rule texts themselves (MCNextTexte) must be in `sprache` already.
void showTextsInLanguage(DisplayModel& d, int sprache);

// The phase a single-phase button caption names by its prefix.
enum class PhaseName { Get, Calculate, Put };

// The single-phase button := the prefix of `name` ("Holphase Phase &" /
// "Get Phase &", "Rechenphase Phase &" / "Calculate Phase &", "Bringphase
// Phase &" / "Put Phase &") and the phase digit m (1 to 3), and the phase
// heading "Mikrocode-Anweisung in Phase m:" / "Microcode Instruction in Phase m:".
void showPhaseCaptions(DisplayModel& d, int sprache, int m, PhaseName name);
// Only the phase heading.
void showPhaseHeadingOnly(DisplayModel& d, int sprache, int m);

// A short text formatted on the stack.
class ShortText {
public:
    ShortText& append(std::string_view text);
    ShortText& append(char c);
    std::string_view view() const { return {chars_, size_}; }
    std::string str() const { return std::string(view()); }

private:
    static constexpr std::size_t kCapacity = 80;
    char chars_[kCapacity];
    std::size_t size_ = 0;
};

// IntToBaseStr(value, 16, digits) and "H".
ShortText hexText(int value, int digits);
// IntToBaseStr(value, 2, 4) and "B" (flag registers and masks).
ShortText flagText(int value);
// The byte count with its leading blank and " Byte".
ShortText byteCountText(int n);

// The fields of the current word: MC, MCNext, ALU_FC, X_Bus, Y_Bus, Z_Bus,
// IOSchalter, IOModus and the word text of MCDR_Speicher.
void showWordFields(DisplayModel& d, const MikroCodeWort& w);
// The word text that MCDR_Speicher shows.
ShortText wordText(const MikroCodeWort& w);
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
