#pragma once
// One microcode word: 19 fixed-length text fields, 585 characters in all.
// Texts hold Windows-1252 bytes, one char per character as in the .ROM record; windows convert at display (core/Windows1252.h).
#include "core/FixedText.h"

#include <cstddef>

namespace tw {

struct MikroCodeWort {
    FixedText<4> Adresse;
    FixedText<2> MCMode;
    FixedText<2> MCNextMode;
    FixedText<4> MCNextMaske;
    FixedText<7> ALU_FC;
    FixedText<8> XBus;
    FixedText<8> YBus;
    FixedText<8> ZBus;
    FixedText<1> ZtoMAR;
    FixedText<1> ZtoMDR;
    FixedText<1> MDRtoZ;
    FixedText<1> MDRtoY;
    FixedText<1> MDRtoMCOP;
    FixedText<1> MARtoZ;
    FixedText<1> IOStatusHi;
    FixedText<1> IOStatusLo;
    FixedText<2> ByteFormat;
    FixedText<20> Mnemonik;
    FixedText<512> Bemerkung;

    bool operator==(const MikroCodeWort&) const = default;
};

inline constexpr std::size_t kMicrocodeWordChars = 585;
inline constexpr std::size_t kRomWords = 1024;
inline constexpr std::size_t kRamCells = 16384;
inline constexpr std::size_t kSegments = 256;

// "Act:" CR LF CR LF "P1:" CR LF CR LF "P2:" CR LF CR LF "P3:" CR LF CR LF
inline constexpr const char* kRemarkSkeleton = "Act:\r\n\r\nP1:\r\n\r\nP2:\r\n\r\nP3:\r\n\r\n";

// The word Init_Akt_Mikrocode writes.
MikroCodeWort blankMicrocodeWord();

}  // namespace tw
