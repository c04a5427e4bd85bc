/*
 * Converts between doubles and 32-bit single patterns, once through text and once through integer
 * arithmetic. Both decoders build sign, mantissa and exponent and finish in ClampToSingle, which
 * keeps their results alike. Encoding is done in one place, valueToFloatPattern, and FloatToBin
 * merely spells out its bits.
 */
#include "core/SingleFloat.h"

#include "core/NumberText.h"

#include <array>
#include <cmath>

namespace tw {
namespace {

constexpr int kPatternBits = 32;
constexpr std::uint32_t kSignBit = 0x80000000u;
constexpr std::uint32_t kOverflowPattern = 0x7F800000u;       // exponent 255, fraction 0
constexpr std::uint32_t kSmallestNormalPattern = 0x00800000u;  // exponent 1, fraction 0

}  // namespace

// Limits the range but does not round to single precision. A tiny negative value becomes plus 0,
// and a NaN fails both comparisons and is returned as it came.
double ClampToSingle(double value) {
    const double magnitude = std::fabs(value);
    if (magnitude > MAXS) return std::copysign(kSingleOverflow, value);
    if (value != 0 && magnitude < kSmallestNormalSingle) return 0.0;
    return value;
}

// If either argument is a NaN the comparison is false, so this returns a, while MaxSingle returns
// b.
float MinSingle(float a, float b) { return a > b ? b : a; }

float MaxSingle(float a, float b) { return a > b ? a : b; }

double BinToFloat(std::string_view pattern) {
    std::array<char, kPatternBits> bits;
    bits.fill('0');
    const std::size_t kept = pattern.size() < bits.size() ? pattern.size() : bits.size();
    // Aligns the kept characters to the right, so "101" fills the last three places.
    for (std::size_t i = 0; i < kept; ++i) bits[bits.size() - kept + i] = pattern[pattern.size() - kept + i];

    bool allZero = true;
    for (const char c : bits) allZero = allZero && c == '0';
    if (allZero) return 0;

    const std::string_view text(bits.data(), bits.size());
    const double sign = text[0] == '1' ? -1.0 : 1.0;
    const int exponent = BaseStrToInt(text.substr(1, 8), 2);
    double mantissa = 1;
    for (int i = 1; i <= 23; ++i) mantissa += CharToDigit(text.substr(static_cast<std::size_t>(8 + i), 1)) * std::ldexp(1.0, -i);
    return ClampToSingle(std::ldexp(mantissa, exponent - 127) * sign);
}

double floatPatternToValue(std::uint32_t pattern) {
    if (pattern == 0) return 0;
    const int exponent = static_cast<int>((pattern >> 23) & 0xFFu);
    // Example: 40400000H has exponent 128 and fraction 400000H, so the mantissa is 1.5 and the
    // value 1.5 * 2 = 3.
    const double mantissa = 1.0 + std::ldexp(static_cast<double>(pattern & 0x7FFFFFu), -23);
    const double magnitude = std::ldexp(mantissa, exponent - 127);
    return ClampToSingle((pattern & kSignBit) != 0 ? -magnitude : magnitude);
}

std::uint32_t valueToFloatPattern(double value) {
    if (std::isnan(value)) return kOverflowPattern;
    // Catches minus 0 as well, which therefore loses its sign.
    if (value == 0) return 0;
    const std::uint32_t sign = value < 0 ? kSignBit : 0u;
    const double magnitude = std::fabs(value);
    if (magnitude > MAXS) return sign | kOverflowPattern;
    // Not the inverse of decoding: ClampToSingle turns such a magnitude into 0, but here it
    // becomes the smallest normal number.
    if (magnitude < kSmallestNormalSingle) return sign | kSmallestNormalPattern;
    // frexp is exact: magnitude = f * 2^k with 0.5 <= f < 1, so 2^(k-1) is the floor power of two.
    int k = 0;
    const double f = std::frexp(magnitude, &k);
    const auto biased = static_cast<std::uint32_t>(k - 1 + 127);
    // 2 * f - 1 lies in [0, 1), so the fraction cannot spill into the exponent. For 6.5, f is
    // 0.8125 and k is 3: exponent 129, fraction 500000H, pattern 40D00000H.
    const auto fraction = static_cast<std::uint32_t>(std::ldexp(2 * f - 1, 23));  // truncated, never rounded
    return sign | (biased << 23) | fraction;
}

std::string FloatToBin(double value) {
    const std::uint32_t pattern = valueToFloatPattern(value);
    std::string out(kPatternBits, '0');
    for (int i = 0; i < kPatternBits; ++i)
        if ((pattern >> (kPatternBits - 1 - i)) & 1u) out[static_cast<std::size_t>(i)] = '1';
    return out;
}

}  // namespace tw
