/*
 * Turns a listing into a text file: it settles the path, asks what to do with a file already
 * there, and only then has the lines made, joined and written. exportListing drives the other
 * functions in that order. Cancelling the file dialog or a question returns before makeLines is
 * called, so nothing is built or written.
 */
#include "workfiles/ListingExport.h"

#include "workfiles/ListingTexts.h"
#include "workfiles/WorkFileWriter.h"
#include "workfiles/WorkPair.h"

#include <filesystem>
#include <system_error>

namespace tw {

std::string listingFileBytes(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    // Two extra bytes per line for its CR LF, the last line included: "AB" and "" need 4 + 2 = 6
    // bytes.
    for (const std::string& l : lines) size += l.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& l : lines) {
        bytes += l;
        bytes += "\r\n";
    }
    return bytes;
}

WriteReport writeListingFile(const std::string& path, std::string_view bytes, ListingWriteMode mode) {
    return writeRecordsAtomically(path, bytes, mode == ListingWriteMode::Append ? WriteMode::Append : WriteMode::Truncate);
}

std::string listingFilePath(const MachineState& m, WorkFileUi& ui) {
    if (isWorkFileChosen(m)) return m.DateiName + ".TXT";
    FileDialogRequest request;
    request.title = listing_texts::kChooseFileTitle.in(m.Sprache);
    request.filterName = "Text";
    request.filterPattern = "*.TXT";
    request.defaultSuffix = "TXT";
    request.confirmOverwrite = false;  // the export asks itself
    return ui.chooseFileToSave(request);
}

ListingExportOutcome exportListing(const MachineState& m, WorkFileUi& ui, ListingMemory memory,
                                   const std::function<std::vector<std::string>()>& makeLines) {
    const int sprache = m.Sprache;
    const std::string path = listingFilePath(m, ui);
    if (path.empty()) return ListingExportOutcome::Cancelled;

    ListingWriteMode mode = ListingWriteMode::Overwrite;
    // Only a file that is there can be overwritten or appended to.
    std::error_code missing;
    // With the error_code argument a path that cannot be examined does not throw; it counts as not
    // there, and the write goes ahead in Overwrite mode without a question.
    const PromptAnswer answer = std::filesystem::exists(path, missing)
                                    ? ui.askYesNoCancel(listing_texts::kOverwriteTitle.in(sprache),
                                                        listing_texts::overwriteQuestion(memory, path).in(sprache))
                                    : PromptAnswer::Yes;
    switch (answer) {
    case PromptAnswer::Yes:
        break;
    case PromptAnswer::Cancel:
        return ListingExportOutcome::Cancelled;
    case PromptAnswer::No:
        // A No to overwriting leads to this second question; only a No here as well gives up the
        // export.
        if (!ui.askYesNo(listing_texts::kAppendTitle.in(sprache), listing_texts::appendQuestion(memory, path).in(sprache)))
            return ListingExportOutcome::Cancelled;
        mode = ListingWriteMode::Append;
        break;
    }

    ui.setBusy(true);
    const WriteReport report = writeListingFile(path, listingFileBytes(makeLines()), mode);
    // The busy pointer is taken back before the warning below can open.
    ui.setBusy(false);
    if (!report.ok) {
        ui.showWarning(listing_texts::kExportFailedTitle.in(sprache), report.error.in(sprache));
        return ListingExportOutcome::Failed;
    }
    return ListingExportOutcome::Written;
}

}  // namespace tw
