/*
 * Carries out the DMA dialog's work without a window: it builds the status texts, reads and writes
 * a single byte of the device windows, formats the memory table and triggers a DMA pass. Status
 * and table lines are made from the snapshot the caller passes. The byte functions take a list
 * index instead and share dmaAddressOfEntry, so label, reading and writing agree on the cell.
 */
#include "chipdialogs/DmaControllerDialog.h"

#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/ControllerRegisters.h"
#include "chipdialogs/DialogActions.h"
#include "chipdialogs/RegisterSnapshot.h"
#include "core/IoPortMap.h"
#include "core/JoinedText.h"
#include "core/MachineObserver.h"
#include "core/NumberText.h"
#include "periphery/PeripheryCore.h"

#include <array>
#include <cstddef>

namespace tw {

int dmaColumnAddress(DmaColumn column) {
    const IoPortMap& p = ioPortMap();
    switch (column) {
        case DmaColumn::ReadPerm: return p.DMARdPermPort;
        case DmaColumn::ReadOnce: return p.DMARdOncePort;
        case DmaColumn::WritePerm: return p.DMAWrPermPort;
        case DmaColumn::WriteOnce: return p.DMAWrOncePort;
    }
    return p.DMARdPermPort;
}

std::string DMACfgLabelRd(const RegisterSnapshot& r) {
    const std::array<std::string, 2> lines{
        binaryPortLine("DMA Read Perm.: ", dmaColumnAddress(DmaColumn::ReadPerm), r),
        binaryPortLine("DMA Read Once: ", dmaColumnAddress(DmaColumn::ReadOnce), r)};
    return statusLines(lines, LastLine::Ended);
}

std::string DMACfgLabelWr(const RegisterSnapshot& r) {
    // The empty third string adds a blank line at the end of the text.
    const std::array<std::string, 3> lines{
        binaryPortLine("DMA Write Perm.: ", dmaColumnAddress(DmaColumn::WritePerm), r),
        binaryPortLine("DMA Write Once: ", dmaColumnAddress(DmaColumn::WriteOnce), r), std::string()};
    return statusLines(lines, LastLine::Ended);
}

std::string DMACfgLabelLegende() {
    const std::array<std::string, 3> lines{"0=Off, 1=On: DMADev#[8|7|6|5|4|3|2|1]",
                                           "1:Port,   2:Display, 3:Event,  4:Clock, ",
                                           "5:Sensor, 6:Keyboard,  7:OutBuffer, 8:InBuffer"};
    return statusLines(lines, LastLine::Ended);
}

std::string dmaAddressEntry(int index) { return "=[" + hexByte(dmaAddressOfEntry(index)) + "H]"; }

// Index 0 is 60H and 95 is BFH; -1 and 96 both give 60H.
int dmaAddressOfEntry(int index) {
    return kDmaFirstAddress + (index >= 0 && index < kDmaAddressEntryCount ? index : 0);
}

std::string dmaByteText(int index) { return registerByteText(dmaAddressOfEntry(index)); }

void writeDmaByte(int index, std::string_view text) {
    // The zero put in front does not change the hexadecimal value: "3F" is parsed as "03F", which
    // is 3FH.
    writeDialogRegister(dmaAddressOfEntry(index), BaseStrToInt(joinedText("0", HexMask(text, 2, 255)), 16));
}

std::string dmaMemoryLine(const RegisterSnapshot& registers, int k) {
    if (k < 0 || k >= static_cast<int>(kDmaDeviceWindows.size())) return {};
    const DmaDeviceWindow& w = kDmaDeviceWindows[static_cast<std::size_t>(k)];
    std::string line = "Dev#" + std::to_string(k) + "@[" + hexByte(w.first) + "H-" + hexByte(w.last) + "H]=";
    // The last address is included. Device 2 covers 80H to 85H, so its line has a 16-character
    // head and six cells of two digits and a space, 34 characters with the trailing space.
    for (int address = w.first; address <= w.last; ++address) line += DblToBaseStr(registers[address], 16, 2) + " ";
    return line;
}

void runDmaPass(PeripheryCore& periphery) {
    // The port check has to precede the transfer, and the notification comes last so that it
    // reports the finished pass.
    periphery.IODMA_PortCheck();
    periphery.IODMA_DMA_WriteRead();
    notifyDisplayChanged();
}

}  // namespace tw
