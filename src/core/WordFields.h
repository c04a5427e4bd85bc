#pragma once
// Cheap readings of a microcode word's "0"/"1" fields for the per-phase path;
// each equals BaseStrToInt(field, 2) (non-binary characters included).
#include "core/FixedText.h"
#include "core/NumberText.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tw {

template <std::size_t N>
inline int fieldValue(const FixedText<N>& field) {
    int v = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const char c = field[i];
        if (c != '0' && c != '1') return bitFieldValue(field.view());
        v = (v << 1) | (c - '0');
    }
    return v;
}

// A one-character switch or a bus bit is on when it is "1".
inline bool switchOn(const FixedText<1>& field) { return field[0] == '1'; }

// True when no character of a bus field is "1" is cheap to tell for the
// common all-"0" field: one 8-byte comparison.
inline bool busAllZero(const FixedText<8>& bus) {
    std::uint64_t chars;
    std::memcpy(&chars, bus.data(), sizeof chars);
    return chars == 0x3030303030303030ull;
}

// The first register (0 to 7) a bus field connects, -1 for none.
inline int firstSelectedRegister(const FixedText<8>& bus) {
    if (busAllZero(bus)) return -1;
    for (int i = 0; i < 8; ++i)
        if (bus[static_cast<std::size_t>(i)] == '1') return i;
    return -1;
}

// The RAM status field: 1 read, 2 write, 0 and 3 wait.
template <class Word>
inline int ioStatusOf(const Word& w) {
    const char hi = w.IOStatusHi[0];
    const char lo = w.IOStatusLo[0];
    if ((hi == '0' || hi == '1') && (lo == '0' || lo == '1')) return (hi - '0') * 2 + (lo - '0');
    const char both[2] = {hi, lo};
    return bitFieldValue(std::string_view(both, 2));
}

// Bytes moved per RAM access, 1 to 4 (a damaged field is reduced, never out of range).
template <class Word>
inline int byteCountOf(const Word& w) {
    return (fieldValue(w.ByteFormat) & 3) + 1;
}

}  // namespace tw
