#pragma once
// Bit-field operations on "0"/"1" texts (most significant bit first).
#include <string>
#include <string_view>

namespace tw {

std::string BitFieldSwap(std::string_view bits, int position, int width);
std::string BitFieldClear(std::string_view bits, int position, int count);
std::string BitFieldSet(std::string_view bits, int position, int count);
std::string BitFieldInvert(std::string_view bits, long position, long count);
std::string BitFieldGet(std::string_view bits, int position, int count);
std::string IntToBCD(std::string_view bits, int mode);
std::string BCDToInt(std::string_view bits);

}  // namespace tw
