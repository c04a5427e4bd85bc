/*
 * Builds the RAM and ROM listings as plain text lines from the machine state. ramListingLines and
 * romListingLines clamp the range, walk through it and append their optional parts, and both end
 * with the same machine-code table if it is wanted. The line builders format one row each and know
 * nothing of the options. Print and export differ in headings, blank lines and the treatment of
 * remarks, so a change to one form has to be checked against the other.
 */
#include "workfiles/ListingLines.h"

#include "core/NumberText.h"
#include "workfiles/ListingTexts.h"

#include <algorithm>

namespace tw {

namespace {

constexpr int kLastRamCell = static_cast<int>(kRamCells) - 1;
constexpr int kTableCells = 16;
constexpr std::size_t kPrintedLineMax = 80;
constexpr std::size_t kBreakSearchFrom = 60;  // 1-based position of the first blank that may break

// Lists one mnemonic per segment, taken from the segment's first word: segment 05H reads word 4 *
// 5 = 20. The table covers the segments from 0 up to kSegments, whatever range the listing itself
// has.
void appendMachineCodeTable(const MachineState& m, std::vector<std::string>& lines) {
    lines.emplace_back();
    lines.emplace_back();
    lines.push_back(listing_texts::kMachineCodeHeading.in(m.Sprache));
    for (std::size_t k = 0; k < kSegments; ++k)
        lines.push_back(IntToBaseStr(static_cast<int>(k), 16, 2) + "H: " + m.MikroROM[4 * k].Mnemonik.str());
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::string ramTableLine(const MachineState& m, int address) {
    std::string line = IntToBaseStr(address, 16, 4) + "H: ";
    // Keeps the last row inside the memory: a row from 3FF8H stops at 3FFFH and has 8 cells
    // instead of 16.
    const int last = std::min(address + kTableCells - 1, kLastRamCell);
    for (int a = address; a <= last; ++a) {
        // The mask keeps the low byte, so the value fits its two hex digits.
        line += IntToBaseStr(m.ExtRAM[static_cast<std::size_t>(a)].Wert & 0xFF, 16, 2);
        line += "H ";
    }
    return line;
}

std::vector<std::string> ramListingLines(const MachineState& m, ListingRange range, const RamListingOptions& options,
                                         ListingOutput output, const DisassemblyLineSource& disassembly) {
    // The clamp keeps the array accesses in bounds even if a caller skipped the range check.
    const int start = std::clamp(range.start, 0, kLastRamCell);
    const int end = std::clamp(range.end, 0, kLastRamCell);
    std::vector<std::string> lines;
    if (output == ListingOutput::Print) {
        lines.push_back(listing_texts::kRamPrintHeading.in(m.Sprache));
    } else {
        lines.emplace_back();
        lines.emplace_back();
        lines.push_back(listing_texts::kRamExportHeading.in(m.Sprache));
    }
    // Rows start at the given address, not at a multiple of 16, and the last one is filled up past
    // the end of the range: 0005H to 0006H still prints the cells 0005H to 0014H.
    for (int a = start; a <= end; a += kTableCells) lines.push_back(ramTableLine(m, a));
    if (options.disassembly) {
        lines.emplace_back();
        lines.emplace_back();
        lines.push_back(listing_texts::kDisassemblyHeading.in(m.Sprache));
        // One line per address, unlike the table above. Without a source the lines are still
        // added, but empty, since calling an empty std::function would throw.
        for (int a = start; a <= end; ++a) lines.emplace_back(disassembly ? disassembly(a) : std::string_view());
    }
    if (options.machineCodeTable) appendMachineCodeTable(m, lines);
    return lines;
}

// The order of the fields and the places of the blanks are the layout of the line. The six
// transfer fields stand together without blanks and get a single one after the last; the same goes
// for IOStatusHi and IOStatusLo.
std::string romWordLine(const MikroCodeWort& w, int index) {
    std::string line = IntToBaseStr(index, 16, 3) + "H: ";
    line.reserve(64);
    auto field = [&line](std::string_view text, bool blankAfter) {
        line += text;
        if (blankAfter) line += ' ';
    };
    field(w.MCMode, true);
    field(w.MCNextMode, true);
    field(w.MCNextMaske, true);
    field(w.ALU_FC, true);
    field(w.XBus, true);
    field(w.YBus, true);
    field(w.ZBus, true);
    for (std::string_view s : {w.ZtoMAR.view(), w.ZtoMDR.view(), w.MDRtoZ.view(), w.MDRtoY.view(),
                               w.MDRtoMCOP.view(), w.MARtoZ.view()})
        field(s, false);
    line += ' ';
    field(w.IOStatusHi, false);
    field(w.IOStatusLo, true);
    field(w.ByteFormat, false);
    return line;
}

namespace {

// One remark line cut into printed lines of at most 80 characters.
void appendWrapped(std::string_view rest, std::vector<std::string>& lines) {
    // The loop below adds nothing for empty text, so an empty line inside a remark has to be kept
    // here.
    if (rest.empty()) {
        lines.emplace_back();
        return;
    }
    while (!rest.empty()) {
        if (rest.size() <= kPrintedLineMax) {
            lines.emplace_back(rest);
            break;
        }
        // The constant counts from 1 and find from 0, hence the minus one. In a line of 100
        // characters with blanks at the indexes 50 and 65, the search starts at 59 and finds 65:
        // 65 characters are printed, the blank is dropped and 34 characters remain.
        const std::size_t blank = rest.find(' ', kBreakSearchFrom - 1);
        if (blank == std::string_view::npos) {
            // No blank to break at: a hard cut, so the loop always advances.
            lines.emplace_back(rest.substr(0, kPrintedLineMax));
            rest.remove_prefix(kPrintedLineMax);
        } else {
            lines.emplace_back(rest.substr(0, blank));
            rest.remove_prefix(blank + 1);
        }
    }
}

}  // namespace

// Cuts the remark at each CR LF and wraps each piece on its own: "A", an empty line and "B" come
// out as three lines. An empty result tells romListingLines to leave out the heading too.
std::vector<std::string> printedRemarkLines(std::string_view remark) {
    // Trailing blanks and line ends print nothing.
    while (!remark.empty() && (remark.back() == ' ' || remark.back() == '\r' || remark.back() == '\n'))
        remark.remove_suffix(1);
    std::vector<std::string> lines;
    if (remark.empty()) return lines;
    for (;;) {
        const std::size_t end = remark.find("\r\n");
        // Without a further CR LF, end is npos and substr takes the whole rest, so the last piece
        // is added before the loop ends.
        appendWrapped(remark.substr(0, end), lines);
        if (end == std::string_view::npos) break;
        remark.remove_prefix(end + 2);
    }
    return lines;
}

std::vector<std::string> romListingLines(const MachineState& m, ListingRange range, const RomListingOptions& options,
                                         ListingOutput output) {
    const int lastWord = static_cast<int>(kRomWords) - 1;
    const int start = std::clamp(range.start, 0, lastWord);
    const int end = std::clamp(range.end, 0, lastWord);
    const bool print = output == ListingOutput::Print;
    const std::string& remarkHeading = listing_texts::kRemarkHeading.in(m.Sprache);
    const std::string mnemonicPrefix(print ? std::string(listing_texts::kPrintedMnemonicPrefix)
                                           : listing_texts::kExportedMnemonicPrefix.in(m.Sprache));
    std::vector<std::string> lines;
    for (int i = start; i <= end; ++i) {
        const MikroCodeWort& w = m.MikroROM[static_cast<std::size_t>(i)];
        // Four words form a segment, and its lines appear only at the first of them. A range from
        // 5 to 8 prints words 5 to 7 without a segment line and then "Segment: 02H" before word 8.
        const bool segmentStart = i % 4 == 0;
        if (options.segmentLines && segmentStart) {
            if (!print) lines.emplace_back();
            lines.push_back("Segment: " + IntToBaseStr(i / 4, 16, 2) + "H");
        }
        if (options.mnemonics && segmentStart) lines.push_back(mnemonicPrefix + w.Mnemonik.str());
        if (options.wordLines) lines.push_back(romWordLine(w, i));
        if (options.remarks) {
            // Printing wraps the remark and skips an empty one together with its heading. The
            // export writes heading, remark and blank line in any case and leaves the remark in
            // one piece, losing only its trailing blanks.
            if (print) {
                std::vector<std::string> remark = printedRemarkLines(w.Bemerkung);
                if (!remark.empty()) {
                    lines.push_back(remarkHeading);
                    for (std::string& l : remark) lines.push_back(std::move(l));
                }
            } else {
                lines.push_back(remarkHeading);
                lines.emplace_back(withoutTrailingBlanks(w.Bemerkung));
                lines.emplace_back();
            }
        }
        if (print) {
            lines.emplace_back();
            lines.emplace_back();
        }
    }
    if (options.machineCodeTable) appendMachineCodeTable(m, lines);
    return lines;
}

}  // namespace tw
