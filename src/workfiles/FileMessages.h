#pragma once
// Message texts of the work-file reader and writer (one place for both languages).
#include "workfiles/BilingualText.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tw::file_messages {

BilingualText doesNotExist(std::string_view file);
BilingualText isAFolder(std::string_view file);
BilingualText cannotRead(std::string_view file, int errnoValue);
BilingualText isEmpty(std::string_view file);
BilingualText romTooShort(std::string_view file, std::size_t wordsRead, std::size_t size);
BilingualText romDamaged(std::string_view file, std::size_t words, std::size_t firstWord);
BilingualText ramTooShort(std::string_view file, std::size_t recordsRead, std::size_t size);
BilingualText ramDamaged(std::string_view file, std::size_t values, std::size_t firstRecord);
BilingualText cannotWrite(std::string_view file, int errnoValue);
BilingualText workNotOpened();

// Joins messages line by line (both languages).
void append(BilingualText& to, const BilingualText& more);

}  // namespace tw::file_messages
