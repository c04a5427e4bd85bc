/*
 * Holds the bilingual texts of the device-memory editor in two constant tables, one for captions
 * and one for tool tips, and answers lookups by control name. The lookup functions and the
 * functions that list the controls read the same tables, so a new row serves both.
 */
#include "periphery/IoDeviceEditorTexts.h"

#include "core/CaptionTable.h"

#include <array>

namespace tw {
namespace {

// Each row is the control name, then the German and the English text. The name must match the
// caller's spelling exactly, index included, and the array size must follow the number of rows.
constexpr std::array<CaptionPair, 5> kCaptions{{
    {"IODevicesForm", "Ein-Ausgabe-Speicherbelegung", "Input-Output-Memory Allocation"},
    {"IODeviceLabel(0)", "Adresse", "Address"},
    {"IODeviceLabel(1)", "Ein-Ausgabe-Speicher-Inhalt", "Input-Output-Memory Content"},
    {"IODeviceLabel(2)", "ASCII Wert", "ASCII Value"},
    {"HelpCmd", "&Hilfe", "&Help"},
}};

// The text box indexes follow the editor model's boxes: 0 to 7 the bytes, 8 the address range, 9
// the characters.
constexpr std::array<CaptionPair, 12> kToolTips{{
    {"IODeviceCombo", "Auswahl des Ein-Ausgabe-Speichers", "Selection of the IO-Device Memory"},
    {"IODeviceListBox", "Inhalt des Ein-Ausgabe-Speicherbereich", "Content fo the IO-Memory Range"},
    {"IODeviceTextBox(0)", "Byte-Inhalt [Adr + #0]", "Byte Content [Addr + #0]"},
    {"IODeviceTextBox(1)", "Byte-Inhalt [Adr + #1]", "Byte Content [Addr + #1]"},
    {"IODeviceTextBox(2)", "Byte-Inhalt [Adr + #2]", "Byte Content [Addr + #2]"},
    {"IODeviceTextBox(3)", "Byte-Inhalt [Adr + #3]", "Byte Content [Addr + #3]"},
    {"IODeviceTextBox(4)", "Byte-Inhalt [Adr + #4]", "Byte Content [Addr + #4]"},
    {"IODeviceTextBox(5)", "Byte-Inhalt [Adr + #5]", "Byte Content [Addr + #5]"},
    {"IODeviceTextBox(6)", "Byte-Inhalt [Adr + #6]", "Byte Content [Addr + #6]"},
    {"IODeviceTextBox(7)", "Byte-Inhalt [Adr + #7]", "Byte Content [Addr + #7]"},
    {"IODeviceTextBox(8)", "Adresse", "Address"},
    {"IODeviceTextBox(9)", "ASCII-Darstellung", "ASCII Representation"},
}};

}  // namespace

std::optional<std::string_view> ioDeviceEditorCaption(std::string_view control, int sprache) {
    return lookUpCaption(kCaptions, control, sprache);
}

std::optional<std::string_view> ioDeviceEditorToolTip(std::string_view control, int sprache) {
    return lookUpCaption(kToolTips, control, sprache);
}

std::vector<std::string_view> ioDeviceEditorCaptionedControls() { return captionControls(kCaptions); }
std::vector<std::string_view> ioDeviceEditorToolTipControls() { return captionControls(kToolTips); }

}  // namespace tw
