/*
 * Keeps the register's two forms, hex text and signed number, in step. Changes go through setMdr,
 * which derives both from one bit pattern; refitMdr recovers that pattern from the text when the
 * width changes, and the other functions only read.
 */
#include "core/Mdr.h"

#include "core/MachineState.h"
#include "core/NumberText.h"

namespace tw {

namespace {
constexpr char kHex[] = "0123456789ABCDEF";

// Four bytes need their own case, because shifting a 32-bit value by 32 is undefined.
std::uint32_t byteMask(int n) { return n >= 4 ? 0xFFFFFFFFu : ((1u << (8 * n)) - 1u); }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

std::uint32_t mdrPattern(const MachineState& m) {
    return static_cast<std::uint32_t>(lowBitsOf(m.MDRWert, 32)) & byteMask(mdrByteCount(m));
}

void setMdr(MachineState& m, std::uint32_t pattern, int n) {
    if (n < 1) n = 1;
    if (n > 4) n = 4;
    pattern &= byteMask(n);
    char text[9];
    for (int i = 0; i < 2 * n; ++i) text[i] = kHex[(pattern >> (4 * (2 * n - 1 - i))) & 0xF];
    text[2 * n] = 'H';
    m.MDRText.assign(text, static_cast<std::size_t>(2 * n + 1));
    const int bits = 8 * n;
    // The top bit of the n bytes is the sign: 80H in one byte gives 128 - 256 = -128, but in two
    // bytes 0080H stays 128.
    const bool negative = (pattern >> (bits - 1)) & 1u;
    m.MDRWert = negative ? static_cast<double>(static_cast<std::int64_t>(pattern) - (std::int64_t{1} << bits))
                         : static_cast<double>(pattern);
}

bool refitMdr(MachineState& m, int n) {
    if (n < 1) n = 1;
    if (n > 4) n = 4;
    if (mdrFits(m, n)) return false;
    // Read the digits the text holds (a well-formed MDR text is all hex digits and "H");
    // a text with anything else falls back to MDRWert.
    const std::string& t = m.MDRText;
    std::size_t digits = t.size();
    if (digits > 0 && t[digits - 1] == 'H') --digits;
    std::uint64_t value = 0;
    bool wellFormed = digits > 0;
    // Reading digits, not MDRWert, makes widening fill with zeros: "FFH" (-1) refitted to two
    // bytes becomes "00FFH" (255).
    for (std::size_t i = 0; i < digits && wellFormed; ++i) {
        const int d = hexDigit(t[i]);
        if (d < 0) wellFormed = false;
        value = (value << 4) | static_cast<std::uint64_t>(d < 0 ? 0 : d);
    }
    const std::uint32_t pattern = wellFormed ? static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(lowBitsOf(m.MDRWert, 32));
    setMdr(m, pattern, n);
    return true;
}

double mdrZeroExtended(const MachineState& m) {
    const std::uint32_t p = mdrPattern(m);
    return mdrByteCount(m) == 4 ? static_cast<double>(static_cast<std::int32_t>(p)) : static_cast<double>(p);
}

}  // namespace tw
