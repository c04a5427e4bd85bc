#pragma once
// Readings of 32-bit register patterns that only the ALU needs; the shared
// pattern forms (patternOf, signedValueOf, the single-precision and bit-field
// forms) are in NumberText.h, SingleFloat.h and BitField.h.
#include <bit>
#include <cstdint>

namespace tw::alu {

// The pattern read with a leading "0" ("stored unsigned").
inline double storedUnsigned(std::uint32_t p) { return static_cast<double>(p); }

// The low 8 bits read as a signed 8-bit number.
inline int signedByte(std::uint32_t p) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(p & 0xFFu)); }

// h(v): index of the highest set bit of the pattern, 32 when it has none.
inline int topBitIndex(std::uint32_t p) { return p == 0 ? 32 : 31 - std::countl_zero(p); }

}  // namespace tw::alu
