/*
 * Exercises interrupt entry and exit on the shared machine. IrqEnter picks the lowest requested
 * line of 0 to 5 from the register at 43H, pushes seven bytes onto the stack that register 7
 * points to and loads register 0 with the service address. IrqExit pops such a frame without
 * looking at 43H. Since the tests write to the machine directly, SetUp rebuilds it before each
 * one.
 */
#include "core/Interrupt.h"
#include "core/IoPortMap.h"
#include "core/MachineState.h"
#include "RecordingObserver.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using testing::MachineEvent;
using testing::RecordingObserver;
using testing::ScopedObserver;

class InterruptTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        Init_IOPortMap();
        // 4000H is one past the last RAM address; the pointer is lowered before each write, so the
        // first push lands at 3FFFH.
        m.AllzweckRegister[7] = 0x4000;  // the empty stack
        m.AllzweckRegister[0] = 0x12345678;
        m.AllzweckRegister[1] = 0x89ABCDEF;
        m.CCReg = 5;
        m.XRegister = 1.5;
        m.YRegister = -2;
        m.ZRegister = 7;
        m.ALUCCReg = 0b0100;
        m.RAMROMTracking = 1;
        // line 2's service routine at 1234H
        cell(0x48) = 0x12;
        cell(0x49) = 0x34;
    }

    // Returns a reference, so test code reads and writes RAM directly and adds no event to the
    // recorded ones.
    std::int16_t& cell(int address) { return m.ExtRAM[static_cast<std::size_t>(address)].Wert; }

    // The values from SetUp must survive, since entry and exit may not use the operand registers
    // or ALU flags as scratch space.
    void expectOperandsUntouched() {
        EXPECT_EQ(m.XRegister, 1.5);
        EXPECT_EQ(m.YRegister, -2);
        EXPECT_EQ(m.ZRegister, 7);
        EXPECT_EQ(m.ALUCCReg, 0b0100);
    }

    MachineState& m = machine();
};

TEST_F(InterruptTest, EntersTheLowestPendingLineAndReturnsFromIt) {
    // Bit n requests line n: 24H is 100100 in binary.
    cell(0x43) = 0x24;  // lines 2 and 5 pending
    RecordingObserver observer;
    {
        const ScopedObserver subscribed(observer);
        ASSERT_TRUE(IrqEnter(m));
    }

    // Flags first, then register 1 with its high byte first, then the low 16 bits of register 0,
    // 5678H.
    const int frame[] = {0x05, 0x89, 0xAB, 0xCD, 0xEF, 0x56, 0x78};  // from 3FF9H upward
    for (int i = 0; i < 7; ++i) EXPECT_EQ(cell(0x3FF9 + i), frame[i]) << "at " << std::hex << 0x3FF9 + i;
    EXPECT_EQ(m.AllzweckRegister[7], 0x3FF9);
    EXPECT_EQ(m.AllzweckRegister[0], 0x1234);
    EXPECT_EQ(m.AllzweckRegister[1], 0x89ABCDEF);
    EXPECT_EQ(cell(0x43), 0);  // line 5 is lost with the rest of the register
    EXPECT_EQ(m.DatenGeaendert, 1);
    expectOperandsUntouched();

    // Every byte went through the tracked write path, pushes first, in push order.
    std::vector<int> written;
    for (const MachineEvent& e : observer.events()) {
        if (e.kind == "written") written.push_back(e.value);
    }
    // The stack grows downward, so the low byte of register 0 goes first and the flags last; 43H
    // is cleared after the whole frame is stored.
    EXPECT_EQ(written, (std::vector<int>{0x3FFF, 0x3FFE, 0x3FFD, 0x3FFC, 0x3FFB, 0x3FFA, 0x3FF9, 0x43}));

    // Wiped so that the values checked below can only come from the frame.
    m.CCReg = 0;
    m.AllzweckRegister[1] = 0;
    IrqExit(m);
    EXPECT_EQ(m.CCReg, 5);
    // The same 32 bits were 2309737967 before entry; subtracting 4294967296 gives the signed
    // value.
    EXPECT_EQ(m.AllzweckRegister[1], -1985229329.0);  // 89ABCDEFH stored signed
    EXPECT_EQ(m.AllzweckRegister[0], 0x5678);
    EXPECT_EQ(m.AllzweckRegister[7], 0);  // 4000H taken modulo 16384
    expectOperandsUntouched();
}

TEST_F(InterruptTest, EntryWithNoLineOfZeroToFiveChangesNothing) {
    // These values set only bits 6 and 7, which belong to no line.
    for (const int next : {0x00, 0x40, 0x80, 0xC0}) {
        cell(0x43) = static_cast<std::int16_t>(next);
        m.DatenGeaendert = 0;
        EXPECT_FALSE(IrqEnter(m)) << next;
        EXPECT_EQ(cell(0x43), next);
        EXPECT_EQ(cell(0x3FFF), 0);
        EXPECT_EQ(m.AllzweckRegister[7], 0x4000);
        EXPECT_EQ(m.AllzweckRegister[0], 0x12345678);
        EXPECT_EQ(m.DatenGeaendert, 0);
    }
}

TEST_F(InterruptTest, ServiceAddressStaysInTheRam) {
    struct AddressCase {
        int next;
        int high;
        int low;
        int expected;
    };
    // Service addresses are taken modulo 4000H: FFFFH becomes 3FFFH and 8001H becomes 0001H.
    const AddressCase cases[] = {
        {0x01, 0x12, 0x34, 0x1234},  // line 0 at 44H/45H
        {0x20, 0x3F, 0xFF, 0x3FFF},  // line 5 at 4EH/4FH
        {0x20, 0xFF, 0xFF, 0x3FFF},  // a high byte of 80H or more
        {0x21, 0x80, 0x01, 0x0001},  // line 0 wins over 5
    };
    for (const AddressCase& c : cases) {
        // Repeated for each case because the entry before it moved the stack pointer and replaced
        // register 0.
        SetUp();
        const int line = c.next & 1 ? 0 : 5;
        cell(0x44 + 2 * line) = static_cast<std::int16_t>(c.high);
        cell(0x45 + 2 * line) = static_cast<std::int16_t>(c.low);
        cell(0x43) = static_cast<std::int16_t>(c.next);
        ASSERT_TRUE(IrqEnter(m));
        EXPECT_EQ(m.AllzweckRegister[0], c.expected) << std::hex << c.high << c.low;
    }
}

TEST_F(InterruptTest, FrameTakesRegisterPatternsAndWrapsTheStack) {
    cell(0x43) = 0x04;
    m.AllzweckRegister[7] = 3;     // the frame wraps below 0000H
    m.AllzweckRegister[0] = -1;    // pattern FFFFFFFFH: only its low 16 bits are saved
    m.AllzweckRegister[1] = 4294967296.0 + 0x01020304;  // the value modulo 2^32
    m.CCReg = 0x1F5;               // pushed modulo 256
    ASSERT_TRUE(IrqEnter(m));
    // 3 - 7 is -4, which modulo 4000H is 3FFCH.
    EXPECT_EQ(m.AllzweckRegister[7], 0x3FFC);
    const int frame[] = {0xF5, 0x01, 0x02, 0x03, 0x04, 0xFF, 0xFF};  // 3FFCH..3FFFH, 0000H..0002H
    for (int i = 0; i < 7; ++i) EXPECT_EQ(cell((0x3FFC + i) & 0x3FFF), frame[i]) << i;

    IrqExit(m);
    EXPECT_EQ(m.CCReg, 0xF5);  // the whole byte comes back
    EXPECT_EQ(m.AllzweckRegister[1], 0x01020304);
    // Register 0 returns as an unsigned 16-bit value, so the -1 from before entry comes back as
    // 65535, unlike register 1, which is read as signed.
    EXPECT_EQ(m.AllzweckRegister[0], 0xFFFF);
    EXPECT_EQ(m.AllzweckRegister[7], 3);
}

TEST_F(InterruptTest, ExitReadsWhateverTheStackHolds) {
    m.AllzweckRegister[7] = 0x100;
    // A frame no entry wrote: flags FFH, register 1 as 7FFFFFFFH, the largest positive signed
    // value, and register 0 as ABCDH.
    const int bytes[] = {0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xAB, 0xCD};
    for (int i = 0; i < 7; ++i) cell(0x100 + i) = static_cast<std::int16_t>(bytes[i]);
    cell(0x43) = 0x01;
    m.DatenGeaendert = 0;
    IrqExit(m);
    EXPECT_EQ(m.CCReg, 255);
    EXPECT_EQ(m.AllzweckRegister[1], 2147483647.0);
    EXPECT_EQ(m.AllzweckRegister[0], 0xABCD);
    EXPECT_EQ(m.AllzweckRegister[7], 0x107);
    EXPECT_EQ(cell(0x43), 0x01);  // the controller is not touched
    EXPECT_EQ(m.DatenGeaendert, 0);
}

}  // namespace
}  // namespace tw
