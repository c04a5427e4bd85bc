#pragma once
// The export of a listing into the work's text file, and the printer seam.
#include "core/MachineState.h"
#include "workfiles/BilingualText.h"
#include "workfiles/ListingRange.h"
#include "workfiles/WorkFileUi.h"
#include "workfiles/WorkFileWriter.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

enum class ListingWriteMode { Overwrite, Append };

// Lines joined with CR LF after each, as the file holds them.
std::string listingFileBytes(const std::vector<std::string>& lines);

// Writes the bytes as the whole new file (Overwrite) or behind its old
// contents (Append; a missing file is created), through the work-file writer:
// a failed write leaves the old file as it was, and a link keeps pointing at
// its target, which gets the new contents.
WriteReport writeListingFile(const std::string& path, std::string_view bytes, ListingWriteMode mode);

// The text file of the bound work (`DateiName` + ".TXT"); with no work file
// chosen, the name the user picks (the export then asks for it), "" when cancelled.
std::string listingFilePath(const MachineState& m, WorkFileUi& ui);

enum class ListingExportOutcome { Written, Cancelled, Failed };

// Asks whether to overwrite or append, then makes the lines (under the busy
// pointer) and writes them; a failed write is reported through the UI.
ListingExportOutcome exportListing(const MachineState& m, WorkFileUi& ui, ListingMemory memory,
                                   const std::function<std::vector<std::string>()>& makeLines);

enum class PrintOutcome { Printed, Cancelled, Failed };

// Where printed listings go: the printer window, or a test that keeps the lines.
class ListingPrinter {
public:
    virtual ~ListingPrinter() = default;
    // Lines hold Windows-1252 bytes; one document, one job.
    virtual PrintOutcome printLines(const std::vector<std::string>& lines, const std::string& documentName) = 0;
};

}  // namespace tw
