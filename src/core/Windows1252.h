#pragma once
// Windows-1252 <-> UTF-8. The machine keeps `MikroCodeWort` texts as
// Windows-1252 bytes, one char per character, exactly as the .ROM records
// hold them; windows convert only where they show or take text.
#include <string>
#include <string_view>

namespace tw {

// Every byte has a character: the five bytes that Windows-1252 leaves
// unassigned (81H, 8DH, 8FH, 90H, 9DH) map to the C1 controls of the same
// value, so any record survives a round trip through a window unchanged.
std::string cp1252ToUtf8(std::string_view bytes);

// Characters without a Windows-1252 byte, and malformed UTF-8, become
// `replacement`; `lossless` (when given) tells whether that happened.
std::string utf8ToCp1252(std::string_view utf8, char replacement = '?', bool* lossless = nullptr);

}  // namespace tw
