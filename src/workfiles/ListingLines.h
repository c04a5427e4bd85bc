#pragma once
// The RAM and ROM listings as text lines, from the machine state and a range.
// Lines hold Windows-1252 bytes as the machine's texts do; the export writes
// them as they are, the printer converts them for display. An exported ROM
// remark keeps its own CR LF breaks inside its line.
#include "core/MachineState.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct ListingRange {
    int start = 0;
    int end = 0;
};

enum class ListingOutput { Print, Export };

struct RamListingOptions {
    bool disassembly = true;
    bool machineCodeTable = true;
};

struct RomListingOptions {
    bool segmentLines = true;
    bool wordLines = true;
    bool mnemonics = true;
    bool remarks = true;
    bool machineCodeTable = true;
};

// The line of the RAM editor's disassembly list at an address (0 to 3FFFH).
using DisassemblyLineSource = std::function<std::string_view(int address)>;

// Headline, the RAM table (one line per 16 cells from `start`, the last line
// stopping at 3FFFH), then the optional disassembly and machine-code table.
// The range must have passed checkRamRange.
std::vector<std::string> ramListingLines(const MachineState& m, ListingRange range, const RamListingOptions& options,
                                         ListingOutput output, const DisassemblyLineSource& disassembly);

// Per word: segment line, mnemonic line, word line and remark as the options
// say, then the optional machine-code table. The range must have passed checkRomRange.
std::vector<std::string> romListingLines(const MachineState& m, ListingRange range, const RomListingOptions& options,
                                         ListingOutput output);

// One RAM table line: "aaaaH: " and "vvH " for each cell from `address` to
// the smaller of address + 15 and 3FFFH.
std::string ramTableLine(const MachineState& m, int address);

// The 64-character line of word i with all its fields.
std::string romWordLine(const MikroCodeWort& word, int index);

// A remark as printed: trailing blanks and line ends dropped, each of its
// lines a printed line as the export writes it; a line longer than 80
// characters is cut at the first blank from the 60th character on (the blank
// dropped), or at 80 characters where there is none.
std::vector<std::string> printedRemarkLines(std::string_view remark);

}  // namespace tw
