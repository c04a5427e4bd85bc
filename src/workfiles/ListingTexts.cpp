/*
 * Puts together the longer messages of listing print and export, those that contain a file path or
 * a menu path. Each function fills both languages at once, and the caller picks one when it shows
 * the text. The memory only chooses between two wordings of the same question.
 */
#include "workfiles/ListingTexts.h"

#include "captions/MainWindowCaptions.h"
#include "core/JoinedText.h"

namespace tw::listing_texts {

namespace {

// Adds the opening quote only; the caller passes the closing one, together with a question mark
// where the sentence ends at the path.
std::string pathLine(std::string_view path, std::string_view closing) {
    return joinedText("'", path, closing);
}

// "File > Printer Settings" as the menu shows it in the language.
std::string printerSetupMenuPath(int sprache) {
    return joinedText(menuCaptionInText("Menue_Datei", sprache), " > ", menuCaptionInText("Druckereinstellung", sprache));
}

}  // namespace

// Each text names the menu path in its own language, 0 for German and 1 for English, taken from
// the menu captions so that the message follows a renamed menu entry.
BilingualText printFailedText() {
    return {joinedText("Der Drucker hat die Ausgabe nicht angenommen.\r\nUnter „", printerSetupMenuPath(0),
                       "“ können Sie einen Drucker oder eine PDF-Datei wählen."),
            joinedText("The printer did not accept the listing.\r\nChoose a printer or a PDF file under \"",
                       printerSetupMenuPath(1), "\".")};
}

BilingualText overwriteQuestion(ListingMemory memory, std::string_view path) {
    const bool ram = memory == ListingMemory::Ram;
    BilingualText q;
    // The conditional yields a plain character pointer, which cannot be joined to a literal with
    // +, so it is made a std::string first.
    q.german = std::string(ram ? "Soll die Textausgabe die Textdatei " : "Soll die Textausgabe die Text-Datei ") +
               "\r\n" + pathLine(path, "'") + "\r\nüberschreiben?\r\n\r\n" +
               "Mit 'Nein' haben Sie die Möglichkeit, den Export\r\nan eine existierende Datei durchzuführen.";
    q.english = std::string(ram ? "Should the text export overwrite the text file "
                                : "Do you like to overwrite the file by data export") +
                "\r\n" + pathLine(path, "'?") + "\r\n\r\n" +
                "By pressing 'No' you will get the offer to append\r\nthe data to that exisiting file.";
    return q;
}

// Goes with the No answer to overwriteQuestion. The German sentence continues after the path,
// while the English one ends there.
BilingualText appendQuestion(ListingMemory memory, std::string_view path) {
    const bool ram = memory == ListingMemory::Ram;
    BilingualText q;
    q.german = std::string(ram ? "Soll die Textausgabe an die Textdatei " : "Soll die Textausgabe an die Text-Datei ") +
               "\r\n" + pathLine(path, "'") + (ram ? "\r\n angehängt werden?" : "\r\nangehängt werden?");
    q.english = std::string(ram ? "Do you like to append the date at the text file "
                                : "Do you like to append at the text file ") +
                "\r\n" + pathLine(path, "'?");
    return q;
}

}  // namespace tw::listing_texts
