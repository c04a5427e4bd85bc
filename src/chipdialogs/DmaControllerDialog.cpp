#include "chipdialogs/DmaControllerDialog.h"

#include "chipdialogs/ControllerRegisters.h"
#include "core/IoPortMap.h"
#include "core/NumberText.h"
#include "periphery/PeripheryCore.h"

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

DmaRequestRegisters readDmaRequestRegisters() {
    return {registerByte(dmaColumnAddress(DmaColumn::ReadPerm)), registerByte(dmaColumnAddress(DmaColumn::ReadOnce)),
            registerByte(dmaColumnAddress(DmaColumn::WritePerm)),
            registerByte(dmaColumnAddress(DmaColumn::WriteOnce))};
}

std::string DMACfgLabelRd(const DmaRequestRegisters& r) {
    std::string text = binaryPortLine("DMA Read Perm.: ", dmaColumnAddress(DmaColumn::ReadPerm), r.readPerm);
    text += kStatusLineEnd;
    text += binaryPortLine("DMA Read Once: ", dmaColumnAddress(DmaColumn::ReadOnce), r.readOnce);
    text += kStatusLineEnd;
    return text;
}

std::string DMACfgLabelWr(const DmaRequestRegisters& r) {
    std::string text = binaryPortLine("DMA Write Perm.: ", dmaColumnAddress(DmaColumn::WritePerm), r.writePerm);
    text += kStatusLineEnd;
    text += binaryPortLine("DMA Write Once: ", dmaColumnAddress(DmaColumn::WriteOnce), r.writeOnce);
    text += kStatusLineEnd;
    text += kStatusLineEnd;
    return text;
}

std::string DMACfgLabelLegende() {
    std::string text = "0=Off, 1=On: DMADev#[8|7|6|5|4|3|2|1]";
    text += kStatusLineEnd;
    text += "1:Port,   2:Display, 3:Event,  4:Clock, ";
    text += kStatusLineEnd;
    text += "5:Sensor, 6:Keyboard,  7:OutBuffer, 8:InBuffer";
    text += kStatusLineEnd;
    return text;
}

std::string dmaAddressEntry(int index) { return "=[" + IntToBaseStr(dmaAddressOfEntry(index), 16, 2) + "H]"; }

int dmaAddressOfEntry(int index) {
    return kDmaFirstAddress + (index >= 0 && index < kDmaAddressEntryCount ? index : 0);
}

std::string dmaByteText(int index) { return registerByteText(dmaAddressOfEntry(index)); }

void writeDmaByte(int index, std::string_view text) {
    writeRegister(dmaAddressOfEntry(index), BaseStrToInt("0" + HexMask(text, 2, 255), 16));
}

std::string dmaMemoryLine(int k) {
    if (k < 0 || k >= static_cast<int>(kDmaDeviceWindows.size())) return {};
    const DmaDeviceWindow& w = kDmaDeviceWindows[static_cast<std::size_t>(k)];
    std::string line = "Dev#";
    line += static_cast<char>('0' + k);
    line += "@[";
    line += IntToBaseStr(w.first, 16, 2);
    line += "H-";
    line += IntToBaseStr(w.last, 16, 2);
    line += "H]=";
    for (int address = w.first; address <= w.last; ++address) {
        line += DblToBaseStr(registerByte(address), 16, 2);
        line += ' ';
    }
    return line;
}

void runDmaPass(PeripheryCore& periphery) {
    periphery.IODMA_PortCheck();
    periphery.IODMA_DMA_WriteRead();
}

}  // namespace tw
