#pragma once
// The three memory paths of the engine, the periphery and the chip dialogs.
// `track` / `trackoption` is the RAMROMTracking option: 0 off, any other value
// on. With tracking on the windows follow through MachineObserver events.
#include "core/FixedText.h"
#include "core/MachineState.h"
#include "core/MicrocodeWord.h"

#include <cstddef>

namespace tw {

// A copy of ROM word `adresse` (taken into 0..1023). Tracked: raises
// segmentFetched(adresse / 4) and then microcodeFetched(adresse) after copying.
MikroCodeWort GetMikrocode(int adresse, int track);
// The same into `into`, copying the word once (the engine's fetch into
// AktMikrocode); true when observers were told of the fetch.
bool fetchMicrocode(int adresse, int track, MikroCodeWort& into);

// The value of RAM cell `madr` (taken into 0..3FFFH), reduced And FFH.
// Tracked: raises ramCellRead(madr).
int GetExtRAM(int madr, int trackoption);

// Stores `mbyte And FFH` at `madr` (taken into 0..3FFFH). Writing the stored
// value does nothing at all. A changed cell sets DatenGeaendert, tracked or
// not, and raises, in this order: ramCellWritten(madr) when tracked,
// disassemblyStale(), and portChipRegistersChanged() for a tracked write
// to 60H..6FH.
void SetExtRAM(int madr, int mbyte, int trackoption);

// The port chip's registers, whose tracked writes update its dialog.
inline constexpr int kPortChipFirstRegister = 0x60;
inline constexpr int kPortChipLastRegister = 0x6F;

// One row of the RAM editor: cells 8r to 8r+7 as
// "hhhhH:" 2 blanks, 8 x ("hhH" blank), 2 blanks, 8 characters
// (a value 30..127 as its character, every other as "."), 50 characters.
inline constexpr std::size_t kRamRowChars = 50;
inline constexpr int kRamRows = 2048;
using RamRowText = FixedText<kRamRowChars>;
RamRowText ramRowText(int row);  // row taken into 0..2047
// The same row of another RAM image (an import source).
RamRowText ramRowText(const std::array<ExtRAMZelle, kRamCells>& cells, int row);

// Where the RAM editor's boxes come from in a row text (0-based offsets).
inline constexpr std::size_t ramRowByteOffset(int i) { return 8 + 4 * static_cast<std::size_t>(i); }
inline constexpr std::size_t kRamRowAddressChars = 5;  // "hhhhH"
inline constexpr std::size_t kRamRowCharsOffset = kRamRowChars - 8;

// One line of the disassembly list: "[hhhhH]=vvH: " and the 20-character
// mnemonic of ROM word 4 * value (the cell read as an opcode), 33 characters.
inline constexpr std::size_t kDisassemblyLineChars = 33;
using DisassemblyLineText = FixedText<kDisassemblyLineChars>;
DisassemblyLineText disassemblyLineText(int address);  // address taken into 0..3FFFH

}  // namespace tw
