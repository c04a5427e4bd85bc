/*
 * Reads and writes device memory cells, masking device, address and value into range, and reports
 * tracked changes to one registered observer.
 */
#include "periphery/IoDeviceMemory.h"

#include "core/MachineState.h"

namespace tw {
namespace {
IoDeviceObserver* g_observer = nullptr;
}

void setIoDeviceObserver(IoDeviceObserver* observer) { g_observer = observer; }

int ioDeviceByte(int device, int address) {
    return machine().IODevRAM[static_cast<std::size_t>(device & 7)][static_cast<std::size_t>(address & 0xFF)] & 0xFF;
}

void SetIODevRAM(int device, int address, int value, int trackoption) {
    MachineState& m = machine();
    const int d = device & 7;
    const int a = address & 0xFF;
    auto& cell = m.IODevRAM[static_cast<std::size_t>(d)][static_cast<std::size_t>(a)];
    const auto byte = static_cast<std::int16_t>(value & 0xFF);
    if (cell == byte) return;
    cell = byte;
    m.DatenGeaendert = 1;
    // Told last, so an observer that reads the cell back finds the new byte. It gets the masked
    // device and address.
    if (trackoption != 0 && g_observer != nullptr) g_observer->ioDeviceCellWritten(d, a);
}

}  // namespace tw
