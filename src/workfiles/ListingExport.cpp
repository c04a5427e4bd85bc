#include "workfiles/ListingExport.h"

#include "workfiles/FileMessages.h"
#include "workfiles/ListingTexts.h"
#include "workfiles/WorkFileWriter.h"
#include "workfiles/WorkPair.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <unistd.h>

namespace tw {

std::string listingFileBytes(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& l : lines) size += l.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& l : lines) {
        bytes += l;
        bytes += "\r\n";
    }
    return bytes;
}

namespace {

// The whole file anew: the atomic writer fills an empty temporary file beside
// the target (so no old bytes trail the new ones), which is then renamed over it.
WriteReport replaceWholeFile(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    std::string temp = folder + "/." + target.filename().string() + ".listing-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return {false, file_messages::cannotWrite(path, errno)};
    ::close(fd);
    std::error_code ec;
    const fs::perms perms = fs::exists(target, ec) ? fs::status(target, ec).permissions()
                                                   : fs::perms::owner_read | fs::perms::owner_write |
                                                         fs::perms::group_read | fs::perms::others_read;
    fs::permissions(temp, perms, ec);
    WriteReport report = writeRecordsAtomically(temp, bytes);
    int err = report.ok ? 0 : errno;
    if (report.ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        report.ok = false;
        err = errno;
    }
    if (!report.ok) {
        ::unlink(temp.c_str());
        report.error = file_messages::cannotWrite(path, err != 0 ? err : EIO);  // the target, not the temporary name
    }
    return report;
}

}  // namespace

WriteReport writeListingFile(const std::string& path, std::string_view bytes, ListingWriteMode mode) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) return {false, file_messages::isAFolder(path)};
    // Only a plain file is read and replaced: a pipe or device would block or be lost.
    if (fs::exists(status) && !fs::is_regular_file(status)) return {false, file_messages::cannotWrite(path, EINVAL)};
    if (mode == ListingWriteMode::Append && fs::exists(status)) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return {false, file_messages::cannotWrite(path, errno != 0 ? errno : EACCES)};
        std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) return {false, file_messages::cannotWrite(path, EIO)};
        whole.append(bytes);
        return replaceWholeFile(path, whole);
    }
    return replaceWholeFile(path, bytes);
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
    switch (ui.askYesNoCancel(listing_texts::kOverwriteTitle.in(sprache),
                              listing_texts::overwriteQuestion(memory, path).in(sprache))) {
    case PromptAnswer::Yes:
        break;
    case PromptAnswer::Cancel:
        return ListingExportOutcome::Cancelled;
    case PromptAnswer::No:
        if (!ui.askYesNo(listing_texts::kAppendTitle.in(sprache), listing_texts::appendQuestion(memory, path).in(sprache)))
            return ListingExportOutcome::Cancelled;
        mode = ListingWriteMode::Append;
        break;
    }

    ui.setBusy(true);
    const WriteReport report = writeListingFile(path, listingFileBytes(makeLines()), mode);
    ui.setBusy(false);
    if (!report.ok) {
        ui.showWarning(listing_texts::kExportFailedTitle.in(sprache), report.error.in(sprache));
        return ListingExportOutcome::Failed;
    }
    return ListingExportOutcome::Written;
}

}  // namespace tw
