#pragma once
// Single-precision bit patterns as 32-character "0"/"1" texts.
#include <string>
#include <string_view>

namespace tw {

inline constexpr double MAXS = 3.4028234663852886e38;  // largest finite single

double ClampToSingle(double value);
float MinSingle(float a, float b);
float MaxSingle(float a, float b);
double BinToFloat(std::string_view pattern);
std::string FloatToBin(double value);

}  // namespace tw
