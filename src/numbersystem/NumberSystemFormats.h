#pragma once
// The texts of the number-system editor's views, each a pure function of an n-bit
// pattern (n from 1 to 32), and the reading of numbers typed into its boxes.
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

inline constexpr int kMinEditBits = 1;
inline constexpr int kMaxEditBits = 32;

// A width from outside (EditBits) brought into 1 to 32.
int clampEditBits(int bits);

// d: the number of decimal digits of 2^n.
int decimalDigits(int bits);
// h: enough hexadecimal digits for every n-bit pattern, ceil(n / 4).
int hexDigits(int bits);
// 2^n - 1, the pattern mask.
std::uint32_t patternMask(int bits);
// The two's-complement reading of an n-bit pattern.
std::int64_t signedValueOfPattern(std::uint32_t pattern, int bits);

// The four integer views.
std::string binaryText(std::uint32_t pattern, int bits);       // n digits "0"/"1"
std::string unsignedText(std::uint32_t pattern, int bits);     // d digits, leading zeros
std::string signedText(std::uint32_t pattern, int bits);       // "+" or "-" and d digits; zero takes "+"
std::string hexadecimalText(std::uint32_t pattern, int bits);  // h upper-case digits

// `text` made `width` characters long: zeros put in front, the last `width` kept.
std::string fitToWidth(std::string_view text, int width);

// The number a text begins with: leading blanks skipped, an optional sign, digits, an
// optional point with digits, an optional exponent ("E" or "e", optional sign, digits).
// Reading stops at the first other character; no number gives 0. A magnitude beyond the
// double range gives an infinity of its sign, one below it gives 0. Never "inf" or "nan".
double readLeadingNumber(std::string_view text);

// The single-precision number box's format "+0.0000000E+00;-0.0000000E+00" with `separator`
// as the decimal separator (14 characters; zero and negative zero take "+").
std::string scientificText(double value, char separator);
// The mantissa label's format "#0.000000000".
std::string fixedNineText(double value, char separator);

}  // namespace tw
