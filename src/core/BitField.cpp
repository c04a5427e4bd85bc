/*
 * Implements bit-field and BCD operations twice, once on texts of "0" and "1" characters and once
 * on 32-bit patterns. Field positions count from the first character in a text and from bit 0 in a
 * pattern, so the two forms agree when character 0 stands for bit 0. The BCD conversions instead
 * read a text with its highest bit first. Clear, set and invert cut a field off at the end, while
 * get wraps round to the start; shared helpers compute the cut fields.
 */
#include "core/BitField.h"

#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tw {
namespace {

constexpr std::size_t kPatternBits = 32;

// Floor modulo: callers pass non-negative positions, and a negative one still lands inside the text.
std::size_t wrapIndex(long long x, std::size_t length) {
    // The length must not be 0, which callers ensure by returning early for empty texts. It is
    // made signed because an unsigned divisor would turn a negative x into a huge number; here x =
    // -1 with length 32 gives r = -1 and then 31.
    const auto n = static_cast<long long>(length);
    long long r = x % n;
    if (r < 0) r += n;
    return static_cast<std::size_t>(r);
}

// A range that lies inside the text: start is below the length and start + width does not exceed
// it.
struct Field {
    std::size_t start;
    std::size_t width;
};

// The field of clear, set and invert: it starts at position mod L, is at most L long and stops
// at the end of the text (no wrap-around).
Field cutField(std::size_t length, long long position, long long count) {
    const std::size_t start = wrapIndex(position, length);
    const auto limited = static_cast<std::size_t>(std::clamp<long long>(count, 0, static_cast<long long>(length)));
    // With length 32, position 30 and count 5 the field is cut to width 2; a negative count has
    // become 0 and gives an empty field.
    return {start, std::min(limited, length - start)};
}

std::string fillField(std::string_view bits, int position, int count, char fill) {
    std::string out(bits);
    // An empty text must leave before cutField, which would otherwise divide by zero.
    if (out.empty()) return out;
    const Field f = cutField(out.size(), position, count);
    std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(f.start), f.width, fill);
    return out;
}

// The last 32 characters of the text padded on the left with "0".
std::array<char, kPatternBits> last32(std::string_view bits) {
    std::array<char, kPatternBits> out;
    out.fill('0');
    const std::size_t kept = std::min(bits.size(), kPatternBits);
    // Right-aligns the kept characters: "101" becomes 29 zeros followed by 101, and a longer text
    // loses its leading characters.
    std::copy(bits.end() - static_cast<std::ptrdiff_t>(kept), bits.end(), out.end() - static_cast<std::ptrdiff_t>(kept));
    return out;
}

// The low `digits` decimal digits of the value, each as a 4-bit nibble.
void appendBcdDigits(std::string& out, int value, int digits) {
    // The divisor starts at the highest wanted digit, so digits are appended from high to low:
    // value 13 with 2 digits starts at 10 and yields the nibbles for 1 and 3.
    int divisor = 1;
    for (int i = 1; i < digits; ++i) divisor *= 10;
    for (; divisor > 0; divisor /= 10) out += IntToBaseStr(value / divisor % 10, 2, 4);
}

// Width 32 needs its own case because shifting a 32-bit value by 32 is undefined.
constexpr std::uint32_t lowMask(std::uint32_t width) { return width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1u; }

// The pattern counterpart of cutField: position 30 with count 5 gives start 30, width 2 and the
// mask C0000000H.
std::uint32_t cutFieldMask(std::uint32_t position, std::uint32_t count) {
    const std::uint32_t start = position % 32u;
    const std::uint32_t width = std::min({count, 32u, 32u - start});
    return lowMask(width) << start;
}

}  // namespace

std::string BitFieldSwap(std::string_view bits, int position, int width) {
    std::string out(bits);
    if (out.empty()) return out;
    const std::size_t b = wrapIndex(position, out.size());
    // The modulus is one more than the characters left from b, so a field reaching exactly to the
    // end is kept. With 32 characters and b = 28, width 4 stays 4 but width 5 becomes 0 and
    // nothing is swapped.
    const std::size_t w = wrapIndex(width, out.size() - b + 1);
    // b = 0 swaps the field at 0 with itself; overlapping fields (0 < b < w) are left alone.
    if (b == 0 || w == 0 || b < w) return out;
    std::swap_ranges(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(w), out.begin() + static_cast<std::ptrdiff_t>(b));
    return out;
}

std::string BitFieldClear(std::string_view bits, int position, int count) { return fillField(bits, position, count, '0'); }

std::string BitFieldSet(std::string_view bits, int position, int count) { return fillField(bits, position, count, '1'); }

std::string BitFieldInvert(std::string_view bits, long position, long count) {
    std::string out(bits);
    if (out.empty()) return out;
    const Field f = cutField(out.size(), position, count);
    // Any character other than "0" counts as set and becomes "0".
    for (std::size_t i = f.start; i < f.start + f.width; ++i) out[i] = out[i] == '0' ? '1' : '0';
    return out;
}

std::string BitFieldGet(std::string_view bits, int position, int count) {
    const std::size_t length = bits.size();
    std::string out(length, '0');
    if (length == 0) return out;
    // The count is reduced modulo the length, so a count equal to the length selects nothing and
    // the result is all "0", unlike clear and set, which then take the field up to the end.
    const std::size_t w = wrapIndex(count, length);
    const std::size_t b = wrapIndex(position, length);
    // The field moves to the front and wraps at the end: "1011" with position 3 and count 2 gives
    // "1100".
    for (std::size_t j = 0; j < w; ++j) out[j] = bits[(b + j) % length];
    return out;
}

// Only the last 16 of the 32 characters are converted, and each valid mode returns 32 characters.
// Mode 1, for instance, turns a byte of value 255 into the digits 0255.
std::string IntToBCD(std::string_view bits, int mode) {
    if (mode < 0 || mode > 2) return {};
    const std::array<char, kPatternBits> p = last32(bits);
    const std::string_view text(p.data(), p.size());
    std::string out;
    out.reserve(kPatternBits);
    if (mode == 0) {
        for (std::size_t at = 16; at < 32; at += 4) appendBcdDigits(out, BaseStrToInt(text.substr(at, 4), 2), 2);
    } else if (mode == 1) {
        for (std::size_t at = 16; at < 32; at += 8) appendBcdDigits(out, BaseStrToInt(text.substr(at, 8), 2), 4);
    } else {
        appendBcdDigits(out, BaseStrToInt(text.substr(16, 16), 2), 8);
    }
    return out;
}

std::string BCDToInt(std::string_view bits) {
    const std::array<char, kPatternBits> p = last32(bits);
    const std::string_view text(p.data(), p.size());
    double sum = 0;
    // Nibbles above 9 are not rejected but enter with their full value, so 1AH gives 1 * 10 + 10 =
    // 20.
    for (std::size_t at = 0; at < 32; at += 4) sum = sum * 10 + BaseStrToInt(text.substr(at, 4), 2);
    return DblToBaseStr(sum, 2, 32);
}

std::uint32_t swapBitField(std::uint32_t pattern, std::uint32_t position, std::uint32_t width) {
    const std::uint32_t b = position % 32u;
    // As b is at most 31 the divisor is at least 2, and b + w never exceeds 32, so the upper field
    // stays inside the pattern.
    const std::uint32_t w = width % (33u - b);
    if (b == 0 || w == 0 || b < w) return pattern;
    const std::uint32_t mask = lowMask(w);
    const std::uint32_t low = pattern & mask;
    const std::uint32_t high = (pattern >> b) & mask;
    // Both fields are blanked before the exchanged bits are put in: 00000A05H with b = 8 and w = 4
    // becomes 0000050AH.
    return (pattern & ~(mask | (mask << b))) | high | (low << b);
}

std::uint32_t clearBitField(std::uint32_t pattern, std::uint32_t position, std::uint32_t count) {
    return pattern & ~cutFieldMask(position, count);
}

std::uint32_t setBitField(std::uint32_t pattern, std::uint32_t position, std::uint32_t count) {
    return pattern | cutFieldMask(position, count);
}

std::uint32_t invertBitField(std::uint32_t pattern, std::uint32_t position, std::uint32_t count) {
    return pattern ^ cutFieldMask(position, count);
}

std::uint32_t getBitField(std::uint32_t pattern, std::uint32_t position, std::uint32_t count) {
    // The field wraps from bit 31 to bit 0 and moves down to bit 0.
    return std::rotr(pattern, static_cast<int>(position % 32u)) & lowMask(count % 32u);
}

std::uint32_t patternToBCD(std::uint32_t pattern, int mode) {
    // Each source group becomes its decimal digits, two per nibble, four per byte, eight for the half-word.
    int groupBits = 0;
    int digitsPerGroup = 0;
    switch (mode) {
        case 0: groupBits = 4; digitsPerGroup = 2; break;
        case 1: groupBits = 8; digitsPerGroup = 4; break;
        case 2: groupBits = 16; digitsPerGroup = 8; break;
        default: return 0;
    }
    std::uint64_t result = 0;  // 64 bits: mode 2 shifts its one group by 32
    // The highest group goes first and is pushed up by later ones: mode 0 turns 00CDH into
    // 00001213H, as CH is 12 and DH is 13.
    for (int group = 16 / groupBits - 1; group >= 0; --group) {
        std::uint32_t value = (pattern >> (group * groupBits)) & lowMask(static_cast<std::uint32_t>(groupBits));
        std::uint32_t bcd = 0;
        for (int digit = 0; digit < digitsPerGroup; ++digit, value /= 10) bcd |= (value % 10) << (4 * digit);
        result = (result << (4 * digitsPerGroup)) | bcd;
    }
    return static_cast<std::uint32_t>(result);
}

std::uint32_t bcdToPattern(std::uint32_t pattern) {
    std::uint32_t sum = 0;  // at most 15 * 11111111, below 2^32
    for (int shift = 28; shift >= 0; shift -= 4) sum = sum * 10 + ((pattern >> shift) & 0xFu);
    return sum;
}

}  // namespace tw
