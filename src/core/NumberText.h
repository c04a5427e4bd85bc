#pragma once
// Numbers as fixed-width digit texts in bases 2 to 36, and back.
#include <string>
#include <string_view>

namespace tw {

std::string IntToBaseStr(int value, int base, int width);
std::string DblToBaseStr(double value, int base, int width);
int BaseStrToInt(std::string_view text, int base);
double BaseStrToDbl(std::string_view text, int base);
std::string HexMask(std::string_view text, int width, long mask);
int SegCharCode(std::string_view text);
std::string SegDisplayText(std::string_view text, int width);
double PowRound(double base, double exponent);
std::string DigitToChar(int digit);
int CharToDigit(std::string_view text);
double FixDbl(double value);

}  // namespace tw
