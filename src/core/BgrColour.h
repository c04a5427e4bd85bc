#pragma once
// Colours are written blue-green-red in the system's tables (0000FFH is red,
// FF0000H blue). This is the one place that turns such a value into 0xRRGGBB.
#include <cstdint>

namespace tw {

using Rgb = std::uint32_t;  // 0xRRGGBB

constexpr Rgb fromBgrColour(std::uint32_t blueGreenRed) {
    return ((blueGreenRed & 0xFFu) << 16) | (blueGreenRed & 0xFF00u) | ((blueGreenRed >> 16) & 0xFFu);
}

}  // namespace tw
