/*
 * Holds the I2C dialog's captions and tool tips as two constant tables and hands them out as
 * spans. The rows are keyed by control name, so a renamed control needs its rows renamed too.
 */
#include "chipdialogs/I2cControllerTexts.h"

#include <array>

namespace tw {
namespace {

// Columns are control name, German, English. The array size must follow the rows: a smaller number
// does not compile, a larger one leaves empty rows at the end.
constexpr std::array<CaptionPair, 6> kCaptions{{
    {"I2CControllerForm", "I2C Controller Konfiguration", "I2C Controller Configuration"},
    {"I2CCtrlFrame", "I2C Status", "I2C Status"},
    {"WrPufferLabel", "Schreibpuffer", " Write Buffer"},
    {"RdPufferLabel", "Lesepuffer", "Read Buffer"},
    {"SendI2CRequestCmd", "Sende I2C Aufforderung", "Sende I2C Aufforderung"},
    {"HelpCmd", "&Hilfe", "&Help"},
}};

// A control may stand in both tables with different texts, as SendI2CRequestCmd does.
constexpr std::array<CaptionPair, 17> kToolTips{{
    {"I2CCtrlFrame", "I2C Konfigurationsstatus", "I2C Configuration Status"},
    {"I2CCfgLabel", "I2C Status", "I2C Status"},
    {"I2CDevCombo", "I2C-Device-Auswahl", "I2C-Device Selection"},
    {"I2CCmdCombo", "I2C-Kommandoauswahl", "I2C-Command Selection"},
    {"I2CRegCombo", "I2C-Registerauswahl", "I2C-Register Selection"},
    {"I2CWrByte(0)", "I2C-Schreibpuffer-Byte #0", "I2C-Write-Buffer Byte #0"},
    {"I2CWrByte(1)", "I2C-Schreibpuffer-Byte #1", "I2C-Write-Buffer Byte #1"},
    {"I2CWrByte(2)", "I2C-Schreibpuffer-Byte #2", "I2C-Write-Buffer Byte #2"},
    {"I2CWrByte(3)", "I2C-Schreibpuffer-Byte #3", "I2C-Write-Buffer Byte #3"},
    {"I2CRdByte(0)", "I2C-Lesepuffer-Byte #0", "I2C-Read-Buffer Byte #0"},
    {"I2CRdByte(1)", "I2C-Lesepuffer-Byte #1", "I2C-Read-Buffer Byte #1"},
    {"I2CRdByte(2)", "I2C-Lesepuffer-Byte #2", "I2C-Read-Buffer Byte #2"},
    {"I2CRdByte(3)", "I2C-Lesepuffer-Byte #3", "I2C-Read-Buffer Byte #3"},
    {"SendI2CRequestCmd", "Sende I2C-Kommando", "Send I2C Command"},
    {"I2CRegisterSetListBox", "I2C-Register Statustabelle", "I2C-Register Status Overview"},
    {"HelpCmd", "Hilfe zum I2C-Modus", "Hilfe zum I2C-Modus"},
    {"OKButton", "Verlassen", "Verlassen"},
}};

}  // namespace

// The span points at the constant table itself, which lives as long as the program, so callers may
// keep it.
std::span<const CaptionPair> i2cControllerCaptions() { return kCaptions; }
std::span<const CaptionPair> i2cControllerToolTips() { return kToolTips; }

}  // namespace tw
