/*
 * Converts between n-bit patterns and the fixed-width texts that show them, and reads numbers back
 * from texts that may be incomplete. The functions keep no state. The width functions clamp the
 * bit count themselves, and the pattern functions mask off bits above the width, so the text
 * lengths depend on the width alone.
 */
#include "numbersystem/NumberSystemFormats.h"

#include "core/JoinedText.h"
#include "core/NumberText.h"
#include "core/SingleFloat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tw {
namespace {

std::string zeroPadded(std::uint64_t magnitude, int width) {
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// to_chars writes a point whatever the locale, so the separator is swapped in afterwards.
std::string withSeparator(std::string text, char separator) {
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

}  // namespace

int clampEditBits(int bits) {
    if (bits < kMinEditBits) return kMinEditBits;
    if (bits > kMaxEditBits) return kMaxEditBits;
    return bits;
}

// Counts the digits of 2^n, which leaves room for every n-bit value: 8 bits give 256 and so 3
// digits, 32 bits give 4294967296 and so 10.
int decimalDigits(int bits) {
    return static_cast<int>(std::to_string(std::uint64_t{1} << clampEditBits(bits)).size());
}

// Rounds up, so 5 bits need 2 digits, as 8 bits do.
int hexDigits(int bits) { return (clampEditBits(bits) + 3) / 4; }

std::uint32_t patternMask(int bits) {
    // The shift is done in 64 bits because shifting a 32-bit 1 by 32 places is undefined.
    return static_cast<std::uint32_t>((std::uint64_t{1} << clampEditBits(bits)) - 1);
}

std::int64_t signedValueOfPattern(std::uint32_t pattern, int bits) {
    const int n = clampEditBits(bits);
    const auto value = static_cast<std::int64_t>(pattern & patternMask(n));
    const std::int64_t half = std::int64_t{1} << (n - 1);
    // The upper half of the range stands for the negative numbers: with 8 bits, 200 becomes 200 -
    // 256 = -56, while 127 stays.
    return value >= half ? value - 2 * half : value;
}

std::string binaryText(std::uint32_t pattern, int bits) {
    return DblToBaseStr(static_cast<double>(pattern & patternMask(bits)), 2, clampEditBits(bits));
}

std::string unsignedText(std::uint32_t pattern, int bits) {
    return zeroPadded(pattern & patternMask(bits), decimalDigits(bits));
}

std::string signedText(std::uint32_t pattern, int bits) {
    const std::int64_t value = signedValueOfPattern(pattern, bits);
    // Negating in 64 bits also holds for the lowest 32-bit value, whose magnitude 2^31 does not
    // fit a signed 32-bit integer.
    const auto magnitude = static_cast<std::uint64_t>(value < 0 ? -value : value);
    return joinedText(value < 0 ? "-" : "+", zeroPadded(magnitude, decimalDigits(bits)));
}

std::string hexadecimalText(std::uint32_t pattern, int bits) {
    return DblToBaseStr(static_cast<double>(pattern & patternMask(bits)), 16, hexDigits(bits));
}

std::string fitToWidth(std::string_view text, int width) {
    if (width <= 0) return {};
    const auto w = static_cast<std::size_t>(width);
    // The last characters are the low digits and are the ones kept: 1011 at width 3 gives 011.
    if (text.size() >= w) return std::string(text.substr(text.size() - w));
    return std::string(w - text.size(), '0') + std::string(text);
}

// Finds the longest leading part that forms a number, then converts just that part. A text without
// digits gives 0, and an exponent counts only if it has digits: 12.5E+3x reads as 12500, and 12E
// as 12.
double readLeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t digitsStart = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    std::size_t mantissaDigits = i - digitsStart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t point = i++;
        const std::size_t fractionStart = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        mantissaDigits += i - fractionStart;
        if (i == fractionStart && mantissaDigits == 0) i = point;
    }
    if (mantissaDigits == 0) return 0;
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponentStart = j;
        while (j < text.size() && isDigit(text[j])) ++j;
        if (j > exponentStart) end = j;
    }
    // from_chars takes no "+" sign; the sign is applied here.
    const bool negative = text[start] == '-';
    std::size_t from = start;
    if (text[from] == '+' || text[from] == '-') ++from;
    double magnitude = 0;
    const auto result = std::from_chars(text.data() + from, text.data() + end, magnitude, std::chars_format::general);
    // from_chars leaves magnitude unchanged in this case, so it must be set here: 1E999 becomes
    // infinity and 1E-999 becomes 0.
    if (result.ec == std::errc::result_out_of_range) {
        // Decide by the exponent's sign: a huge number overflows, a tiny one underflows.
        const std::string_view number = text.substr(from, end - from);
        const std::size_t e = number.find_first_of("Ee");
        const bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
        magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc()) {
        magnitude = 0;
    }
    return negative ? -magnitude : magnitude;
}

std::string scientificText(double value, char separator) {
    // The box only ever shows normalized values; anything else is shown as they would be.
    if (std::isnan(value)) value = 0;
    if (std::isinf(value)) value = std::copysign(kSingleOverflow, value);
    char buffer[64];
    // The sign is written separately so that a plus appears too; negative zero is not below 0 and
    // also gets the plus. 1.5 becomes +1.5000000E+00.
    const double magnitude = std::fabs(value);
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 7);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return withSeparator((value < 0 ? "-" : "+") + text, separator);
}

std::string fixedNineText(double value, char separator) {
    // The largest double has 309 digits before the point; with a sign, the point and nine decimals
    // that makes 320 characters.
    char buffer[400];
    // Adding 0.0 keeps a negative zero from showing a minus sign.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0, std::chars_format::fixed, 9);
    return withSeparator(std::string(buffer, result.ptr), separator);
}

}  // namespace tw
