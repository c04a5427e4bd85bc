#pragma once
// The memory data register: n = 1 to 4 bytes held as the text of 2n upper-case
// hexadecimal digits and "H" (machine().MDRText) and as MDRWert, those digits
// read as a two's-complement number of 8n bits. Whoever writes one writes
// the other (setMdr does both).
#include "core/MachineState.h"

#include <cstdint>

namespace tw {

// n reduced to 1 to 4.
inline int mdrByteCount(const MachineState& m) {
    const int n = m.ByteAnzahlWert;
    return n < 1 ? 1 : (n > 4 ? 4 : n);
}
// The MDR's 8n-bit pattern.
std::uint32_t mdrPattern(const MachineState& m);
// MDR := the low n bytes of `pattern`: its text and MDRWert (no allocation).
void setMdr(MachineState& m, std::uint32_t pattern, int n);
// The MDR re-fitted to n bytes, keeping its low-order bytes (cut or filled
// with "0" on the left); true when its text changed.
bool refitMdr(MachineState& m, int n);
// Already n bytes (the usual case): text and MDRWert stay, as every writer sets both together.
inline bool mdrFits(const MachineState& m, int n) {
    return m.MDRText.size() == static_cast<std::size_t>(2 * n + 1) && m.MDRText.back() == 'H';
}
// The zero-extended MDR read as a signed 32-bit number (what MDR to Y and MDR to Z give):
// negative only for four bytes with the top bit set.
double mdrZeroExtended(const MachineState& m);

}  // namespace tw
