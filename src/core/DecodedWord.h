#pragma once
// The current word's control fields as the phases read them: decoded once
// when the word is fetched, so that no phase parses a field text. A word
// written into AktMikrocode some other way (a field edit, the rate
// measurement, a reset) is decoded again by the first phase that finds the
// word's fields differ from those it was decoded from.
#include "core/MicrocodeWord.h"
#include "core/NextAddress.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace tw {

struct DecodedWord {
    // The first bytes of the word it was decoded from (Adresse, the control fields, the start of Mnemonik).
    static constexpr std::size_t kSourceWords = 7;
    std::array<std::uint64_t, kSourceWords> source{};

    int xRegister = -1;  // first register on the X bus, -1 none
    int yRegister = -1;
    std::uint8_t zRegisters = 0;  // bit i: Z is written to R(i)
    bool zToMar = false;
    bool zToMdr = false;
    bool mdrToZ = false;
    bool mdrToY = false;
    bool mdrToMcop = false;
    bool marToZ = false;
    int aluCode = 0;    // ALU_FC And 7FH
    int ioStatus = 0;   // 1 read, 2 write, 0 and 3 wait
    int byteCount = 1;  // 1 to 4
    NextAddressFields next;

    // The 8-byte words of `source` that hold the fields a phase reads: phase 1
    // (ALU_FC to MDRtoMCOP), phase 2 (the next-address fields), the moves of
    // phase 3 (ZBus to MARtoZ), and all of them.
    struct Part {
        std::size_t first;
        std::size_t last;
    };
    static constexpr Part kGetFields{1, 5};
    static constexpr Part kCalculateFields{0, 1};
    static constexpr Part kPutMoves{4, 6};
    static constexpr Part kAllFields{0, kSourceWords - 1};

    // True when `w` holds the fields of `part` this was decoded from.
    bool isOf(const MikroCodeWort& w, Part part = kAllFields) const {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&w);
        std::uint64_t differ = 0;
        for (std::size_t i = part.first; i <= part.last; ++i) {
            std::uint64_t now;
            std::memcpy(&now, bytes + 8 * i, sizeof now);
            differ |= now ^ source[i];
        }
        return differ == 0;
    }
};

static_assert(sizeof(MikroCodeWort) == kMicrocodeWordChars);
static_assert(sizeof(DecodedWord::source) <= sizeof(MikroCodeWort));

DecodedWord decodeWord(const MikroCodeWort& w);

}  // namespace tw
