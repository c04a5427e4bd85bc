#pragma once
// RAM addresses of the controller and chip registers (40H..BFH). Every
// register is reached through this map; arrays start at the lowest address.
// Fixed by Init_IOPortMap when the main window loads and never changed.
#include <array>
#include <cstddef>

namespace tw {

inline constexpr int kIrqLinesServed = 6;  // interrupt lines 0..5

template <std::size_t N>
constexpr std::array<int, N> consecutivePorts(int first, int step = 1) {
    std::array<int, N> ports{};
    for (std::size_t i = 0; i < N; ++i) ports[i] = first + step * static_cast<int>(i);
    return ports;
}

struct IoPortMap {
    // Interrupt controller
    int IRQSetPort = 0x40;
    int IRQDisabledPort = 0x41;
    int IRQMaskPort = 0x42;
    int IRQNextPort = 0x43;
    std::array<int, kIrqLinesServed> IRQPtrPort = consecutivePorts<kIrqLinesServed>(0x44, 2);  // high byte; low byte follows

    // I2C controller (53H unused)
    int I2CDevIDPort = 0x50;
    int I2CCmdPort = 0x51;
    int I2CRegAdrPort = 0x52;
    std::array<int, 4> I2CWrBufPort = consecutivePorts<4>(0x54);
    std::array<int, 4> I2CRdBufPort = consecutivePorts<4>(0x58);

    // DMA controller
    int DMARdPermPort = 0x5C;
    int DMARdOncePort = 0x5D;
    int DMAWrPermPort = 0x5E;
    int DMAWrOncePort = 0x5F;

    // Port chip (60H..6FH); LCD8x6Port(6) and LCD8x6CmdPort share 6EH
    int Port8BitPort = 0x60;
    int Port8BitModePort = 0x61;
    std::array<int, 2> Segment7Port = consecutivePorts<2>(0x62);
    int Segment7ModePort = 0x64;
    std::array<int, 2> PegelPort = consecutivePorts<2>(0x65);
    int PegelModePort = 0x67;
    std::array<int, 7> LCD8x6Port = consecutivePorts<7>(0x68);
    int LCD8x6CmdPort = 0x6E;
    int LCD8x6ModePort = 0x6F;

    // Display chip
    std::array<int, 8> DispValuePort = consecutivePorts<8>(0x70);
    std::array<int, 3> DispSpecCharPort = consecutivePorts<3>(0x78);
    int DispXPosPort = 0x7B;
    int DispYPosPort = 0x7C;
    int DispCountsPort = 0x7D;
    int DispCmdPort = 0x7E;
    int DispModePort = 0x7F;

    // Event counter chip
    std::array<int, 4> EventValuePort = consecutivePorts<4>(0x80);
    int EventCmdPort = 0x84;
    int EventModePort = 0x85;

    // Clock chip
    std::array<int, 4> ClockTimePort = consecutivePorts<4>(0x86);
    std::array<int, 4> ClockDatePort = consecutivePorts<4>(0x8A);
    int ClockCmdPort = 0x8E;
    int ClockModePort = 0x8F;

    // Sensor chip (pairs: high byte, then low byte)
    std::array<int, 2> SensorValuePort = consecutivePorts<2>(0x90);
    std::array<int, 2> SensorAlertMaxPort = consecutivePorts<2>(0x92);
    std::array<int, 2> SensorAlertMinPort = consecutivePorts<2>(0x94);
    std::array<int, 2> SensorChannelPort = consecutivePorts<2>(0x96);
    std::array<int, 2> SensorLevelMaxPort = consecutivePorts<2>(0x98);
    std::array<int, 2> SensorLevelMinPort = consecutivePorts<2>(0x9A);
    std::array<int, 2> SensorCounterPort = consecutivePorts<2>(0x9C);
    int SensorCmdPort = 0x9E;
    int SensorModePort = 0x9F;

    // Keyboard chip
    std::array<int, 8> KeyBufferPort = consecutivePorts<8>(0xA0);
    int KeyHeadPort = 0xA8;
    int KeyTailPort = 0xA9;
    int KeyCodePort = 0xAA;
    int KeyASCIIPort = 0xAB;
    std::array<int, 2> KeyStickyPort = consecutivePorts<2>(0xAC);
    int KeyCmdPort = 0xAE;
    int KeyModePort = 0xAF;

    // Output buffer chip
    std::array<int, 4> OutBufPort = consecutivePorts<4>(0xB0);
    int OutCntPort = 0xB4;
    int OutDestPort = 0xB5;
    int OutCmdPort = 0xB6;
    int OutModePort = 0xB7;

    // Input buffer chip
    std::array<int, 4> InBufPort = consecutivePorts<4>(0xB8);
    int InCntPort = 0xBC;
    int InSrcPort = 0xBD;
    int InCmdPort = 0xBE;
    int InModePort = 0xBF;
};

// The process-wide port map (holds the fixed addresses from program start).
IoPortMap& ioPortMap();

// Sets every port-map variable to its fixed address.
void Init_IOPortMap();

}  // namespace tw
