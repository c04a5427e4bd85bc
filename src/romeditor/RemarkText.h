#pragma once
// Generating and normalising the remark of a microcode word. Pure text
// functions; line ends are CR LF as stored in the work file.
#include "core/MicrocodeWord.h"
#include "romeditor/CoreTexts.h"

#include <string>
#include <string_view>

namespace tw {

inline constexpr std::string_view kCrLf = "\r\n";
inline constexpr std::size_t kRemarkChars = 512;

// Removes the blank (32) at both ends and nothing else; tabs and line ends stay.
std::string_view trimBlanks(std::string_view text);

// Replaces every non-overlapping occurrence, scanning once from the left.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// The remark with a generated description of what word w does in each phase appended.
std::string DocAutoGen(std::string_view eintrag, const MikroCodeWort& w, const CoreTexts& texts);

// The same for the stored word at mcadresse, with the process-wide tables.
std::string DocAutoGen(std::string_view eintrag, int mcadresse);

// The remark normalised to the editor's layout; at most 512 characters.
std::string DocFormating(std::string_view eintrag);

}  // namespace tw
