#pragma once
// Message texts of the work-file reader and writer (one place for both languages).
#include "workfiles/BilingualText.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tw::file_messages {

// Causes of our own, beside the system's errno values.
inline constexpr int kNotAPlainFile = -1;   // a FIFO, device or socket: never read or replaced
inline constexpr int kWriteProtected = -2;  // the file's mode allows no write

// Why a file could not be read or written: the common causes in both
// languages, the system's own text for the rest.
BilingualText cause(int causeValue);

BilingualText doesNotExist(std::string_view file);
BilingualText isAFolder(std::string_view file);
BilingualText cannotRead(std::string_view file, int causeValue);
BilingualText isEmpty(std::string_view file);
BilingualText romTooShort(std::string_view file, std::size_t wordsRead, std::size_t size);
BilingualText romDamaged(std::string_view file, std::size_t words, std::size_t firstWord);
BilingualText ramTooShort(std::string_view file, std::size_t recordsRead, std::size_t size);
// The RAM import reads only the cell records of a .RAM file.
BilingualText ramCellsTooShort(std::string_view file, std::size_t cellRecordsRead, std::size_t size);
BilingualText ramDamaged(std::string_view file, std::size_t values, std::size_t firstRecord);
BilingualText cannotWrite(std::string_view file, int causeValue);
// One file of a pair failed before either was written: both stay as they were.
BilingualText pairNotWritten(std::string_view failedFile, std::string_view otherFile, int causeValue);
// The first file of a pair was replaced, the second then could not be.
BilingualText pairHalfWritten(std::string_view writtenFile, std::string_view failedFile, int causeValue);
BilingualText workNotOpened();

// Joins messages line by line (both languages).
void append(BilingualText& to, const BilingualText& more);

}  // namespace tw::file_messages
