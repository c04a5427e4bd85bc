#pragma once
// The port chip dialog's headless side: which register each box and list
// shows, the entry a list shows for a register value, and the status text.
// A list shows the entry the chip acts on; a value the chip reads as a mode
// without an entry shows no entry (-1). The status text shows raw values.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tw {

// The sixteen registers 60H..6FH, index = address - 60H, each 0..255.
using PortRegisterBytes = std::array<int, 16>;
PortRegisterBytes readPortRegisters();  // the RAM cells, And FFH

inline constexpr int kPortBoxCount = 11;
// The register address that PortTextBox(i) shows and edits (i 0..10); -1 for another i.
int portBoxAddress(int box);

enum class PortList { EightBitMode, Segment7Mode, LevelMode, Lcd8x6Command, Lcd8x6Mode };
inline constexpr std::array<PortList, 5> kPortLists{PortList::EightBitMode, PortList::Segment7Mode, PortList::LevelMode,
                                                     PortList::Lcd8x6Command, PortList::Lcd8x6Mode};

std::string_view portListName(PortList list);  // "Port8BitModeCombo", ...
int portListAddress(PortList list);            // the register it shows; a choice writes its index there whole
std::span<const std::string_view> portListEntries(PortList list);
// The entry shown for the register value (0..255): the one the chip acts on, -1 for none.
int portListEntryFor(PortList list, int value);

// The status label's text (lines ended by CR LF, the last followed by an empty line).
std::string portStatusText(const PortRegisterBytes& registers);

}  // namespace tw
