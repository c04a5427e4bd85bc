// The output and input buffer chips on the device memories.
#include "ChipsFixture.h"
#include "periphery/BufferChips.h"

#include <vector>

namespace tw::test {
namespace {

// Bit number in the DMA request ports, where bit n stands for device n + 1; the output chip is
// thus device 7 and the input chip device 8.
constexpr int kOutBit = 6;
constexpr int kInBit = 7;

class BufferChipsTest : public ChipsTest {
protected:
    // Fills the RAM registers of the output chip and then runs its DMA handler, which works on
    // what they hold at that moment. With no data given, the buffer registers keep their earlier
    // bytes.
    void output(int mode, int command, int device, int count, std::vector<int> data = {}) {
        for (std::size_t i = 0; i < data.size(); ++i) poke(ports.OutBufPort[i], data[i]);
        poke(ports.OutModePort, mode);
        poke(ports.OutCmdPort, command);
        poke(ports.OutDestPort, device);
        poke(ports.OutCntPort, count);
        dmaRead(kOutBit);
    }
    // The command is fixed at 1, the transfer. The result is left in the registers that inData
    // reads.
    void input(int mode, int device, int count) {
        poke(ports.InModePort, mode);
        poke(ports.InCmdPort, 1);
        poke(ports.InSrcPort, device);
        poke(ports.InCntPort, count);
        dmaWrite(kInBit);
    }
    std::vector<int> devBytes(int device, int first, int n) {
        std::vector<int> v;
        for (int a = first; a < first + n; ++a) v.push_back(dev(device, a));
        return v;
    }
    std::vector<int> inData() { return {peek(0xB8), peek(0xB9), peek(0xBA), peek(0xBB)}; }
};

TEST_F(BufferChipsTest, QueueAndStackModesFillAndEmptyADeviceInTheirOrder) {
    // Mode 2 appends at the pointer P, which is kept in address 255 of the device itself: three
    // bytes go to addresses 0 to 2 and P becomes 3.
    output(2, 1, 3, 3, {0x11, 0x22, 0x33});
    EXPECT_EQ(devBytes(3, 0, 3), (std::vector<int>{0x11, 0x22, 0x33}));
    EXPECT_EQ(dev(3, 255), 3);

    setDev(3, 3, 0x99);  // outside the buffer; the queue's shift takes address P along
    // Mode 1 inserts at address 0 and moves the old contents up by the count, so 99H goes from
    // address 3 to 5.
    output(1, 1, 3, 2, {0xAA, 0xBB});
    EXPECT_EQ(devBytes(3, 0, 6), (std::vector<int>{0xAA, 0xBB, 0x11, 0x22, 0x33, 0x99}));
    EXPECT_EQ(dev(3, 255), 5);

    // Marks the input registers: a transfer of two bytes must leave the last two as they are.
    pokeAll(0xB8, {0x01, 0x02, 0x03, 0x04});
    input(2, 3, 2);  // from the front
    EXPECT_EQ(inData(), (std::vector<int>{0xAA, 0xBB, 0x03, 0x04}));
    EXPECT_EQ(devBytes(3, 0, 3), (std::vector<int>{0x11, 0x22, 0x33}));
    EXPECT_EQ(dev(3, 255), 3);

    input(1, 3, 2);  // the two just below the pointer
    EXPECT_EQ(inData(), (std::vector<int>{0x22, 0x33, 0x03, 0x04}));
    EXPECT_EQ(dev(3, 255), 1);
}

TEST_F(BufferChipsTest, OverflowAndUnderflowRaiseTheirLineAndChangeNothing) {
    struct Case { bool out; int mode; int pointer; int count; bool irq; };
    // Data may fill addresses 0 to 254, since 255 holds P. So 253 + 2 = 255 still fits and 254 + 2
    // does not. Input fails when the count exceeds P; taking 0 bytes from an empty buffer is
    // allowed.
    const Case cases[] = {
        {true, 2, 254, 2, true}, {true, 2, 253, 2, false}, {true, 1, 254, 2, true}, {true, 1, 253, 2, false},
        {false, 1, 2, 3, true},  {false, 2, 2, 3, true},   {false, 1, 3, 3, false}, {false, 2, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.out ? "out" : "in") << " mode " << c.mode << " P " << c.pointer << " n " << c.count);
        resetMachineToProgramStart();
        setDev(4, 255, c.pointer);
        pokeAll(0xB8, {9, 9, 9, 9});
        // A copy and not a reference, otherwise the later comparison would hold the memory against
        // itself.
        const auto before = machine().IODevRAM[4];
        if (c.out) output(c.mode, 1, 4, c.count, {1, 2, 3, 4});
        else input(c.mode, 4, c.count);
        const int line = c.out ? kOutputOverflowIrq : kInputUnderflowIrq;
        EXPECT_EQ(machine().IRQRequest[static_cast<std::size_t>(line)], c.irq ? 1 : 0);
        if (c.irq) {
            EXPECT_EQ(machine().IODevRAM[4], before);
            EXPECT_EQ(inData(), (std::vector<int>{9, 9, 9, 9}));
        } else {
            EXPECT_EQ(dev(4, 255), c.out ? c.pointer + c.count : c.pointer - c.count);
        }
    }
}

TEST_F(BufferChipsTest, RandomModeStepsTheAddressAfterWritingAndBeforeReading) {
    output(0, 1, 2, 0xFF, {0x5A});
    EXPECT_EQ(dev(2, 255), 0x5A);  // address 255 is the pointer itself
    // In mode 0 the count register serves as the address. It is stepped after the write and wraps
    // within a byte, from FFH to 00H.
    EXPECT_EQ(peek(0xB4), 0x00);

    setDev(2, 5, 0x77);
    // The address is stepped first, so a register value of 4 reads address 5 and leaves 5 behind.
    input(0, 2, 4);
    EXPECT_EQ(peek(0xB8), 0x77);
    EXPECT_EQ(peek(0xBC), 5);
}

TEST_F(BufferChipsTest, RegistersAreReducedToTheirRanges) {
    // Device 0BH is taken modulo 8, which gives 3.
    output(5, 1, 0x0B, 7, {0x10, 0x20, 0x30});  // mode 5 acts as 0: one byte at address 7 of device 3
    EXPECT_EQ(dev(3, 7), 0x10);
    EXPECT_EQ(dev(3, 8), 0);

    output(1, 1, 1, 7, {0x10, 0x20, 0x30});  // count 7 moves two bytes
    EXPECT_EQ(devBytes(1, 0, 3), (std::vector<int>{0x10, 0x20, 0}));
    EXPECT_EQ(dev(1, 255), 2);

    // A count from a work file beyond a byte still names an address of the device.
    poke(ports.OutCntPort, 0x1234);
    // Device 1, command 1 and the first data byte 10H are still in the registers from the call
    // before, so this pass writes 10H to address 34H.
    poke(ports.OutModePort, 0);
    dmaRead(kOutBit);
    EXPECT_EQ(dev(1, 0x34), 0x10);
}

TEST_F(BufferChipsTest, APointerFromAWorkFileOutsideAByteTouchesNoOtherAddress) {
    setDev(6, 255, -2);  // reads as FEH
    output(2, 1, 6, 1, {0x42});
    // -2 And FFH is 254, the last free data address. One byte brings P to 255, which is full but
    // not an overflow.
    EXPECT_EQ(dev(6, 0xFE), 0x42);
    EXPECT_EQ(dev(6, 255), 0xFF);
    input(2, 6, 4);
    EXPECT_EQ(peek(0xB8), dev(6, 0));
    // Taking four bytes from the full buffer gives 255 - 4 = 251 = FBH, so P is back in the range
    // of a byte.
    EXPECT_EQ(dev(6, 255), 0xFB);
}

TEST_F(BufferChipsTest, SetPointerAndResetDevice) {
    // Command 2 moves no data: it loads P from the first buffer register.
    output(0, 2, 5, 0, {0x80});
    EXPECT_EQ(dev(5, 255), 0x80);
    setDev(5, 10, 3);
    // Command 3 clears the whole device, including P in address 255.
    output(0, 3, 5, 0);
    for (int a = 0; a < 256; ++a) EXPECT_EQ(dev(5, a), 0) << a;
}

TEST_F(BufferChipsTest, I2CCommandsRunOnTheI2CRegistersAndClearTheCommand) {
    // Output chip: registers 0..7 of device 7.
    sendI2C(7, 0x06, 4, {0, 3, 1, 2});  // count 0, device 3, command 1, mode 2
    sendI2C(7, 0x06, 0, {0x61, 0x62, 0x63, 0x64});
    // Count and command are set directly, which starts nothing. The one-byte write to register 7
    // that follows then runs the command with the data already in place.
    i2cReg(7, 4) = 2;
    i2cReg(7, 6) = 1;
    sendI2C(7, 0x02, 7, {2});
    EXPECT_EQ(devBytes(3, 0, 2), (std::vector<int>{0x61, 0x62}));
    EXPECT_EQ(i2cReg(7, 6), 0);
    EXPECT_EQ(peek(0xB6), 0);  // the RAM registers are not touched

    // Input chip: registers 8..15 of device 8.
    sendI2C(8, 0x06, 12, {1, 3, 1, 1});  // count 1, device 3, command 1, mode 1
    // Mode 1 takes the byte just below P = 2, which is 62H, and puts it into the chip's own data
    // register.
    EXPECT_EQ(i2cReg(8, 8), 0x62);
    EXPECT_EQ(i2cReg(8, 14), 0);
    EXPECT_EQ(dev(3, 255), 1);
    EXPECT_EQ(peek(0xB8), 0);
}

TEST_F(BufferChipsTest, DmaHandlersKeepTheirCommandSoPermanentRequestsRepeat) {
    poke(ports.DMARdPermPort, 1 << kOutBit);
    pokeAll(0xB0, {0x01});
    poke(ports.OutModePort, 2);
    poke(ports.OutCntPort, 1);
    poke(ports.OutCmdPort, 1);
    poke(ports.DMARdOncePort, 1 << kOutBit);
    // The permanent bit keeps the request alive after the first pass. As the command also stays 1,
    // each of the three passes appends one byte, and P of device 0 ends at 3.
    for (int i = 0; i < 3; ++i) microinstruction();
    EXPECT_EQ(dev(0, 255), 3);
    EXPECT_EQ(peek(ports.OutCmdPort), 1);
}

TEST_F(BufferChipsTest, DeviceWritesMarkTheWorkAndTellTheEditorWhenTracked) {
    struct Recorder : IoDeviceObserver {
        std::vector<std::pair<int, int>> writes;
        void ioDeviceCellWritten(int device, int address) override { writes.emplace_back(device, address); }
    } recorder;
    setIoDeviceObserver(&recorder);

    SetIODevRAM(5, 0x10, 0x41, 1);
    EXPECT_EQ(machine().DatenGeaendert, 1);
    EXPECT_EQ(recorder.writes, (std::vector<std::pair<int, int>>{{5, 0x10}}));

    machine().DatenGeaendert = 0;
    SetIODevRAM(5, 0x110, 0x41, 1);  // unchanged (address taken And FFH): nothing at all
    EXPECT_EQ(machine().DatenGeaendert, 0);
    EXPECT_EQ(recorder.writes.size(), 1u);

    // Device 13 is taken modulo 8, which gives 5, and the value And FFH. The last argument 0 turns
    // off the notice to the observer but not the mark for changed work.
    SetIODevRAM(13, 0x20, 0x1FF, 0);  // untracked: stored and marked, not told
    EXPECT_EQ(dev(5, 0x20), 0xFF);
    EXPECT_EQ(machine().DatenGeaendert, 1);
    EXPECT_EQ(recorder.writes.size(), 1u);
}

}  // namespace
}  // namespace tw::test
