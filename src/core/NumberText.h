#pragma once
// Numbers as fixed-width digit texts in bases 2 to 36, and back.
// Digit texts are written most significant digit first; digits are "0"-"9", then "A"-"Z".
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// The value's last `width` digits. A negative value (which no caller passes) comes out in
// complement form as DblToBaseStr writes it. A base outside 2 to 36 gives `width` zeros.
std::string IntToBaseStr(int value, int base, int width);
// Exactly `width` digits of the value taken modulo base^width (floor modulo, so negative values
// show their complement); the fractional part is dropped. A value that is not finite gives zeros.
std::string DblToBaseStr(double value, int base, int width);
// Unsigned reading; blanks at both ends are ignored, an empty text reads 0. A sum beyond the
// int range saturates at its maximum; a base outside 2 to 36 reads 0.
int BaseStrToInt(std::string_view text, int base);
// Signed reading: a first digit of at least base / 2 (integer part) makes it the complement
// value, sum - base^length. Put "0" in front for the unsigned value.
double BaseStrToDbl(std::string_view text, int base);
// The text read as hexadecimal (blanks, tabs and line feeds ignored, reading stops at the first
// other character, low 32 bits kept), AND the mask, as `width` upper-case digits.
std::string HexMask(std::string_view text, int width, long mask);
int SegCharCode(std::string_view text);
std::string SegDisplayText(std::string_view text, int width);
// base^exponent rounded to the nearest integer, halves to even; whole powers of a whole base
// are computed exactly.
double PowRound(double base, double exponent);
// 0-9 give "0"-"9", 10-35 give "A"-"Z"; any other value gives "?".
std::string DigitToChar(int digit);
// The first character's digit value: codes 48-59 give 0-11, "A"-"Z" 10-35, anything else 0.
int CharToDigit(std::string_view text);
double FixDbl(double value);

// Allocation-free forms for the per-phase path. Each gives exactly what its text form gives.

// The register pattern: the value modulo 2^32, as DblToBaseStr(value, 2, 32) writes it.
std::uint32_t patternOf(double value);
// The value modulo 2^bits (bits 1 to 63), as DblToBaseStr(value, 2, bits) read unsigned.
std::uint64_t lowBitsOf(double value, int bits);
// The pattern read as a two's-complement number: BaseStrToDbl of its 32 digits in base 2
// ("stored signed").
inline double signedValueOf(std::uint32_t pattern) { return static_cast<double>(static_cast<std::int32_t>(pattern)); }
// The value of a microcode bit field: BaseStrToInt(digits, 2), non-binary characters included.
inline int bitFieldValue(std::string_view digits) { return BaseStrToInt(digits, 2); }

}  // namespace tw
