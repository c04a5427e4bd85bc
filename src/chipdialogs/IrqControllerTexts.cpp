/*
 * Holds the interrupt dialog's captions and tool tips as two constant tables, keyed by control
 * name, and hands them out as spans.
 */
#include "chipdialogs/IrqControllerTexts.h"

#include <array>

namespace tw {
namespace {

// Columns are control name, German, English. The frame is named I2CCtrlFrame here as in the I2C
// dialog, so a name identifies a text only within its own dialog's tables.
constexpr std::array<CaptionPair, 5> kCaptions{{
    {"IRQControllerForm", "IRQ Controller Konfiguration", "IRQ Controller Configuration"},
    {"I2CCtrlFrame", "IRQ Konfiguration", "IRQ Configuration"},
    {"PointerTable", "IRQ-Adresszeiger-Tabelle:", "IRQ Address-Pointer Table:"},
    {"IRQReceiveCmd", "Empfange IRQ", "Receive IRQ"},
    {"HelpCmd", "&Hilfe", "&Help"},
}};

// The four check-box rows have one entry per control array, the six pointer boxes one entry per
// index. The array size has to grow with the rows.
constexpr std::array<CaptionPair, 16> kToolTips{{
    {"I2CCtrlFrame", "Interrupt Konfigurationsstatus", "Interrupt Configuration Status"},
    {"IRQCfgLabel", "IRQ-Status", "IRQ Status"},
    {"IRQSetCheck", "Anstehende IRQs", "Pending IRQs"},
    {"IRQDisabledCheck", "Inaktive IRQs", "Inactive IRQs"},
    {"IRQMaskCheck", "Maskierte IRQs", "Masked IRQs"},
    {"IRQNextCheck", "Nächster IRQ", "Next IRQ"},
    {"IRQPtrTabel(0)", "Unterprogramm-Adresse von IRQ #0", "Subroutine Addresse of IRQ #0"},
    {"IRQPtrTabel(1)", "Unterprogramm-Adresse von IRQ #1", "Subroutine Addresse of IRQ #1"},
    {"IRQPtrTabel(2)", "Unterprogramm-Adresse von IRQ #2", "Subroutine Addresse of IRQ #2"},
    {"IRQPtrTabel(3)", "Unterprogramm-Adresse von IRQ #3", "Subroutine Addresse of IRQ #3"},
    {"IRQPtrTabel(4)", "Unterprogramm-Adresse von IRQ #4", "Subroutine Addresse of IRQ #4"},
    {"IRQPtrTabel(5)", "Unterprogramm-Adresse von IRQ #5", "Subroutine Addresse of IRQ #5"},
    {"IRQReceiveCmd", "Empfange und Werte IRQs aus", "Receive and Evaluate IRQ"},
    {"IRQDetected", "Anstehende IRQs", "Detected IRQs"},
    {"HelpCmd", "Hilfe zum Interrupt-Mode", "Help Topics for Interrupt-Mode"},
    {"OKButton", "Verlassen", "Cancel"},
}};

}  // namespace

// The span refers to the table without copying it and stays valid for the whole program run.
std::span<const CaptionPair> irqControllerCaptions() { return kCaptions; }
std::span<const CaptionPair> irqControllerToolTips() { return kToolTips; }

}  // namespace tw
