#pragma once
// The texts the ROM editor shows for the words of the microcode ROM: the word
// table's lines, the opcode list's lines and the entries of the five lists.
#include "core/MicrocodeWord.h"
#include "romeditor/CoreTexts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

inline constexpr std::size_t kWordLineChars = 84;
inline constexpr std::size_t kOpcodeLineChars = 25;

// The 84-character line of a word, its fields as stored.
std::string wordTableLine(const MikroCodeWort& w);

// "kkH: " and the 20 characters of the segment's mnemonic (word 4k), not trimmed.
std::string opcodeLine(int segment, const MikroCodeWort& firstWord);

// The five selection lists of the editor, in the order of their fields.
enum class FieldList { Mode, NextMode, AluCode, IoStatus, ByteMode };
inline constexpr int kFieldListCount = 5;

// The list's entries in language sprache (0 German, else English); the ALU
// entries are built from the operation names.
std::vector<std::string> listEntries(FieldList list, int sprache, const CoreTexts& texts);

// The entry a stored word selects in a list; none when the field is damaged.
std::optional<int> listIndexForWord(FieldList list, const MikroCodeWort& w);

// Writes the code of entry `index` of the list into the word's fields.
// Returns false (and writes nothing) when the index is no entry.
bool storeListEntry(FieldList list, int index, MikroCodeWort& w);

// The ten bit boxes, in the order of the word's fields.
enum class BitBox { NextMask, XBus, YBus, ZBus, ZtoMAR, ZtoMDR, MDRtoZ, MDRtoY, MDRtoMCOP, MARtoZ };
inline constexpr int kBitBoxCount = 10;

int bitBoxWidth(BitBox box);
std::string_view bitBoxField(BitBox box, const MikroCodeWort& w);
void storeBitBoxField(BitBox box, std::string_view bits, MikroCodeWort& w);

// The box text after validation: right-aligned into `width` characters, padded
// with "0" on the left or cut on the left. Characters other than "0" and "1"
// (pasted or dropped text) become "0", as typed ones do.
std::string validateBits(std::string_view text, int width);

// What a typed character becomes in a bit box: "0" and "1" pass, Enter (13)
// passes, everything else becomes "0".
char filterTypedBit(char typed);

}  // namespace tw
