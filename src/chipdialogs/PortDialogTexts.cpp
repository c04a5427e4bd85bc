/*
 * Turns a control's name and a language number into the port dialog's own caption or tool tip. Two
 * constant tables carry one row per control: the name, the German text, the English text. Captions
 * and tool tips are searched apart, so a control that needs both has a row in each table. The
 * lookups and the name lists read the same rows, so a row added to a table counts for both.
 */
#include "chipdialogs/PortDialogTexts.h"

#include <array>

namespace tw {
namespace {

// An indexed control's name carries its index in brackets, as in DMALabel(0). The array size
// counts the rows: an eighth row without a larger size does not compile, and a size set too large
// leaves blank rows at the end.
constexpr std::array<CaptionPair, 7> kCaptions{{
    {"PortICForm", "Port-IC-Konfiguration", "Port-IC Configuration"},
    {"DMALabel(0)", "Value / Mode @ 8Bit-Port", "Value / Mode @ 8Bit-Port"},
    {"DMALabel(1)", "Value / Mode @ 7-Segment-LED", "Value / Mode @ 7-Segment-LED"},
    {"DMALabel(2)", "Value / Mode @ Level-Meter LED", "Value / Mode @ Level-Meter LED"},
    {"DMALabel(3)", "Value / Command /  Mode  @ 8x6 Dot LCD", "Value / Command /  Mode  @ 8x6 Dot LCD"},
    {"I2CLabel(0)", "Command", "Command"},
    {"I2CLabel(1)", "Register", "Register"},
}};

// The LCD byte boxes keep their German tool tip in both languages.
constexpr std::array<CaptionPair, 18> kToolTips{{
    {"PortTextBox(0)", "8Bit-Port-Wert", "8Bit-Port Value"},
    {"Port8BitModeCombo", "8Bit-Portmodus-Auswahl", "8Bit-Port Mode Selection"},
    {"PortTextBox(1)", "7Segment-Anzeigewert", "7Segment Display Value"},
    {"PortTextBox(2)", "7Segment-Anzeigewert", "7Segment Display Value"},
    {"Segment7ModeCombo", "7Segmentmodus-Auswahl", "7Segment Mode Selection"},
    {"PortICCfgLabel", "Port-IC Status", "Port-IC Status"},
    {"PortTextBox(3)", "Pegel-LED-Kanal L", "Level-LED-Channel L"},
    {"PortTextBox(4)", "Pegel-LED-Kanal R", "Level-LED-Channel R"},
    {"PegelModeCombo", "Pegel-Anzeigemodus-Auswahl", "Level-LED Mode Selection"},
    {"PortTextBox(5)", "8x6-Anzeigenbyte #0", "8x6-Anzeigenbyte #0"},
    {"PortTextBox(6)", "8x6-Anzeigenbyte #1", "8x6-Anzeigenbyte #1"},
    {"PortTextBox(7)", "8x6-Anzeigenbyte #2", "8x6-Anzeigenbyte #2"},
    {"PortTextBox(8)", "8x6-Anzeigenbyte #3", "8x6-Anzeigenbyte #3"},
    {"PortTextBox(9)", "8x6-Anzeigenbyte #4", "8x6-Anzeigenbyte #4"},
    {"PortTextBox(10)", "8x6-Anzeigenbyte #5", "8x6-Anzeigenbyte #5"},
    {"LCD8x6CmdCombo", "8x6-Anzeigen-Kommandoauswahl", "8x6-Display Command Selection"},
    {"LCD8x6ModeCombo", "8x6-Anzeigen-Modusauswahl", "8x6-Display Mode Selection"},
    {"HelpCmd", "Hilfe zum Port-IC", "Help for Port-IC"},
}};

}  // namespace

std::optional<std::string_view> portDialogCaption(std::string_view control, int sprache) {
    return lookUpCaption(kCaptions, control, sprache);
}
std::optional<std::string_view> portDialogToolTip(std::string_view control, int sprache) {
    return lookUpCaption(kToolTips, control, sprache);
}
// The names are taken from the table that portDialogCaption searches, so the two cannot drift
// apart.
std::vector<std::string_view> portDialogCaptionControls() { return captionControls(kCaptions); }
std::vector<std::string_view> portDialogToolTipControls() { return captionControls(kToolTips); }

}  // namespace tw
