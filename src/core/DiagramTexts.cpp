/*
 * Builds the texts of the block diagram and writes them to the display model's labels. The text
 * builders assemble a ShortText of bounded length, and the show functions pass the results on,
 * choosing captions by language 0 or 1. After a language change, texts already on display are
 * recognised by their wording and replaced, so no record of which text was shown is needed.
 */
#include "core/DiagramTexts.h"

#include "core/AluTexts.h"
#include "core/NextAddress.h"
#include "core/NumberText.h"

#include <cstdio>
#include <optional>

namespace tw {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Every caption the phases give the single-phase button and the phase heading,
// by language, phase name and digit.
constexpr const char* kButtons[2][3][3] = {
    {{"Holphase Phase &1", "Holphase Phase &2", "Holphase Phase &3"},
     {"Rechenphase Phase &1", "Rechenphase Phase &2", "Rechenphase Phase &3"},
     {"Bringphase Phase &1", "Bringphase Phase &2", "Bringphase Phase &3"}},
    {{"Get Phase &1", "Get Phase &2", "Get Phase &3"},
     {"Calculate Phase &1", "Calculate Phase &2", "Calculate Phase &3"},
     {"Put Phase &1", "Put Phase &2", "Put Phase &3"}},
};
constexpr const char* kHeadings[2][3] = {
    {"Mikrocode-Anweisung in Phase 1:", "Mikrocode-Anweisung in Phase 2:", "Mikrocode-Anweisung in Phase 3:"},
    {"Microcode Instruction in Phase 1:", "Microcode Instruction in Phase 2:", "Microcode Instruction in Phase 3:"},
};

// The low `digits` digits of a non-negative value in base 2^bitsPerDigit, as IntToBaseStr writes them.
ShortText digitsOf(int value, int digits, int bitsPerDigit) {
    // For value 1A5H with 3 digits of 4 bits the shifts are 8, 4 and 0, giving "1A5". Digits
    // beyond the requested count are dropped from the left.
    const auto v = static_cast<unsigned>(value);
    ShortText t;
    for (int i = digits - 1; i >= 0; --i) {
        const int shift = i * bitsPerDigit;
        // Shifting a 32-bit value by 32 or more is undefined, so places that far up are written as
        // 0 directly.
        t.append(shift >= 32 ? '0' : kHexDigits[(v >> shift) & ((1u << bitsPerDigit) - 1u)]);
    }
    return t;
}

}  // namespace

ShortText& ShortText::append(std::string_view text) {
    for (const char c : text) append(c);
    return *this;
}

ShortText& ShortText::append(char c) {
    // Characters past the capacity are dropped without notice, so a text that grows too long is
    // cut at its end.
    if (size_ < kCapacity) chars_[size_++] = c;
    return *this;
}

namespace {
constexpr const LanguageText* kTranslatable[] = {&kDmaWaiting, &kDmaWriting, &kDmaReading, &kIoReading,
                                                 &kIoWriting,  &kIoWaiting,  &kMaskNonZero, &kMaskZero};

// The rule text of `shown` in `sprache`, or nothing when it is none of the rule texts.
std::optional<std::string_view> ruleTextIn(std::string_view shown, int sprache) {
    // Trailing blanks are padding in the rule table, while the label is written with its text
    // trimmed, so both sides must be compared without them.
    auto trimmed = [](std::string_view t) {
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        return t;
    };
    // Both languages are searched because the label does not tell in which one its text was
    // written. The index of the match then selects the same rule in the wanted language.
    for (int language = 0; language <= 1; ++language) {
        for (int i = 0; i < kMCNextTexte; ++i) {
            if (trimmed(mcNextText(i, language)) == shown) return trimmed(mcNextText(i, sprache));
        }
    }
    return std::nullopt;
}
}  // namespace

// Replaces a text when it equals the German or English form exactly; other wording stays as it is.
// Another language number changes nothing.
void showTextsInLanguage(DisplayModel& d, int sprache) {
    if (sprache != 0 && sprache != 1) return;
    for (const LanguageText* t : kTranslatable) {
        if (d.revision(t->label) == 0) continue;  // never written: the window shows its design text
        const std::string& shown = d.text(t->label);
        if (shown == t->german || shown == t->english) setLanguageText(d, *t, sprache);
    }
    if (d.revision(Label::MC_Operation) != 0) {
        // A text that matches no rule yields nothing, and the label keeps it.
        if (const auto rule = ruleTextIn(d.text(Label::MC_Operation), sprache)) d.setText(Label::MC_Operation, *rule);
    }
}

// Sets the button and the heading together. The numeric value of `name` picks the table row, so
// PhaseName must keep the order get, calculate, put; m is the digit 1 to 3, and one outside that
// leaves both labels alone.
void showPhaseCaptions(DisplayModel& d, int sprache, int m, PhaseName name) {
    if (sprache != 0 && sprache != 1) return;
    if (m < 1 || m > 3) return;
    d.setLiteral(Label::Einzelphasetaste, kButtons[sprache][static_cast<int>(name)][m - 1]);
    showPhaseHeadingOnly(d, sprache, m);
}

void showPhaseHeadingOnly(DisplayModel& d, int sprache, int m) {
    if (sprache != 0 && sprache != 1) return;
    if (m < 1 || m > 3) return;
    d.setLiteral(Label::Bezeichnung_AktuellerMC, kHeadings[sprache][m - 1]);
}

// Negative values take the general converter, since digitsOf expects non-negative ones. For the
// others 1234H with 3 digits becomes "234H".
ShortText hexText(int value, int digits) {
    if (value < 0) return ShortText().append(IntToBaseStr(value, 16, digits)).append('H');
    return digitsOf(value, digits, 4).append('H');
}

// The four flag bits, highest first: zero and negative set, 8 + 2 = 10, reads "1010B".
ShortText flagText(int value) {
    if (value < 0) return ShortText().append(IntToBaseStr(value, 2, 4)).append('B');
    return digitsOf(value, 4, 1).append('B');
}

ShortText byteCountText(int n) {
    char digits[16];
    // A 32-bit int needs at most 11 characters, so the buffer holds it and the returned length is
    // the true one.
    const int length = std::snprintf(digits, sizeof digits, "%d", n);
    return ShortText().append(' ').append(std::string_view(digits, static_cast<std::size_t>(length))).append(" Byte");
}

// Lays the word out on one line: fields parted by one blank, two after the Z bus, and the eight
// switch characters run together.
ShortText wordText(const MikroCodeWort& w) {
    ShortText t;
    t.append(w.MCMode.view()).append(' ');
    t.append(w.MCNextMode.view()).append(' ');
    t.append(w.MCNextMaske.view()).append(' ');
    t.append(w.ALU_FC.view()).append(' ');
    t.append(w.XBus.view()).append(' ');
    t.append(w.YBus.view()).append(' ');
    t.append(w.ZBus.view()).append("  ");
    t.append(w.ZtoMAR.view()).append(w.ZtoMDR.view()).append(w.MDRtoZ.view()).append(w.MDRtoY.view());
    t.append(w.MDRtoMCOP.view()).append(w.MARtoZ.view()).append(w.IOStatusHi.view()).append(w.IOStatusLo.view());
    t.append(' ').append(w.ByteFormat.view());
    return t;
}

void showWordFields(DisplayModel& d, const MikroCodeWort& w) {
    d.setText(Label::MC, w.MCMode.view());
    // Next mode and mask share one label without a blank, unlike in the full word text.
    d.setText(Label::MCNext, ShortText().append(w.MCNextMode.view()).append(w.MCNextMaske.view()).view());
    d.setText(Label::ALU_FC, w.ALU_FC.view());
    d.setText(Label::X_Bus, w.XBus.view());
    d.setText(Label::Y_Bus, w.YBus.view());
    d.setText(Label::Z_Bus, w.ZBus.view());
    ShortText switches;
    // Keep this order the same as in wordText, or the switch label and the full word would show
    // the switches differently.
    switches.append(w.ZtoMAR.view()).append(w.ZtoMDR.view()).append(w.MDRtoZ.view()).append(w.MDRtoY.view());
    switches.append(w.MDRtoMCOP.view()).append(w.MARtoZ.view()).append(w.IOStatusHi.view()).append(w.IOStatusLo.view());
    d.setText(Label::IOSchalter, switches.view());
    d.setText(Label::IOModus, w.ByteFormat.view());
    d.setText(Label::MCDR_Speicher, wordText(w).view());
}

// The mask appears twice, behind its mode in one label and alone in the other, each time with the
// binary suffix B.
void showMaskFields(DisplayModel& d, const MikroCodeWort& w) {
    d.setText(Label::MCN, ShortText().append(w.MCNextMode.view()).append(w.MCNextMaske.view()).append('B').view());
    d.setText(Label::MCAR_Maske, ShortText().append(w.MCNextMaske.view()).append('B').view());
}

void showIoStatus(DisplayModel& d, int sprache, int ioStatus) {
    // Status 0 and 3 both fall through to the waiting text.
    setLanguageText(d, ioStatus == 1 ? kIoReading : ioStatus == 2 ? kIoWriting : kIoWaiting, sprache);
}

void showRemarkHeading(DisplayModel& d, int sprache, const MikroCodeWort& w) {
    if (sprache != 0 && sprache != 1) return;
    d.setText(Label::Beschreibungsfeldueberschrift,
              ShortText().append(sprache == 0 ? "Mikrocode " : "Microcode ").append(w.Adresse.view()).view());
}

// The rule number comes from the word itself, so the label follows the word passed in. `maskLabel`
// lets a caller update the rule text without touching the mask label.
void showNextAddressRule(DisplayModel& d, int sprache, const MikroCodeWort& w, bool maskLabel) {
    const int rule = nextAddressRule(w);
    // Rule 5 is the one shown with the zero-mask text; all other results, including those outside
    // the table, get the non-zero text.
    if (maskLabel) setLanguageText(d, rule == 5 ? kMaskZero : kMaskNonZero, sprache);
    // The range test protects the table access; a rule outside it leaves the previous text
    // standing.
    if (rule >= 0 && rule < kMCNextTexte) d.setText(Label::MC_Operation, MCNextTexte[static_cast<std::size_t>(rule)].trimmedRight());
}

}  // namespace tw
