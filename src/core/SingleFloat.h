#pragma once
// Single-precision bit patterns as 32-character "0"/"1" texts (sign, 8 exponent bits with
// bias 127, 23 fraction bits, most significant first). Values are carried as doubles; the
// overflow value is the finite 2^128, whose pattern is the infinity pattern.
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

inline constexpr double MAXS = 3.4028234663852886e38;    // largest finite single
inline constexpr double kSingleOverflow = 0x1p128;       // stands for infinity
inline constexpr double kSmallestNormalSingle = 0x1p-126;

// Above MAXS in magnitude: 2^128 with the value's sign; a non-zero magnitude below 2^-126: 0.
double ClampToSingle(double value);
float MinSingle(float a, float b);
float MaxSingle(float a, float b);
// The last 32 characters of the text padded on the left with "0". The leading 1 is implied for
// every exponent, then ClampToSingle: exponent 0 reads 0, exponent 255 reads 2^128 with its sign.
double BinToFloat(std::string_view pattern);
// Exact exponent, truncated fraction; tiny values become 2^-126, huge ones 2^128 (with their
// sign). NaN, which the ALU never passes, gives the overflow pattern 7F800000H.
std::string FloatToBin(double value);

// Allocation-free forms, equal to the text forms on the pattern's 32 digits.
double floatPatternToValue(std::uint32_t pattern);  // BinToFloat
std::uint32_t valueToFloatPattern(double value);    // FloatToBin

}  // namespace tw
