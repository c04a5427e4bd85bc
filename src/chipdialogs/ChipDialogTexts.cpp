/*
 * Finds the German or English text for a control by its name. Both lookups reject an unknown
 * language first, then search the dialog's own table, then build texts that carry a number, and
 * end at a shared table. The first hit wins, so a dialog overrides a shared text by listing the
 * same control name. An empty result tells the caller that there is no text here to set.
 */
#include "chipdialogs/ChipDialogTexts.h"

#include <array>

namespace tw {

namespace {

constexpr std::array<CaptionPair, 7> kSharedCaptions = {{
    {"DMAWrRdCmd", "DMA-Schreib-Lesen", "DMA-Write-Read"},
    {"SendI2CRequestCmd", "Sende I2C-Befehl", "Send I2C Command"},
    {"I2CRegListLabel", "I2C-Registersatz:", "I2C-Register Set:"},
    {"IRQStatusCheck", "IRQ aktiv", "IRQ active"},
    {"ContPeripheryCycleCheck", "Kontinuierliche Peripherie-Zyklen", "Exec. Cont. Periphery Cycle"},
    {"PeripheryCycleCmd", "Peripherie-Einzelzyklus", "Exec. Single Periphery Cycle"},
    {"HelpCmd", "&Hilfe", "&Help"},
}};

// \xC3\xBC is the UTF-8 form of the u umlaut. A hex escape runs on as long as hex digits follow,
// so a text that continues with a letter from a to f would need the literal split there.
constexpr std::array<CaptionPair, 11> kSharedToolTips = {{
    {"IRQConfigFrame", "IRQ-Konfiguration", "IRQ Configuration"},
    {"IRQStatusCheck", "IRQ-Status", "IRQ Status"},
    {"PeripheryCycleCmd", "Peripherie-Zyklus ausf\xC3\xBChren", "Execute Periphery Cycle"},
    {"ContPeripheryCycleCheck", "kontinuierlicher Peripherie-Zyklus", "Continuous Periphery Cycle"},
    {"DMAConfigFrame", "DMA-Konfigurationsstatus", "DMA Configuration Status"},
    {"I2CConfigFrame", "I2C-Konfigurationsstatus", "I2C Configuration Status"},
    {"I2CCmdCombo", "I2C-Kommandoauswahl", "I2C-Command Selection"},
    {"I2CRegCombo", "I2C-Registerauswahl", "I2C-Register Selection"},
    {"I2CRegList", "I2C-Registersatz", "I2C-Register Set"},
    {"SendI2CRequestCmd", "Sende I2C Aufforderung", "Send I2C Request"},
    {"OKButton", "Verlassen", "Cancel"},
}};

// The first entry with the name wins. Any `sprache` other than 0 would read as English here, which
// is why the callers check the language beforehand.
std::optional<std::string> fromTable(std::span<const CaptionPair> table, std::string_view control, int sprache) {
    for (const CaptionPair& p : table)
        if (p.control == control) return std::string(sprache == 0 ? p.german : p.english);
    return std::nullopt;
}

// "I2CWrByte(2)" -> 2 for the given array name; -1 otherwise.
int indexOf(std::string_view control, std::string_view array) {
    // The 3 stands for "(", one digit and ")", so an index of two digits gives -1. Checking the
    // length first also keeps the character reads below inside the text.
    if (control.size() != array.size() + 3 || control.substr(0, array.size()) != array) return -1;
    if (control[array.size()] != '(' || control.back() != ')') return -1;
    const char digit = control[array.size() + 1];
    return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

}  // namespace

std::optional<std::string> chipDialogCaption(const ChipDialogDescription& dialog, std::string_view control,
                                             int sprache) {
    if (sprache != 0 && sprache != 1) return std::nullopt;
    if (auto own = fromTable(dialog.captions, control, sprache)) return own;
    const bool german = sprache == 0;
    // Bit 0 is a real DMA bit, so a negative number means none.
    if (control == dialog.dmaFrame.name && dialog.dmaBit >= 0)
        return std::string(german ? "DMA-Konfiguration ID#" : "DMA Configuration ID#") + std::to_string(dialog.dmaBit);
    // Here 0 already means no device, unlike the DMA bit and the IRQ line, where 0 counts.
    if (control == dialog.i2c.frame.name && dialog.i2c.device > 0)
        return std::string(german ? "I2C-Konfiguration ID#" : "I2C Configuration ID#") +
               std::to_string(dialog.i2c.device);
    // The number stands before the word, so the text is put together in another order than the two
    // above.
    if (control == dialog.irqFrame.name && dialog.irqLine >= 0)
        return "IRQ#" + std::to_string(dialog.irqLine) + (german ? "-Konfiguration" : " Configuration");
    return fromTable(kSharedCaptions, control, sprache);
}

std::optional<std::string> chipDialogToolTip(const ChipDialogDescription& dialog, std::string_view control,
                                             int sprache) {
    if (sprache != 0 && sprache != 1) return std::nullopt;
    if (auto own = fromTable(dialog.toolTips, control, sprache)) return own;
    const bool german = sprache == 0;
    // The buffers have four bytes: I2CWrByte(3) gets its number, while I2CWrByte(4) goes on to the
    // shared table.
    if (const int i = indexOf(control, "I2CWrByte"); i >= 0 && i < 4)
        return std::string(german ? "I2C-Schreibpuffer Byte #" : "I2C-Write-Buffer Byte #") + std::to_string(i);
    if (const int i = indexOf(control, "I2CRdByte"); i >= 0 && i < 4)
        return std::string(german ? "I2C-Lesepuffer Byte #" : "I2C-Read-Buffer Byte #") + std::to_string(i);
    return fromTable(kSharedToolTips, control, sprache);
}

}  // namespace tw
