/*
 * Holds the German and English captions and tool tips of the RAM and ROM listing windows in fixed
 * tables and answers lookups by control name. Each lookup picks a table by memory and hands the
 * control name and language on to lookUpCaption. The two memories have tables of their own because
 * one control name can carry different texts, as "File" does in English. The built-in captions are
 * kept only as differences from the German ones, which fill in the rest. Nothing here changes at
 * run time, so the calls may come in any order.
 */
#include "workfiles/ListingDialogTexts.h"

#include <array>

namespace tw {

namespace {

// The first row carries the window title: its key must equal kPrintRamWindowName, or the name from
// listingWindowName no longer finds it. The array size is written by hand; a row too many does not
// compile, but a row too few leaves a blank entry at the end without an error.
constexpr std::array<CaptionPair, 11> kRamCaptions{{
    {"DruckenRAM", "Druck und Export des RAM-Inhalts", "Print and Export of the RAM content"},
    {"Hilfe", "&Hilfe", "&Help"},
    {"Abbrechen", "&Abbrechen", "&Cancel"},
    {"Drucken", "&Drucken", "&Print"},
    {"File", "&Exportieren", "Text &File"},
    {"DruckbereichRahmen", "Adressbereich", "Address Range"},
    {"OptionalRahmen", "Optionale Ausgabe", "Optional Output"},
    {"vonAdresse", "... &von Adresse", " ... &from Address"},
    {"bisadresse", "... &bis Adresse", " ... &to Address"},
    {"Maschinencodetabelle", "Maschinencode-Tabelle", "Maschinencode Table"},
    {"DisassemblerTabelle", "Disassembler-Tabelle", "Disassembler Table"},
}};

// "anfangsadresse" and "Endadresse" have rows here but none in kRamCaptions, which is why
// listingDialogControls adds them by hand.
constexpr std::array<CaptionPair, 12> kRamToolTips{{
    {"DruckbereichRahmen", "Druck/Export Bereich festlegen", "Select Print/Export Range"},
    {"vonAdresse", "Startadresse", "Start Address"},
    {"anfangsadresse", "Startadresse", "Start Address"},
    {"bisadresse", "Endadresse", "End Address"},
    {"Endadresse", "Endadresse", "End Address"},
    {"OptionalRahmen", "Druck/Export-Optionen", "Print/Export Options"},
    {"Maschinencodetabelle", "Ausgabe der Maschinencode-Tabelle", "Output of the Maschinencode Table"},
    {"DisassemblerTabelle", "Ausgabe der Disassembler-Tabelle", "Output of the Disassembler Table"},
    {"Drucken", "Druck des RAM-Inhalts", "Printing RAM Content"},
    {"File", "Export des RAM-Inhalts", "Exporting RAM Content"},
    {"Hilfe", "Hilfe Themen", "Help Topics"},
    {"Abbrechen", "Beenden", "Aborting"},
}};

// The end-address key has a capital A here, "bisAdresse", against "bisadresse" in the RAM tables.
// The rows from "Bemerkungen" to "Segmentkennzeichen" have no RAM counterpart, and
// "DisassemblerTabelle" has none here.
constexpr std::array<CaptionPair, 14> kRomCaptions{{
    {"DruckenROM", "Druck und Export des ROM-Inhalts", "Print and Export of the ROM contents"},
    {"Hilfe", "&Hilfe", "&Help"},
    {"Abbrechen", "&Abbrechen", "&Cancel"},
    {"Drucken", "&Drucken", "&Print"},
    {"File", "&Exportieren", "&Export"},
    {"DruckbereichRahmen", "Adressbereich", "Address Range"},
    {"OptionalRahmen", "Optionale Ausgabe", "Optional Output"},
    {"vonAdresse", "... &von Adresse", "... &from Address"},
    {"bisAdresse", "... &bis Adresse", "... &to Address"},
    {"Bemerkungen", "Bemerkungen", "Remarks"},
    {"Mnemonic", "Mnemonics", "Mnemonics"},
    {"Zeilennummern", "Zeilennummern", "Row Numbers"},
    {"Segmentkennzeichen", "Segementkennzeichen", "Segment Identification"},
    {"Maschinencodetabelle", "Maschinencode-Tabelle", "Machinecode Table"},
}};

// The keys repeat the spelling of kRomCaptions. A control renamed in one table must be renamed in
// the other too, or it loses its caption or its tool tip.
constexpr std::array<CaptionPair, 15> kRomToolTips{{
    {"DruckbereichRahmen", "Druck/Export Bereich festlegen", "Select Print/Export Range"},
    {"vonAdresse", "Startadresse", "Start Address"},
    {"anfangsadresse", "Startadresse", "Start Address"},
    {"bisAdresse", "Endadresse", "End Address"},
    {"Endadresse", "Endadresse", "End Address"},
    {"OptionalRahmen", "Druck/Export-Optionen", "Print/Export Options"},
    {"Segmentkennzeichen", "Ausgabe der Segment-Abschnittsbeschriftung", "Output of Segment Section Labels"},
    {"Zeilennummern", "Ausgabe der ROM-Adressen", "Output of ROM-Addresses"},
    {"Mnemonic", "Ausgabe der Mnemonik-Kennzeichnung", "Output of Mnemonic Labels"},
    {"Bemerkungen", "Ausgabe der Mikrocode-Beschreibungen", "Output of Microcode Descriptions"},
    {"Maschinencodetabelle", "Maschinencode-Übersichtstabelle", "Maschinencode-Übersichtstabelle"},
    {"Drucken", "Druck des ROM-Inhalts", "Printing ROM Content"},
    {"File", "Export des ROM-Inhalts", "Exporting ROM Content"},
    {"Hilfe", "Hilfe Themen", "Help Topics"},
    {"Abbrechen", "Beenden", "Aborting"},
}};

// Where the built-in captions differ from the German ones.
constexpr std::array<CaptionPair, 6> kBuiltInDifferences{{
    {"DruckenRAM", "Druck und Export des RAMs", ""},
    {"DruckenROM", "Druck und Export des ROMs", ""},
    {"Segmentkennzeichen", "&Segmentkennzeichen", ""},
    {"Zeilennummern", "&Zeilennummern", ""},
    {"Mnemonic", "&Mnemoniks", ""},
    {"Bemerkungen", "B&emerkungen", ""},
}};

}  // namespace

// The result is also a key of the caption table, so passing it to listingDialogCaption as the
// control gives the window title.
std::string_view listingWindowName(ListingMemory memory) {
    return memory == ListingMemory::Ram ? kPrintRamWindowName : kPrintRomWindowName;
}

// The spelling must match the end-address rows of the caption and tool tip tables for the same
// memory.
std::string_view endAddressButtonName(ListingMemory memory) {
    return memory == ListingMemory::Ram ? "bisadresse" : "bisAdresse";
}

// A control that only the other window has finds no row: "Mnemonic" has a caption for ROM and none
// for RAM.
std::optional<std::string_view> listingDialogCaption(ListingMemory memory, std::string_view control, int sprache) {
    return memory == ListingMemory::Ram ? lookUpCaption(kRamCaptions, control, sprache)
                                        : lookUpCaption(kRomCaptions, control, sprache);
}

// "Zeilennummern" is in the short table and gives "&Zeilennummern"; "Hilfe" is not, so the German
// caption "&Hilfe" is used. The short table must be asked with language 0, because its English
// column is empty.
std::optional<std::string_view> listingDialogBuiltInCaption(ListingMemory memory, std::string_view control) {
    // The differing controls occur in one window each, so one table serves both.
    if (auto text = lookUpCaption(kBuiltInDifferences, control, 0)) return text;
    return listingDialogCaption(memory, control, 0);
}

std::optional<std::string_view> listingDialogToolTip(ListingMemory memory, std::string_view control, int sprache) {
    return memory == ListingMemory::Ram ? lookUpCaption(kRamToolTips, control, sprache)
                                        : lookUpCaption(kRomToolTips, control, sprache);
}

std::vector<std::string_view> listingDialogControls(ListingMemory memory) {
    std::vector<std::string_view> names =
        memory == ListingMemory::Ram ? captionControls(kRamCaptions) : captionControls(kRomCaptions);
    // These two have tool tips but no caption, so the caption tables cannot supply their names.
    for (std::string_view label : {"anfangsadresse", "Endadresse"}) names.push_back(label);
    return names;
}

std::string_view listingHelpTopic(ListingMemory memory) {
    return memory == ListingMemory::Ram ? "ramdruckexport.htm" : "romdruckexport.htm";
}

}  // namespace tw
