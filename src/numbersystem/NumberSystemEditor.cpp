/*
 * Holds one number as a bit pattern and keeps the texts of several linked boxes in step with it. A
 * keystroke passes through pressStep, editStep and releaseStep; when the text really changes,
 * editStep calls changeRule, which turns it into a pattern, and setPattern rewrites the views. The
 * real-number box stands apart: typing there reshapes only its own text, and convertRealToBits
 * carries it into the pattern. An entry begins with open, which sets the width that the masks and
 * text lengths depend on.
 */
#include "numbersystem/NumberSystemEditor.h"

#include "core/NumberText.h"
#include "core/SingleFloat.h"
#include "numbersystem/NumberSystemFormats.h"

#include <cmath>
#include <cstdlib>

namespace tw {
namespace {

// The field lengths follow the single-precision layout from the top bit down, 1 + 8 + 23 = 32, so
// the fields joined in this order give the binary text.
constexpr int kSignChars = 1;
constexpr int kExponentChars = 8;
constexpr int kMantissaChars = 23;
constexpr int kFloatBits = 32;
constexpr int kRoundTrips = 4;  // the real-number box's normalization

// Places in the real-number box "+0.0000000E+00".
bool digitPlace(int p) { return p == 1 || (p >= 3 && p <= 9) || p == 12 || p == 13; }
bool signPlace(int p) { return p == 0 || p == 11; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'F'); }
bool isSign(char c) { return c == '+' || c == '-'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool isField(NumberBox box) {
    return box == NumberBox::Sign || box == NumberBox::Exponent || box == NumberBox::Mantissa;
}

bool isLeftward(EditKey key) { return key == EditKey::Left || key == EditKey::Up; }
bool isRightward(EditKey key) { return key == EditKey::Right || key == EditKey::Down; }
bool isDigitKey(const KeyStroke& s) { return s.key == EditKey::Character && isDigit(s.ch); }
bool isSignKey(const KeyStroke& s) { return s.key == EditKey::Character && isSign(s.ch); }

std::uint32_t bitsOf(std::string_view digits) {
    std::uint32_t value = 0;
    for (const char c : digits) value = (value << 1) | (c == '1' ? 1u : 0u);
    return value;
}

// Text that did not come through the key filter reads as the filter would have made it:
// letters upper-cased, anything else 0.
std::uint64_t hexValueOf(std::string_view digits) {
    // changeRule passes at most 8 digits, which 64 bits hold in full, so it can still notice a
    // value above the n-bit mask.
    std::uint64_t value = 0;
    for (const char c : digits) {
        const char u = upper(c);
        const int digit = isDigit(u) ? u - '0' : (u >= 'A' && u <= 'F') ? u - 'A' + 10 : 0;
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    return value;
}

}  // namespace

NumberSystemEditor::NumberSystemEditor() {
    // The design texts of the fields; the integer views are filled when an entry opens.
    textOf(NumberBox::Sign) = std::string(kSignChars, '0');
    textOf(NumberBox::Exponent) = std::string(kExponentChars, '0');
    textOf(NumberBox::Mantissa) = std::string(kMantissaChars, '0');
}

void NumberSystemEditor::open(double value, int bits, int resultBase) {
    bits_ = clampEditBits(bits);
    resultBase_ = resultBase;
    notice_ = EntryNotice::None;
    const auto start = static_cast<std::uint32_t>(lowBitsOf(value, bits_));
    setPattern(start);
    if (floatFieldsInUse()) {
        // The labels and the real-number box show the start value even when the fields
        // already held its bits.
        writeFields();
        decode();
    }
    // Taken after setPattern, so cancel goes back to a value already masked to the width.
    startPattern_ = pattern_;
    for (BoxSelection& s : selections_) s = {};
}

std::optional<NumberBox> NumberSystemEditor::resultBox() const {
    switch (resultBase_) {
        case 2: return NumberBox::Binary;
        case 10: return NumberBox::Signed;
        case 16: return NumberBox::Hex;
        default: return std::nullopt;
    }
}

void NumberSystemEditor::setDecimalSeparator(char separator) {
    if (separator == separator_) return;
    const char old = separator_;
    separator_ = separator;
    for (std::string* t : {&textOf(NumberBox::FloatNumber), &mantissaValue_})
        for (char& c : *t)
            if (c == old) c = separator;
}

// Selects one character, or leaves a bare caret at the very end: in an 8-character text, 7 gives
// start 7 and length 1, while 8 gives start 8 and length 0.
void NumberSystemEditor::select(NumberBox box, int start) {
    selections_[index(box)] = {start < 0 ? 0 : start, 1};
    clampSelection(box);
}

void NumberSystemEditor::clampSelection(NumberBox box) {
    BoxSelection& s = selections_[index(box)];
    const int length = static_cast<int>(text(box).size());
    // The start is settled first because the room for the length depends on it: start 10, length 3
    // in 8 characters becomes start 8, length 0.
    if (s.start > length) s.start = length;
    if (s.start < 0) s.start = 0;
    if (s.length > length - s.start) s.length = length - s.start;
    if (s.length < 0) s.length = 0;
}

void NumberSystemEditor::place(NumberBox box, BoxSelection selection) {
    selections_[index(box)] = selection;
    clampSelection(box);
}

// Selects the character left of the caret, so a caret at 3 selects the character at 2; at 0 the
// first character is taken.
void NumberSystemEditor::focus(NumberBox box) {
    const int p = selection(box).start;
    select(box, p > 0 ? p - 1 : 0);
}

// The stroke is a copy that pressStep may alter, so the later steps see the replaced character.
// releaseStep runs even for a dropped key, because some of pressStep's selection moves count on
// its further step.
void NumberSystemEditor::key(NumberBox box, KeyStroke stroke) {
    notice_ = EntryNotice::None;
    if (isField(box) && !floatFieldsInUse()) return;  // the fields are out of use
    if (pressStep(box, stroke)) editStep(box, stroke);
    releaseStep(box, stroke);
}

// The key filter, before the key reaches the text: may replace the character or drop the
// key (false) and may move the selection.
bool NumberSystemEditor::pressStep(NumberBox box, KeyStroke& stroke) {
    // The arrows, Home, End and Delete bypass the filter. Backspace arrives as a character, so it
    // enters 0 in the binary and hexadecimal boxes and is dropped in the others.
    if (stroke.key != EditKey::Character) return true;
    const int p = selection(box).start;
    char& c = stroke.ch;
    switch (box) {
        case NumberBox::Binary:
            if (c != '0' && c != '1') {
                c = '0';
                notice_ = EntryNotice::BinaryDigitsOnly;
            }
            return true;
        case NumberBox::Hex:
            c = upper(c);
            if (!isHexDigit(c)) {
                c = '0';
                notice_ = EntryNotice::HexDigitsOnly;
            }
            return true;
        case NumberBox::Unsigned:
            if (isDigit(c)) return true;
            notice_ = EntryNotice::DecimalDigitsOnly;
            return false;
        case NumberBox::Signed:
            if (isDigit(c)) return true;
            if (isSign(c)) {
                if (p == 0) {
                    select(box, 0);  // the sign replaces the first character
                    return true;
                }
                notice_ = EntryNotice::SignOnlyFirst;
                return false;
            }
            notice_ = EntryNotice::DecimalDigitsOnly;
            // releaseStep goes back by one after this, so the selection keeps its place: from 3 to
            // 4 here, then to 3 again.
            select(box, p + 1);
            return false;
        case NumberBox::Sign:
        case NumberBox::Exponent:
        case NumberBox::Mantissa:
            if (c == '0' || c == '1') return true;
            notice_ = EntryNotice::FieldBitsOnly;
            return false;
        case NumberBox::FloatNumber:
            // Refused keys move the selection too, and for digits and signs releaseStep moves it
            // once more: a digit typed on the sign at 0 goes to 1 and back to 0. Other characters
            // advance one place, as far as the text reaches, and stay there.
            if (isDigit(c)) {
                if (digitPlace(p)) return true;
                select(box, std::abs(p - 1));
            } else if (isSign(c)) {
                if (signPlace(p)) {
                    select(box, p);
                    return true;
                }
                select(box, p - 1);
            } else {
                select(box, p + 1);
            }
            notice_ = EntryNotice::NumberBoxPlace;
            return false;
    }
    return false;
}

// What the text box itself does with a key that passed: a typed character replaces the
// selection, the arrows move the caret one place from the caret end of the selection.
void NumberSystemEditor::editStep(NumberBox box, const KeyStroke& stroke) {
    // The edit is made on a copy, so a text that changeRule rejects never reaches the box.
    std::string edited = text(box);
    BoxSelection& s = selections_[index(box)];
    const int length = static_cast<int>(edited.size());
    // The arrows count from the end of the selection, and releaseStep then selects the character
    // before the caret. In the binary box with start 3, length 1, Right gives caret 5 and then
    // character 4; Left gives caret 3 and then character 2.
    const int caretEnd = s.start + s.length;
    switch (stroke.key) {
        case EditKey::Character:
            edited.replace(static_cast<std::size_t>(s.start), static_cast<std::size_t>(s.length), 1, stroke.ch);
            s = {s.start + 1, 0};
            break;
        case EditKey::Left:
        case EditKey::Up: s = {caretEnd > 0 ? caretEnd - 1 : 0, 0}; return;
        case EditKey::Right:
        case EditKey::Down: s = {caretEnd < length ? caretEnd + 1 : length, 0}; return;
        case EditKey::Home: s = {0, 0}; return;
        case EditKey::End: s = {length, 0}; return;
        case EditKey::Delete:
            // The change rule fills the missing place from the front: in a 4-bit binary box, 1011
            // without its second digit becomes 0111.
            if (s.length > 0) edited.erase(static_cast<std::size_t>(s.start), static_cast<std::size_t>(s.length));
            else if (s.start < length) edited.erase(static_cast<std::size_t>(s.start), 1);
            s.length = 0;
            break;
    }
    if (edited != text(box)) changeRule(box, edited);
}

// The selection after the key has been handled.
void NumberSystemEditor::releaseStep(NumberBox box, const KeyStroke& stroke) {
    const int p = selection(box).start;
    // back and mirror both select the place before p and differ only at 0, where back stays and
    // mirror goes to 1. A typed character leaves the caret one past itself, so either of them
    // selects that character again.
    const auto back = [&] { select(box, p > 0 ? p - 1 : 0); };
    const auto mirror = [&] { select(box, std::abs(p - 1)); };
    switch (box) {
        case NumberBox::Binary:
        case NumberBox::Hex:
            if (stroke.key == EditKey::Right) mirror();
            else back();
            return;
        case NumberBox::Unsigned:
            if (isLeftward(stroke.key)) back();
            else if (isRightward(stroke.key) || isDigitKey(stroke)) mirror();
            return;
        case NumberBox::Signed:
            if (isLeftward(stroke.key)) back();
            else if (isSignKey(stroke)) {
                if (p == 1) select(box, 0);
            } else mirror();
            return;
        case NumberBox::Sign:
        case NumberBox::Exponent:
        case NumberBox::Mantissa:
            if (stroke.key == EditKey::Left) back();
            else if (stroke.key == EditKey::Right) mirror();
            else if (stroke.key == EditKey::Character && (stroke.ch == '0' || stroke.ch == '1')) back();
            return;
        case NumberBox::FloatNumber: {
            // The separator and the "E" are stepped over.
            const auto skippable = [&](int at) {
                const std::string& t = text(box);
                if (at < 0 || at >= static_cast<int>(t.size())) return false;
                const char c = t[static_cast<std::size_t>(at)];
                return c == 'E' || c == ',' || c == separator_;
            };
            if (isLeftward(stroke.key)) {
                // mirror would send the caret from 0 to 1, so a leftward key at the front ends
                // here.
                if (p <= 0) return;
                mirror();
                // Left from the first fraction digit at 3 puts the caret at 3; mirror gives 2, and
                // the separator there sends the selection on to 1.
                if (skippable(selection(box).start)) select(box, selection(box).start - 1);
            } else if (isRightward(stroke.key)) {
                mirror();
                if (skippable(selection(box).start)) select(box, selection(box).start + 1);
            } else if (isDigitKey(stroke) || isSignKey(stroke)) {
                mirror();
            }
            return;
        }
    }
}

// The box's rule for its edited text; `edited` is what the text box holds after the key.
void NumberSystemEditor::changeRule(NumberBox box, const std::string& edited) {
    const int p = selection(box).start;
    // The decimal formats put zeros in front of a shortened text (a typed key that
    // replaced several selected characters); counted from the end, p stays on the
    // typed digit, which then stays selected as with one selected character.
    const int fromEnd = static_cast<int>(edited.size()) - p;
    // With 8 bits, typing 7 over all of 200 gives the edited text 7, p = 1 and fromEnd = 0. The
    // box then shows 007, the caret goes to 3, and releaseStep selects the 7.
    const auto selectTypedPlace = [&] { select(box, static_cast<int>(text(box).size()) - fromEnd); };
    const std::uint32_t mask = patternMask(bits_);
    switch (box) {
        case NumberBox::Binary:
            setPattern(bitsOf(fitToWidth(edited, bits_)));
            break;
        case NumberBox::Hex: {
            const std::uint64_t value = hexValueOf(fitToWidth(edited, hexDigits(bits_)));
            // Hexadecimal digits stand for four bits each, so the top one can reach beyond the
            // width: with 6 bits, 7F is 127 against a mask of 63 and is cut to 3F.
            if (value > mask) notice_ = EntryNotice::HexCutToWidth;
            setPattern(static_cast<std::uint32_t>(value & mask));
            break;
        }
        case NumberBox::Unsigned: {
            // An empty text reads as 0. Rounding comes before the range test: with 8 bits, 255.4
            // is taken as 255, while 255.5 becomes 256 and is refused.
            const double v = std::round(readLeadingNumber(edited));
            if (!(v >= 0 && v <= static_cast<double>(mask))) {
                notice_ = EntryNotice::UnsignedTooLarge;
                setPattern(pattern_);  // the text before the key comes back
            } else {
                setPattern(static_cast<std::uint32_t>(v));
            }
            selectTypedPlace();
            break;
        }
        case NumberBox::Signed: {
            const double v = std::round(readLeadingNumber(edited));
            // half is 2^(n-1), so 8 bits accept -128 to 127, and 1 bit accepts -1 and 0.
            const double half = std::ldexp(1.0, bits_ - 1);
            if (!(v >= -half && v <= half - 1)) {
                notice_ = EntryNotice::SignedOutOfRange;
                setPattern(pattern_);
            } else {
                // The step through a signed 64-bit integer is needed because converting a negative
                // double straight to an unsigned type is undefined. For -1 with 8 bits the mask
                // leaves 255.
                setPattern(static_cast<std::uint32_t>(static_cast<std::int64_t>(v)) & mask);
            }
            selectTypedPlace();
            break;
        }
        case NumberBox::Sign:
        case NumberBox::Exponent:
        case NumberBox::Mantissa: {
            // The three fields joined are the binary text; a field of the wrong length
            // shifts the others, as the binary box's 32 characters then say.
            std::string joined;
            for (const NumberBox field : {NumberBox::Sign, NumberBox::Exponent, NumberBox::Mantissa})
                joined += field == box ? edited : text(field);
            // With sign 1 and exponent 10000000, deleting the exponent's first bit leaves 31
            // characters. fitToWidth puts a 0 in front, so the sign becomes 0 and the old sign bit
            // leads the exponent.
            setPattern(bitsOf(fitToWidth(joined, kFloatBits)));
            writeFields();
            // setPattern decodes only a changed pattern; decoding here also replaces a real number
            // that was typed but not converted.
            decode();
            break;
        }
        case NumberBox::FloatNumber:
            textOf(box) = normalizedNumberText(edited);
            select(box, p);
            break;
    }
    for (int b = 0; b < kNumberBoxCount; ++b) clampSelection(static_cast<NumberBox>(b));
}

void NumberSystemEditor::write(NumberBox box, std::string_view newText) {
    notice_ = EntryNotice::None;
    if (isField(box) && !floatFieldsInUse()) return;
    if (newText == text(box)) return;
    // The rule gets its own copy, so a view into one of the editor's texts stays readable while
    // those texts are rewritten.
    changeRule(box, std::string(newText));
}

void NumberSystemEditor::setPattern(std::uint32_t pattern) {
    const std::uint32_t old = pattern_;
    pattern_ = pattern & patternMask(bits_);
    textOf(NumberBox::Binary) = binaryText(pattern_, bits_);
    textOf(NumberBox::Unsigned) = unsignedText(pattern_, bits_);
    textOf(NumberBox::Signed) = signedText(pattern_, bits_);
    textOf(NumberBox::Hex) = hexadecimalText(pattern_, bits_);
    if (floatFieldsInUse()) {
        writeFields();
        // An unchanged pattern is not decoded, so a number typed into the real-number box survives
        // a refused edit in a decimal box.
        if (pattern_ != old) decode();
    }
}

void NumberSystemEditor::writeFields() {
    const std::string& binary = text(NumberBox::Binary);
    // substr throws when its start lies past the end, so a binary text of another length leaves
    // the fields as they are.
    if (binary.size() != static_cast<std::size_t>(kFloatBits)) return;
    textOf(NumberBox::Sign) = binary.substr(0, kSignChars);
    textOf(NumberBox::Exponent) = binary.substr(kSignChars, kExponentChars);
    textOf(NumberBox::Mantissa) = binary.substr(kSignChars + kExponentChars, kMantissaChars);
}

// Works from the field texts, not from pattern_, so the fields must be written first. Sign 0,
// exponent 01111110 and a mantissa of 1 followed by zeros give e = 126 and m = 1.5, so the value
// is 1.5 * 2^-1 = 0.75.
void NumberSystemEditor::decode() {
    const std::string& sign = text(NumberBox::Sign);
    const std::string& exponent = text(NumberBox::Exponent);
    const std::string& mantissa = text(NumberBox::Mantissa);
    const bool negative = std::fmod(std::fabs(readLeadingNumber(sign)), 2.0) == 1.0;  // (-1)^S
    signValue_ = "S=" + sign + "/" + (negative ? "-" : "+");
    const int e = BaseStrToInt(exponent, 2);
    exponentValue_ = "E =  " + std::to_string(e);
    // m starts at the implied leading 1, and the digit at place i adds 2^-i; a missing digit adds
    // nothing.
    double m = 1;
    for (int i = 1; i <= kMantissaChars; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        const double digit = at < mantissa.size() ? readLeadingNumber(std::string_view(&mantissa[at], 1)) : 0.0;
        m += digit * std::ldexp(1.0, -i);
    }
    mantissaValue_ = "M = 1 + " + fixedNineText(m - 1, separator_);
    // A pattern of 32 zeros stands for zero; the implied 1 would otherwise make it 2^-127.
    const bool allZero = (sign + exponent + mantissa).find_first_not_of('0') == std::string::npos;
    const double value = allZero ? 0.0 : std::ldexp(m, e - 127) * (negative ? -1.0 : 1.0);
    textOf(NumberBox::FloatNumber) = normalizedNumberText(scientificText(value, separator_));
    clampSelection(NumberBox::FloatNumber);
}

std::string NumberSystemEditor::normalizedNumberText(std::string_view text) const {
    std::string readable(text);
    for (char& c : readable)
        if (c == ',' || c == separator_) c = '.';
    double v = readLeadingNumber(readable);
    // Passing through the 32-bit form makes the box show a number that form can hold, which may
    // differ from the digits typed.
    for (int i = 0; i < kRoundTrips; ++i) v = floatPatternToValue(valueToFloatPattern(v));
    return scientificText(v, separator_);
}

void NumberSystemEditor::convertRealToBits() {
    notice_ = EntryNotice::None;
    if (!floatFieldsInUse()) return;
    std::string readable = text(NumberBox::FloatNumber);
    for (char& c : readable)
        if (c == ',' || c == separator_) c = '.';
    // FloatToBin's exact exponent; the pattern is cut, not rounded.
    const std::uint32_t bits = valueToFloatPattern(readLeadingNumber(readable));
    // A changed pattern is decoded again by setPattern, which rewrites the number box from the
    // bits; an equal one leaves the text as it stands.
    if (bits != pattern_) setPattern(bits);
}

void NumberSystemEditor::cancel() {
    notice_ = EntryNotice::None;
    setPattern(startPattern_);
}

std::optional<NumberEntryResult> entryResult(const NumberSystemEditor& editor) {
    const std::optional<NumberBox> box = editor.resultBox();
    if (!box) return std::nullopt;
    NumberEntryResult result;
    result.text = editor.text(*box);
    result.pattern = editor.pattern();
    switch (*box) {
        case NumberBox::Binary: result.value = BaseStrToDbl(result.text, 2); break;
        case NumberBox::Hex: result.value = BaseStrToDbl(result.text, 16); break;
        // resultBox yields Binary, Signed or Hex, so this branch serves the signed text. Adding
        // 0.0 turns a negative zero into a positive one. With 8 bits, the text -001 gives the
        // value -1 beside the pattern 255.
        default: result.value = readLeadingNumber(result.text) + 0.0; break;
    }
    return result;
}

}  // namespace tw
