#pragma once
// The chips by device number 1 to 8. Unfilled slots and numbers outside
// 1..8 answer with a chip that does nothing, so a request can never reach
// a missing or foreign handler.
#include "periphery/Chip.h"

#include <array>

namespace tw {

inline constexpr int kPortChip = 1;
inline constexpr int kDisplayChip = 2;
inline constexpr int kEventChip = 3;
inline constexpr int kClockChip = 4;
inline constexpr int kSensorChip = 5;
inline constexpr int kKeyboardChip = 6;
inline constexpr int kOutputBufferChip = 7;
inline constexpr int kInputBufferChip = 8;
inline constexpr int kChipCount = 8;

class ChipTable {
public:
    // Puts `chip` in slot `device` (1..8); other numbers are ignored. The
    // table does not own the chip.
    void install(int device, PeripheralChip& chip);
    // Empties slot `device`.
    void remove(int device);
    // The chip of `device`, or the empty chip.
    PeripheralChip& chip(int device);
    bool installed(int device) const;

private:
    std::array<PeripheralChip*, kChipCount + 1> slots_{};
};

}  // namespace tw
