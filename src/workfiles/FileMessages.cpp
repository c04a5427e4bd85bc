/*
 * Words the messages about reading and writing the work files, in German and English side by side.
 * The functions put file names, counts and causes into fixed sentences and return both languages;
 * choosing one is left to the caller. A cause is an errno number or one of the program's own
 * values such as kWriteProtected; cause() words it and inBrackets() fits it into a sentence.
 * Several sentences also state what became of the files or the work, so a caller must pick the one
 * that matches what it did.
 */
#include "workfiles/FileMessages.h"

#include "core/NumberText.h"
#include "workfiles/WorkFileLayout.h"

#include <cerrno>
#include <cstring>

namespace tw::file_messages {

namespace {

std::string quoted(std::string_view open, std::string_view file, std::string_view close) {
    std::string s;
    s.reserve(open.size() + file.size() + close.size());
    s.append(open).append(file).append(close);
    return s;
}
// The quotation marks and umlauts are spelled as UTF-8 bytes, so they do not depend on the
// character set the compiler assumes for the source.
std::string quotedDe(std::string_view file) { return quoted("\xE2\x80\x9E", file, "\xE2\x80\x9C"); }  // „…“
std::string quotedEn(std::string_view file) { return quoted("\"", file, "\""); }
std::string num(std::size_t n) { return std::to_string(n); }
// The remainder stays below 4096, the range of three hexadecimal digits: 4095 is FFF, and 4096
// would start again at 0.
std::string hex3(std::size_t n) { return IntToBaseStr(static_cast<int>(n % 4096), 16, 3) + "H"; }

// " (cause)" in each language.
BilingualText inBrackets(int causeValue) {
    // The leading blank belongs to the result, so callers append it straight to a word: ENOENT
    // gives " (file or folder not found)".
    const BilingualText why = cause(causeValue);
    return {" (" + why.german + ")", " (" + why.english + ")"};
}

// "only n of N units are complete (size instead of full bytes)"
BilingualText tooShort(std::string_view file, std::size_t read, std::size_t size, const BilingualText& units,
                       std::size_t needed, std::size_t fullBytes) {
    // The German unit follows "von" and must be passed in the dative plural, as in
    // "Mikrocodew\xC3\xB6rtern". `read` and `needed` count units, `size` and `fullBytes` count
    // bytes; all are the same type, so the compiler does not notice a swap.
    return {"Die Datei " + quotedDe(file) + " ist zu kurz: nur " + num(read) + " von " + num(needed) + " " +
                units.german + " sind vollst\xC3\xA4ndig (" + num(size) + " statt " + num(fullBytes) + " Bytes).",
            "The file " + quotedEn(file) + " is too short: only " + num(read) + " of " + num(needed) + " " +
                units.english + " are complete (" + num(size) + " instead of " + num(fullBytes) + " bytes)."};
}

}  // namespace

BilingualText cause(int causeValue) {
    switch (causeValue) {
        case ENOENT:
            return {"Datei oder Ordner nicht vorhanden", "file or folder not found"};
        case EACCES:
        case EPERM:
            return {"keine Zugriffsberechtigung", "permission denied"};
        case kWriteProtected:
            return {"die Datei ist schreibgesch\xC3\xBCtzt", "the file is write-protected"};
        // A used-up disk quota is told as a full drive.
        case ENOSPC:
        case EDQUOT:
            return {"kein Platz mehr auf dem Datentr\xC3\xA4ger", "no space left on the drive"};
        case EFBIG:
            // The literal is split because a hex escape takes in every hex digit after it:
            // unsplit, the "e" of "er" would become part of \x9F. The same holds for the other
            // split literals below, before "b", "e" and "f".
            return {"die Datei w\xC3\xA4re gr\xC3\xB6\xC3\x9F" "er als erlaubt", "the file would be larger than allowed"};
        case EROFS:
            return {"das Dateisystem ist schreibgesch\xC3\xBCtzt", "the file system is read-only"};
        case EISDIR:
            return {"es ist ein Ordner", "it is a folder"};
        case kNotAPlainFile:
            return {"keine gew\xC3\xB6hnliche Datei", "not a plain file"};
        default:
            break;
    }
    // Other errno numbers get the system's own text, the same in both languages, so a German
    // sentence may hold a foreign phrase. Zero and negative values without a case above give "?".
    const std::string system = causeValue > 0 ? std::strerror(causeValue) : "?";
    return {system, system};
}

BilingualText doesNotExist(std::string_view file) {
    return {"Die Datei " + quotedDe(file) + " gibt es nicht.", "The file " + quotedEn(file) + " does not exist."};
}

BilingualText isAFolder(std::string_view file) {
    return {quotedDe(file) + " ist ein Ordner, keine Datei.", quotedEn(file) + " is a folder, not a file."};
}

BilingualText cannotRead(std::string_view file, int causeValue) {
    const BilingualText why = inBrackets(causeValue);
    return {"Die Datei " + quotedDe(file) + " kann nicht gelesen werden" + why.german + ".",
            "The file " + quotedEn(file) + " cannot be read" + why.english + "."};
}

BilingualText isEmpty(std::string_view file) {
    return {"Die Datei " + quotedDe(file) + " ist leer.", "The file " + quotedEn(file) + " is empty."};
}

BilingualText romTooShort(std::string_view file, std::size_t wordsRead, std::size_t size) {
    // A full file has 585 bytes a word (599040 / 1024). One of 300000 bytes holds 512 complete
    // words and 480 bytes over, and is reported as 512 of 1024.
    return tooShort(file, wordsRead, size, {"Mikrocodew\xC3\xB6rtern", "microcode words"}, 1024, 599040);
}

BilingualText romDamaged(std::string_view file, std::size_t words, std::size_t firstWord) {
    // `words` is a count in decimal, `firstWord` an index shown in hexadecimal. The sentence says
    // the words were taken over unchanged, so it fits only a reader that keeps them as they are.
    return {"In " + quotedDe(file) + " enthalten " + num(words) +
                " Mikrocodew\xC3\xB6rter ung\xC3\xBCltige Zeichen in Adresse oder Bitfeldern (zuerst Wort " +
                hex3(firstWord) + "); sie wurden unver\xC3\xA4ndert \xC3\xBC" "bernommen.",
            "In " + quotedEn(file) + ", " + num(words) +
                " microcode words hold invalid characters in their address or bit fields (first word " +
                hex3(firstWord) + "); they were taken over unchanged."};
}

BilingualText ramTooShort(std::string_view file, std::size_t recordsRead, std::size_t size) {
    // Four bytes a record: 82944 / 20736.
    return tooShort(file, recordsRead, size, {"Datens\xC3\xA4tzen", "records"}, 20736, 82944);
}

BilingualText ramCellsTooShort(std::string_view file, std::size_t cellRecordsRead, std::size_t size) {
    // Measures only the records of the RAM cells, against the layout's constants instead of the
    // whole file's 20736 records.
    return tooShort(file, cellRecordsRead, size, {"Datens\xC3\xA4tzen der RAM-Zellen", "RAM cell records"},
                    kRamCellRecords, kRamCellBytes);
}

BilingualText ramDamaged(std::string_view file, std::size_t values, std::size_t firstRecord) {
    // The record number is decimal here, unlike the word number in romDamaged(). The values are
    // said to be cut on use, not on loading.
    return {"In " + quotedDe(file) + " liegen " + num(values) +
                " Werte au\xC3\x9F" "erhalb ihres Bereichs (zuerst Datensatz " + num(firstRecord) +
                "); sie werden beim Gebrauch auf ihren Bereich gek\xC3\xBCrzt.",
            "In " + quotedEn(file) + ", " + num(values) + " values lie outside their range (first record " +
                num(firstRecord) + "); they are cut to their range where they are used."};
}

BilingualText cannotWrite(std::string_view file, int causeValue) {
    const BilingualText why = inBrackets(causeValue);
    // Fits only a failure that left the old file whole, since the sentence promises that.
    return {"Die Datei " + quotedDe(file) + " konnte nicht gespeichert werden" + why.german +
                ". Die bisherige Datei ist unver\xC3\xA4ndert.",
            "The file " + quotedEn(file) + " could not be saved" + why.english + ". The file as it was is unchanged."};
}

BilingualText pairNotWritten(std::string_view failedFile, std::string_view otherFile, int causeValue) {
    const BilingualText why = inBrackets(causeValue);
    // The cause belongs to the first file named; the other was held back because of it.
    return {"Die Datei " + quotedDe(failedFile) + " konnte nicht gespeichert werden" + why.german + ", daher wurde auch " +
                quotedDe(otherFile) + " nicht geschrieben. Keine der beiden Dateien wurde ver\xC3\xA4ndert.",
            "The file " + quotedEn(failedFile) + " could not be saved" + why.english + ", so " + quotedEn(otherFile) +
                " was not written either. Neither file was changed."};
}

BilingualText pairHalfWritten(std::string_view writtenFile, std::string_view failedFile, int causeValue) {
    const BilingualText why = inBrackets(causeValue);
    // The written file comes first here, while pairNotWritten() takes the failed one first. The
    // cause and the closing "unchanged" both refer to the failed file.
    return {"Die Datei " + quotedDe(writtenFile) + " wurde gespeichert, " + quotedDe(failedFile) +
                " aber nicht" + why.german + "; sie ist unver\xC3\xA4ndert.",
            "The file " + quotedEn(writtenFile) + " was saved, but " + quotedEn(failedFile) + " could not be" +
                why.english + "; it is unchanged."};
}

BilingualText workNotOpened() {
    // To be used only while the work in memory has not been replaced.
    return {"Die Tarnwelderdateien wurden nicht ge\xC3\xB6" "ffnet; die bisherige Arbeit bleibt erhalten.",
            "The Tarnwelder files were not opened; the work in memory is kept."};
}

void append(BilingualText& to, const BilingualText& more) {
    if (more.empty()) return;
    // Tested for each language by itself, so a text that was empty gets no leading line break: "A"
    // and "" with "B" and "C" added become "A", CR LF, "B" and plain "C".
    if (!to.german.empty()) to.german += "\r\n";
    if (!to.english.empty()) to.english += "\r\n";
    to.german += more.german;
    to.english += more.english;
}

}  // namespace tw::file_messages
