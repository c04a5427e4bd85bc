/*
 * Supplies the titles, questions and save dialog settings for work files in German or English.
 * Each function picks its text from the language number it is given and keeps no state.
 */
#include "workfiles/WorkFileTexts.h"

namespace tw {

QuestionText savePromptQuestion(int sprache) {
    if (sprache == 0)
        return {"Tarnwelder-Dateien sichern",
                "\xC3\x84nderungen des aktuellen Mikrocodes wurden noch nicht gesichert!\r\nDaten jetzt sichern?"};
    return {"Saving Tarnwelder Files", "Changes of the current Tarnwelder file have not been saved yet!\r\nSaving files now?"};
}

FileDialogRequest saveAsDialogRequest(int sprache) {
    FileDialogRequest r;
    // Two separate tests, so another language leaves the title empty while the filter and suffix
    // are still set.
    if (sprache == 0) r.title = "Tarnwelderdateien speichern als";
    if (sprache == 1) r.title = "Save Tarnwelder File As";
    r.filterName = "Quimbrel";
    r.filterPattern = "*.ROM";
    r.defaultSuffix = "ROM";
    r.confirmOverwrite = true;
    return r;
}

QuestionText replacePartnerQuestion(int sprache, const std::string& partnerPath) {
    // The escapes are the UTF-8 bytes of the German opening and closing quotation marks around the
    // path.
    if (sprache == 0)
        return {newTitle(0), "Die Datei \xE2\x80\x9E" + partnerPath + "\xE2\x80\x9C gibt es schon.\r\nSoll sie ersetzt werden?"};
    return {newTitle(1), "The file \"" + partnerPath + "\" already exists.\r\nDo you want to replace it?"};
}

// The literal is split because a hex escape takes in every hex digit that follows it, and the "f"
// of "ffnen" is one.
std::string openTitle(int sprache) { return sprache == 0 ? "Tarnwelderdatei \xC3\xB6" "ffnen" : "Open Tarnwelder File "; }
std::string newTitle(int sprache) {
    return sprache == 0 ? "Neue Tarnwelderdateien anlegen" : "Create New Tarnwelder File";
}

std::string saveFailedTitle(int sprache) { return sprache == 0 ? "Speichern fehlgeschlagen" : "Saving failed"; }

}  // namespace tw
