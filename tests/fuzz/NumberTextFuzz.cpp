// The number-system editor under typed and pasted text, and the number-text
// helpers under any text, value, base and width. Every view must keep its
// width and show the one pattern, which never leaves its n bits.
//
// Input: width, result base and start value, then operations of one byte each
// with their arguments; texts are length-prefixed.
#include "FuzzWorks.h"
#include "core/NumberText.h"
#include "numbersystem/NumberSystemEditor.h"
#include "numbersystem/NumberSystemFormats.h"
#include "workfiles/ListingRange.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace {

using namespace tw;

// Takes eight bytes, lowest first, so 00 00 00 00 00 00 F0 3F gives 1.0. An exhausted input
// supplies zero bytes and so ends up as 0.0.
double valueFrom(fuzz::Input& in) {
    std::uint64_t raw = 0;
    for (int i = 0; i < 8; ++i) raw |= static_cast<std::uint64_t>(in.byte()) << (8 * i);
    return std::bit_cast<double>(raw);  // NaN and the infinities included
}

// Runs after opening and after every step. It builds the four integer texts anew from the pattern
// and compares them, so a box that an edit left behind is caught at that very step.
void checkViews(const NumberSystemEditor& e) {
    const int n = e.bits();
    TW_CHECK(n >= kMinEditBits && n <= kMaxEditBits);
    const std::uint32_t p = e.pattern();
    // With n = 8 the pattern 1FFH would leave 100H here and fail.
    TW_CHECK((p & ~patternMask(n)) == 0);
    TW_CHECK(e.text(NumberBox::Binary) == binaryText(p, n));
    TW_CHECK(e.text(NumberBox::Unsigned) == unsignedText(p, n));
    TW_CHECK(e.text(NumberBox::Signed) == signedText(p, n));
    TW_CHECK(e.text(NumberBox::Hex) == hexadecimalText(p, n));
    for (int b = 0; b < kNumberBoxCount; ++b) {
        const auto box = static_cast<NumberBox>(b);
        const BoxSelection s = e.selection(box);
        const auto length = static_cast<int>(e.text(box).size());
        // A caret behind the last character passes: in a text of 8, start 8 with length 0.
        TW_CHECK(s.start >= 0 && s.length >= 0 && s.start + s.length <= length);
    }
    if (const auto result = entryResult(e)) {
        TW_CHECK(result->pattern == p);
        TW_CHECK(std::isfinite(result->value));
    }
}

// Draws one set of arguments and hands it to all helpers. Calls cast to void have no expected
// result here; they only have to return without a crash or a sanitizer report.
void checkHelpers(fuzz::Input& in) {
    const std::string_view text = in.text(40);
    const int base = in.byte() % 40;  // bases outside 2 to 36 too
    const int width = in.byte() % 70;
    const double value = valueFrom(in);
    // Centres the 24-bit number on zero: -8388608 to 8388607.
    const auto integer = static_cast<int>(in.u24()) - 0x800000;

    const std::string digits = DblToBaseStr(value, base, width);
    TW_CHECK(digits.size() == static_cast<std::size_t>(width));
    TW_CHECK(IntToBaseStr(integer, base, width).size() == static_cast<std::size_t>(width));
    if (base >= 2 && base <= 36 && integer >= 0) {
        // What a width holds reads back as written.
        const std::string written = IntToBaseStr(integer, base, width);
        // A number too long for the width keeps its low digits: 12345 in base 10 and width 3 is
        // written as 345, which is 12345 % 1000. The bound below keeps the power convertible to
        // int; in base 2, width 30 is still compared and width 31 is not. Width 0 gives power 1
        // and expects 0.
        const double power = std::pow(static_cast<double>(base), width);
        if (power < 2147483647.0) TW_CHECK(BaseStrToInt(written, base) == static_cast<int>(integer % static_cast<int>(power)));
    }
    (void)BaseStrToInt(text, base);
    (void)BaseStrToDbl(text, base);
    const int maskWidth = width % 9;
    TW_CHECK(HexMask(text, maskWidth, static_cast<long>(integer)).size() == static_cast<std::size_t>(maskWidth));
    (void)SegCharCode(text);
    (void)SegDisplayText(text, width % 12);
    (void)PowRound(value, static_cast<double>(integer % 64));
    (void)PowRound(static_cast<double>(base), value);
    // The remainder keeps its sign, so digits from -49 to 49 are tried, and even those without a
    // character must give one.
    TW_CHECK(DigitToChar(integer % 50).size() == 1);
    (void)CharToDigit(text);
    (void)FixDbl(value);
    (void)patternOf(value);
    // Runs from 1 to 63, so the shift below stays under 64.
    const int low = 1 + width % 63;
    TW_CHECK((lowBitsOf(value, low) >> low) == 0);

    const double read = readLeadingNumber(text);
    TW_CHECK(!std::isnan(read));
    for (char separator : {'.', ','}) {
        const double magnitude = std::fabs(value);
        // The 14 characters are demanded only where two exponent digits suffice. Zero is named
        // separately because it fails the lower bound; NaN and the infinities fail the comparisons
        // and are exempt.
        const bool twoExponentDigits = value == 0 || (magnitude > 1e-99 && magnitude < 1e99);
        TW_CHECK(scientificText(value, separator).size() == 14 || !twoExponentDigits);
        (void)fixedNineText(value, separator);
    }
    TW_CHECK(fitToWidth(text, width).size() == static_cast<std::size_t>(width));

    for (ListingMemory memory : {ListingMemory::Ram, ListingMemory::Rom}) {
        const AddressEntry entry = parseEnteredAddress(memory, text);
        // A refused entry promises nothing about its value.
        if (entry.ok) TW_CHECK(entry.value >= 0 && entry.value < rangeModulus(memory));
        const int reduced = reduceEnteredAddress(memory, std::isfinite(value) ? value : integer);  // entries are finite
        TW_CHECK(reduced >= 0 && reduced < rangeModulus(memory));
        TW_CHECK(addressLabel(memory, reduced).size() == static_cast<std::size_t>(rangeDigits(memory)) + 1);
    }
}

KeyStroke strokeFrom(fuzz::Input& in) {
    const std::uint8_t k = in.byte();
    const std::uint8_t c = in.byte();
    if (k % 4 != 0) return typed(static_cast<char>(c), (k & 0x80) != 0);  // mostly typed characters
    // Gives the key values 1 to 7; c = 9 gives 3.
    return pressed(static_cast<EditKey>(1 + c % 7));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    NumberSystemEditor editor;
    // The byte FFH becomes -1, yet checkViews expects a width within the limits right after
    // opening.
    const int bits = static_cast<int>(static_cast<std::int8_t>(in.byte()));  // outside 1 to 32 too
    static constexpr int bases[] = {2, 10, 16, 8};
    const int resultBase = bases[in.byte() % 4];
    editor.open(valueFrom(in), bits, resultBase);
    editor.setDecimalSeparator((in.byte() & 1) != 0 ? ',' : '.');
    checkViews(editor);

    for (int step = 0; step < 64 && !in.empty(); ++step) {
        // The low three bits choose the operation, the rest the box: 27 is operation 3, a paste,
        // into box 3.
        const std::uint8_t op = in.byte();
        // The single-precision boxes are there only for 32 bits.
        const int boxes = editor.floatFieldsInUse() ? kNumberBoxCount : 4;
        const auto box = static_cast<NumberBox>(op / 8 % boxes);
        switch (op % 8) {
            case 0:
            case 1:
            case 2: editor.key(box, strokeFrom(in)); break;
            case 3: editor.write(box, in.text(48)); break;  // pasted
            case 4: editor.focus(box); break;
            case 5: {
                // A click or drag gives a caret or a selection inside the text.
                const auto textLength = static_cast<int>(editor.text(box).size());
                // The added 1 admits the end of the text and avoids a remainder by zero when it is
                // empty. With 8 characters and start 5, the length is 0 to 3.
                const int start = in.byte() % (textLength + 1);
                editor.place(box, {start, in.byte() % (textLength - start + 1)});
                break;
            }
            case 6:
                if (editor.floatFieldsInUse()) (in.byte() & 1) != 0 ? editor.convertRealToBits() : editor.decode();
                break;
            default:
                // 87H cancels, 07H runs the helpers.
                if ((op & 0x80) != 0) editor.cancel();
                else checkHelpers(in);
                break;
        }
        checkViews(editor);
    }
    return 0;
}
