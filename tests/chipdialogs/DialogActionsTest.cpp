#include "chipdialogs/DialogActions.h"
#include "core/DisplayModel.h"
#include "core/IoPortMap.h"
#include "core/MachineObserver.h"
#include "core/MachineState.h"
#include "periphery/BusSteps.h"
#include "periphery/PeripheryCore.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace tw::test {
namespace {

int peek(int address) { return machine().ExtRAM[static_cast<std::size_t>(address)].Wert; }
void poke(int address, int value) { machine().ExtRAM[static_cast<std::size_t>(address)].Wert = static_cast<std::int16_t>(value); }
std::int16_t& i2cReg(int device, int reg) {
    return machine().I2CRegs[static_cast<std::size_t>(device)][static_cast<std::size_t>(reg)];
}

struct DisplayCount final : MachineObserver {
    void displayChanged() override { ++count; }
    int count = 0;
};

// The process's machine and periphery, blank, as a dialog finds them between two phases.
class DialogActionTest : public ::testing::Test {
protected:
    DialogActionTest() {
        resetMachineToProgramStart();
        Init_IOPortMap();
        peripheryCore().bus().latches() = {};
        peripheryCore().Init_PeripheryState();
        addObserver(&shown);
    }
    ~DialogActionTest() override { removeObserver(&shown); }
    const IoPortMap& p = ioPortMap();
    DisplayCount shown;
};

TEST_F(DialogActionTest, DmaWriteReadServesEveryOnceBitAndClearsThoseWithoutPerm) {
    EventChip& event = peripheryCore().eventChip();
    poke(0x80, 0x05);
    poke(p.EventCmdPort, 1);     // Set EvntCnt: RAM to chip
    poke(p.EventModePort, 0x80);  // on, 8 bits
    poke(p.DMARdOncePort, 0x01);  // the port chip waits for a read too
    dmaWriteRead(2);
    EXPECT_EQ(event.state.EventCounter, 5);
    EXPECT_EQ(peek(p.DMARdOncePort), 0);  // both served, both cleared
    EXPECT_EQ(peek(p.DMAWrOncePort), 0);
    EXPECT_EQ(displayModel().peripheryBus().DMALeseBus[3], kColourDmaRead);
    EXPECT_EQ(displayModel().peripheryBus().DMASchreibBus[3], kColourDmaWrite);
    EXPECT_EQ(displayModel().peripheryBus().DMALeseBus[1], kColourDmaRead);
    EXPECT_EQ(shown.count, 1);

    // A standing Perm. bit keeps the once bit; the chip's DMA write fetches its counter.
    poke(p.DMARdPermPort, 0x04);
    poke(p.EventCmdPort, 2);  // Get EvntCnt: chip to RAM
    poke(0x80, 0);
    dmaWriteRead(2);
    EXPECT_EQ(peek(p.DMARdOncePort), 0x04);
    EXPECT_EQ(peek(p.DMAWrOncePort), 0);
    EXPECT_EQ(peek(0x80), 5);
}

TEST_F(DialogActionTest, I2CWriteLandsInTheChipsRegistersAndClearsTheRequest) {
    i2cReg(3, 0) = 9;
    // Write 2 bytes at register 4: command Set and mode on.
    sendI2CRequest({.device = 3, .command = 4, .registerAddress = 4, .writeBytes = {1, 0x80, 0x33, 0x44}});
    EXPECT_EQ(i2cReg(3, 5), 0x80);
    EXPECT_EQ(i2cReg(3, 4), 0);  // the chip cleared its command after running it
    EXPECT_EQ(i2cReg(3, 6), 0);  // two bytes only
    EXPECT_EQ(peripheryCore().eventChip().state.EventCounter, 9);
    for (int a = 0x50; a <= 0x57; ++a) EXPECT_EQ(peek(a), 0) << a;
    EXPECT_EQ(peripheryCore().bus().latches(), BusLatches{});
    EXPECT_EQ(shown.count, 1);
}

TEST_F(DialogActionTest, I2CReadFillsTheReadBufferFromTheChosenRegisters) {
    i2cReg(4, 6) = 0x17;
    i2cReg(4, 7) = 0x29;
    poke(0x59, 0x55);  // an old read byte
    const auto read = sendI2CRequest({.device = 4, .command = 3, .registerAddress = 6});
    EXPECT_EQ(read, (std::array<int, 4>{0x17, 0, 0, 0}));
    EXPECT_EQ(peek(0x58), 0x17);
    EXPECT_EQ(peek(0x59), 0);
    EXPECT_EQ(peek(0x50), 0);
    EXPECT_EQ(peek(0x51), 0);
    EXPECT_EQ(peek(0x52), 0);

    // Four bytes from a register address rounded down to a multiple of four.
    const auto four = sendI2CRequest({.device = 4, .command = 7, .registerAddress = 5});
    EXPECT_EQ(four, (std::array<int, 4>{0, 0, 0x17, 0x29}));
}

TEST_F(DialogActionTest, IrqActiveRaisesAndWithdrawsTheRequestAndShowsIt) {
    setIrqRequest(1, true);
    EXPECT_EQ(machine().IRQRequest[1], 1);
    EXPECT_EQ(machine().IRQStatus, 0x02);
    EXPECT_TRUE(displayModel().peripheryBus().IRQStatusLabelVisible[2]);
    EXPECT_EQ(displayModel().text(Label::IRQStatusLabel0), "IRQ:  02H");
    setIrqRequest(1, false);
    EXPECT_EQ(machine().IRQRequest[1], 0);
    EXPECT_EQ(machine().IRQStatus, 0);
    EXPECT_FALSE(displayModel().peripheryBus().IRQStatusLabelVisible[2]);
    EXPECT_EQ(shown.count, 2);
    setIrqRequest(6, true);  // no such line
    EXPECT_EQ(machine().IRQRequest[6], 0);
}

TEST_F(DialogActionTest, PeripheryCycleStepsTheEventCounter) {
    EventChip& event = peripheryCore().eventChip();
    event.state.EventEnable = 1;
    event.state.EventCounter = 0xFF;  // 8 bits, counting up, no prescaler
    runPeripheryCycle();
    EXPECT_EQ(event.state.EventCounter, 0);
    EXPECT_EQ(machine().IRQRequest[0], 1);  // the wrap raises line 0
    runPeripheryCycle();
    EXPECT_EQ(event.state.EventCounter, 0);  // a counter at 0 without a period stands
    EXPECT_EQ(shown.count, 2);
}

TEST_F(DialogActionTest, ARegisterEditMarksTheWorkWhateverTheTracking) {
    MachineState& m = machine();
    m.RAMROMTracking = 0;
    writeDialogRegister(0x8E, 0x103);  // a byte
    EXPECT_EQ(peek(0x8E), 0x03);
    EXPECT_EQ(m.DatenGeaendert, 1);
    m.DatenGeaendert = 0;
    writeDialogRegister(0x8E, 0x03);  // unchanged
    EXPECT_EQ(m.DatenGeaendert, 0);
}

}  // namespace
}  // namespace tw::test
