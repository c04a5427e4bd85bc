#pragma once
// Byte layout of the work file pair: bare fixed-length records, no header.
#include "core/MachineState.h"

#include <cstddef>

namespace tw {

// .ROM: one 585-byte record per microcode word, fields in `MikroCodeWort` order.
inline constexpr std::size_t kRomRecordBytes = kMicrocodeWordChars;
inline constexpr std::size_t kRomRecords = kRomWords;
inline constexpr std::size_t kRomFileBytes = kRomRecordBytes * kRomRecords;  // 599040

// .RAM: records of two 16-bit little-endian two's-complement integers.
inline constexpr std::size_t kRamRecordBytes = 4;
inline constexpr std::size_t kDeviceMemoryBytes = 256;
inline constexpr std::size_t kI2CRecordsPerDevice = 256;  // the whole 256-register column of a device
inline constexpr std::size_t kRamCellRecords = kRamCells;                                             // 16384
inline constexpr std::size_t kDeviceMemoryRecords = kIoDevices * kDeviceMemoryBytes;                 // 2048
inline constexpr std::size_t kI2CRecords = kI2CDevices * kI2CRecordsPerDevice;                     // 2304
inline constexpr std::size_t kRamRecords = kRamCellRecords + kDeviceMemoryRecords + kI2CRecords;     // 20736
inline constexpr std::size_t kDeviceMemoryOffset = kRamCellRecords * kRamRecordBytes;                // 65536
inline constexpr std::size_t kI2COffset = kDeviceMemoryOffset + kDeviceMemoryRecords * kRamRecordBytes;  // 73728
inline constexpr std::size_t kRamFileBytes = kRamRecords * kRamRecordBytes;                          // 82944
inline constexpr std::size_t kRamCellBytes = kDeviceMemoryOffset;  // what the RAM editor's save writes

// Byte offset of a field inside a .ROM record.
inline constexpr std::size_t kRomMnemonicOffset = 53;
inline constexpr std::size_t kRomRemarkOffset = 73;

}  // namespace tw
