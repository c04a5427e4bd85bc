#include "core/DiagramTexts.h"

#include "core/AluTexts.h"
#include "core/NextAddress.h"
#include "core/NumberText.h"

#include <optional>

namespace tw {

void setLanguageText(DisplayModel& d, Label label, int sprache, const char* german, const char* english) {
    if (sprache == 0)
        d.setLiteral(label, german);
    else if (sprache == 1)
        d.setLiteral(label, english);
}

void setLanguageText(DisplayModel& d, const LanguageText& text, int sprache) {
    setLanguageText(d, text.label, sprache, text.german, text.english);
}

namespace {
constexpr const LanguageText* kTranslatable[] = {&kDmaWaiting, &kDmaWriting, &kDmaReading, &kIoReading,
                                                 &kIoWriting,  &kIoWaiting,  &kMaskNonZero, &kMaskZero};

// The rule text of `shown` in `sprache`, or nothing when it is none of the rule texts.
std::optional<std::string_view> ruleTextIn(std::string_view shown, int sprache) {
    auto trimmed = [](std::string_view t) {
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        return t;
    };
    for (int language = 0; language <= 1; ++language) {
        for (int i = 0; i < kMCNextTexte; ++i) {
            if (trimmed(mcNextText(i, language)) == shown) return trimmed(mcNextText(i, sprache));
        }
    }
    return std::nullopt;
}
}  // namespace

void showTextsInLanguage(DisplayModel& d, int sprache) {
    if (sprache != 0 && sprache != 1) return;
    for (const LanguageText* t : kTranslatable) {
        if (d.revision(t->label) == 0) continue;  // never written: the window shows its design text
        const std::string& shown = d.text(t->label);
        if (shown == t->german || shown == t->english) setLanguageText(d, *t, sprache);
    }
    if (d.revision(Label::MC_Operation) != 0) {
        if (const auto rule = ruleTextIn(d.text(Label::MC_Operation), sprache)) d.setText(Label::MC_Operation, *rule);
    }
}

void showPhaseCaptions(DisplayModel& d, int sprache, int m, std::string_view germanButton, std::string_view englishButton) {
    if (sprache != 0 && sprache != 1) return;
    const char digit = static_cast<char>('0' + m);
    std::string button(sprache == 0 ? germanButton : englishButton);
    button += digit;
    d.setText(Label::Einzelphasetaste, button);
    showPhaseHeadingOnly(d, sprache, m);
}

void showPhaseHeadingOnly(DisplayModel& d, int sprache, int m) {
    if (sprache != 0 && sprache != 1) return;
    std::string heading(sprache == 0 ? "Mikrocode-Anweisung in Phase " : "Microcode Instruction in Phase ");
    heading += static_cast<char>('0' + m);
    heading += ':';
    d.setText(Label::Bezeichnung_AktuellerMC, heading);
}

std::string hexText(int value, int digits) { return IntToBaseStr(value, 16, digits) + "H"; }

std::string flagText(int value) { return IntToBaseStr(value, 2, 4) + "B"; }

std::string byteCountText(int n) {
    std::string t(1, ' ');
    t.append(std::to_string(n)).append(" Byte");
    return t;
}

std::string wordText(const MikroCodeWort& w) {
    std::string t;
    t.reserve(64);
    t.append(w.MCMode.view()).append(" ");
    t.append(w.MCNextMode.view()).append(" ");
    t.append(w.MCNextMaske.view()).append(" ");
    t.append(w.ALU_FC.view()).append(" ");
    t.append(w.XBus.view()).append(" ");
    t.append(w.YBus.view()).append(" ");
    t.append(w.ZBus.view()).append("  ");
    t.append(w.ZtoMAR.view()).append(w.ZtoMDR.view()).append(w.MDRtoZ.view()).append(w.MDRtoY.view());
    t.append(w.MDRtoMCOP.view()).append(w.MARtoZ.view()).append(w.IOStatusHi.view()).append(w.IOStatusLo.view());
    t.append(" ").append(w.ByteFormat.view());
    return t;
}

void showWordFields(DisplayModel& d, const MikroCodeWort& w) {
    d.setText(Label::MC, w.MCMode.view());
    d.setText(Label::MCNext, std::string(w.MCNextMode.view()).append(w.MCNextMaske.view()));
    d.setText(Label::ALU_FC, w.ALU_FC.view());
    d.setText(Label::X_Bus, w.XBus.view());
    d.setText(Label::Y_Bus, w.YBus.view());
    d.setText(Label::Z_Bus, w.ZBus.view());
    std::string switches;
    switches.append(w.ZtoMAR.view()).append(w.ZtoMDR.view()).append(w.MDRtoZ.view()).append(w.MDRtoY.view());
    switches.append(w.MDRtoMCOP.view()).append(w.MARtoZ.view()).append(w.IOStatusHi.view()).append(w.IOStatusLo.view());
    d.setText(Label::IOSchalter, switches);
    d.setText(Label::IOModus, w.ByteFormat.view());
    d.setText(Label::MCDR_Speicher, wordText(w));
}

void showMaskFields(DisplayModel& d, const MikroCodeWort& w) {
    d.setText(Label::MCN, std::string(w.MCNextMode.view()).append(w.MCNextMaske.view()).append("B"));
    d.setText(Label::MCAR_Maske, std::string(w.MCNextMaske.view()).append("B"));
}

void showIoStatus(DisplayModel& d, int sprache, int ioStatus) {
    setLanguageText(d, ioStatus == 1 ? kIoReading : ioStatus == 2 ? kIoWriting : kIoWaiting, sprache);
}

void showRemarkHeading(DisplayModel& d, int sprache, const MikroCodeWort& w) {
    if (sprache != 0 && sprache != 1) return;
    d.setText(Label::Beschreibungsfeldueberschrift, std::string(sprache == 0 ? "Mikrocode " : "Microcode ").append(w.Adresse.view()));
}

void showNextAddressRule(DisplayModel& d, int sprache, const MikroCodeWort& w, bool maskLabel) {
    const int rule = nextAddressRule(w);
    if (maskLabel) setLanguageText(d, rule == 5 ? kMaskZero : kMaskNonZero, sprache);
    if (rule >= 0 && rule < kMCNextTexte) d.setText(Label::MC_Operation, MCNextTexte[static_cast<std::size_t>(rule)].trimmedRight());
}

}  // namespace tw
