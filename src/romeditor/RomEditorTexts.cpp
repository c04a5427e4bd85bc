/*
 * Supplies the ROM editor and the machine-instruction overview with their German and English
 * wording. Captions and tool tips are rows of constant tables found by control name, while the
 * questions and the Reset caption are sentences built around a hexadecimal address. Explanation
 * boxes take a third way: a strip's name is first turned into its label's name, and that label
 * picks the row. No state is kept between calls, so the functions can be called in any order and
 * take the language as a parameter each time.
 */
#include "romeditor/RomEditorTexts.h"

#include "core/CaptionTable.h"
#include "core/NumberText.h"

#include "romeditor/WordText.h"

#include <array>

namespace tw {

namespace {

using Pair = CaptionPair;

// A row holds the control name, the German text and the English text, in that order. The row count
// is part of the type: a row too many does not compile, and a count set too high leaves blank rows
// at the end, so change both together.
constexpr std::array<Pair, 24> kEditorCaptions{{
    {"MikrocodeROM", "Mikrocode-ROM", "Microcode ROM"},
    {"MikrocodeTabelleLabel", "Mikrocode-ROM Tabelle:", "Microcode ROM Table:"},
    {"AdresseLabel", "Adresse", "Address"},
    {"SegmentLabel", "Mnemonik", "Mnemonic"},
    {"ModeLabel", "Mode", "Mode"},
    {"ALULabel", "ALU-Funktionscodes", "ALU Function Code"},
    {"XBusLabel", "X-Bus", "X Bus"},
    {"yBusLabel", "Y-Bus", "Y Bus"},
    {"zBusLabel", "Z-Bus", "Z Bus"},
    {"IOStatusLabel", "IO-Status", "IO Status"},
    {"ByteAnzahlLabel", "Bytes", "Bytes"},
    {"BeschreibungLabel", "Beschreibung", "Remarks"},
    {"HilfeButton", "&Hilfe", "&Help"},
    {"Speichern", "&Speichern", "&Save"},
    {"DocuButton", "A&Doc", "A&Doc"},
    {"FormatButton", "A&Frmt", "A&Frmt"},
    {"Abbrechen", "&Abbrechen", "&Cancel"},
    {"OpCodeOverviewLabel", "OpCode-Übersichtstabelle", "OpCode Overview Table"},
    {"BelegtesLabel", "Belegtes Segment", "Used Segment"},
    {"FreiesLabel", "Freies Segment", "Free Segment"},
    {"AusgewaehltesLabel", "Ausgewähltes Segment", "Chosen Segment"},
    {"IOSchalterLabel", "Z>MAR Z>MDR  MDR>Z  MDR>Y  MDR>MCOP  MAR>Z  ", "Z>MAR Z>MDR  MDR>Z  MDR>Y  MDR>MCOP  MAR>Z  "},
    {"MCNLabel", "MCN :=       (S)prung-Mode     |     Maske", "MCN :=       (S)kip-Mode       |     Maske"},
    {"RefreshCmd", "&Refresh", "&Refresh"},
}};

// The tool tips cover a different set of controls than the captions above. MCADR has a tip and no
// caption row, RefreshCmd a caption row and no tip, so a new control may need a row in either
// table or in both.
constexpr std::array<Pair, 47> kEditorToolTips{{
    {"MikrocodeROMTabelle", "Mikrocode-ROM Tabelle (1024 x á 49Bit)", "Microcode-ROM Table (1024 x á 49Bit)"},
    {"AdressenTeil", "MC-Anteil", "MC Portion"},
    {"ModeTeil", "Mode-Anteil", "Mode Portion"},
    {"MCNTeil", "MC-Next-Anteil", "MC-Next  Portion"},
    {"ALUFCTeil", "ALU-FC-Anteil", "ALU-FC Portion"},
    {"xbusTeil", "X-Bus-Anteil", "X-Bus Portion"},
    {"yBusTeil", "Y-Bus-Anteil", "Y-Bus Portion"},
    {"zBusTeil", "Z-Bus-Anteil", "Z-Bus Portion"},
    {"IOSchalterTeil", "Ein-Ausgabe-Schalter-Anteil", "IO-Switch Portion"},
    {"ByteAnzahlTeil", "Byte-Format-Anteil", "Byte-Format Portion"},
    {"ReglerTeil", "OpCode-Segment", "OpCode Segment"},
    {"AdresseLabel", "MC-Adresse", "MC Address"},
    {"ModeLabel", "MC-Mode", "MC Mode"},
    {"MCNLabel", "MC-Next", "MC Next"},
    {"ALULabel", "ALU-Funktionscode-Tabelle", "ALU Function Code Table"},
    {"XBusLabel", "X-Bus-Schaltersatz", "X-Bus Switch-Set"},
    {"yBusLabel", "Y-Bus-Schaltersatz", "Y-Bus Switch-Set"},
    {"zBusLabel", "Z-Bus-Schaltersatz", "Z-Bus Switch-Set"},
    {"IOSchalterLabel", "Ein-Ausgabe-Schaltersatz", "IO Switch-Set"},
    {"IOStatusLabel", "Ein-Ausgabe-Status", "IO Status"},
    {"ByteAnzahlLabel", "Byte-Format", "Byte Format"},
    {"SegmentLabel", "Segment-Beschreibung", "Segment Name/Mnemonic"},
    {"MCADR", "Selektierte MC-Adresse", "Selected MC Address"},
    {"MC", "Akt. MC-Mode", "Act. MC Mode"},
    {"MCNextMode", "Akt. MCNext-Mode oder Adresse", "Act. MCNext Mode or Address"},
    {"MCNextCC", "Akt. MCNext-Maske oder Adresse", "Act. MCNext Maske or Address"},
    {"ALU_FC", "Akt. ALU-Funktionscode", "Act. ALU Function Code"},
    {"X_Register", "Akt. X-Bus-Einstellung", "Act. X-Bus Setting"},
    {"Y_Register", "Akt. Y-Bus-Einstellung", "Act. Y-Bus Setting"},
    {"Z_Register", "Akt. Z-Bus-Einstellung", "Act. Z-Bus Setting"},
    {"ZtoMAR", "Z>MAR ", "Z>MAR "},
    {"ZToMDR", "Z>MDR", "Z>MDR"},
    {"MDRtoZ", "MDR>Z", "MDR>Z"},
    {"MDRtoY", "MDR>Y", "MDR>Y"},
    {"MDRtoMCOP", "MDR>MCOP", "MDR>MCOP"},
    {"MARtoZ", "MAR>Z", "MAR>Z"},
    {"IOStatus", "Ein-Ausgabe-Einstellungen", "IO Setting"},
    {"Bytemodus", "Byte-Format", "Byte Format"},
    {"Mnemonic", "OpCode Mnemonik", "OpCode Mnemonic"},
    {"Bemerkungen", "Bemerkungen zum Mikrocode", "Description and Remark of the Microcode"},
    {"DocuButton", "Auto-Dokumentation laden", "Load Auto-Documentation"},
    {"FormatButton", "Auto-Formatierung durchführen", "Execute Auto-Formatting"},
    {"OpcodeOverview", "Segmentbelegungsplan", "Segment Usage Table"},
    {"OpCodeTabelle", "Segmentbelegungsliste", "Segment Usage List"},
    {"HilfeButton", "Hilfethemen zum ROM-Editor", "Help Topics for the ROM Editor"},
    {"Speichern", "Mikrocode-ROM speichern", "Save Microcode-ROM Contens"},
    {"Abbrechen", "Mikrocode-ROM-Editor verlassen", "Cancel Microcode-ROM Editor"},
}};

// The rows for BelegtesLabel, FreiesLabel and AusgewaehltesLabel repeat the editor's word for
// word. A change of wording has to be made in both tables to keep the two map legends alike.
constexpr std::array<Pair, 8> kOverviewCaptions{{
    {"Maschinensprachebefehle", "Maschinenbefehle", "Machine Codes"},
    {"UebersichtstafelLabel", "Übersichtstafel:", "Overview Table:"},
    {"MnemonikListenLabel", "Eingetragene Maschinensprache Mnemoniks:", "Registrated Machine Code Mnemonics: "},
    {"BelegtesLabel", "Belegtes Segment", "Used Segment"},
    {"FreiesLabel", "Freies Segment", "Free Segment"},
    {"AusgewaehltesLabel", "Ausgewähltes Segment", "Chosen Segment"},
    {"Hilfe", "&Hilfe", "&Help"},
    {"Beenden", "&Abbrechen", "&Cancel"},
}};

// Only Hilfe has a row in both overview tables; Tabelle and UebersichtBild have a tip but no
// caption.
constexpr std::array<Pair, 3> kOverviewToolTips{{
    {"Tabelle", "Mnemonik-Tabelle", "Mnemonic List"},
    {"UebersichtBild", "Segmentbelegungsübersicht", "Segment Usage Map"},
    {"Hilfe", "Hilfethemen zum Maschinenbefehls-Editor", "Machine-Code Editor Help Topics"},
}};

// One explanation box in both languages, keyed by the label it belongs to. The fields are views,
// so their text must live as long as the program; explanationOf copies it before handing it out.
struct Explanation {
    std::string_view label;
    std::string_view titleGerman;
    std::string_view titleEnglish;
    std::string_view german;
    std::string_view english;
};

// The rows are pulled in between the braces, so the included text may hold nothing but
// initialisers and comments. The length is deduced here, and a new row needs no count changed.
constexpr Explanation kExplanations[] = {
#include "romeditor/FieldExplanationTexts.inc"
};

// Each strip explains what its label explains.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kStrips{{
    {"AdressenTeil", "AdresseLabel"},
    {"ModeTeil", "ModeLabel"},
    {"MCNTeil", "MCNLabel"},
    {"ALUFCTeil", "ALULabel"},
    {"xbusTeil", "XBusLabel"},
    {"yBusTeil", "yBusLabel"},
    {"zBusTeil", "zBusLabel"},
    {"IOSchalterTeil", "IOSchalterLabel"},
    {"ByteAnzahlTeil", "ByteAnzahlLabel"},
    {"ReglerTeil", "SegmentLabel"},
}};

// Language 1 picks English and every other number picks German, so the questions, the Reset
// caption and the boxes have a text for any value passed in.
bool english(int sprache) { return sprache == 1; }

// Compares the label exactly, upper and lower case included, and takes the first match; a second
// row with the same label would never be shown.
std::optional<MessageText> explanationOf(std::string_view label, int sprache) {
    for (const Explanation& e : kExplanations)
        if (e.label == label)
            return MessageText{std::string(english(sprache) ? e.titleEnglish : e.titleGerman),
                               std::string(english(sprache) ? e.english : e.german)};
    // A label without a row yields no box at all, which lets fieldExplanations return an empty
    // list instead of a blank box.
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> romEditorCaption(std::string_view control, int sprache) {
    return lookUpCaption(kEditorCaptions, control, sprache);
}

std::optional<std::string_view> romEditorToolTip(std::string_view control, int sprache) {
    return lookUpCaption(kEditorToolTips, control, sprache);
}

// The names are drawn from the same tables the lookups search, so a row added above is listed
// without further work.
std::vector<std::string_view> romEditorCaptionedControls() { return captionControls(kEditorCaptions); }
std::vector<std::string_view> romEditorToolTipControls() { return captionControls(kEditorToolTips); }

std::string resetButtonCaption(int address, int sprache) {
    // Three hexadecimal digits are enough for the ROM's 1024 words, whose last address is 3FF.
    // Address 16 reads 010H in the caption.
    const std::string a = IntToBaseStr(address, 16, 3);
    // The & stands before the letter that serves as keyboard shortcut, by the usual convention for
    // captions: R in English, z in German.
    return english(sprache) ? "&Reset Microcode " + a + "H" : "Mikrocode " + a + "H &zurücksetzen";
}

// The title comes first and the question second, as in the other message texts here. The address
// is written as on the Reset button, so both name the word alike.
MessageText resetQuestion(int address, int sprache) {
    const std::string a = IntToBaseStr(address, 16, 3) + "H";
    if (english(sprache))
        return {"Reset Microcode Instruction", "Do you really want to reset the microcode instruction " + a + "?"};
    return {"Mikrocodebefehl zurücksetzen", "Möchten Sie den Mikrocodebefehl " + a + " wirklich zurücksetzen?"};
}

// Both addresses are plain integers, so swapped arguments would compile and ask about the opposite
// move. The source has to come first.
MessageText moveQuestion(int source, int target, int sprache) {
    const std::string s = IntToBaseStr(source, 16, 3);
    const std::string t = IntToBaseStr(target, 16, 3);
    if (english(sprache))
        return {"Mouse Action Moving", "Do you want to move the microcode from " + s + "H to " + t + "H ?"};
    return {"Mausaktion Verschieben", "Soll der Mikrocode von " + s + "H nach " + t + "H verschoben werden?"};
}

// The addresses appear just as in moveQuestion; the title and the verb alone tell the user that
// this is a copy and not a move.
MessageText copyQuestion(int source, int target, int sprache) {
    const std::string s = IntToBaseStr(source, 16, 3);
    const std::string t = IntToBaseStr(target, 16, 3);
    if (english(sprache))
        return {"Mouse Action Copying", "Do you want to copy the microcode from " + s + "H to " + t + "H ?"};
    return {"Mausaktion Kopieren", "Soll der Mikrocode von " + s + "H nach " + t + "H kopiert werden?"};
}

// Labels and strips share one path. ModeTeil is replaced by ModeLabel and looked up, while
// ModeLabel itself matches no strip and is looked up under its own name. An unknown control also
// keeps its name, finds no row and gives an empty list.
std::vector<MessageText> fieldExplanations(std::string_view control, int sprache) {
    std::vector<MessageText> boxes;
    std::string_view label = control;
    // The comparison is exact, so the spelling in kStrips counts, as with xbusTeil beside
    // yBusTeil. Each strip occurs once in the table, so running on after a match cannot replace
    // the label again.
    for (const auto& [strip, explained] : kStrips)
        if (strip == control) label = explained;
    if (auto box = explanationOf(label, sprache)) boxes.push_back(std::move(*box));
    // This tests the clicked control and not the translated label: a click on IOSchalterLabel
    // gives the switch box alone. The strip adds the status box because the word line prints the
    // two status bits directly behind the six switches.
    if (control == "IOSchalterTeil")
        if (auto second = explanationOf("IOStatusLabel", sprache)) boxes.push_back(std::move(*second));
    return boxes;
}

// The overview reads its own tables, so a name that both windows use, such as BelegtesLabel, is
// resolved separately for each window.
std::optional<std::string_view> overviewCaption(std::string_view control, int sprache) {
    return lookUpCaption(kOverviewCaptions, control, sprache);
}
std::optional<std::string_view> overviewToolTip(std::string_view control, int sprache) {
    return lookUpCaption(kOverviewToolTips, control, sprache);
}
std::vector<std::string_view> overviewCaptionedControls() { return captionControls(kOverviewCaptions); }
std::vector<std::string_view> overviewToolTipControls() { return captionControls(kOverviewToolTips); }

}  // namespace tw
