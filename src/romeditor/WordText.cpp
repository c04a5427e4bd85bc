/*
 * Turns stored microcode words into the text the editor shows, and the editor's choices back into
 * word fields. The fields hold the characters 0 and 1, so a list index is converted to and from
 * such text. Reading and writing come in pairs that must agree: listIndexForWord with
 * storeListEntry, and bitBoxField with storeBitBoxField. The latter does not check its characters,
 * so box text needs validateBits with the width from bitBoxWidth first.
 */
#include "romeditor/WordText.h"

#include "core/NumberText.h"
#include "romeditor/FieldCodes.h"
#include "romeditor/RemarkText.h"

#include <array>

namespace tw {

// Fields are joined untrimmed, blanks included, so the columns line up from row to row.
std::string wordTableLine(const MikroCodeWort& w) {
    std::string line;
    line.reserve(kWordLineChars);
    line.append(w.Adresse.view()).append(": ");
    line.append(w.MCMode.view()).append(" ");
    line.append(w.MCNextMode.view()).append(" ");
    line.append(w.MCNextMaske.view()).append(" ");
    line.append(w.ALU_FC.view()).append(" ");
    line.append(w.XBus.view()).append(" ");
    line.append(w.YBus.view()).append(" ");
    line.append(w.ZBus.view()).append(" ");
    // The six switches and two status bits form one block of eight characters without gaps; the
    // space follows after the loop.
    for (std::string_view s : {w.ZtoMAR.view(), w.ZtoMDR.view(), w.MDRtoZ.view(), w.MDRtoY.view(), w.MDRtoMCOP.view(),
                               w.MARtoZ.view(), w.IOStatusHi.view(), w.IOStatusLo.view()})
        line.append(s);
    line.append(" ");
    line.append(w.ByteFormat.view()).append(" ");
    line.append(w.Mnemonik.view());
    return line;
}

// Two digits are enough for 256 segments; segment 16 begins with "10H: ".
std::string opcodeLine(int segment, const MikroCodeWort& firstWord) {
    std::string line = IntToBaseStr(segment, 16, 2);
    line.append("H: ");
    line.append(firstWord.Mnemonik.view());
    return line;
}

namespace {

using Four = std::array<const char*, 4>;
// An entry's position is its code: storeListEntry writes the chosen index in binary, so these
// texts must stay in the order 00, 01, 10, 11.
constexpr Four kModeDe = {"00: MCAR:=4xMCN", "01: MCAR:=MCAR+1+4xMCN", "10: MCAR:=MCAR+1-4xMCN", "11: MCAR:=4xMCOP abs./bed."};
constexpr Four kModeEn = {"00: MCAR:=4xMCN", "01: MCAR:=MCAR+1+4xMCN", "10: MCAR:=MCAR+1-4xMCN", "11: MCAR:=4xMCOP abs./cond."};
constexpr Four kNextDe = {"00: MCAR:=4xMCOP abs.", "01: MCAR:=4xMCOP bed.<>0", "10: MCAR:=4xMCOP bed.==0", "11: MCAR:=MCAR+1"};
constexpr Four kNextEn = {"00: MCAR:=4xMCOP abs.", "01: MCAR:=4xMCOP con.<>0", "10: MCAR:=4xMCOP con.==0", "11: MCAR:=MCAR+1"};
constexpr Four kIoDe = {"00: Wartend", "01: Lesend", "10: Schreibend", "11: Wartend"};
constexpr Four kIoEn = {"00: Waiting", "01: Reading", "10: Writing", "11: Waiting"};
constexpr Four kBytes = {"00: 1Byte", "01: 2Byte", "10: 3Byte", "11: 4Byte"};

std::vector<std::string> fromFour(const Four& four) { return {four.begin(), four.end()}; }

}  // namespace

std::vector<std::string> listEntries(FieldList list, int sprache, const CoreTexts& texts) {
    const bool german = sprache == 0;
    switch (list) {
        case FieldList::Mode: return fromFour(german ? kModeDe : kModeEn);
        case FieldList::NextMode: return fromFour(german ? kNextDe : kNextEn);
        case FieldList::IoStatus: return fromFour(german ? kIoDe : kIoEn);
        case FieldList::ByteMode: return fromFour(kBytes);
        // The only list that leaves the switch; its entries are built below.
        case FieldList::AluCode: break;
    }
    std::vector<std::string> entries;
    entries.reserve(128);
    for (int i = 0; i < 128; ++i) {
        std::string entry;
        // Seven digits, highest bit first, so entry 5 begins with 0000101.
        for (int bit = 6; bit >= 0; --bit) entry += ((i >> bit) & 1) ? '1' : '0';
        entry.append(": ");
        // The table needs a name for all 128 codes. A blank name leaves just the code and colon,
        // because the trim also removes the space after the colon.
        entry.append(texts.aluNames[static_cast<std::size_t>(i)]);
        while (!entry.empty() && entry.back() == ' ') entry.pop_back();
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<int> listIndexForWord(FieldList list, const MikroCodeWort& w) {
    switch (list) {
        case FieldList::Mode: return strictBinaryValue(w.MCMode);
        case FieldList::NextMode: return strictBinaryValue(w.MCNextMode);
        case FieldList::AluCode: return strictBinaryValue(w.ALU_FC);
        case FieldList::ByteMode: return strictBinaryValue(w.ByteFormat);
        case FieldList::IoStatus: {
            // The status is stored as two one-character fields. Joined high bit first, 1 and 0
            // read as 10 and select entry 2.
            const char io[2] = {w.IOStatusHi[0], w.IOStatusLo[0]};
            return strictBinaryValue(std::string_view(io, 2));
        }
    }
    return std::nullopt;
}

bool storeListEntry(FieldList list, int index, MikroCodeWort& w) {
    const int count = list == FieldList::AluCode ? 128 : 4;
    // Checked before anything is written, so a refused index leaves the word as it was. Index 4 in
    // a four-entry list would otherwise lose its top bit and be stored as 00.
    if (index < 0 || index >= count) return false;
    // Index 2 at width 2 gives 10; index 5 at width 7 gives 0000101.
    auto bits = [index](int width) {
        std::string out;
        for (int bit = width - 1; bit >= 0; --bit) out += ((index >> bit) & 1) ? '1' : '0';
        return out;
    };
    switch (list) {
        case FieldList::Mode: w.MCMode = bits(2); break;
        case FieldList::NextMode: w.MCNextMode = bits(2); break;
        case FieldList::AluCode: w.ALU_FC = bits(7); break;
        case FieldList::ByteMode: w.ByteFormat = bits(2); break;
        case FieldList::IoStatus: {
            const std::string two = bits(2);
            w.IOStatusHi = two.substr(0, 1);
            w.IOStatusLo = two.substr(1, 1);
            break;
        }
    }
    return true;
}

int bitBoxWidth(BitBox box) {
    switch (box) {
        case BitBox::NextMask: return 4;
        case BitBox::XBus:
        case BitBox::YBus:
        case BitBox::ZBus: return 8;
        // Covers the six single-bit switches. A new box that is wider needs its own case, or
        // validateBits would cut its text to one character.
        default: return 1;
    }
}

// The result is a view into w, so use it before the word is changed or destroyed.
std::string_view bitBoxField(BitBox box, const MikroCodeWort& w) {
    switch (box) {
        case BitBox::NextMask: return w.MCNextMaske;
        case BitBox::XBus: return w.XBus;
        case BitBox::YBus: return w.YBus;
        case BitBox::ZBus: return w.ZBus;
        case BitBox::ZtoMAR: return w.ZtoMAR;
        case BitBox::ZtoMDR: return w.ZtoMDR;
        case BitBox::MDRtoZ: return w.MDRtoZ;
        case BitBox::MDRtoY: return w.MDRtoY;
        case BitBox::MDRtoMCOP: return w.MDRtoMCOP;
        case BitBox::MARtoZ: return w.MARtoZ;
    }
    return {};
}

void storeBitBoxField(BitBox box, std::string_view bits, MikroCodeWort& w) {
    switch (box) {
        case BitBox::NextMask: w.MCNextMaske = bits; break;
        case BitBox::XBus: w.XBus = bits; break;
        case BitBox::YBus: w.YBus = bits; break;
        case BitBox::ZBus: w.ZBus = bits; break;
        case BitBox::ZtoMAR: w.ZtoMAR = bits; break;
        case BitBox::ZtoMDR: w.ZtoMDR = bits; break;
        case BitBox::MDRtoZ: w.MDRtoZ = bits; break;
        case BitBox::MDRtoY: w.MDRtoY = bits; break;
        case BitBox::MDRtoMCOP: w.MDRtoMCOP = bits; break;
        case BitBox::MARtoZ: w.MARtoZ = bits; break;
    }
}

// At width 8, "101" becomes 00000101; at width 4, "1100101" keeps its last four characters, 0101.
// Empty text gives all zeros. The width must not be negative.
std::string validateBits(std::string_view text, int width) {
    const std::size_t w = static_cast<std::size_t>(width);
    std::string out(w, '0');
    const std::size_t take = text.size() < w ? text.size() : w;
    const std::string_view tail = text.substr(text.size() - take);
    for (std::size_t i = 0; i < take; ++i) out[w - take + i] = tail[i] == '1' ? '1' : '0';
    return out;
}

// Control characters other than Enter also turn into 0, so a caller that wants Backspace to delete
// must not pass it through here.
char filterTypedBit(char typed) {
    if (typed == '0' || typed == '1' || typed == '\r') return typed;
    return '0';
}

}  // namespace tw
