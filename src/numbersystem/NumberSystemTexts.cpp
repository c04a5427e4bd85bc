/*
 * Keeps the German and English texts of the number-system window in fixed tables and looks them up
 * by control name and language number. Captions and tool tips come straight from their tables,
 * while notices are put together at call time from the entry width and the limits that follow from
 * it. The name lists are drawn from the same tables as the lookups, so list and lookup stay in
 * step. Letters outside ASCII are written as UTF-8 bytes, so a caller has to decode the texts as
 * UTF-8.
 */
#include "numbersystem/NumberSystemTexts.h"

#include "core/CaptionTable.h"
#include "core/JoinedText.h"
#include "numbersystem/NumberSystemFormats.h"

#include <array>

namespace tw {
namespace {

// Design texts where they differ from the German caption or the control has no caption.
constexpr std::array kDesignTexts = {
    CaptionPair{"Abbrechen", "A&bbrechen", ""},
    CaptionPair{"OK", "&OK", ""},
    CaptionPair{"CalcFloatToBinaryButton", "Real  in 32Bit", ""},
    CaptionPair{"CalcBinaryToFloatButton", "32Bit -> Real", ""},
    CaptionPair{"Label1", "= (-1)^S * M * 2^(E-127)", ""},
};

// A row holds the control name, the German text and the English text. A literal is split after an
// escape when the next letter is a hex digit: without the split, the b and e of "bergabeformat"
// would be read as part of the escape before them. Uebergabe1Label to Uebergabe3Label form one
// sentence across three labels, so their texts have to be changed together.
constexpr std::array kCaptions = {
    CaptionPair{"EingabeAufforderung1Label", "Das Register kann nun ver\xC3\xA4ndert werden! ", "Now the register can be modified!"},
    CaptionPair{"Eingabeaufforderung2Label", "Gebe dazu den Inhalt in beliebigem Zahlenformat an:",
                "The desired value must be put in one of these formats:"},
    CaptionPair{"Uebergabe1Label", "Das ", "The"},
    CaptionPair{"Uebergabe2Label", "\xC3\x9C" "bergabeformat", "return value"},
    CaptionPair{"Uebergabe3Label", "ist gr\xC3\xBCn hinterlegt!", "is backcolored green !"},
    CaptionPair{"BinaerLabel", "Bin\xC3\xA4rzahl:", "Binary:"},
    CaptionPair{"VorzeichenLosLabel", "Vorzeichenlose (unsigned) Dezimalzahl:", "Unsigned Decimal:"},
    CaptionPair{"VorzeichenbehaftetLabel", "Vorzeichenbehaftete (signed) Dezimalzahl:", "Signed decimal:"},
    CaptionPair{"HexZahlLabel", "Hexadezimalzahl:", "Hexadecimal:"},
    CaptionPair{"Hilfe", "&Hilfe", "&Help"},
    CaptionPair{"Abbrechen", "&Abbrechen", "&Cancel"},
    CaptionPair{"FloatNumberLabel", "Normierte 32-Bit Gleitkommazahl:", "Normalized 32-Bit Floating-Point Number:"},
    CaptionPair{"SingleFloatLabel", "S | Exp. e0 ... 7  |  Mantisse m1 ... m23", "S | Exp. e0 ... 7  |  Mantissa m1 ... m23"},
};

// SignTextBox, SignValueLabel and their like have a row here but none in kCaptions, because the
// window fills them from the editor. A label and its box repeat the same tip, since a lookup takes
// one control name.
constexpr std::array kToolTips = {
    CaptionPair{"VorzeichenLosLabel", "Vorzeichenlose Dezimalzahl", "Unsigned Decimal Number"},
    CaptionPair{"vorzeichenloseDezimalzahl", "Vorzeichenlose Dezimalzahl", "Unsigned Decimal Number"},
    CaptionPair{"VorzeichenbehaftetLabel", "Vorzeichenbehaftete Dezimalzahl", "Signed Decimal Number"},
    CaptionPair{"VorzeichenbehafteteDezimalzahl", "Vorzeichenbehaftete Dezimalzahl", "Signed Decimal Number"},
    CaptionPair{"HexZahlLabel", "Hexadezimalzahl", "Hexadecimal Number"},
    CaptionPair{"Hexadezimalzahl", "Hexadezimalzahl", "Hexadecimal Number"},
    CaptionPair{"BinaerLabel", "Bin\xC3\xA4rzahl", "Binary Number"},
    CaptionPair{"Binaerzahl", "Bin\xC3\xA4rzahl", "Binary Number"},
    CaptionPair{"SignTextBox", "Vorzeichen-Bit31", "Sign Bit31"},
    CaptionPair{"ExponentTextBox", "Exponenten-Bits30..23", "Exponent Bits30..23"},
    CaptionPair{"MantisseTextBox", "Mantissen-Bits22..0", "Mantissa Bits22..0"},
    CaptionPair{"SingleFloatLabel", "32Bit-Aufteilung in S/E/M", "32bit split into S/E/M"},
    CaptionPair{"FloatNumberLabel", "Gleitkommadarstellung 32Bit (Single Real) nach IEEE754-Norm",
                "32Bit Floating Point According to IEEE754"},
    CaptionPair{"FloatNumberTextBox", "Interpretierte Single-Real-Zahl", "Interpreted Number as Single Real"},
    CaptionPair{"Label1", "Berechnungsregel (S/E/M) nach IEEE754", "Calculation Rule (S/E/M) acc. IEEE754"},
    CaptionPair{"SignValueLabel", "Vorzeichen(S) nach IEEE754", "Sign(S) acc. IEEE754"},
    CaptionPair{"ExponentValueLabel", "Exponent(E) nach IEEE754", "Exponent(E) acc. IEEE754"},
    CaptionPair{"MantisseValueLabel", "Mantisse(M) nach IEEE754", "Mantissa(M) acc. IEEE754"},
    CaptionPair{"CalcFloatToBinaryButton", "Umwandlung Single-Real nach 32Bit-Bin\xC3\xA4r", "Conversion Single-Real to Binary 32Bit"},
    CaptionPair{"OK", "\xC3\x9C" "bergabe", "Returning Value"},
    CaptionPair{"Abbrechen", "Abbrechen", "Cancel"},
    CaptionPair{"Hilfe", "Hilfe zum Systemzahl-Editor", "Help Topics for System Number Editor"},
};

// Writes a range limit with its sign: 127 gives "+127", -128 keeps the minus sign from to_string,
// and 0 stays bare, as in the 1-bit range "-1 to 0".
std::string limit(std::int64_t value) { return joinedText(value > 0 ? "+" : "", std::to_string(value)); }

}  // namespace

const std::vector<std::string_view>& numberSystemCaptionControls() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string_view> names = captionControls(kCaptions);
    return names;
}

const std::vector<std::string_view>& numberSystemToolTipControls() {
    static const std::vector<std::string_view> names = captionControls(kToolTips);
    return names;
}

std::optional<std::string_view> numberSystemCaption(std::string_view control, int sprache) {
    return lookUpCaption(kCaptions, control, sprache);
}

std::optional<std::string_view> numberSystemToolTip(std::string_view control, int sprache) {
    return lookUpCaption(kToolTips, control, sprache);
}

// The design table is asked first, so "Abbrechen" gives "A&bbrechen" here although its German
// caption is "&Abbrechen". "Hilfe" has no design row and falls through to the caption "&Hilfe". A
// name in neither table gives an empty view.
std::string_view numberSystemDesignText(std::string_view control) {
    if (const auto design = lookUpCaption(kDesignTexts, control, 0)) return *design;
    return lookUpCaption(kCaptions, control, 0).value_or(std::string_view{});
}

std::string numberEntryNoticeText(EntryNotice notice, int bits, int sprache) {
    const bool english = sprache == 1;
    // The clamp comes before the arithmetic because a width of 0 would make the shift below
    // negative, which is undefined.
    const int n = clampEditBits(bits);
    const std::string width = std::to_string(n) + (english ? " bits" : " Bit");
    const std::string largest = std::to_string(patternMask(n));
    // Half the number of patterns, 2^(n-1), from which the signed range follows: 8 bits give 128
    // and so -128 to +127, with 255 as the largest unsigned value. It is 64 bits wide because 32
    // bits give 2147483648, one more than a 32-bit int holds.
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
    // Reached by a notice value without a case above, which then reads as no notice.
    return {};
}

}  // namespace tw
