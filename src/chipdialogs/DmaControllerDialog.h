#pragma once
// What the DMA controller's dialog shows and does, without a window: the four
// request registers 5CH..5FH as columns of check boxes, one byte of the chips'
// register windows 60H..BFH at a chosen address, the table of those windows
// and the status texts, all read from the registers when shown.
#include <array>
#include <string>
#include <string_view>

namespace tw {

class PeripheryCore;
class RegisterSnapshot;

// The check-box columns from left to right; box i of a column is bit i (DMA device i + 1).
enum class DmaColumn { ReadPerm, ReadOnce, WritePerm, WriteOnce };
inline constexpr int kDmaColumnCount = 4;
inline constexpr std::array<DmaColumn, kDmaColumnCount> kDmaColumns{DmaColumn::ReadPerm, DmaColumn::ReadOnce,
                                                                    DmaColumn::WritePerm, DmaColumn::WriteOnce};
inline constexpr int kDmaBoxesPerColumn = 8;
int dmaColumnAddress(DmaColumn column);

// The status texts, every line ended by CR LF.
std::string DMACfgLabelRd(const RegisterSnapshot& registers);
std::string DMACfgLabelWr(const RegisterSnapshot& registers);  // with an empty third line
std::string DMACfgLabelLegende();

// The address list of the byte box: "=[60H]" to "=[BFH]".
inline constexpr int kDmaFirstAddress = 0x60;
inline constexpr int kDmaAddressEntryCount = 96;
std::string dmaAddressEntry(int index);
// The cell entry `index` names; an index outside the list (none chosen) names 60H.
int dmaAddressOfEntry(int index);
// The byte shown in the byte box for entry `index`, two hex digits.
std::string dmaByteText(int index);
// A user's edit of the byte box: `text` (validated: two hex digits) is written to the
// cell of entry `index`, the address the user chose.
void writeDmaByte(int index, std::string_view text);

// The memory table: one line per DMA device bit k, its register window's bytes.
struct DmaDeviceWindow {
    int first;
    int last;
};
inline constexpr std::array<DmaDeviceWindow, 8> kDmaDeviceWindows{{
    {0x60, 0x6F}, {0x70, 0x7F}, {0x80, 0x85}, {0x86, 0x8F}, {0x90, 0x9F}, {0xA0, 0xAF}, {0xB0, 0xB7}, {0xB8, 0xBF},
}};
std::string dmaMemoryLine(const RegisterSnapshot& registers, int k);
// The longest line: a window of sixteen cells.
inline constexpr int kDmaMemoryLineChars = 16 + 16 * 3;

// One DMA pass of what the four registers hold, as phases 1 and 2 run it: the
// Once registers are latched, the devices served, the served Once bits dropped
// unless their Perm bit stands; the main window shows it at once. The button
// sets no request bit itself.
void runDmaPass(PeripheryCore& periphery);

}  // namespace tw
