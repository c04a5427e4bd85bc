#pragma once
// The 16 x 16 map of the ROM's 256 segments, drawn in the ROM editor and in the
// machine-instruction overview: geometry in twips, the free rule, and the cell
// colours as they were last painted (the map's picture).
#include "core/MicrocodeWord.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tw {

inline constexpr int kMapCellTwips = 100;
inline constexpr int kMapCells = 16;
inline constexpr int kMapTwips = kMapCellTwips * kMapCells;  // 1600

enum class CellState : std::uint8_t { Blank, Free, Used, Selected };

// Free when the upper-case mnemonic of the segment's first word holds "OPCODE".
bool segmentIsFree(const MikroCodeWort& firstWord);

// The segment under a press at (x, y) twips; none on the black margin.
std::optional<int> segmentAt(int xTwips, int yTwips);

// Colour of a state as 0xRRGGBB (black for a cell never painted).
std::uint32_t cellColour(CellState state);

// What the map shows. Cells are painted one at a time by the handlers; a
// repaint paints all of them.
class SegmentPicture {
public:
    CellState cell(int segment) const { return cells_[static_cast<std::size_t>(segment & 0xFF)]; }
    // Free or used by the current mnemonic of the segment in the machine's ROM.
    void paintFreeOrUsed(int segment);
    void paintSelected(int segment) {
        cells_[static_cast<std::size_t>(segment & 0xFF)] = CellState::Selected;
        ++version_;
    }
    void paintAllFreeOrUsed();
    std::uint64_t version() const { return version_; }

private:
    std::array<CellState, kSegments> cells_{};
    std::uint64_t version_ = 0;
};

}  // namespace tw
