/*
 * Copies the machine's cells, I2C registers and interrupt state into plain bytes, which the
 * dialogs then read without touching the machine again. The accessors check device and line
 * numbers and wrap register numbers.
 */
#include "chipdialogs/RegisterSnapshot.h"

namespace tw {

namespace {
constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }
}  // namespace

RegisterSnapshot RegisterSnapshot::ofMachine(const MachineState& m) {
    RegisterSnapshot s;
    for (int a = 0; a < kSnapshotCells; ++a) s.set(a, m.ExtRAM[at(a)].Wert);
    for (int d = 0; d < kI2CDevices; ++d) {
        for (int r = 0; r < kI2CRegistersPerDevice; ++r) s.setI2C(d, r, m.I2CRegs[at(d)][at(r)]);
    }
    for (int line = 0; line < kIrqLinesServed; ++line) s.setIrqRequest(line, m.IRQRequest[at(line)] != 0);
    s.setIrqStatus(m.IRQStatus);
    return s;
}

int RegisterSnapshot::i2c(int device, int reg) const {
    if (device < 0 || device >= kI2CDevices) return 0;
    // The register number wraps at 16 where the device number is refused: register 12H of a valid
    // device reads register 2.
    return i2c_[at(device)][at(reg & 0xF)];
}

void RegisterSnapshot::setI2C(int device, int reg, int value) {
    if (device < 0 || device >= kI2CDevices) return;
    i2c_[at(device)][at(reg & 0xF)] = static_cast<std::uint8_t>(value & 0xFF);
}

int RegisterSnapshot::irqRequest(int line) const {
    if (line < 0 || line >= kIrqLinesServed) return 0;
    return irq_[at(line)];
}

void RegisterSnapshot::setIrqRequest(int line, bool requested) {
    if (line < 0 || line >= kIrqLinesServed) return;
    // Stored as exactly 0 or 1, whatever value the machine held for the request.
    irq_[at(line)] = requested ? 1 : 0;
}

}  // namespace tw
