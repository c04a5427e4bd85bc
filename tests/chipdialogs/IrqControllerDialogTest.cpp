/*
 * Drives the interrupt controller dialog's functions and checks the cells they read and write.
 * Ports 40H to 43H hold the set, disabled, masked and next bits, and 44H to 4FH hold one address
 * pair for each of the six lines. Requests wait apart from these ports in IRQRequest until
 * receiveIrq adds the typed digits and runs the detection, which moves them into the set and next
 * bits. Text typed into the address box goes through its validation function first, and the writer
 * takes the result.
 */
#include "chipdialogs/IrqControllerDialog.h"
#include "chipdialogs/ControllerRegisters.h"
#include "chipdialogs/RegisterSnapshot.h"
#include "periphery/PeripheryFixture.h"

#include <string>
#include <vector>

namespace tw::test {
namespace {

class IrqControllerDialogTest : public PeripheryTest {
protected:
    // Set, Disabled, Mask, Next.
    void registers(int set, int disabled, int mask, int next) {
        poke(0x40, set);
        poke(0x41, disabled);
        poke(0x42, mask);
        poke(0x43, next);
    }
};

TEST_F(IrqControllerDialogTest, StatusTextOfClearedRegisters) {
    const std::string expected =
        "IRQ Set: Port[40H]= 00000000b\r\n"
        "IRQ Disabled: Port[41H]= 00000000b\r\n"
        "IRQ Masked: Port[42H]= 00000000b\r\n"
        "IRQ Next: Port[43H]= 00000000b\r\n"
        "\r\n"
        "0=Off, 1=On: IRQDev[x|x|5|4|3|2|1|0]\r\n"
        "0:Event,  1:Clock,  2:Sensor\r\n"
        "3:Keyboard, 4:OutBuffer, 5:InBuffer\r\n"
        "\r\n"
        "IRQ#0: Port[44H,45H]=0000H\r\n"
        "IRQ#1: Port[46H,47H]=0000H\r\n"
        "IRQ#2: Port[48H,49H]=0000H\r\n"
        "IRQ#3: Port[4AH,4BH]=0000H\r\n"
        "IRQ#4: Port[4CH,4DH]=0000H\r\n"
        "IRQ#5: Port[4EH,4FH]=0000H\r\n";
    EXPECT_EQ(IRQCfgLabel(RegisterSnapshot::ofMachine()), expected);
}

TEST_F(IrqControllerDialogTest, StatusTextShowsRegistersAsTheyStand) {
    registers(0xC1, 0x02, 0x80, 0x24);
    poke(0x44, 0x80);  // a pair no box would write
    poke(0x45, 0x00);
    poke(0x4E, 0x3F);
    poke(0x4F, 0xFF);
    poke(0x48, 0x1A3);  // a loaded work may hold more than a byte
    const std::string text = IRQCfgLabel(RegisterSnapshot::ofMachine());
    for (const char* line : {"IRQ Set: Port[40H]= 11000001b\r\n", "IRQ Disabled: Port[41H]= 00000010b\r\n",
                             "IRQ Masked: Port[42H]= 10000000b\r\n", "IRQ Next: Port[43H]= 00100100b\r\n",
                             "IRQ#0: Port[44H,45H]=8000H\r\n", "IRQ#2: Port[48H,49H]=A300H\r\n",
                             "IRQ#5: Port[4EH,4FH]=3FFFH\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(IrqControllerDialogTest, ServiceAddressesReadAsUnsignedWords) {
    poke(0x46, 0xFF);
    poke(0x47, 0xFE);
    const RegisterSnapshot cells = RegisterSnapshot::ofMachine();
    // FFH * 256 + FEH gives 65534; a signed 16-bit reading would give -2.
    EXPECT_EQ(irqServiceAddress(cells, 1), 0xFFFE);
    EXPECT_EQ(irqServiceAddressText(irqServiceAddress(cells, 1)), "FFFE");
    EXPECT_EQ(irqServiceAddress(cells, 6), 0);
}

TEST_F(IrqControllerDialogTest, ServiceAddressBoxMasksToTheRamAndWritesBothBytes) {
    struct Case {
        const char* typed;
        const char* shown;
        int high;
        int low;
    };
    // The address keeps its low 14 bits and is padded to four digits: 8123H & 3FFFH is 0123H,
    // 4000H drops to 0000H, and an empty box counts as 0.
    const std::vector<Case> cases{
        {"FFFF", "3FFF", 0x3F, 0xFF}, {"12", "0012", 0x00, 0x12}, {"4000", "0000", 0x00, 0x00},
        {"8123", "0123", 0x01, 0x23}, {"", "0000", 0x00, 0x00},   {"1A2B", "1A2B", 0x1A, 0x2B},
    };
    for (const Case& c : cases) {
        // Both bytes start at 55H so that an expected 00H proves a write took place.
        poke(0x4A, 0x55);
        poke(0x4B, 0x55);
        const std::string shown = validatedIrqServiceAddress(c.typed);
        EXPECT_EQ(shown, c.shown) << c.typed;
        writeIrqServiceAddress(3, shown);
        EXPECT_EQ(peek(0x4A), c.high) << c.typed;
        EXPECT_EQ(peek(0x4B), c.low) << c.typed;
    }
}

TEST_F(IrqControllerDialogTest, UnchangedServiceAddressLeavesTheWorkUnmarked) {
    poke(0x44, 0x12);
    poke(0x45, 0x34);
    // 12H and 34H already stand there, so this write changes neither byte and must not mark the
    // work.
    writeIrqServiceAddress(0, "1234");
    EXPECT_EQ(machine().DatenGeaendert, 0);
    machine().RAMROMTracking = 0;  // a changed byte marks the work, tracked or not
    writeIrqServiceAddress(0, "1235");
    EXPECT_EQ(peek(0x45), 0x35);
    EXPECT_EQ(machine().DatenGeaendert, 1);
}

TEST_F(IrqControllerDialogTest, CheckBoxWritesOnlyItsOwnBit) {
    registers(0xC0, 0, 0, 0);
    // C0H | 04H gives C4H, and clearing bit 7 afterwards leaves 44H, so bit 6 survives although it
    // belongs to no line.
    writeRegisterBit(irqRowAddress(IrqRow::Set), 2, true);
    EXPECT_EQ(peek(0x40), 0xC4);
    writeRegisterBit(irqRowAddress(IrqRow::Set), 7, false);
    EXPECT_EQ(peek(0x40), 0x44);
    writeRegisterBit(irqRowAddress(IrqRow::Next), 0, true);
    EXPECT_EQ(peek(0x43), 0x01);
    EXPECT_EQ(peek(0x41), 0);
    EXPECT_EQ(peek(0x42), 0);
}

TEST_F(IrqControllerDialogTest, RequestDigitsPutLineFiveLeftmost) {
    EXPECT_EQ(irqRequestDigits(RegisterSnapshot::ofMachine()), "000000");
    machine().IRQRequest[5] = 1;
    EXPECT_EQ(irqRequestDigits(RegisterSnapshot::ofMachine()), "100000");
    machine().IRQRequest = {1, 0, 1, 0, 0, 0, 1, 1};  // entries 6 and 7 are no lines
    EXPECT_EQ(irqRequestDigits(RegisterSnapshot::ofMachine()), "000101");
}

TEST_F(IrqControllerDialogTest, RequestBoxKeepsSixDigits) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case& c : std::vector<Case>{{"", "000000"}, {"1", "000001"}, {"00101", "000101"},
                                           {"000101", "000101"}, {"1000101", "000101"}, {"11110000", "110000"}}) {
        EXPECT_EQ(validatedIrqRequestDigits(c.typed), c.shown) << c.typed;
    }
}

TEST_F(IrqControllerDialogTest, ReceiveIrqStoresAsTheControllerDoes) {
    struct Case {
        const char* name;
        int disabled;
        int mask;
        int next;
        const char* digits;
        int setAfter;
        int nextAfter;
    };
    const std::vector<Case> cases{
        {"nothing typed", 0, 0, 0, "000000", 0x00, 0x00},
        {"line 0 becomes next", 0, 0, 0, "000001", 0x00, 0x01},
        {"disabled line is not stored", 0x01, 0, 0, "000001", 0x00, 0x00},
        {"masked line stays pending", 0, 0x01, 0, "000001", 0x01, 0x00},
        {"next already chosen", 0, 0, 0x02, "000001", 0x01, 0x02},
        {"lowest unmasked line is next", 0, 0x04, 0, "100100", 0x04, 0x20},
    };
    for (const Case& c : cases) {
        registers(0, c.disabled, c.mask, c.next);
        machine().IRQRequest = {};
        receiveIrq(c.digits, core);
        EXPECT_EQ(peek(0x40), c.setAfter) << c.name;
        EXPECT_EQ(peek(0x43), c.nextAfter) << c.name;
        EXPECT_EQ(peek(0x41), c.disabled) << c.name;
        EXPECT_EQ(peek(0x42), c.mask) << c.name;
        // Detection uses up the requests, also that of a disabled line, so nothing is left to be
        // stored a second time.
        EXPECT_EQ(machine().IRQRequest, (std::array<int, kIrqLines>{})) << c.name;
    }
}

TEST_F(IrqControllerDialogTest, ReceiveIrqKeepsRequestsAChipRaised) {
    registers(0, 0, 0, 0x01);
    machine().IRQRequest[2] = 1;  // raised by the sensor since the last detection
    receiveIrq("000010", core);
    EXPECT_EQ(peek(0x40), 0x06);
    EXPECT_EQ(peek(0x43), 0x01);
}

}  // namespace
}  // namespace tw::test
