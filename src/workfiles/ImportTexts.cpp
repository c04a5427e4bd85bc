/*
 * Holds the German and English wording of both import windows: captions, tool tips, file dialog,
 * entry titles and messages. Captions and tool tips sit in constant tables, one per import kind,
 * which are searched by control name and language number, 0 being German. The message functions
 * return both languages at once and leave the choice to the receiver; they format no addresses,
 * but insert the texts the import model passes them.
 */
#include "workfiles/ImportTexts.h"

#include "core/CaptionTable.h"
#include "core/JoinedText.h"

#include <array>

namespace tw {
namespace {

// Each entry is the control name, the German text and the English text. The count in the type must
// grow with the table: too many entries do not compile, while too few leave empty ones at the end.
constexpr std::array<CaptionPair, 10> kRomCaptions{{
    {"ImportROMForm", "Import des ROM-Inhalts", "Import of the ROM content"},
    {"vonRahmen", "Import-Quelle (Quelle-Datei)", "Import Source (Source File)"},
    {"vonAdresse", "... &von Adresse", " ... &from Address"},
    {"bisadresse", "... &bis Adresse", " ... &to Address"},
    {"ImportQuelleButton", "Datei-Auswahl", "File Selection"},
    {"nachRahmen", "Import-Ziel (aktuell geladener ROM-Inhalt)", "Import Target (currently loaded ROM content)"},
    {"nachAdresse", "... &nach Adresse", "... &to Address"},
    {"ImportButton", "Importieren", "Import"},
    {"Hilfe", "&Hilfe", "&Help"},
    {"Abbrechen", "&Abbrechen", "&Cancel"},
}};

// Apart from the form's own entry the control names equal those of the ROM table, so the same
// lookups serve both windows. A control renamed in one table has to be renamed in the other.
constexpr std::array<CaptionPair, 10> kRamCaptions{{
    {"ImportRAMForm", "Import des RAM-Inhalts", "Import of the RAM content"},
    {"vonRahmen", "Import-Quelle (Quelle-Datei)", "Import Source (Source File)"},
    {"vonAdresse", "... &von Adresse", " ... &from Address"},
    {"bisadresse", "... &bis Adresse", " ... &to Address"},
    {"ImportQuelleButton", "Datei-Auswahl", "File Selection"},
    {"nachRahmen", "Import-Ziel (aktuell geladener RAM-Inhalt)", "Import Target (currently loaded RAM content)"},
    {"nachAdresse", "... &nach Adresse", "... &to Address"},
    {"ImportButton", "Importieren", "Import"},
    {"Hilfe", "&Hilfe", "&Help"},
    {"Abbrechen", "&Abbrechen", "&Cancel"},
}};

// This table is keyed separately from the captions: the two row lists and fields such as
// anfangsadresse and zieladresse have a tool tip but no caption, while the form has a caption but
// no tool tip.
constexpr std::array<CaptionPair, 14> kRomToolTips{{
    {"vonRahmen", "Import-Quelle", "Import Source"},
    {"vonAdresse", "Startadresse", "Start Address"},
    {"anfangsadresse", "Startadresse", "Start Address"},
    {"bisadresse", "Endadresse", "End Address"},
    {"Endadresse", "Endadresse", "End Address"},
    {"ImportQuelleButton", "ROM-Datei-Auswahl", "Select ROM-File as Source"},
    {"vonROMTabelle", "ROM-Inhalt der Import-Quelle", "ROM Contents of Import Source"},
    {"nachRahmen", "Import-Ziel", "Import Target"},
    {"nachAdresse", "Erste Zieladresse", "First Target Address"},
    {"zieladresse", "Erste Zieladresse", "First Target Address"},
    {"ImportButton", "Starte ROM-Import", "Start ROM Import"},
    {"nachROMTabelle", "Aktueller ROM-Inhalt", "Act. ROM Content"},
    {"Abbrechen", "ROM-Import beeenden", "Abort ROM Import"},
    {"Hilfe", "Hilfe Themen zum ROM-Import", "Help Topics for ROM Import"},
}};

// Differs from the ROM table in the names of the two lists as well, vonRAMTabelle and
// nachRAMTabelle, so a lookup with the wrong kind does not find their entries.
constexpr std::array<CaptionPair, 14> kRamToolTips{{
    {"vonRahmen", "Import-Quelle", "Import Source"},
    {"vonAdresse", "Startadresse", "Start Address"},
    {"anfangsadresse", "Startadresse", "Start Address"},
    {"bisadresse", "Endadresse", "End Address"},
    {"Endadresse", "Endadresse", "End Address"},
    {"ImportQuelleButton", "RAM-Datei-Auswahl", "Select RAM-File as Source"},
    {"vonRAMTabelle", "RAM-Inhalt der Import-Quelle", "RAM Contents of Import Source"},
    {"nachRahmen", "Import-Ziel", "Import Target"},
    {"nachAdresse", "Erste Zieladresse", "First Target Address"},
    {"zieladresse", "Erste Zieladresse", "First Target Address"},
    {"ImportButton", "Starte RAM-Import", "Start RAM Import"},
    {"nachRAMTabelle", "Aktueller RAM-Inhalt", "Act. RAM Content"},
    {"Abbrechen", "RAM-Import beeenden", "Abort RAM Import"},
    {"Hilfe", "Hilfe Themen zum RAM-Import", "Help Topics for RAM Import"},
}};

// Both arms must have the same array type for a reference to be returned, so the ROM and the RAM
// table have to keep equal counts. The tables are static, so the reference stays valid.
const std::array<CaptionPair, 10>& captions(ImportKind kind) { return kind == ImportKind::Rom ? kRomCaptions : kRamCaptions; }
const std::array<CaptionPair, 14>& toolTips(ImportKind kind) { return kind == ImportKind::Rom ? kRomToolTips : kRamToolTips; }

// "„text“" and "\"text\"".
std::string de(std::string_view text) { return joinedText("\xE2\x80\x9E", text, "\xE2\x80\x9C"); }
std::string en(std::string_view text) { return joinedText("\"", text, "\""); }
// Turns a view into a std::string so that the messages can be joined with +, which does not work
// between a literal and a view.
std::string s(std::string_view text) { return std::string(text); }

}  // namespace

std::optional<std::string_view> importCaption(ImportKind kind, std::string_view control, int sprache) {
    return lookUpCaption(captions(kind), control, sprache);
}

// Two controls have a text here that differs from the German table: the frame lacks
// "(Quelle-Datei)" and the button has an "&". The rest fall back to the German entry, or to ""
// when there is none.
std::string_view importDesignCaption(ImportKind kind, std::string_view control) {
    if (control == "vonRahmen") return "Import-Quelle";
    if (control == "ImportButton") return "&Importieren";
    return lookUpCaption(captions(kind), control, 0).value_or("");
}

std::vector<std::string_view> importCaptionedControls(ImportKind kind) { return captionControls(captions(kind)); }

std::optional<std::string_view> importToolTip(ImportKind kind, std::string_view control, int sprache) {
    return lookUpCaption(toolTips(kind), control, sprache);
}

// Not interchangeable with importCaptionedControls: the tool tip table names 14 controls, the
// caption table 10, and neither contains the other.
std::vector<std::string_view> importToolTipControls(ImportKind kind) {
    return captionControls(toolTips(kind));
}

// Every language number but 0 gives the English text.
std::string_view importPlaceholderRow(ImportKind kind, int sprache) {
    if (kind == ImportKind::Rom) return sprache == 0 ? "ROM-Inhalt der Importquelle" : "ROM Content of Import Source";
    return sprache == 0 ? "RAM-Inhalt der Importquelle" : "RAM Content of Import Source";
}

FileDialogRequest importSourceDialog(ImportKind kind, int sprache) {
    FileDialogRequest request;
    // The literal is split because a hexadecimal escape takes in all hex digits that follow it;
    // unsplit, the two letters f would become part of \xB6. Language numbers other than 0 and 1
    // leave the title at its default.
    if (sprache == 0) request.title = "Tarnwelderdatei \xC3\xB6" "ffnen";
    if (sprache == 1) request.title = "Open Tarnwelder File ";
    request.filterName = "Quimbrel";
    request.filterPattern = kind == ImportKind::Rom ? "*.ROM" : "*.RAM";
    request.defaultSuffix = kind == ImportKind::Rom ? "ROM" : "RAM";
    // The dialog picks a file to read, so there is nothing to overwrite and no question to ask.
    request.confirmOverwrite = false;
    return request;
}

std::string_view importEntryTitle(ImportAddress which, int sprache) {
    const bool german = sprache == 0;
    switch (which) {
    case ImportAddress::Start:
        return german ? "Import-Adressbereichsanfang festlegen" : "Define Start Address of Import Range";
    case ImportAddress::End:
        return german ? "Import-Adressbereichsende festlegen" : "Define End Address of Import Range";
    case ImportAddress::Target:
        // The target leaves the switch for the final return, which gives the function a result on
        // every path.
        break;
    }
    return german ? "Import-Zieladressbereich festlegen" : "Define Target Address of Import Range";
}

std::string_view importMessageTitle(ImportKind kind, int sprache) {
    // The title is the form's own entry in the caption table. The language is first reduced to 0
    // or 1, so any number other than 0 gets the English title, and a missing entry gives "".
    return lookUpCaption(captions(kind), kind == ImportKind::Rom ? kImportRomName : kImportRamName, sprache == 0 ? 0 : 1)
        .value_or("");
}

namespace import_messages {

// Given by importRange before anything is copied, for instance with start 3FFH and end 010H, so
// its statement that nothing was imported holds.
BilingualText rangeReversed(std::string_view start, std::string_view end) {
    return {"Der Bereichsanfang " + s(start) + " liegt hinter dem Bereichsende " + s(end) +
                "; es wurde nichts importiert.",
            "The range start " + s(start) + " lies above the range end " + s(end) + "; nothing was imported."};
}

// The bounds are those of the part that was read, not of the memory: a ROM source of 512 words is
// reported as 000H to 1FFH.
BilingualText outsideSource(std::string_view address, std::string_view first, std::string_view last) {
    return {"Die Adresse " + s(address) + " liegt nicht in der Import-Quelle (" + s(first) + " bis " + s(last) +
                "); die Auswahl bleibt, wie sie war.",
            "The address " + s(address) + " lies outside the import source (" + s(first) + " to " + s(last) +
                "); the choice stays as it was."};
}

// Used for the target; the address is either a formatted entry or the text found at the start of a
// target row.
BilingualText outsideMemory(std::string_view address, std::string_view last) {
    return {"Die Adresse " + s(address) + " liegt hinter dem Speicherende " + s(last) +
                "; die Auswahl bleibt, wie sie war.",
            "The address " + s(address) + " lies beyond the end of the memory " + s(last) +
                "; the choice stays as it was."};
}

// The text comes unparsed from the row, so it is put in quotation marks to make blanks or an empty
// text visible.
BilingualText notAnAddress(std::string_view text) {
    return {"Die Zeile beginnt mit " + de(text) + ", das ist keine g\xC3\xBCltige Adresse; die Auswahl bleibt, wie sie war.",
            "The row begins with " + en(text) + ", which is no valid address; the choice stays as it was."};
}

// Added below the reader's own message when a source is shorter than the memory. The last address
// is the number of units less one, so 512 words give 1FFH.
BilingualText partlyRead(std::string_view first, std::string_view last) {
    return {"Importiert werden k\xC3\xB6nnen nur die Adressen " + s(first) + " bis " + s(last) + ".",
            "Only the addresses " + s(first) + " to " + s(last) + " can be imported."};
}

// Answers a number entry or an import attempted before a load; clicks on rows are ignored without
// a message in that state.
BilingualText noSource() {
    return {"Es ist noch keine Import-Quelle geladen.", "No import source has been loaded yet."};
}

}  // namespace import_messages

}  // namespace tw
