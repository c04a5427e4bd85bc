/*
 * Tells free segments from used ones by their mnemonic, finds the segment under a press and
 * repaints map cells, raising the picture's version with each one.
 */
#include "romeditor/SegmentMap.h"

#include "core/MachineState.h"

namespace tw {

bool segmentIsFree(const MikroCodeWort& firstWord) {
    const std::string_view m = firstWord.Mnemonik;
    static constexpr std::string_view kKey = "OPCODE";
    // The bound keeps i + j inside the text; a mnemonic shorter than six characters skips the loop
    // and counts as used.
    for (std::size_t i = 0; i + kKey.size() <= m.size(); ++i) {
        std::size_t j = 0;
        while (j < kKey.size()) {
            char c = m[i + j];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c != kKey[j]) break;
            ++j;
        }
        if (j == kKey.size()) return true;
    }
    return false;
}

std::optional<int> segmentAt(int xTwips, int yTwips) {
    if (xTwips < 0 || yTwips < 0 || xTwips >= kMapTwips || yTwips >= kMapTwips) return std::nullopt;
    // Row times 16 plus column: a press at (250, 130) is row 1, column 2, segment 18.
    return kMapCells * (yTwips / kMapCellTwips) + xTwips / kMapCellTwips;
}

std::uint32_t cellColour(CellState state) {
    switch (state) {
        case CellState::Free: return 0x00FF00;
        case CellState::Used: return 0xFF0000;
        case CellState::Selected: return 0xFFFF00;
        case CellState::Blank: break;
    }
    return 0x000000;
}

void SegmentPicture::paintFreeOrUsed(int segment) {
    const std::size_t k = static_cast<std::size_t>(segment & 0xFF);
    // A segment spans four words, so segment 18 is judged by word 72.
    cells_[k] = segmentIsFree(machine().MikroROM[4 * k]) ? CellState::Free : CellState::Used;
    ++version_;
}

void SegmentPicture::paintAllFreeOrUsed() {
    for (int k = 0; k < static_cast<int>(kSegments); ++k) paintFreeOrUsed(k);
}

}  // namespace tw
