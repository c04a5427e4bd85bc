/*
 * Checks the I2C controller dialog's text, lists and writers against the machine's registers.
 * Status text and register lines are built from a RegisterSnapshot, so a snapshot has to be taken
 * after the pokes it should show. The writers put device, command, register address and write
 * bytes into 50H to 57H, and sendI2cRequest then runs the bus on those cells. The outcome is read
 * back from the devices' registers and from the read buffer at 58H to 5BH.
 */
#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/I2cControllerDialog.h"
#include "chipdialogs/RegisterSnapshot.h"
#include "periphery/ChipsFixture.h"

#include <string>
#include <vector>

namespace tw::test {
namespace {

class I2cControllerDialogTest : public ChipsTest {};

TEST_F(I2cControllerDialogTest, StatusTextOfClearedRegisters) {
    EXPECT_EQ(I2CCfgLabel(RegisterSnapshot::ofMachine()),
              "DeviceID: Port[50H]= 00H\r\n"
              "Command: Port[51H]= 00H\r\n"
              "Reg.-Addr.: Port[52H]= 00H\r\n"
              "Write-Buffer: Port[54 ,.., 57H]= {00H, 00H, 00H, 00H}\r\n"
              "Read-Buffer: Port[58 ,.., 5BH]= {00H, 00H, 00H, 00H}\r\n"
              "\r\n"
              "I2CDev#: 1:Port, 2:Display, 3:Event, 4:Clock, 5:Sensor, 6:Keypad, 7:OutBuf, 8:InBuf\r\n");
}

TEST_F(I2cControllerDialogTest, StatusTextShowsRawValues) {
    // The values fill 50H to 5BH in order, so 77H lands in 53H, a cell that none of the expected
    // lines names.
    pokeAll(0x50, {0x0C, 0x0B, 0x20, 0x77, 0x01, 0x02, 0x03, 0xFF, 0xA0, 0xB0, 0xC0, 0xD0});
    const std::string text = I2CCfgLabel(RegisterSnapshot::ofMachine());
    for (const char* line : {"DeviceID: Port[50H]= 0CH\r\n", "Command: Port[51H]= 0BH\r\n",
                             "Reg.-Addr.: Port[52H]= 20H\r\n",
                             "Write-Buffer: Port[54 ,.., 57H]= {01H, 02H, 03H, FFH}\r\n",
                             "Read-Buffer: Port[58 ,.., 5BH]= {A0H, B0H, C0H, D0H}\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(I2cControllerDialogTest, ListsShowTheEntryTheBusActsOn) {
    struct Case {
        int value;
        int device;
        int command;
        int reg;
    };
    // Devices count up to 8 and a higher id shows entry 0, while a command shows its low three
    // bits: 0BH gives 3, 08H gives 0. Register addresses have entries up to 0FH, and 10H gives -1.
    const std::vector<Case> cases{
        {0x00, 0, 0, 0x00}, {0x03, 3, 3, 0x03}, {0x08, 8, 0, 0x08},   {0x09, 0, 1, 0x09},
        {0x0B, 0, 3, 0x0B}, {0x0C, 0, 4, 0x0C}, {0x0F, 0, 7, 0x0F},   {0x10, 0, 0, -1},
        {0x20, 0, 0, -1},   {0xFF, 0, 7, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(i2cDeviceEntryShown(c.value), c.device) << c.value;
        EXPECT_EQ(i2cCommandEntryShown(c.value), c.command) << c.value;
        EXPECT_EQ(i2cRegisterEntryShown(c.value, 0), c.reg) << c.value;
    }
        EXPECT_EQ(i2cRegisterAddressEntry(0), "00H");
    EXPECT_EQ(i2cRegisterAddressEntry(15), "0FH");
}

TEST_F(I2cControllerDialogTest, RegisterSetLines) {
    EXPECT_EQ(i2cRegisterSetLine(RegisterSnapshot::ofMachine(), 1), "Dev #1: 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ");
    i2cReg(8, 0) = 0x12;
    // More than a byte: the line prints the low eight bits, ABH.
    i2cReg(8, 15) = 0x1AB;
    i2cReg(8, 16) = 0x99;  // beyond the listed registers
    EXPECT_EQ(i2cRegisterSetLine(RegisterSnapshot::ofMachine(), 8), "Dev #8: 12 00 00 00 00 00 00 00 00 00 00 00 00 00 00 AB ");
    EXPECT_EQ(i2cRegisterSetLine(RegisterSnapshot::ofMachine(), 0), "");
}

TEST_F(I2cControllerDialogTest, ChoicesWriteTheirRegisterAndNothingElse) {
    writeI2cDeviceId(4);
    writeI2cCommand(7);
    writeI2cRegisterAddress(5);
    writeI2cWriteBufferByte(2, "A5");
    EXPECT_EQ(peek(0x50), 4);
    EXPECT_EQ(peek(0x51), 7);
    EXPECT_EQ(peek(0x52), 5);
    EXPECT_EQ(peek(0x56), 0xA5);
    // The writes above may have marked the work, so the flag starts again from 0 and reports on
    // the refused choices alone.
    machine().DatenGeaendert = 0;
    for (int none : {-1, 16}) {
        writeI2cDeviceId(none);
        writeI2cCommand(none);
        writeI2cRegisterAddress(none);
        writeI2cWriteBufferByte(none, "11");
    }
    EXPECT_EQ(peek(0x50), 4);
    EXPECT_EQ(peek(0x51), 7);
    EXPECT_EQ(peek(0x52), 5);
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(I2cControllerDialogTest, SendWritesIntoTheChipAndClearsTheRequest) {
    writeI2cDeviceId(1);
    writeI2cCommand(2);
    writeI2cRegisterAddress(0);
    writeI2cWriteBufferByte(0, "12");
    writeI2cWriteBufferByte(1, "34");
    sendI2cRequest(core);
    EXPECT_EQ(i2cReg(1, 0), 0x12);
    EXPECT_EQ(i2cReg(1, 1), 0);  // one byte only
    // A finished request clears its write bytes too, so 34H is gone from 55H although it was not
    // sent.
    for (int a = 0x50; a <= 0x57; ++a) EXPECT_EQ(peek(a), 0) << a;
    EXPECT_EQ(i2cRegisterSetLine(RegisterSnapshot::ofMachine(), 1).substr(0, 10), "Dev #1: 12");
    EXPECT_EQ(core.bus().latches(), BusLatches{});
}

TEST_F(I2cControllerDialogTest, SendReadsAnAlignedBlockIntoTheReadBuffer) {
    for (int r = 0; r < 8; ++r) i2cReg(4, r) = 0x40 + r;
    poke(0x58, 0xEE);
    writeI2cDeviceId(4);
    writeI2cCommand(7);
    // Command 7 reads four bytes from a multiple of four, so address 5 is rounded down to 4 and
    // registers 4 to 7 arrive as 44H to 47H.
    writeI2cRegisterAddress(5);
    sendI2cRequest(core);
    EXPECT_EQ(peek(0x58), 0x44);
    EXPECT_EQ(peek(0x59), 0x45);
    EXPECT_EQ(peek(0x5A), 0x46);
    EXPECT_EQ(peek(0x5B), 0x47);
    for (int a = 0x50; a <= 0x52; ++a) EXPECT_EQ(peek(a), 0) << a;
}

TEST_F(I2cControllerDialogTest, SendWithoutDeviceOrSizeMovesNothing) {
    struct Case {
        int device;
        int command;
    };
    // Device 0, the commands 0 and 1 without a size, and 0CH, which is above the eight devices,
    // each stop the request.
    for (const Case& c : std::vector<Case>{{0, 2}, {1, 0}, {1, 1}, {0x0C, 3}}) {
        pokeAll(0x50, {c.device, c.command, 0x03, 0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88});
        // Copies taken before the call: unlike a finished request, a refused one must leave 50H to
        // 52H as they were.
        const auto before = machine().ExtRAM;
        const auto registersBefore = machine().I2CRegs;
        sendI2cRequest(core);
        EXPECT_EQ(machine().I2CRegs, registersBefore) << c.device << "/" << c.command;
        for (int a = 0x50; a <= 0x5B; ++a) EXPECT_EQ(peek(a), before[static_cast<std::size_t>(a)].Wert) << a;
    }
}

}  // namespace
}  // namespace tw::test
