#pragma once
// Bit-field operations on "0"/"1" texts. The text forms take positions counted from the first
// character; the ALU hands them the register pattern reversed (bit 0 first), except the BCD
// operations, which take the pattern as DblToBaseStr writes it (bit 31 first).
#include <cstdint>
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

// Allocation-free forms on 32-bit register patterns.
// Position p is bit p, counted from the least significant bit: each equals its text form
// applied to the reversed 32-digit pattern, with the result reversed back (as the ALU calls it).
std::uint32_t swapBitField(std::uint32_t pattern, std::uint32_t position, std::uint32_t width);
std::uint32_t clearBitField(std::uint32_t pattern, std::uint32_t position, std::uint32_t count);
std::uint32_t setBitField(std::uint32_t pattern, std::uint32_t position, std::uint32_t count);
std::uint32_t invertBitField(std::uint32_t pattern, std::uint32_t position, std::uint32_t count);
std::uint32_t getBitField(std::uint32_t pattern, std::uint32_t position, std::uint32_t count);
// IntToBCD and BCDToInt on the pattern itself; a mode outside 0 to 2 gives 0, as the ALU reads
// the empty text.
std::uint32_t patternToBCD(std::uint32_t pattern, int mode);
std::uint32_t bcdToPattern(std::uint32_t pattern);

}  // namespace tw
