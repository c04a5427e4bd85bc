/*
 * Reads and writes the microcode ROM and external RAM, and renders RAM cells as fixed-width text.
 * Addresses are masked, so one outside the range wraps round instead of failing. The access
 * functions finish their copy, read or store before they notify observers, so a handler sees the
 * completed state; the text functions notify nobody.
 */
#include "core/MemoryAccess.h"

#include "core/MachineObserver.h"
#include "core/MachineState.h"

#include <cstring>
#include <type_traits>

namespace tw {
namespace {

// fetchMicrocode copies words with memcpy, which is valid only while the type stays trivially
// copyable.
static_assert(std::is_trivially_copyable_v<MikroCodeWort>);

// Size minus one works as a mask only because both memory sizes are powers of two; -1 then wraps
// to the last address.
constexpr int kRomAddressMask = static_cast<int>(kRomWords) - 1;  // 3FFH
constexpr int kRamAddressMask = static_cast<int>(kRamCells) - 1;  // 3FFFH

// Upper-case hex digits of the low 4 * digits bits of `value`, written at `out`.
void writeHex(char* out, unsigned value, int digits) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = kDigits[value & 0xFu];
        value >>= 4;
    }
}

int cellByte(const std::array<ExtRAMZelle, kRamCells>& cells, int address) {
    return cells[static_cast<std::size_t>(address & kRamAddressMask)].Wert & 0xFF;
}
int cellByte(const MachineState& m, int address) { return cellByte(m.ExtRAM, address); }

// The character column of a row: codes 30 to 127 as themselves.
char rowCharacter(int value) { return value >= 30 && value <= 127 ? static_cast<char>(value) : '.'; }

}  // namespace

MikroCodeWort GetMikrocode(int adresse, int track) {
    MikroCodeWort word;
    fetchMicrocode(adresse, track, word);
    return word;
}

bool fetchMicrocode(int adresse, int track, MikroCodeWort& into) {
    const int address = adresse & kRomAddressMask;
    // A size read at run time keeps the compiler from inlining the 585-byte
    // copy as "rep movs"; the library's vectorised copy is faster.
    static volatile std::size_t wordBytes = sizeof(MikroCodeWort);
    std::memcpy(&into, &machine().MikroROM[static_cast<std::size_t>(address)], wordBytes);
    if (track == 0 || !hasObservers()) return false;
    // Four consecutive words form a segment, so address 10 reports segment 2 before the word
    // itself.
    notifySegmentFetched(address / 4);
    notifyMicrocodeFetched(address);
    return true;
}

int GetExtRAM(int madr, int trackoption) {
    const int address = madr & kRamAddressMask;
    const int value = cellByte(machine(), address);
    if (trackoption != 0 && hasObservers()) notifyRamCellRead(address);
    return value;
}

void SetExtRAM(int madr, int mbyte, int trackoption) {
    MachineState& m = machine();
    const int address = madr & kRamAddressMask;
    const auto value = static_cast<std::int16_t>(mbyte & 0xFF);
    ExtRAMZelle& cell = m.ExtRAM[static_cast<std::size_t>(address)];
    // An unchanged value must leave here, before the unsaved mark is set and any observer is told.
    if (cell.Wert == value) return;
    cell.Wert = value;
    m.DatenGeaendert = 1;
    if (!hasObservers()) return;
    const bool tracked = trackoption != 0;
    if (tracked) notifyRamCellWritten(address);
    // Sent for untracked writes too, since the list shows cell values whatever the tracking
    // option.
    notifyDisassemblyStale();
    if (tracked && address >= kPortChipFirstRegister && address <= kPortChipLastRegister) {
        notifyPortChipRegistersChanged();
    }
}

RamRowText ramRowText(int row) { return ramRowText(machine().ExtRAM, row); }

RamRowText ramRowText(const std::array<ExtRAMZelle, kRamCells>& cells, int row) {
    // Row 3 starts at cell 24 (0018H); row 2048 wraps to row 0.
    const int first = (row & (kRamRows - 1)) * 8;
    RamRowText text;  // all blanks
    char* out = text.data();
    writeHex(out, static_cast<unsigned>(first), 4);
    out[4] = 'H';
    out[5] = ':';
    for (int i = 0; i < 8; ++i) {
        const int value = cellByte(cells, first + i);
        // Bytes sit four characters apart from offset 8, so byte 1 starts at 12 and the blank
        // between entries is left untouched.
        char* byteText = out + ramRowByteOffset(i);
        writeHex(byteText, static_cast<unsigned>(value), 2);
        byteText[2] = 'H';
        out[kRamRowCharsOffset + static_cast<std::size_t>(i)] = rowCharacter(value);
    }
    return text;
}

DisassemblyLineText disassemblyLineText(int address) {
    const MachineState& m = machine();
    const int cell = address & kRamAddressMask;
    const int value = cellByte(m, cell);
    DisassemblyLineText text;
    char* out = text.data();
    out[0] = '[';
    writeHex(out + 1, static_cast<unsigned>(cell), 4);
    out[5] = 'H';
    out[6] = ']';
    out[7] = '=';
    writeHex(out + 8, static_cast<unsigned>(value), 2);
    out[10] = 'H';
    out[11] = ':';
    // out[12] stays blank
    const auto& mnemonic = m.MikroROM[static_cast<std::size_t>(4 * value)].Mnemonik;
    // The mnemonic comes from the first word of the opcode's segment: a cell holding 12H (18)
    // shows that of ROM word 72. The highest value, 255, gives word 1020, still inside the ROM.
    for (std::size_t i = 0; i < mnemonic.size(); ++i) out[13 + i] = mnemonic[i];
    return text;
}

}  // namespace tw
