/*
 * Supplies the display dialog's captions and tool tips by control name and language. Fixed texts
 * sit in two constant tables searched through lookUpCaption; tool tips that differ only by a
 * number are generated once and searched after the fixed ones. The two listing functions return
 * the control names that have a text. The views into generated texts point into a static list that
 * is not changed after it is built.
 */
#include "chipdialogs/DisplayDialogTexts.h"

#include "chipdialogs/DisplayDialog.h"
#include "core/CaptionTable.h"

#include <array>
#include <string>

namespace tw {
namespace {

constexpr std::array<CaptionPair, 12> kCaptions{{
    {"DispICForm", "Display-IC-Konfiguration", "Display-IC Configuration"},
    {"DMALabel(0)", "IO-Puffer", "IO-Buffer"},
    {"DMALabel(1)", "Special Flags", "Special Flags"},
    {"DMALabel(2)", "X- / Y-Pos ", "X- / Y-Pos "},
    {"DMALabel(3)", "Display-Device", "Display-Device"},
    {"DMALabel(4)", "Mode (Display-Format | Buffer-Format)", "Mode (Display-Format | Buffer-Format)"},
    {"DMALabel(5)", "Cnt", "Cnt"},
    {"DMALabel(6)", "Kommandos", "Commands"},
    {"DMALabel(7)", "Buffer", "Buffer"},
    {"DMALabel(8)", "Display", "Display"},
    {"I2CLabel(0)", "Command", "Command"},
    {"I2CLabel(1)", "Register", "Register"},
}};

constexpr std::array<CaptionPair, 10> kToolTips{{
    {"DMALabel(0)", "IO-Puffer", "IO Buffer"},
    {"PortTextBox(8)", "XPos", "XPos"},
    {"PortTextBox(9)", "YPos", "YPos"},
    {"PortTextBox(10)", "Anzahl", "Count"},
    {"Bit7CmdCombo", "Display-Device Auswahl", "Display-Device Selection"},
    {"Bit6543210CmdCombo", "Kommandoauswahl", "Command Selection"},
    {"BufferFormatModeCombo", "Buffer-Format Auswahl", "Buffer-Format Selection"},
    {"DisplayFormatModeCombo", "Display-Format Auswahl", "Display-Format Selection"},
    {"DispICCfgLabel", "Display-IC Status", "Display-IC Status"},
    {"HelpCmd", "Hilfe zum Display-IC", "Help for Display-IC"},
}};

// The numbered tool tips: the value boxes and the flag boxes.
struct NumberedText {
    // The members own their characters because the texts are composed at run time, unlike the
    // literals in the tables above.
    std::string control;
    std::string german;
    std::string english;
};

const std::vector<NumberedText>& numberedToolTips() {
    // The list is complete before the first view into it is handed out. Adding to it later could
    // move the strings and leave earlier views dangling.
    static const std::vector<NumberedText> texts = [] {
        std::vector<NumberedText> t;
        // Boxes 0 to 7 only; 8 to 10 have texts of their own in kToolTips.
        for (int i = 0; i < 8; ++i) {
            const std::string n = std::to_string(i);
            t.push_back({"PortTextBox(" + n + ")", "IO Puffer-Byte #" + n, "IO-Buffer Byte #" + n});
        }
        for (int i = 0; i < kSpecFlagBoxCount; ++i) {
            const std::string n = std::to_string(i);
            t.push_back({"LCDSpecCheck(" + n + ")", "Flag #" + n, "Flag #" + n});
        }
        return t;
    }();
    return texts;
}

}  // namespace

std::optional<std::string_view> displayDialogCaption(std::string_view control, int sprache) {
    return lookUpCaption(kCaptions, control, sprache);
}

std::optional<std::string_view> displayDialogToolTip(std::string_view control, int sprache) {
    if (std::optional<std::string_view> text = lookUpCaption(kToolTips, control, sprache)) return text;
    // Without this test the choice below would give English for every language number other than
    // 0.
    if (sprache != 0 && sprache != 1) return std::nullopt;
    for (const NumberedText& t : numberedToolTips())
        if (t.control == control) return std::string_view(sprache == 0 ? t.german : t.english);
    return std::nullopt;
}

std::vector<std::string_view> displayDialogCaptionControls() { return captionControls(kCaptions); }

// Names from the fixed table come first, then the value boxes, then the flag boxes.
std::vector<std::string_view> displayDialogToolTipControls() {
    std::vector<std::string_view> names = captionControls(kToolTips);
    for (const NumberedText& t : numberedToolTips()) names.push_back(t.control);
    return names;
}

}  // namespace tw
