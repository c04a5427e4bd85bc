/*
 * Provides the German and English texts of the RAM editor: captions, tooltips, explanations of
 * single controls and the questions asked before rows are moved, copied or cleared. Captions and
 * tooltips come from two constant tables through the shared lookup functions, while explanations
 * and questions are put together on each call. Language 0 is German and 1 is English; for another
 * language, explanations and questions give an empty optional, so there is nothing to show.
 */
#include "rameditor/RamEditorTexts.h"

#include "core/CaptionTable.h"
#include "core/NumberText.h"

#include <array>

namespace tw {
namespace {

// The array size is written out: an extra entry without raising it fails to compile, while a size
// too large compiles and leaves empty pairs at the end.
constexpr std::array<CaptionPair, 8> kCaptions{{
    {"ExternesRAM", "Externes RAM", "External RAM"},
    {"TabellenkopfLabel", "RAM-Tabelle:", "RAM Table:"},
    {"DisassemblerLabel", "Disassembler-Tabelle:", "Disassembler Table:"},
    {"AdresseLabel", "Adr.:", "Addr.:"},
    {"Speichern", "&Speichern", "&Save"},
    {"Abbrechen", "&Abbrechen", "&Cancel"},
    {"Hilfe", "&Hilfe", "&Help"},
    {"MaschinenspracheButton", "&Maschinenbefehle", "&Machine Codes"},
}};

// Separate from the captions because a control such as Speichern has an entry in both. The umlauts
// stand in the source as they are, so the bytes returned depend on the file being compiled in its
// own encoding.
constexpr std::array<CaptionPair, 18> kToolTips{{
    {"RAMTabelle", "16kByte RAM-Inhalt", "16kByte RAM-Content"},
    {"Adresse", "RAM-Adresse", "RAM Address"},
    {"Inhalt0", "RAM-Inhalt [Adr+0]", "RAM-Contents [Addr+ 0]"},
    {"Inhalt1", "RAM-Inhalt [Adr+1]", "RAM-Contents [Addr+ 1]"},
    {"Inhalt2", "RAM-Inhalt [Adr+2]", "RAM-Contents [Addr+ 2]"},
    {"Inhalt3", "RAM-Inhalt [Adr+3]", "RAM-Contents [Addr+ 3]"},
    {"Inhalt4", "RAM-Inhalt [Adr+4]", "RAM-Contents [Addr+ 4]"},
    {"Inhalt5", "RAM-Inhalt [Adr+5]", "RAM-Contents [Addr+ 5]"},
    {"Inhalt6", "RAM-Inhalt [Adr+6]", "RAM-Contents [Addr+ 6]"},
    {"Inhalt7", "RAM-Inhalt [Adr+7]", "RAM-Contents [Addr+ 7]"},
    {"AsciiDump", "... als ASCII-Zeichen", "... as ASCII Character"},
    {"Resetten", "8-Bytes zurücksetzen", "Reset all 8-Bytes"},
    {"DisassemblerTabelle", "Disassembler-Tabelle", "Disassembler Table"},
    {"DisassembleButton", "Disassemblierung starten", "Start Disassembling"},
    {"Speichern", "RAM-Inhalt sichern", "Save RAM Contents"},
    {"MaschinenspracheButton", "Maschinensprachebefehlsübersicht aufrufen", "Open Machine Code Table"},
    {"Hilfe", "Hilfethemen zum RAM-Editor", "RAM-Editor Help Topics"},
    {"Abbrechen", "RAM-Editor verlassen", "Leaving RAM Editor"},
}};

// Gives the digits only; the sentences add the H themselves. Callers pass the address of a row's
// first cell, not its number: row 3 starts at 24, which is 18 in hexadecimal.
std::string rowAddress(int address) { return IntToBaseStr(address, 16, 4); }

// Guards the texts built below, where a plain test for 0 would turn each other language into
// English.
bool knownLanguage(int sprache) { return sprache == 0 || sprache == 1; }

}  // namespace

std::optional<std::string_view> ramEditorCaption(std::string_view control, int sprache) {
    return lookUpCaption(kCaptions, control, sprache);
}

std::optional<std::string_view> ramEditorToolTip(std::string_view control, int sprache) {
    return lookUpCaption(kToolTips, control, sprache);
}

// Names in both lists follow from the tables, so a control added there needs no second entry here.
std::vector<std::string_view> ramEditorCaptionedControls() { return captionControls(kCaptions); }
std::vector<std::string_view> ramEditorToolTipControls() { return captionControls(kToolTips); }

// The language is checked before the name, and a control without an explanation also gives
// nullopt. The long texts are adjacent literals joined without a separator, so the space at the
// end of each piece must stay.
std::optional<MessageText> ramEditorExplanation(std::string_view control, int sprache) {
    if (!knownLanguage(sprache)) return std::nullopt;
    const bool german = sprache == 0;
    // Two control names share one explanation; a further control for the address is added to this
    // condition.
    if (control == "AdresseLabel" || control == "TabellenfussLabel1") {
        if (german)
            return MessageText{"Adresse des Externen-RAMs",
                               "Dies ist die Adresse, dessen Inhalt und die Inhalte der folgenden 7Byte in den "
                               "Textfeldern veränderbar sind. Mit dem Schieber in der RAM-Tabelle und dem Klicken der "
                               "Maus auf eine Zeile können die ausgewählten Bytes in die Textfelder geladen werden. "};
        return MessageText{"Address of the External RAM",
                           "This is the address of the 8 byte hexdump which is marked in the table above. "};
    }
    if (control == "InhaltLabel" || control == "TabellenfussLabel2") {
        if (german)
            return MessageText{"Inhalt des Externen-RAMs",
                               "Dies sind die Inhalte der Adresse, die vor den Textfeldern angezeigt wird. Die Eingabe "
                               "der Inhalt erfolgt in der Hexadezimalschreibweise!"};
        return MessageText{"Values of the External RAM",
                           "These eight textboxes contain the bytes of the marked row of the RAM Table.The input "
                           "format is the hexadecimal numerative system!"};
    }
    return std::nullopt;
}

// Names only the first cell of each row, although a move also shifts the rows between source and
// target by one.
std::optional<MessageText> ramMoveQuestion(int sourceAddress, int targetAddress, int sprache) {
    if (!knownLanguage(sprache)) return std::nullopt;
    const std::string s = rowAddress(sourceAddress);
    const std::string t = rowAddress(targetAddress);
    if (sprache == 0)
        return MessageText{"Mausaktion Verschieben",
                           "Sollen die folgenden 8 Bytes von " + s + "H nach " + t + "H verschoben werden?"};
    return MessageText{"Mouse Action Moving", "Do you want to move 8 bytes beginning at " + s + "H to " + t + "H ?"};
}

// Worded like the move question, but only the target row changes here and the source keeps its
// bytes.
std::optional<MessageText> ramCopyQuestion(int sourceAddress, int targetAddress, int sprache) {
    if (!knownLanguage(sprache)) return std::nullopt;
    const std::string s = rowAddress(sourceAddress);
    const std::string t = rowAddress(targetAddress);
    if (sprache == 0)
        return MessageText{"Mausaktion Kopieren",
                           "Sollen die folgenden 8 Bytes von " + s + "H nach " + t + "H kopiert werden?"};
    return MessageText{"Mouse Action Copying", "Do you want to copy 8 bytes beginning at " + s + "H to " + t + "H ?"};
}

// Takes a single address because a reset concerns one row: the eight bytes from there on, which
// the text boxes show.
std::optional<MessageText> ramResetQuestion(int address, int sprache) {
    if (!knownLanguage(sprache)) return std::nullopt;
    const std::string a = rowAddress(address);
    if (sprache == 0)
        return MessageText{"Externes-RAM-Reset",
                           "Wollen Sie die in den Textfeldern angezeigten acht Bytes ab " + a + "H wirklich löschen?"};
    return MessageText{"Reset External RAM",
                       "Do you want to delete these selected eight bytes of the external RAM at " + a + "H?"};
}

}  // namespace tw
