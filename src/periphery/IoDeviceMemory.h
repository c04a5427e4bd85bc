#pragma once
// The write path of the eight I/O-device memories (IODevRAM). Byte 255 of
// each memory is the device's buffer pointer.
namespace tw {

inline constexpr int kIoDevicePointer = 255;

// Told of every tracked write that changed a device byte; the device-memory
// editor implements it and redraws the line when the device is the one shown.
class IoDeviceObserver {
public:
    virtual ~IoDeviceObserver() = default;
    virtual void ioDeviceCellWritten(int device, int address) = 0;
};

// One observer at a time (the editor window while it exists); null detaches.
void setIoDeviceObserver(IoDeviceObserver* observer);

// Stores `value And FFH` at `address And FFH` of device `device And 7`.
// An unchanged byte does nothing at all. A changed byte marks the work
// changed; a tracked one (trackoption non-zero) is also told to the observer.
void SetIODevRAM(int device, int address, int value, int trackoption);

// The byte at `address And FFH` of device `device And 7`, And FFH.
int ioDeviceByte(int device, int address);

}  // namespace tw
