/*
 * Converts text between Windows-1252 and UTF-8, one character at a time through its code point.
 * The two encodings differ from Latin-1 handling only in bytes 80H to 9FH, for which one table
 * serves both directions. Going to UTF-8 always succeeds; going back, a malformed sequence or a
 * character without a byte becomes the caller's replacement.
 */
#include "core/Windows1252.h"

#include <array>
#include <cstdint>

namespace tw {

namespace {

// Code points of bytes 80H to 9FH; the unassigned five keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;  // ASCII and A0H to FFH are Latin-1
}

// The byte of a code point, or -1 when Windows-1252 has none.
int byteOf(char32_t cp) {
    // Code points 80H to 9FH are left to the table search, which finds the five unassigned bytes
    // under their own value, so 81H survives a round trip while U+0080 has no byte.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

// Three bytes are enough, since no code point produced here exceeds FFFFH. For example, 20ACH
// becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at `pos`; advances `pos`; returns false when malformed
// (then `pos` moves past one byte only).
bool decodeUtf8(std::string_view s, std::size_t& pos, char32_t& cp) {
    // The caller must make sure that pos is inside the text.
    const auto lead = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        ++pos;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        // min is the smallest code point that needs this length; it serves to reject overlong
        // forms such as C0 80.
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        ++pos;
        return false;
    }
    if (pos + static_cast<std::size_t>(extra) >= s.size()) {  // sequence cut off
        ++pos;
        return false;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Refuses overlong forms, values beyond the Unicode range and surrogates, which UTF-8 does not
    // allow.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return false;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return true;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // The extra quarter is an estimate for multi-byte characters; the string still grows if it is
    // not enough.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8, char replacement, bool* lossless) {
    std::string out;
    out.reserve(utf8.size());
    bool exact = true;
    std::size_t pos = 0;
    // Each decode advances pos by at least one byte, so the loop ends on any input. After a
    // malformed lead byte the rest is read anew: E2 28 A1 gives a replacement, "(" and another
    // replacement.
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const int byte = decodeUtf8(utf8, pos, cp) ? byteOf(cp) : -1;
        if (byte < 0) {
            out.push_back(replacement);
            exact = false;
        } else {
            out.push_back(static_cast<char>(static_cast<unsigned char>(byte)));
        }
    }
    // The caller may pass null for lossless. It reports whether a replacement was made, not
    // whether the replacement character occurs in the input.
    if (lossless) *lossless = exact;
    return out;
}

}  // namespace tw
