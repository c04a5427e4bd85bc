#pragma once
// Helpers shared by the number, single-precision and bit-field tests. They are written
// independently of the code under test so that they can judge it.
#include <cstdint>
#include <random>
#include <string>

namespace tw::test {

// The pattern's 32 digits, bit 31 first.
inline std::string bitsOf(std::uint32_t pattern) {
    std::string out(32, '0');
    for (int i = 0; i < 32; ++i)
        if (pattern & (std::uint32_t{1} << (31 - i))) out[static_cast<std::size_t>(i)] = '1';
    return out;
}

// The pattern that a text of "0"/"1" digits (bit 31 first, up to 32 of them) stands for.
inline std::uint32_t patternFromBits(const std::string& bits) {
    std::uint32_t pattern = 0;
    for (const char c : bits) pattern = (pattern << 1) | (c == '1' ? 1u : 0u);
    return pattern;
}

inline std::string reversed(std::string text) { return {text.rbegin(), text.rend()}; }

// One seeded generator per test, so a failure repeats.
inline std::mt19937_64 seededRandom() { return std::mt19937_64(20260421u); }

}  // namespace tw::test
