#pragma once
// The number-system editor as a headless state machine: one n-bit pattern shown in
// four linked boxes (binary, unsigned and signed decimal, hexadecimal) and, for
// n = 32, as single-precision sign, exponent and mantissa fields with their decoded
// labels and a real-number box. Every edit of a box either gives a new pattern, from
// which all views are written again, or is rejected with a notice and changes nothing.
//
// Each box keeps its selection the way the window's text box shows it: one selected
// character that a typed key overwrites. key() runs a whole keystroke: the box's key
// filter, the text box's own editing, the box's change rule and the selection rule
// that follows the key.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

enum class NumberBox { Binary, Unsigned, Signed, Hex, Sign, Exponent, Mantissa, FloatNumber };
inline constexpr int kNumberBoxCount = 8;

enum class EditKey { Character, Left, Right, Up, Down, Home, End, Delete };

struct KeyStroke {
    EditKey key = EditKey::Character;
    char ch = 0;          // the typed character for EditKey::Character; '\b' is Backspace
    bool keypad = false;  // typed on the numeric keypad
};

inline KeyStroke typed(char ch, bool keypad = false) { return {EditKey::Character, ch, keypad}; }
inline KeyStroke pressed(EditKey key) { return {key, 0, false}; }

struct BoxSelection {
    int start = 0;
    int length = 0;
    bool operator==(const BoxSelection&) const = default;
};

// Why the last keystroke was refused or corrected; None when it went through as typed.
enum class EntryNotice {
    None,
    BinaryDigitsOnly,   // a key other than 0/1 in the binary box entered 0
    HexDigitsOnly,      // a key other than 0-9/A-F in the hexadecimal box entered 0
    DecimalDigitsOnly,  // a non-digit in a decimal box was dropped
    SignOnlyFirst,      // a sign away from the first place was dropped
    UnsignedTooLarge,   // the previous unsigned value was kept
    SignedOutOfRange,   // the previous signed value was kept
    HexCutToWidth,      // a hexadecimal value of more than n bits lost its upper bits
    FieldBitsOnly,      // a key other than 0/1 in a single-precision field was dropped
    NumberBoxPlace,     // a key that does not fit its place in the real-number box was dropped
};

class NumberSystemEditor {
public:
    NumberSystemEditor();

    // Starts an entry of `bits` (brought into 1 to 32) with the start value taken modulo
    // 2^n (negative values in two's complement); `resultBase` 2, 10 or 16 marks its box.
    void open(double value, int bits, int resultBase);

    int bits() const { return bits_; }
    int resultBase() const { return resultBase_; }
    // The box whose text is the result (the green one); none for another base.
    std::optional<NumberBox> resultBox() const;
    bool floatFieldsInUse() const { return bits_ == 32; }

    std::uint32_t pattern() const { return pattern_; }
    std::uint32_t startPattern() const { return startPattern_; }

    const std::string& text(NumberBox box) const { return texts_[index(box)]; }
    BoxSelection selection(NumberBox box) const { return selections_[index(box)]; }
    const std::string& signValueText() const { return signValue_; }
    const std::string& exponentValueText() const { return exponentValue_; }
    const std::string& mantissaValueText() const { return mantissaValue_; }
    EntryNotice notice() const { return notice_; }

    // The decimal separator of the number formats ('.' unless the window sets the locale's).
    void setDecimalSeparator(char separator);

    // The user's operations.
    void key(NumberBox box, KeyStroke stroke);
    // The box got the focus; its selection then follows the focus rule.
    void focus(NumberBox box);
    // A mouse click or drag put the caret or a selection into the box.
    void place(NumberBox box, BoxSelection selection);
    // "Real in 32 bits": the real-number box into the three fields (n = 32 only).
    void convertRealToBits();
    // Decodes the three fields into the labels and the real-number box.
    void decode();
    // Cancel: every view shows the start value again.
    void cancel();

    // A text written into a box from outside the keyboard (as pasted); runs the box's rule.
    void write(NumberBox box, std::string_view text);

private:
    static std::size_t index(NumberBox box) { return static_cast<std::size_t>(box); }
    std::string& textOf(NumberBox box) { return texts_[index(box)]; }
    void select(NumberBox box, int start);
    void clampSelection(NumberBox box);

    bool pressStep(NumberBox box, KeyStroke& stroke);
    void editStep(NumberBox box, const KeyStroke& stroke);
    void releaseStep(NumberBox box, const KeyStroke& stroke);
    void changeRule(NumberBox box, const std::string& edited);

    void setPattern(std::uint32_t pattern);
    void writeFields();
    std::string normalizedNumberText(std::string_view text) const;

    int bits_ = 32;
    int resultBase_ = 16;
    std::uint32_t pattern_ = 0;
    std::uint32_t startPattern_ = 0;
    char separator_ = '.';
    std::array<std::string, kNumberBoxCount> texts_{};
    std::array<BoxSelection, kNumberBoxCount> selections_{};
    std::string signValue_;
    std::string exponentValue_;
    std::string mantissaValue_;
    EntryNotice notice_ = EntryNotice::None;
};

// The result of an entry in the caller's base: the box's text and its number (base 2 and 16
// read as two's complement, base 10 the signed value), and the n-bit pattern itself.
struct NumberEntryResult {
    std::string text;
    double value = 0;
    std::uint32_t pattern = 0;
};

// What OK hands back; none for a base other than 2, 10 and 16.
std::optional<NumberEntryResult> entryResult(const NumberSystemEditor& editor);

}  // namespace tw
