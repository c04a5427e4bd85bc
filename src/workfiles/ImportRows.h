#pragma once
// The list rows of the two import windows and the source frame's caption.
// ROM rows hold Windows-1252 bytes as the words do; windows convert them.
#include "core/MemoryAccess.h"
#include "core/MicrocodeWord.h"

#include <string>
#include <string_view>

namespace tw {

// The remark without CR LF pairs, then without "Act:", "P1:", "P2:" and
// "P3:" (one pass each, in this order), then without blanks at both ends:
// the remark skeleton of a fresh word cleans to "".
std::string cleanedImportRemark(std::string_view remark);

// "aaaa: mm nn kkkk fff ... mnemonic" and, for a remark that does not clean
// to "", ", " with its first 20 characters and "...".
std::string romImportRow(const MikroCodeWort& word);

// Cells 8 * row to 8 * row + 7 as the RAM editor shows them, the row led by
// the `Adresse` field of its first cell (as four hexadecimal digits).
RamRowText ramImportRow(const std::array<ExtRAMZelle, kRamCells>& cells, int row);

// The source frame's caption after a load: cut before its first " (" when it
// holds a "(", then " (", the path (whole below 40 characters, else its first
// 20, "..." and its last 20), the extension and ")".
std::string renewedSourceCaption(std::string_view caption, std::string_view sourcePath, std::string_view extension);

}  // namespace tw
