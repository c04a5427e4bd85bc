/*
 * Holds the DMA dialog's captions and tool tips as constant tables and hands them out as spans,
 * leaving the lookup by name and language to the caller. The spans refer to static data and stay
 * valid for the whole run.
 */
#include "chipdialogs/DmaControllerTexts.h"

#include <array>

namespace tw {
namespace {

constexpr std::array<CaptionPair, 3> kCaptions{{
    {"DMAControllerForm", "DMA-Controller-Konfiguration", "DMA-Controller Configuration"},
    {"DMACtrlFrame", "DMA Konfigurationsstatus", "DMA Configuration Status"},
    {"HelpCmd", "&Hilfe", "&Help"},
}};

// HelpCmd is in both tables with different texts, so captions and tool tips must be looked up
// separately.
constexpr std::array<CaptionPair, 14> kToolTips{{
    {"DMACfgLabelRd", "DMA-Lese-Port Konfiguration", "DMA-Read-Port Configuration"},
    {"DMACfgLabelWr", "DMA-Schreib-Port Konfiguration", "DMA-Write-Port Configuration"},
    {"DMARdPermCheck", "Permanent-DMA-Lese Status", "Permanent-DMA-Read Status"},
    {"DMARdOnceCheck", "Einzel-DMA-Lese Status", "Single-DMA-Read Status"},
    {"DMAWrPermCheck", "Permanent-DMA-Schreib Status", "Permanent-DMA-Write Status"},
    {"DMAWrOnceCheck", "Einzel-DMA-Schreib Status", "Single-DMA-Write Status"},
    {"DMACfgLabelLegende", "DMA-Device Legende", "DMA-Device Legende"},
    {"SetDMAByte", "DMA-Port Byte Konfiguration", "DMA-Port Byte Configuration"},
    {"DMAByte", "DMA-Adressinhalt", "DMA-Address Content"},
    {"DMAAddressCombo", "DMA-Adresse", "DMA-Address"},
    {"DMAWrRdCmd", "DMA-Schreib-Lesen-Zyklus", "Execute DMA-Write-Read-Cycle"},
    {"DMAMemoryTabelListBox", "Übersicht aller DMA-Ports", "DMA-Port Overview"},
    {"HelpCmd", "Hilfe zum DMA-Modus", "Help for DMA-Mode"},
    {"OKButton", "Verlassen", "Cancel"},
}};

}  // namespace

// The number counts from 0 like the register bit, whereas the legend of the status text counts
// devices from 1: "DMA-ID#2" is the box of device 3, the event chip.
std::string dmaCheckCaption(int index) { return "DMA-ID#" + std::to_string(index); }

std::span<const CaptionPair> dmaControllerCaptions() { return kCaptions; }
std::span<const CaptionPair> dmaControllerToolTips() { return kToolTips; }

}  // namespace tw
