/*
 * Turns the character fields of a microcode word into numbers and switches, and keeps a raw copy
 * of the word's first bytes. DecodedWord::isOf later compares that copy with a word to tell
 * whether the decoded values still apply. The compile-time checks tie the compared parts to the
 * word's layout.
 */
#include "core/DecodedWord.h"

#include "core/WordFields.h"

#include <cstddef>

namespace tw {

static_assert(offsetof(MikroCodeWort, ByteFormat) + 2 <= sizeof(DecodedWord::source),
              "the source bytes cover every control field");

// Each phase's part covers the fields it reads.
constexpr bool covers(DecodedWord::Part part, std::size_t first, std::size_t end) {
    // A part counts 8-byte words and includes its last one, so {1, 5} spans bytes 8 to 47.
    return 8 * part.first <= first && end <= 8 * (part.last + 1);
}
static_assert(covers(DecodedWord::kGetFields, offsetof(MikroCodeWort, ALU_FC), offsetof(MikroCodeWort, MARtoZ)));
// The phase 1 check relies on these fields lying between ALU_FC and MARtoZ; a reordered word must
// fail here, or isOf would miss a change.
static_assert(offsetof(MikroCodeWort, XBus) > offsetof(MikroCodeWort, ALU_FC) &&
              offsetof(MikroCodeWort, MDRtoMCOP) < offsetof(MikroCodeWort, MARtoZ));
static_assert(covers(DecodedWord::kCalculateFields, offsetof(MikroCodeWort, MCMode), offsetof(MikroCodeWort, ALU_FC)));
static_assert(covers(DecodedWord::kPutMoves, offsetof(MikroCodeWort, ZBus), offsetof(MikroCodeWort, IOStatusHi)));

DecodedWord decodeWord(const MikroCodeWort& w) {
    DecodedWord d;
    std::memcpy(d.source.data(), &w, sizeof d.source);
    d.xRegister = firstSelectedRegister(w.XBus);
    d.yRegister = firstSelectedRegister(w.YBus);
    // The first character stands for R0, so "10000001" gives 81H.
    for (int i = 0; i < 8; ++i)
        if (w.ZBus[static_cast<std::size_t>(i)] == '1') d.zRegisters = static_cast<std::uint8_t>(d.zRegisters | (1u << i));
    d.zToMar = switchOn(w.ZtoMAR);
    d.zToMdr = switchOn(w.ZtoMDR);
    d.mdrToZ = switchOn(w.MDRtoZ);
    d.mdrToY = switchOn(w.MDRtoY);
    d.mdrToMcop = switchOn(w.MDRtoMCOP);
    d.marToZ = switchOn(w.MARtoZ);
    d.aluCode = fieldValue(w.ALU_FC) & 0x7F;
    d.ioStatus = ioStatusOf(w);
    d.byteCount = byteCountOf(w);
    d.next = nextAddressFieldsOf(w);
    return d;
}

}  // namespace tw
