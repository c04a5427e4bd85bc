#include "core/NumberText.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace tw {
namespace {

constexpr double kTwoTo32 = 4294967296.0;

bool isBase(int base) { return base >= 2 && base <= 36; }

int digitValue(char c) {
    const int code = static_cast<unsigned char>(c);
    if (code >= 48 && code <= 59) return code - 48;  // ":" and ";" read as 10 and 11
    if (code >= 65 && code <= 90) return code - 55;
    return 0;
}

char digitChar(int digit) {
    if (digit >= 0 && digit <= 9) return static_cast<char>('0' + digit);
    if (digit >= 10 && digit <= 35) return static_cast<char>('A' + digit - 10);
    return '?';
}

// Only the blank counts: tabs and line breaks are part of the text.
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Floor modulo of the value's integer part into [0, modulus): each digit is a floor, so the
// fraction can go first, and what is left is exact below 2^53. A sum that still rounds up to
// the modulus (only beyond 2^53) lies just below it: "all digits at their maximum".
struct Residue {
    double value;
    bool justBelowModulus;
};

Residue floorModulo(double value, double modulus) {
    double r = std::fmod(std::floor(value), modulus);
    if (r < 0) r += modulus;
    if (r >= modulus) return {0, true};
    return {r, false};
}

// base^width when it fits 64 bits.
bool exactPower(int base, int width, std::uint64_t& power) {
    power = 1;
    for (int i = 0; i < width; ++i) {
        if (power > UINT64_MAX / static_cast<std::uint64_t>(base)) return false;
        power *= static_cast<std::uint64_t>(base);
    }
    return true;
}

// Whole numbers of this size convert to int64 exactly; the cast to an unsigned type is then the
// floor modulo by a power of two.
bool fitsInt64(double whole) { return whole >= -0x1p63 && whole < 0x1p63; }

// |whole| modulo `modulus` for a finite whole number beyond the int64 range, exactly: such a
// double is a 53-bit integer times a power of two, so the power is applied by modular doubling.
std::uint64_t magnitudeModulo(double whole, std::uint64_t modulus) {
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(whole), &exponent);
    std::uint64_t r = static_cast<std::uint64_t>(std::ldexp(fraction, 53)) % modulus;
    for (int i = 53; i < exponent; ++i) r = r >= modulus - r ? r - (modulus - r) : 2 * r;
    return r;
}

}  // namespace

int CharToDigit(std::string_view text) { return text.empty() ? 0 : digitValue(text.front()); }

std::string DigitToChar(int digit) { return std::string(1, digitChar(digit)); }

double PowRound(double base, double exponent) {
    if (exponent >= 0 && exponent <= 4096 && exponent == std::floor(exponent) && base == std::floor(base)) {
        // Whole powers by squaring: exact wherever the power is representable.
        double result = 1;
        double factor = base;
        for (auto n = static_cast<unsigned>(exponent); n != 0; n >>= 1) {
            if (n & 1u) result *= factor;
            factor *= factor;
        }
        return result;
    }
    return std::nearbyint(std::exp(exponent * std::log(base)));
}

std::string IntToBaseStr(int value, int base, int width) {
    if (width <= 0) return {};
    if (value < 0) return DblToBaseStr(value, base, width);
    std::string out(static_cast<std::size_t>(width), '0');
    if (!isBase(base)) return out;
    for (int i = width - 1; i >= 0 && value != 0; --i) {
        out[static_cast<std::size_t>(i)] = digitChar(value % base);
        value /= base;
    }
    return out;
}

std::string DblToBaseStr(double value, int base, int width) {
    if (width <= 0) return {};
    std::string out(static_cast<std::size_t>(width), '0');
    if (!isBase(base) || !std::isfinite(value)) return out;
    const double whole = std::floor(value);  // each digit is a floor, so the fraction can go first
    std::uint64_t modulus = 0;
    if (exactPower(base, width, modulus)) {
        // Exact integer arithmetic wherever the modulus fits 64 bits.
        std::uint64_t r = 0;
        if (fitsInt64(whole)) {
            const auto w = static_cast<std::int64_t>(whole);
            r = w >= 0 ? static_cast<std::uint64_t>(w) % modulus
                       : modulus - 1 - static_cast<std::uint64_t>(-(w + 1)) % modulus;
        } else {
            r = magnitudeModulo(whole, modulus);
            if (whole < 0 && r != 0) r = modulus - r;
        }
        const auto b = static_cast<std::uint64_t>(base);
        for (int i = width - 1; i >= 0 && r != 0; --i, r /= b) out[static_cast<std::size_t>(i)] = digitChar(static_cast<int>(r % b));
        return out;
    }
    const Residue r = floorModulo(whole, PowRound(base, width));
    if (r.justBelowModulus) return std::string(static_cast<std::size_t>(width), digitChar(base - 1));
    double v = r.value;
    for (int i = width - 1; i >= 0 && v > 0; --i) {
        const double q = std::floor(v / base);
        double digit = v - q * base;
        if (!(digit >= 0)) digit = 0;
        if (digit > base - 1) digit = base - 1;
        out[static_cast<std::size_t>(i)] = digitChar(static_cast<int>(digit));
        v = q;
    }
    return out;
}

int BaseStrToInt(std::string_view text, int base) {
    if (!isBase(base)) return 0;
    std::int64_t sum = 0;
    for (const char c : trimBlanks(text)) {
        sum = sum * base + digitValue(c);
        if (sum > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(sum);
}

double BaseStrToDbl(std::string_view text, int base) {
    text = trimBlanks(text);
    if (text.empty() || !isBase(base)) return 0;
    double sum = 0;
    for (const char c : text) sum = sum * base + digitValue(c);
    if (digitValue(text.front()) >= base / 2) sum -= PowRound(base, static_cast<double>(text.size()));
    return sum;
}

std::string HexMask(std::string_view text, int width, long mask) {
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        const int digit = hexDigitValue(c);
        if (digit < 0) break;
        value = (value << 4) | static_cast<std::uint32_t>(digit);  // keeps the low 32 bits
    }
    value &= static_cast<std::uint32_t>(mask);
    if (width <= 0) return {};
    std::string out(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0 && value != 0; --i) {
        out[static_cast<std::size_t>(i)] = digitChar(static_cast<int>(value & 0xFu));
        value >>= 4;
    }
    return out;
}

int SegCharCode(std::string_view text) {
    if (text.empty()) return 0;
    const char c = text.front();
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    switch (c) {
        case ' ': return 16;
        case '-': return 17;
        case '.': return 64;
        case ':': return 128;
        default: return 0;
    }
}

std::string SegDisplayText(std::string_view text, int width) {
    if (width <= 0) return {};
    std::string out(static_cast<std::size_t>(width), ' ');
    int at = width - 1;
    for (auto it = text.rbegin(); it != text.rend() && at >= 0; ++it) {
        const char c = *it;
        if (c == '.' || c == ':') continue;
        const bool shown = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || c == '-' || c == ' ';
        out[static_cast<std::size_t>(at--)] = shown ? c : ' ';
    }
    return out;
}

double FixDbl(double value) { return std::trunc(value) + 0.0; }  // + 0.0 turns -0 into 0

std::uint32_t patternOf(double value) {
    if (!std::isfinite(value)) return 0;
    const double whole = std::floor(value);
    if (fitsInt64(whole)) return static_cast<std::uint32_t>(static_cast<std::int64_t>(whole));
    const Residue r = floorModulo(value, kTwoTo32);
    if (r.justBelowModulus) return 0xFFFFFFFFu;
    return static_cast<std::uint32_t>(r.value);
}

std::uint64_t lowBitsOf(double value, int bits) {
    if (bits < 1 || !std::isfinite(value)) return 0;
    if (bits > 63) bits = 63;
    const double whole = std::floor(value);
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    if (fitsInt64(whole)) return static_cast<std::uint64_t>(static_cast<std::int64_t>(whole)) & mask;
    const Residue r = floorModulo(value, std::ldexp(1.0, bits));
    if (r.justBelowModulus) return mask;
    return static_cast<std::uint64_t>(r.value);
}

}  // namespace tw
