/*
 * Supplies the texts of a number entry dialog by control name and language, and words the notices
 * about entries that are refused or altered. Three constant tables are searched by control name.
 * Captions and tooltips exist for language 0 (German) and 1 (English) and give an empty optional
 * for other languages, whereas the notices fall back to German. Table lookups return views of
 * string literals, valid for the whole run; each notice is a new string.
 */
#include "rameditor/NumberSystemTexts.h"

#include "rameditor/NumberSystemFormats.h"

#include <array>

namespace tw {
namespace {

struct ControlText {
    std::string_view control;
    std::string_view german;
    std::string_view english;
};

// Design texts where they differ from the German caption or the control has no caption.
constexpr std::array kDesignTexts = {
    ControlText{"Abbrechen", "A&bbrechen", ""},
    ControlText{"OK", "&OK", ""},
    ControlText{"CalcFloatToBinaryButton", "Real  in 32Bit", ""},
    ControlText{"CalcBinaryToFloatButton", "32Bit -> Real", ""},
    ControlText{"Label1", "= (-1)^S * M * 2^(E-127)", ""},
};

// A literal is split where the letter after an escaped byte is itself a hex digit, as in the b of
// bergabeformat: unsplit, the escape would swallow that letter. Names must stay unique within a
// table because the search stops at the first match.
constexpr std::array kCaptions = {
    ControlText{"EingabeAufforderung1Label", "Das Register kann nun ver\xC3\xA4ndert werden! ", "Now the register can be modified!"},
    ControlText{"Eingabeaufforderung2Label", "Gebe dazu den Inhalt in beliebigem Zahlenformat an:",
                "The desired value must be put in one of these formats:"},
    ControlText{"Uebergabe1Label", "Das ", "The"},
    ControlText{"Uebergabe2Label", "\xC3\x9C" "bergabeformat", "return value"},
    ControlText{"Uebergabe3Label", "ist gr\xC3\xBCn hinterlegt!", "is backcolored green !"},
    ControlText{"BinaerLabel", "Bin\xC3\xA4rzahl:", "Binary:"},
    ControlText{"VorzeichenLosLabel", "Vorzeichenlose (unsigned) Dezimalzahl:", "Unsigned Decimal:"},
    ControlText{"VorzeichenbehaftetLabel", "Vorzeichenbehaftete (signed) Dezimalzahl:", "Signed decimal:"},
    ControlText{"HexZahlLabel", "Hexadezimalzahl:", "Hexadecimal:"},
    ControlText{"Hilfe", "&Hilfe", "&Help"},
    ControlText{"Abbrechen", "&Abbrechen", "&Cancel"},
    ControlText{"FloatNumberLabel", "Normierte 32-Bit Gleitkommazahl:", "Normalized 32-Bit Floating-Point Number:"},
    ControlText{"SingleFloatLabel", "S | Exp. e0 ... 7  |  Mantisse m1 ... m23", "S | Exp. e0 ... 7  |  Mantissa m1 ... m23"},
};

// Kept apart from the captions since a name can have both: Hilfe is a short button text there and
// a longer hint here. Binaerzahl has a tooltip but no caption.
constexpr std::array kToolTips = {
    ControlText{"VorzeichenLosLabel", "Vorzeichenlose Dezimalzahl", "Unsigned Decimal Number"},
    ControlText{"vorzeichenloseDezimalzahl", "Vorzeichenlose Dezimalzahl", "Unsigned Decimal Number"},
    ControlText{"VorzeichenbehaftetLabel", "Vorzeichenbehaftete Dezimalzahl", "Signed Decimal Number"},
    ControlText{"VorzeichenbehafteteDezimalzahl", "Vorzeichenbehaftete Dezimalzahl", "Signed Decimal Number"},
    ControlText{"HexZahlLabel", "Hexadezimalzahl", "Hexadecimal Number"},
    ControlText{"Hexadezimalzahl", "Hexadezimalzahl", "Hexadecimal Number"},
    ControlText{"BinaerLabel", "Bin\xC3\xA4rzahl", "Binary Number"},
    ControlText{"Binaerzahl", "Bin\xC3\xA4rzahl", "Binary Number"},
    ControlText{"SignTextBox", "Vorzeichen-Bit31", "Sign Bit31"},
    ControlText{"ExponentTextBox", "Exponenten-Bits30..23", "Exponent Bits30..23"},
    ControlText{"MantisseTextBox", "Mantissen-Bits22..0", "Mantissa Bits22..0"},
    ControlText{"SingleFloatLabel", "32Bit-Aufteilung in S/E/M", "32bit split into S/E/M"},
    ControlText{"FloatNumberLabel", "Gleitkommadarstellung 32Bit (Single Real) nach IEEE754-Norm",
                "32Bit Floating Point According to IEEE754"},
    ControlText{"FloatNumberTextBox", "Interpretierte Single-Real-Zahl", "Interpreted Number as Single Real"},
    ControlText{"Label1", "Berechnungsregel (S/E/M) nach IEEE754", "Calculation Rule (S/E/M) acc. IEEE754"},
    ControlText{"SignValueLabel", "Vorzeichen(S) nach IEEE754", "Sign(S) acc. IEEE754"},
    ControlText{"ExponentValueLabel", "Exponent(E) nach IEEE754", "Exponent(E) acc. IEEE754"},
    ControlText{"MantisseValueLabel", "Mantisse(M) nach IEEE754", "Mantissa(M) acc. IEEE754"},
    ControlText{"CalcFloatToBinaryButton", "Umwandlung Single-Real nach 32Bit-Bin\xC3\xA4r", "Conversion Single-Real to Binary 32Bit"},
    ControlText{"OK", "\xC3\x9C" "bergabe", "Returning Value"},
    ControlText{"Abbrechen", "Abbrechen", "Cancel"},
    ControlText{"Hilfe", "Hilfe zum Systemzahl-Editor", "Help Topics for System Number Editor"},
};

// An unknown name and an unknown language both give nullopt, so a caller can tell a missing text
// from an empty one.
template <std::size_t N>
std::optional<std::string_view> lookup(const std::array<ControlText, N>& table, std::string_view control, int sprache) {
    // Needed because the choice below takes whatever is not 0 as English: without this check,
    // language 2 would get English texts.
    if (sprache != 0 && sprache != 1) return std::nullopt;
    for (const ControlText& t : table)
        if (t.control == control) return sprache == 0 ? t.german : t.english;
    return std::nullopt;
}

// Keeps the table's order. The views point at the literals, not into the vector.
template <std::size_t N>
std::vector<std::string_view> namesOf(const std::array<ControlText, N>& table) {
    std::vector<std::string_view> names;
    for (const ControlText& t : table) names.push_back(t.control);
    return names;
}

// Puts a plus before positive limits: 127 becomes +127, while -128 brings its own minus and 0
// stays unsigned.
std::string limit(std::int64_t value) { return (value > 0 ? "+" : "") + std::to_string(value); }

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// can be kept.
const std::vector<std::string_view>& numberSystemCaptionControls() {
    static const std::vector<std::string_view> names = namesOf(kCaptions);
    return names;
}

const std::vector<std::string_view>& numberSystemToolTipControls() {
    static const std::vector<std::string_view> names = namesOf(kToolTips);
    return names;
}

std::optional<std::string_view> numberSystemCaption(std::string_view control, int sprache) {
    return lookup(kCaptions, control, sprache);
}

std::optional<std::string_view> numberSystemToolTip(std::string_view control, int sprache) {
    return lookup(kToolTips, control, sprache);
}

// Design texts take precedence over the German captions: Abbrechen gives A&bbrechen from the first
// table, Hilfe falls through to &Hilfe, and a name in neither gives an empty view.
std::string_view numberSystemDesignText(std::string_view control) {
    for (const ControlText& t : kDesignTexts)
        if (t.control == control) return t.german;
    return lookup(kCaptions, control, 0).value_or(std::string_view{});
}

std::string numberEntryNoticeText(EntryNotice notice, int bits, int sprache) {
    const bool english = sprache == 1;
    // The clamped width feeds both the wording and the limits, so the bits named match the range
    // quoted. The shift below needs it to be at least 1.
    const int n = clampEditBits(bits);
    const std::string width = std::to_string(n) + (english ? " bits" : " Bit");
    const std::string largest = std::to_string(patternMask(n));
    // Half the number of patterns, which is the size of the negative range: 8 bits give 128. At 32
    // bits it is 2147483648, too large for a 32-bit int, hence the 64-bit type.
    const std::int64_t half = std::int64_t{1} << (n - 1);
    switch (notice) {
        case EntryNotice::None: return {};
        case EntryNotice::BinaryDigitsOnly:
            return english ? "Only 0 and 1: any other key enters 0." : "Nur 0 und 1: jede andere Taste gibt 0 ein.";
        case EntryNotice::HexDigitsOnly:
            return english ? "Only 0 to 9 and A to F: any other key enters 0."
                           : "Nur 0 bis 9 und A bis F: jede andere Taste gibt 0 ein.";
        case EntryNotice::DecimalDigitsOnly:
            return english ? "Only the digits 0 to 9 can be typed here." : "Hier sind nur die Ziffern 0 bis 9 m\xC3\xB6glich.";
        case EntryNotice::SignOnlyFirst:
            return english ? "The sign can only be typed in the first place."
                           : "Das Vorzeichen kann nur an der ersten Stelle stehen.";
        case EntryNotice::UnsignedTooLarge:
            return english ? "Too large: " + width + " hold at most " + largest + "; the previous value is kept."
                           : "Zu gro\xC3\x9F: " + width + " fassen h\xC3\xB6" "chstens " + largest + "; der vorige Wert bleibt.";
        // The upper end is one less than half because zero counts among the non-negative values: 8
        // bits read -128 to +127.
        case EntryNotice::SignedOutOfRange:
            return english ? "Out of range: " + width + " hold " + limit(-half) + " to " + limit(half - 1) +
                                 "; the previous value is kept."
                           : "Au\xC3\x9F" "erhalb des Bereichs: " + width + " fassen " + limit(-half) + " bis " +
                                 limit(half - 1) + "; der vorige Wert bleibt.";
        case EntryNotice::HexCutToWidth:
            return english ? "More than " + width + ": the upper bits were dropped."
                           : "Mehr als " + width + ": die oberen Bits entfallen.";
        case EntryNotice::FieldBitsOnly:
            return english ? "Only 0 and 1 can be typed here." : "Hier sind nur 0 und 1 m\xC3\xB6glich.";
        case EntryNotice::NumberBoxPlace:
            return english ? "Digits go in the digit places, signs before the number and before the exponent."
                           : "Ziffern stehen an den Ziffernstellen, Vorzeichen vor der Zahl und vor dem Exponenten.";
    }
    // Without a default label, a compiler can warn when a new enumerator has no text. A value
    // outside the cases ends here with an empty string.
    return {};
}

}  // namespace tw
