/*
 * Tests the editor that shows one bit pattern as binary, unsigned, signed and hexadecimal text,
 * and at 32 bits also as the fields and number of a single-precision value. A test opens an editor
 * with a value and a width, changes one box through write or through place, focus and key, and
 * then compares all views, the selection and the notice. An accepted edit must reach the other
 * integer boxes at once, while a rejected one leaves the pattern alone. The real-number box is the
 * exception: its text reaches the bits only through convertRealToBits.
 */
#include "numbersystem/NumberSystemEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tw {
namespace {

using B = NumberBox;

// Filled by position in the tables below: binary, unsigned, signed, hexadecimal.
struct Views {
    std::string binary, u, s, hex;
};

// Copies the texts, so a snapshot taken before an edit can be compared with the editor after it.
Views viewsOf(const NumberSystemEditor& e) {
    return {e.text(B::Binary), e.text(B::Unsigned), e.text(B::Signed), e.text(B::Hex)};
}

void expectViews(const NumberSystemEditor& e, const Views& v) {
    EXPECT_EQ(e.text(B::Binary), v.binary);
    EXPECT_EQ(e.text(B::Unsigned), v.u);
    EXPECT_EQ(e.text(B::Signed), v.s);
    EXPECT_EQ(e.text(B::Hex), v.hex);
}

// The base only matters to the tests of entryResult and resultBox; the others leave it at 16.
NumberSystemEditor opened(double value, int bits, int base = 16) {
    NumberSystemEditor e;
    e.open(value, bits, base);
    return e;
}

// Selects one character and sends the keys without moving in between, so a second key would act on
// whatever selection the first one left.
void typeAt(NumberSystemEditor& e, B box, int place, std::string_view keys) {
    e.place(box, {place, 1});
    for (const char c : keys) e.key(box, typed(c));
}

TEST(NumberSystemEditor, OpeningTakesTheValueModuloTwoToTheWidth) {
    struct Row { double value; int bits; Views views; };
    // 300 is 256 + 44, hence 2C. 200 has the top bit set and reads as 200 - 256 = -56. Fractions
    // go down to the next integer, not towards zero: 2.75 gives 2, but -2.5 gives -3, which is 253
    // in 8 bits. The decimal boxes are padded to the digits of the largest unsigned value, 3 for 8
    // bits and 5 for 14, and the signed box has its sign in addition.
    const Row rows[] = {
        {300, 8, {"00101100", "044", "+044", "2C"}},
        {200, 8, {"11001000", "200", "-056", "C8"}},
        {-1, 4, {"1111", "15", "-01", "F"}},
        {-1, 14, {"11111111111111", "16383", "-00001", "3FFF"}},
        {2.75, 8, {"00000010", "002", "+002", "02"}},
        {-2.5, 8, {"11111101", "253", "-003", "FD"}},
        {4294967296.0 + 5, 32, {"00000000000000000000000000000101", "0000000005", "+0000000005", "00000005"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        expectViews(opened(r.value, r.bits), r.views);
    }
}

TEST(NumberSystemEditor, EachBoxEditedGivesTheOtherViewsOfItsPattern) {
    struct Row { int bits; B box; const char* text; Views views; EntryNotice notice; };
    // Written text is tidied without a notice: a wrong character counts as 0, so "1g" is 10 and
    // "1x1" is 101, and short text is filled with zeros on the left. FFFF in 14 bits loses its two
    // top bits, leaves 3FFF and does give a notice. With 1 bit the signed values are just 0 and
    // -1, and "-0" comes back as +000.
    const Row rows[] = {
        {8, B::Unsigned, "255", {"11111111", "255", "-001", "FF"}, EntryNotice::None},
        {8, B::Signed, "-128", {"10000000", "128", "-128", "80"}, EntryNotice::None},
        {8, B::Signed, "+127", {"01111111", "127", "+127", "7F"}, EntryNotice::None},
        {8, B::Binary, "11001000", {"11001000", "200", "-056", "C8"}, EntryNotice::None},
        {8, B::Hex, "C8", {"11001000", "200", "-056", "C8"}, EntryNotice::None},
        {8, B::Hex, "c8", {"11001000", "200", "-056", "C8"}, EntryNotice::None},
        {8, B::Hex, "1g", {"00010000", "016", "+016", "10"}, EntryNotice::None},
        {8, B::Binary, "1x1", {"00000101", "005", "+005", "05"}, EntryNotice::None},
        {14, B::Hex, "FFFF", {"11111111111111", "16383", "-00001", "3FFF"}, EntryNotice::HexCutToWidth},
        {5, B::Hex, "1F", {"11111", "31", "-01", "1F"}, EntryNotice::None},
        {1, B::Signed, "-1", {"1", "1", "-1", "1"}, EntryNotice::None},
        {32, B::Signed, "-2147483648", {"10000000000000000000000000000000", "2147483648", "-2147483648", "80000000"},
         EntryNotice::None},
        {32, B::Unsigned, "4294967295", {"11111111111111111111111111111111", "4294967295", "-0000000001", "FFFFFFFF"},
         EntryNotice::None},
        {8, B::Signed, "-0", {"00000000", "000", "+000", "00"}, EntryNotice::None},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        NumberSystemEditor e = opened(0, r.bits);
        e.write(r.box, r.text);
        expectViews(e, r.views);
        EXPECT_EQ(e.notice(), r.notice);
    }
}

TEST(NumberSystemEditor, OutOfRangeDecimalsKeepThePreviousValueAndSayWhy) {
    struct Row { int bits; B box; const char* text; EntryNotice notice; };
    // The signed range is lopsided: 8 bits take -128 but not +128, and 1 bit has no +1. A minus in
    // the unsigned box gives the same notice as a number that is too large. The long row of nines
    // exceeds 64 bits too, so it must not wrap round to a value that fits.
    const Row rows[] = {
        {8, B::Unsigned, "256", EntryNotice::UnsignedTooLarge},
        {8, B::Unsigned, "99999999999999999999999", EntryNotice::UnsignedTooLarge},
        {8, B::Unsigned, "-5", EntryNotice::UnsignedTooLarge},
        {8, B::Signed, "+128", EntryNotice::SignedOutOfRange},
        {8, B::Signed, "-129", EntryNotice::SignedOutOfRange},
        {1, B::Signed, "+1", EntryNotice::SignedOutOfRange},
        {32, B::Unsigned, "4294967296", EntryNotice::UnsignedTooLarge},
        {32, B::Signed, "+2147483648", EntryNotice::SignedOutOfRange},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        // Opened with 1 rather than 0, so that an editor falling back to zero would be noticed.
        NumberSystemEditor e = opened(1, r.bits);
        const Views before = viewsOf(e);
        e.write(r.box, r.text);
        expectViews(e, before);
        EXPECT_EQ(e.notice(), r.notice);
    }
}

TEST(NumberSystemEditor, TypedDigitsOverwriteTheSelectedOneAndStaySelected) {
    NumberSystemEditor e = opened(0, 8);
    e.focus(B::Unsigned);
    EXPECT_EQ(e.selection(B::Unsigned), (BoxSelection{0, 1}));
    e.key(B::Unsigned, typed('2'));
    EXPECT_EQ(e.text(B::Unsigned), "200");
    EXPECT_EQ(e.selection(B::Unsigned), (BoxSelection{0, 1}));
    // The selection does not advance by itself after a digit, so the user moves on with Right:
    // 000, 200, 250, 255.
    e.key(B::Unsigned, pressed(EditKey::Right));
    e.key(B::Unsigned, typed('5'));
    e.key(B::Unsigned, pressed(EditKey::Right));
    e.key(B::Unsigned, typed('5'));
    expectViews(e, {"11111111", "255", "-001", "FF"});
    EXPECT_EQ(e.selection(B::Unsigned), (BoxSelection{2, 1}));
    // 355 does not fit 8 bits: 255 stays, with the selection where it was.
    e.key(B::Unsigned, pressed(EditKey::Left));
    e.key(B::Unsigned, pressed(EditKey::Left));
    e.key(B::Unsigned, typed('3'));
    expectViews(e, {"11111111", "255", "-001", "FF"});
    EXPECT_EQ(e.notice(), EntryNotice::UnsignedTooLarge);
    EXPECT_EQ(e.selection(B::Unsigned), (BoxSelection{0, 1}));
}

// Whole keystroke sequences as a user types them: '<' and '>' are the arrow keys.
// A selection of length 0 means the box was entered by the focus rule.
TEST(NumberSystemEditor, KeySequencesFollowTheKeyRulesAndNoticeOnlyRealOverflows) {
    struct Row {
        int bits;
        double start;
        B box;
        BoxSelection selected;
        const char* keys;
        Views views;
        BoxSelection after;
        EntryNotice notice;
    };
    // In the row ">1>2>8" the text goes +000, +100, +120, and then +128 is refused, so +120 stays
    // with its last digit selected. The same digits after a minus end at -128, which fits. F in
    // the first place of a 14-bit hexadecimal box makes F000, cut to 3000; in "F>F>F>F" the last
    // key fits, so the notice of the first is gone.
    const Row rows[] = {
        {8, 0, B::Unsigned, {}, "2>5>5", {"11111111", "255", "-001", "FF"}, {2, 1}, EntryNotice::None},
        {8, 255, B::Unsigned, {2, 1}, "6", {"11111111", "255", "-001", "FF"}, {2, 1}, EntryNotice::UnsignedTooLarge},
        // A key over the whole text enters one digit, which stays selected: 6, then 4 over it.
        {8, 0, B::Unsigned, {0, 3}, "6", {"00000110", "006", "+006", "06"}, {2, 1}, EntryNotice::None},
        {8, 0, B::Unsigned, {0, 3}, "64", {"00000100", "004", "+004", "04"}, {2, 1}, EntryNotice::None},
        {8, 200, B::Unsigned, {0, 3}, "9", {"00001001", "009", "+009", "09"}, {2, 1}, EntryNotice::None},
        {8, 0, B::Unsigned, {}, "a", {"00000000", "000", "+000", "00"}, {0, 1}, EntryNotice::DecimalDigitsOnly},
        {8, -1, B::Signed, {1, 1}, "1>2>8", {"10000000", "128", "-128", "80"}, {3, 1}, EntryNotice::None},
        {8, 0, B::Signed, {}, ">1>2>8", {"01111000", "120", "+120", "78"}, {3, 1}, EntryNotice::SignedOutOfRange},
        {8, 0, B::Signed, {0, 4}, "5", {"00000101", "005", "+005", "05"}, {3, 1}, EntryNotice::None},
        {8, 5, B::Signed, {}, "-", {"11111011", "251", "-005", "FB"}, {0, 1}, EntryNotice::None},
        {8, 5, B::Signed, {2, 1}, "-", {"00000101", "005", "+005", "05"}, {2, 1}, EntryNotice::SignOnlyFirst},
        {14, 0, B::Hex, {}, "F", {"11000000000000", "12288", "-04096", "3000"}, {0, 1}, EntryNotice::HexCutToWidth},
        {14, 0, B::Hex, {}, "F>F>F>F", {"11111111111111", "16383", "-00001", "3FFF"}, {3, 1}, EntryNotice::None},
        {10, 0x3FF, B::Hex, {0, 1}, "F", {"1111111111", "1023", "-0001", "3FF"}, {0, 1}, EntryNotice::HexCutToWidth},
        {4, 0, B::Binary, {}, "1>x", {"1000", "08", "-08", "8"}, {1, 1}, EntryNotice::BinaryDigitsOnly},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.keys);
        NumberSystemEditor e = opened(r.start, r.bits);
        // place sets a selection exactly as given, while focus derives one from the caret, so the
        // two ways of entering a box need separate calls.
        if (r.selected.length == 0) e.focus(r.box);
        else e.place(r.box, r.selected);
        for (const char c : std::string_view(r.keys)) {
            if (c == '<') e.key(r.box, pressed(EditKey::Left));
            else if (c == '>') e.key(r.box, pressed(EditKey::Right));
            else e.key(r.box, typed(c));
        }
        expectViews(e, r.views);
        EXPECT_EQ(e.selection(r.box), r.after);
        EXPECT_EQ(e.notice(), r.notice);
    }
}

TEST(NumberSystemEditor, FocusSelectsTheCharacterBeforeTheCaret) {
    struct Row { BoxSelection caret, selected; };
    // The start moves back by one, but not below 0, and the length becomes 1 whatever it was: {5,
    // 2} becomes {4, 1} and {0, 8} becomes {0, 1}.
    const Row rows[] = {{{0, 0}, {0, 1}}, {{0, 8}, {0, 1}}, {{3, 0}, {2, 1}}, {{8, 0}, {7, 1}}, {{5, 2}, {4, 1}}};
    for (const Row& r : rows) {
        NumberSystemEditor e = opened(0, 8);
        e.place(B::Binary, r.caret);
        e.focus(B::Binary);
        EXPECT_EQ(e.selection(B::Binary), r.selected) << r.caret.start;
    }
}

TEST(NumberSystemEditor, ArrowsMoveTheOneSelectedCharacterAndStopAtTheEnds) {
    for (const B box : {B::Binary, B::Hex, B::Unsigned, B::Signed}) {
        SCOPED_TRACE(static_cast<int>(box));
        NumberSystemEditor e = opened(0, 16);
        // Taken from the text because the boxes differ in length: at 16 bits 16 binary, 4
        // hexadecimal and 5 unsigned places, and 6 with the sign.
        const int last = static_cast<int>(e.text(box).size()) - 1;
        e.focus(box);
        e.key(box, pressed(EditKey::Left));
        EXPECT_EQ(e.selection(box), (BoxSelection{0, 1}));
        for (int i = 1; i <= last; ++i) {
            e.key(box, pressed(EditKey::Right));
            EXPECT_EQ(e.selection(box), (BoxSelection{i, 1}));
        }
        e.key(box, pressed(EditKey::Right));
        EXPECT_EQ(e.selection(box), (BoxSelection{last, 1}));
        e.key(box, pressed(EditKey::Left));
        EXPECT_EQ(e.selection(box), (BoxSelection{last - 1, 1}));
    }
}

TEST(NumberSystemEditor, KeyFiltersReplaceOrDropWhatDoesNotBelong) {
    struct Row { B box; int place; char key; const char* result; EntryNotice notice; };
    // 255 in 8 bits shows as 11111111, FF, 255 and -001. The binary and hexadecimal boxes put a 0
    // in place of a wrong key, so FF becomes 0F, while the decimal boxes drop the key and keep
    // their text. Backspace is treated as a wrong key in both the binary and the unsigned box. A
    // plus in the first place turns -001 into +001.
    const Row rows[] = {
        {B::Binary, 0, 'x', "01111111", EntryNotice::BinaryDigitsOnly},
        {B::Binary, 0, '\b', "01111111", EntryNotice::BinaryDigitsOnly},
        {B::Hex, 0, 'a', "AF", EntryNotice::None},
        {B::Hex, 0, 'g', "0F", EntryNotice::HexDigitsOnly},
        {B::Unsigned, 0, 'x', "255", EntryNotice::DecimalDigitsOnly},
        {B::Unsigned, 0, '\b', "255", EntryNotice::DecimalDigitsOnly},
        {B::Signed, 1, 'x', "-001", EntryNotice::DecimalDigitsOnly},
        {B::Signed, 2, '+', "-001", EntryNotice::SignOnlyFirst},
        {B::Signed, 0, '+', "+001", EntryNotice::None},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(1, r.key));
        NumberSystemEditor e = opened(255, 8);
        typeAt(e, r.box, r.place, std::string(1, r.key));
        EXPECT_EQ(e.text(r.box), r.result);
        EXPECT_EQ(e.notice(), r.notice);
    }
}

TEST(NumberSystemEditor, ARejectedKeyLeavesTheSelectionWhereItWas) {
    for (const B box : {B::Unsigned, B::Signed}) {
        NumberSystemEditor e = opened(56, 8);
        // The last digit is selected rather than the first, so a selection reset to the start
        // would be seen.
        e.place(box, {2, 1});
        e.key(box, typed('q'));
        EXPECT_EQ(e.selection(box), (BoxSelection{2, 1}));
    }
}

TEST(NumberSystemEditor, SignTypedInTheFirstPlaceTurnsTheValue) {
    NumberSystemEditor e = opened(56, 8);
    e.focus(B::Signed);
    e.key(B::Signed, typed('-'));
    // The sign negates the value within the width: -56 is 256 - 56 = 200, or C8.
    expectViews(e, {"11001000", "200", "-056", "C8"});
    EXPECT_EQ(e.selection(B::Signed), (BoxSelection{0, 1}));
    e.key(B::Signed, typed('+'));
    EXPECT_EQ(e.text(B::Signed), "+056");
}

TEST(NumberSystemEditor, BinaryTextIsKeptAtTheWidth) {
    NumberSystemEditor e = opened(0b10110011, 8);
    // Deleting a digit shifts the rest to the right with a 0 in front.
    e.place(B::Binary, {2, 1});
    // Taking out place 2 of 10110011 leaves 1010011, and the 0 in front brings it back to eight
    // digits.
    e.key(B::Binary, pressed(EditKey::Delete));
    EXPECT_EQ(e.text(B::Binary), "01010011");
    // A digit inserted at a caret without selection drops the leftmost digit.
    e.place(B::Binary, {3, 0});
    // 01010011 with a 1 put in at place 3 is 010110011, nine digits; without the leftmost it is
    // the opening pattern B3 again.
    e.key(B::Binary, typed('1'));
    EXPECT_EQ(e.text(B::Binary), "10110011");
    EXPECT_EQ(e.text(B::Hex), "B3");
}

TEST(NumberSystemEditor, HexBoxNeverShowsMoreThanTheWidth) {
    NumberSystemEditor e = opened(1023, 10);
    ASSERT_EQ(e.text(B::Hex), "3FF");
    // Three hexadecimal digits hold 12 bits, two more than the width, so FFF is possible as text
    // and has to be cut back to 3FF.
    typeAt(e, B::Hex, 0, "F");
    EXPECT_EQ(e.text(B::Hex), "3FF");
    EXPECT_EQ(e.text(B::Binary), "1111111111");
    EXPECT_EQ(e.notice(), EntryNotice::HexCutToWidth);
}

TEST(NumberSystemEditor, WidthsNotAMultipleOfFourKeepTheirTopBit) {
    // Each width is one more than a multiple of four, so the top hexadecimal digit carries a
    // single bit: 5 bits give 1F, 9 bits give 1FF. Rounding the digit count down would lose that
    // bit.
    for (const int n : {1, 5, 9, 13, 17, 21, 25, 29}) {
        SCOPED_TRACE(n);
        NumberSystemEditor e = opened(0, n);
        e.write(B::Binary, std::string(static_cast<std::size_t>(n), '1'));
        EXPECT_EQ(e.pattern(), static_cast<std::uint32_t>((std::uint64_t{1} << n) - 1));
        // Through the hexadecimal box and back.
        const std::string hex = e.text(B::Hex);
        // Cleared first, so that the ones found afterwards must have come from the hexadecimal
        // text and not from the earlier binary entry.
        e.write(B::Hex, std::string(hex.size(), '0'));
        e.write(B::Hex, hex);
        EXPECT_EQ(e.text(B::Binary), std::string(static_cast<std::size_t>(n), '1'));
    }
}

TEST(NumberSystemEditor, CancelShowsTheStartValueInEveryBox) {
    NumberSystemEditor e = opened(300, 8);
    const Views start = viewsOf(e);
    // Two edits in different boxes, so cancel has to go back to the opening value 44 and not just
    // undo the last step.
    e.write(B::Hex, "7F");
    e.write(B::Signed, "-100");
    e.cancel();
    expectViews(e, start);
    EXPECT_EQ(e.pattern(), e.startPattern());
}

TEST(NumberSystemEditor, ResultInTheCallersBase) {
    struct Row { double value; int bits; int base; const char* text; double result; };
    // The base picks the box that supplies the text: 2 the binary, 10 the signed, 16 the
    // hexadecimal one. The number is signed for the widths 4, 8 and 12 but unsigned for 5, 10 and
    // 14: FFF in 12 bits is -1, 3FF in 10 bits is 1023, and even -1 opened with 14 bits returns as
    // 16383.
    const Row rows[] = {
        {300, 8, 16, "2C", 44},        {200, 8, 16, "C8", -56},     {-1, 4, 2, "1111", -1},
        {16383, 14, 16, "3FFF", 16383}, {-1, 14, 16, "3FFF", 16383}, {1023, 10, 16, "3FF", 1023},
        {2048, 12, 16, "800", -2048},  {4095, 12, 16, "FFF", -1},   {200, 8, 10, "-056", -56},
        {31, 5, 16, "1F", 31},          {0, 32, 16, "00000000", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::optional<NumberEntryResult> result = entryResult(opened(r.value, r.bits, r.base));
        // ASSERT, because the lines below dereference the optional.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->text, r.text);
        EXPECT_EQ(result->value, r.result);
    }
    // No box shows base 5, so there is neither a result box nor a result.
    EXPECT_FALSE(entryResult(opened(7, 8, 5)));
    EXPECT_FALSE(opened(7, 8, 5).resultBox());
}

// Single-precision fields (32 bits).

struct Fields {
    // 1, 8 and 23 digits, highest bits first, so that joined together they are the 32-digit binary
    // text.
    const char *sign, *exponent, *mantissa;
};

void expectFields(const NumberSystemEditor& e, const Fields& f) {
    EXPECT_EQ(e.text(B::Sign), f.sign);
    EXPECT_EQ(e.text(B::Exponent), f.exponent);
    EXPECT_EQ(e.text(B::Mantissa), f.mantissa);
    EXPECT_EQ(e.text(B::Binary), std::string(f.sign) + f.exponent + f.mantissa);
}

TEST(NumberSystemSingleFields, ZeroOpensDecoded) {
    const NumberSystemEditor e = opened(0, 32);
    expectFields(e, {"0", "00000000", "00000000000000000000000"});
    EXPECT_EQ(e.signValueText(), "S=0/+");
    EXPECT_EQ(e.exponentValueText(), "E =  0");
    // The label always adds the leading 1, even here, while the number box shows the all-zero
    // pattern as a true zero.
    EXPECT_EQ(e.mantissaValueText(), "M = 1 + 0.000000000");
    EXPECT_EQ(e.text(B::FloatNumber), "+0.0000000E+00");
}

TEST(NumberSystemSingleFields, FieldsDecodeIntoLabelsAndNumber) {
    struct Row { const char *sign, *exponent, *mantissa, *signLabel, *exponentLabel, *mantissaLabel, *number; };
    // The number is (1 + fraction) times 2 to the power of exponent - 127: exponent 128 with
    // fraction 0.25 and sign 1 is -1.25 * 2 = -2.5. The ends of the exponent range are shown as
    // ordinary numbers: exponent 255 ends at 2^128 whatever the mantissa, with no infinity or NaN.
    const Row rows[] = {
        {"0", "01111111", "00000000000000000000000", "S=0/+", "E =  127", "M = 1 + 0.000000000", "+1.0000000E+00"},
        {"1", "10000000", "01000000000000000000000", "S=1/-", "E =  128", "M = 1 + 0.250000000", "-2.5000000E+00"},
        // -2^-127, shown normalized as -2^-126
        {"1", "00000000", "00000000000000000000000", "S=1/-", "E =  0", "M = 1 + 0.000000000", "-1.1754944E-38"},
        {"0", "00000000", "10000000000000000000000", "S=0/+", "E =  0", "M = 1 + 0.500000000", "+1.1754944E-38"},
        {"0", "11111111", "00000000000000000000000", "S=0/+", "E =  255", "M = 1 + 0.000000000", "+3.4028237E+38"},
        {"1", "11111111", "10000000000000000000000", "S=1/-", "E =  255", "M = 1 + 0.500000000", "-3.4028237E+38"},
        // max: the eight-digit text lies above max, so the box ends at 2^128
        {"0", "11111110", "11111111111111111111111", "S=0/+", "E =  254", "M = 1 + 0.999999881", "+3.4028237E+38"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        NumberSystemEditor e = opened(0, 32);
        e.write(B::Binary, std::string(r.sign) + r.exponent + r.mantissa);
        EXPECT_EQ(e.signValueText(), r.signLabel);
        EXPECT_EQ(e.exponentValueText(), r.exponentLabel);
        EXPECT_EQ(e.mantissaValueText(), r.mantissaLabel);
        EXPECT_EQ(e.text(B::FloatNumber), r.number);
    }
}

TEST(NumberSystemSingleFields, EditingAFieldUpdatesTheIntegerViews) {
    NumberSystemEditor e = opened(0, 32);
    e.write(B::Exponent, "01111111");
    expectFields(e, {"0", "01111111", "00000000000000000000000"});
    // Exponent 127 sets bits 23 to 29, which is 3F800000; the sign typed below adds the top bit
    // and makes BF800000.
    EXPECT_EQ(e.text(B::Hex), "3F800000");
    EXPECT_EQ(e.text(B::FloatNumber), "+1.0000000E+00");
    typeAt(e, B::Sign, 0, "1");
    EXPECT_EQ(e.text(B::Hex), "BF800000");
    EXPECT_EQ(e.text(B::FloatNumber), "-1.0000000E+00");
    typeAt(e, B::Mantissa, 0, "x");
    EXPECT_EQ(e.notice(), EntryNotice::FieldBitsOnly);
    EXPECT_EQ(e.text(B::Hex), "BF800000");
}

TEST(NumberSystemSingleFields, RealNumberConvertsIntoTheFields) {
    struct Row { const char* typed; const char* shown; Fields fields; };
    // The box settles for what it can show as soon as text is written: 1E+39 and -1e999 stop at
    // 2^128 with their sign, 1E-40 rises to 2^-126, the smallest value with exponent 1, and "nan"
    // becomes zero. -2.5 is -1.25 * 2^1, hence exponent 128 and a fraction of 0.25.
    const Row rows[] = {
        {"-2.5", "-2.5000000E+00", {"1", "10000000", "01000000000000000000000"}},
        {"1.0000000E-01", "+9.9999994E-02", {"0", "01111011", "10011001100110011001011"}},
        {"1E+39", "+3.4028237E+38", {"0", "11111111", "00000000000000000000000"}},
        {"1E-40", "+1.1754944E-38", {"0", "00000001", "00000000000000000000000"}},
        {"-1e999", "-3.4028237E+38", {"1", "11111111", "00000000000000000000000"}},
        {"nan", "+0.0000000E+00", {"0", "00000000", "00000000000000000000000"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        // A pattern unlike any result in the table, so both the unchanged bits before the
        // conversion and the zero fields for "nan" are really tested.
        NumberSystemEditor e = opened(0x12345678, 32);
        e.write(B::FloatNumber, r.typed);
        EXPECT_EQ(e.text(B::FloatNumber), r.shown);
        EXPECT_EQ(e.text(B::Hex), "12345678");  // the bits change only through the button
        e.convertRealToBits();
        expectFields(e, r.fields);
    }
}

TEST(NumberSystemSingleFields, NumberBoxKeysEditOnePlaceAndStepOverSeparatorAndE) {
    NumberSystemEditor e = opened(0x3F800000, 32);  // +1.0000000E+00
    // Places in the text: 0 sign, 1 first digit, 2 separator, 3 to 9 decimals, 10 the E, 11 the
    // exponent's sign, 12 and 13 its digits.
    e.focus(B::FloatNumber);
    e.place(B::FloatNumber, {1, 1});
    e.key(B::FloatNumber, typed('5'));
    EXPECT_EQ(e.text(B::FloatNumber), "+5.0000000E+00");
    EXPECT_EQ(e.selection(B::FloatNumber), (BoxSelection{1, 1}));
    e.key(B::FloatNumber, pressed(EditKey::Right));
    EXPECT_EQ(e.selection(B::FloatNumber), (BoxSelection{3, 1}));  // over the separator
    e.key(B::FloatNumber, pressed(EditKey::Left));
    EXPECT_EQ(e.selection(B::FloatNumber), (BoxSelection{1, 1}));
    // The exponent's sign and digits.
    e.place(B::FloatNumber, {11, 1});
    e.key(B::FloatNumber, typed('-'));
    EXPECT_EQ(e.text(B::FloatNumber), "+5.0000000E+00");  // E-00 is E+00
    e.place(B::FloatNumber, {13, 1});
    e.key(B::FloatNumber, typed('1'));
    EXPECT_EQ(e.text(B::FloatNumber), "+5.0000000E+01");
    // The minus holds now that the exponent is 1. The digit has to be entered before the sign,
    // since a minus on exponent 00 is lost at once.
    e.place(B::FloatNumber, {11, 1});
    e.key(B::FloatNumber, typed('-'));
    EXPECT_EQ(e.text(B::FloatNumber), "+5.0000000E-01");
    // A digit on the separator or a letter changes nothing.
    for (const BoxSelection at : {BoxSelection{2, 1}, BoxSelection{10, 1}, BoxSelection{5, 1}}) {
        e.place(B::FloatNumber, at);
        // Places 2 and 10 refuse even a digit; place 5 does take digits, so a letter is tried
        // there.
        e.key(B::FloatNumber, typed(at.start == 5 ? 'x' : '7'));
        EXPECT_EQ(e.notice(), EntryNotice::NumberBoxPlace);
        EXPECT_EQ(e.text(B::FloatNumber), "+5.0000000E-01");
    }
}

TEST(NumberSystemSingleFields, ALocaleCommaIsReadAndWritten) {
    NumberSystemEditor e = opened(0, 32);
    // The separator applies to reading and writing alike, and to the mantissa label as well as the
    // number box.
    e.setDecimalSeparator(',');
    e.write(B::FloatNumber, "-2,5");
    EXPECT_EQ(e.text(B::FloatNumber), "-2,5000000E+00");
    e.convertRealToBits();
    // C0200000 is sign 1, exponent 128 and fraction 0.25, the same bits that "-2.5" gives with a
    // point.
    EXPECT_EQ(e.text(B::Hex), "C0200000");
    EXPECT_EQ(e.mantissaValueText(), "M = 1 + 0,250000000");
}

TEST(NumberSystemSingleFields, OtherWidthsLeaveTheFieldsOutOfUse) {
    NumberSystemEditor e = opened(5, 8);
    const Views before = viewsOf(e);
    // At 8 bits there is no sign, exponent or mantissa to edit, so typing, writing and converting
    // must all leave the integer views at 5.
    typeAt(e, B::Sign, 0, "1");
    e.write(B::Mantissa, "11111111111111111111111");
    e.write(B::FloatNumber, "-2.5");
    e.convertRealToBits();
    expectViews(e, before);
}

}  // namespace
}  // namespace tw
