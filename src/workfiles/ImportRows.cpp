/*
 * Builds the texts the import windows show: a ROM row from a microcode word, a RAM row from eight
 * cells, and the source frame's caption from a file path. The small helpers remove, trim and count
 * text. Lengths in a ROM row are counted in bytes, those of the caption path in UTF-8 characters.
 */
#include "workfiles/ImportRows.h"

#include "core/NumberText.h"

#include <array>

namespace tw {
namespace {

constexpr std::size_t kRemarkShownChars = 20;
constexpr std::size_t kFieldLineChars = 20;
constexpr std::size_t kWholePathBelow = 40;
constexpr std::size_t kPathEndChars = 20;

// Every occurrence of `what`, left to right, in one pass (a removal that
// joins a new occurrence leaves it standing).
std::string removedAll(std::string_view text, std::string_view what) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, from)) {
        out.append(text.substr(from, at - from));
        from = at + what.size();
    }
    out.append(text.substr(from));
    return out;
}

// Strips the space character only, not tabs or line ends; a text of nothing but blanks gives an
// empty view.
std::string_view trimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Byte offsets of UTF-8 characters (a path is UTF-8; cutting inside a
// character would leave a broken caption).
std::size_t characterCount(std::string_view text) {
    std::size_t n = 0;
    // Continuation bytes have the top bits 10, so masking with 0xC0 gives 0x80 for them; every
    // other byte counts as the start of a character.
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}
std::size_t offsetOfCharacter(std::string_view text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == index) return i;
    }
    // An index at or past the number of characters gives the end of the text, which keeps the
    // substr calls of the caption in range.
    return text.size();
}

}  // namespace

std::string cleanedImportRemark(std::string_view remark) {
    std::string text = removedAll(remark, "\r\n");
    for (std::string_view tag : {"Act:", "P1:", "P2:", "P3:"}) text = removedAll(text, tag);
    return std::string(trimmedBlanks(text));
}

std::string romImportRow(const MikroCodeWort& w) {
    std::string fields;
    fields.reserve(kFieldLineChars + 4);
    fields.append(w.Adresse.view()).append(": ").append(w.MCMode.view()).append(" ");
    fields.append(w.MCNextMode.view()).append(" ").append(w.MCNextMaske.view()).append(" ");
    fields.append(w.ALU_FC.view());
    fields.resize(kFieldLineChars);  // the rest of the field line never shows

    std::string row = fields + " ... " + std::string(trimmedBlanks(w.Mnemonik.view()));
    const std::string remark = cleanedImportRemark(w.Bemerkung.view());
    // The dots follow a short remark as well, so they do not show that something was cut.
    if (!remark.empty()) row += ", " + remark.substr(0, kRemarkShownChars) + "...";
    return row;
}

RamRowText ramImportRow(const std::array<ExtRAMZelle, kRamCells>& cells, int row) {
    RamRowText text = ramRowText(cells, row);
    // The mask wraps a row number beyond the last row back into the table, provided kRamRows is a
    // power of two.
    const int first = (row & (kRamRows - 1)) * 8;
    // Keeping the low 16 bits limits the label to four digits even for a damaged address: -1 shows
    // as FFFF.
    const std::string label = IntToBaseStr(cells[static_cast<std::size_t>(first)].Adresse & 0xFFFF, 16, 4);
    for (std::size_t i = 0; i < label.size(); ++i) text[i] = label[i];
    return text;
}

std::string renewedSourceCaption(std::string_view caption, std::string_view sourcePath, std::string_view extension) {
    std::string out(caption);
    if (out.find('(') != std::string::npos) {
        // "Import Source (Source File)" is cut to "Import Source", so repeated loads replace the
        // path instead of adding another. A "(" without a blank before it leaves the caption
        // whole.
        if (const std::size_t cut = out.find(" ("); cut != std::string::npos) out.resize(cut);
    }
    out += " (";
    const std::size_t n = characterCount(sourcePath);
    if (n < kWholePathBelow) {
        out.append(sourcePath);
    } else {
        out.append(sourcePath.substr(0, offsetOfCharacter(sourcePath, kPathEndChars)));
        out += "...";
        // At least 40 characters are certain here, so the subtraction cannot go below zero and the
        // two ends do not overlap: of 50 characters the middle 10 are left out.
        out.append(sourcePath.substr(offsetOfCharacter(sourcePath, n - kPathEndChars)));
    }
    out.append(extension).append(")");
    return out;
}

}  // namespace tw
