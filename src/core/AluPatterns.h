#pragma once
// 32-bit register patterns and single-precision fields as plain integers: the
// ALU's allocation-free equivalents of the digit-text conversions (a pattern
// here is the value DblToBaseStr(v, 2, 32) writes, bit 31 first).
#include <bit>
#include <cmath>
#include <cstdint>

namespace tw::alu {

inline constexpr double kTwoPow32 = 4294967296.0;
inline constexpr double kTwoPow128 = 0x1.0p128;    // "infinity" of the single range
inline constexpr double kMinNormal = 0x1.0p-126;   // smallest normal single
inline constexpr double kMaxSingle = 0x1.fffffep127;

// The value modulo 2^32 (floor modulo), its fraction dropped. A value that is
// not finite has no pattern; it reads as 0 rather than converting undefinedly.
inline std::uint32_t patternOf(double value) {
    if (!std::isfinite(value)) return 0;
    double r = std::fmod(value, kTwoPow32);
    if (r < 0) r += kTwoPow32;
    r = std::floor(r);
    if (r >= kTwoPow32) r -= kTwoPow32;  // a tiny negative value rounds up to 2^32
    return static_cast<std::uint32_t>(r);
}

// The pattern read as a 32-bit two's-complement number ("stored signed").
inline double storedSigned(std::uint32_t p) { return static_cast<double>(static_cast<std::int32_t>(p)); }

// The pattern read with a leading "0" ("stored unsigned").
inline double storedUnsigned(std::uint32_t p) { return static_cast<double>(p); }

// The low 8 bits read as a signed 8-bit number.
inline int signedByte(std::uint32_t p) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(p & 0xFFu)); }

// h(v): index of the highest set bit of the pattern, 32 when it has none.
inline int topBitIndex(std::uint32_t p) { return p == 0 ? 32 : 31 - std::countl_zero(p); }

// Magnitudes above the largest single become +-2^128, non-zero ones below the
// smallest normal become 0.
inline double clampToSingleRange(double value) {
    const double a = std::fabs(value);
    if (a > kMaxSingle) return std::copysign(kTwoPow128, value);
    if (value != 0 && a < kMinNormal) return 0.0;
    return value;
}

// The number a single-precision pattern stands for: the leading 1 is implied
// for every exponent, so exponent 0 reads as 0 and exponent 255 as +-2^128.
inline double floatPatternValue(std::uint32_t p) {
    if (p == 0) return 0.0;
    const int exponent = static_cast<int>((p >> 23) & 0xFFu);
    const double mantissa = 1.0 + static_cast<double>(p & 0x7FFFFFu) * 0x1.0p-23;
    const double v = std::ldexp(mantissa, exponent - 127);
    return clampToSingleRange((p & 0x80000000u) ? -v : v);
}

// The single-precision pattern of a value: overflow gives the infinity
// pattern, tiny values the smallest normal, the fraction is truncated.
inline std::uint32_t floatPatternOf(double value) {
    if (value == 0 || std::isnan(value)) return 0;
    const std::uint32_t sign = value < 0 ? 0x80000000u : 0u;
    double a = std::fabs(value);
    if (a > kMaxSingle) a = kTwoPow128;
    else if (a < kMinNormal) a = kMinNormal;
    const int e = std::ilogb(a);
    const double fraction = std::ldexp(a, -e) - 1.0;  // exact: a scaled into [1, 2)
    const auto bits = static_cast<std::uint32_t>(std::floor(std::ldexp(fraction, 23)));
    return sign | (static_cast<std::uint32_t>(e + 127) & 0xFFu) << 23 | (bits & 0x7FFFFFu);
}

}  // namespace tw::alu
