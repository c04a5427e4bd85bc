#pragma once
// A whole work apart from the live machine: what a reader fills and what
// Open puts in place only once both files of the pair were sound.
#include "core/MachineState.h"

#include <array>
#include <cstdint>
#include <memory>

namespace tw {

using RomWords = std::array<MikroCodeWort, kRomWords>;
using RamCellArray = std::array<ExtRAMZelle, kRamCells>;
using DeviceMemories = std::array<std::array<std::int16_t, 256>, kIoDevices>;
using I2CRegisterFile = std::array<std::array<std::int16_t, 256>, kI2CDevices>;

// Values are held as the files store them (16-bit). Their users reduce them
// (decisions rule 4): RAM `Wert`, device bytes and I2C registers `And FFH`
// wherever they are read, the device buffer pointer (byte 255) `And FFH`
// before it indexes, the cell `Adresse` into 0 to 3FFFH before it names a
// row, and every .ROM bit field as "0"/"1" digits before it selects.
struct RomImage {
    RomWords words{};
};

struct RamImage {
    RamCellArray cells{};
    DeviceMemories devices{};
    I2CRegisterFile i2c{};
};

struct WorkImage {
    RomImage rom;
    RamImage ram;
};

// The word New writes for address k: blank fields, "OpCode SSH" (segment k div 4),
// the remark skeleton.
MikroCodeWort freshMicrocodeWord(std::size_t address);

// A fresh work as New writes it (heap: the image is about 700 KB).
std::unique_ptr<RomImage> freshRomImage();
std::unique_ptr<RamImage> freshRamImage();

// Copies between an image and the machine (ROM, RAM cells, device memories,
// I2C registers; nothing else of the machine is touched).
void installRom(MachineState& m, const RomImage& rom);
void installRam(MachineState& m, const RamImage& ram);

}  // namespace tw
