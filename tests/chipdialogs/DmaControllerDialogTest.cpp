/*
 * Exercises the DMA controller dialog from its texts down to the transfer pass it starts. The
 * fixture puts recording chips into the periphery core, and these write what they are asked to do
 * into one shared log. The pass tests set the four request registers 5CH to 5FH, run runDmaPass
 * and then compare the log, the registers left behind or the bus colours. The remaining tests
 * cover the status texts, the address list with its byte box, and the memory table.
 */
#include "chipdialogs/DmaControllerDialog.h"
#include "chipdialogs/ControllerRegisters.h"
#include "chipdialogs/RegisterSnapshot.h"
#include "periphery/PeripheryFixture.h"

#include <string>
#include <vector>

namespace tw::test {
namespace {

class DmaControllerDialogTest : public PeripheryTest {
protected:
    DmaControllerDialogTest() {
        // Chip numbers start at 1, so the array has one place more than there are chips and place
        // 0 is never installed.
        for (int n = 1; n <= kChipCount; ++n) {
            chips[static_cast<std::size_t>(n)] = RecordingChip(n, &log);
            core.chips().install(n, chips[static_cast<std::size_t>(n)]);
        }
    }
    // Bit n - 1 stands for device n in all four registers: 84H asks for devices 3 and 8.
    void requests(int readPerm, int readOnce, int writePerm, int writeOnce) {
        poke(0x5C, readPerm);
        poke(0x5D, readOnce);
        poke(0x5E, writePerm);
        poke(0x5F, writeOnce);
    }
    // Declared before chips, whose recorders hold its address, so it is destroyed after them.
    std::vector<std::string> log;
    std::array<RecordingChip, kChipCount + 1> chips{};
};

TEST_F(DmaControllerDialogTest, StatusTexts) {
    requests(0x01, 0x80, 0xFF, 0x08);
    const RegisterSnapshot r = RegisterSnapshot::ofMachine();
    EXPECT_EQ(DMACfgLabelRd(r), "DMA Read Perm.: Port[5CH]= 00000001b\r\nDMA Read Once: Port[5DH]= 10000000b\r\n");
    EXPECT_EQ(DMACfgLabelWr(r),
              "DMA Write Perm.: Port[5EH]= 11111111b\r\nDMA Write Once: Port[5FH]= 00001000b\r\n\r\n");
    EXPECT_EQ(DMACfgLabelLegende(),
              "0=Off, 1=On: DMADev#[8|7|6|5|4|3|2|1]\r\n"
              "1:Port,   2:Display, 3:Event,  4:Clock, \r\n"
              "5:Sensor, 6:Keyboard,  7:OutBuffer, 8:InBuffer\r\n");
}

TEST_F(DmaControllerDialogTest, AddressListNamesTheChipRegisters) {
    EXPECT_EQ(dmaAddressEntry(0), "=[60H]");
    EXPECT_EQ(dmaAddressEntry(0x10), "=[70H]");
    EXPECT_EQ(dmaAddressEntry(kDmaAddressEntryCount - 1), "=[BFH]");
    // Entries map to 60H + entry; an index outside the list falls back to the first address.
    for (int none : {-1, kDmaAddressEntryCount}) EXPECT_EQ(dmaAddressOfEntry(none), 0x60) << none;
}

TEST_F(DmaControllerDialogTest, ByteBoxWritesTheChosenAddress) {
    // 60H is the fallback address, so its value must survive a write meant for entry 10H, which is
    // 60H + 10H = 70H.
    poke(0x60, 0x11);
    writeDmaByte(0x10, "7F");
    EXPECT_EQ(peek(0x70), 0x7F);
    EXPECT_EQ(peek(0x60), 0x11);
    EXPECT_EQ(dmaByteText(0x10), "7F");
    writeDmaByte(0x10, "7F");  // unchanged: no write at all
    // Removes any mark left by the writes above, so the check below sees the last write alone.
    machine().DatenGeaendert = 0;
    writeDmaByte(0x10, "7F");
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(DmaControllerDialogTest, MemoryTableListsEachRegisterWindow) {
    EXPECT_EQ(dmaMemoryLine(RegisterSnapshot::ofMachine(), 0), "Dev#0@[60H-6FH]=00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ");
    // Each register holds its own address, so a window shifted by one place shows at once.
    for (int a = 0x86; a <= 0x8F; ++a) poke(a, a);
    // Only the low byte is listed: 1FEH appears as FE.
    poke(0x80, 0x1FE);  // more than a byte, as a loaded work may hold
    EXPECT_EQ(dmaMemoryLine(RegisterSnapshot::ofMachine(), 3), "Dev#3@[86H-8FH]=86 87 88 89 8A 8B 8C 8D 8E 8F ");
    EXPECT_EQ(dmaMemoryLine(RegisterSnapshot::ofMachine(), 2), "Dev#2@[80H-85H]=FE 00 00 00 00 00 ");
    EXPECT_EQ(dmaMemoryLine(RegisterSnapshot::ofMachine(), 7), "Dev#7@[B8H-BFH]=00 00 00 00 00 00 00 00 ");
    EXPECT_EQ(dmaMemoryLine(RegisterSnapshot::ofMachine(), 8), "");
}

TEST_F(DmaControllerDialogTest, PassServesWhatTheRegistersHold) {
    struct Case {
        const char* name;
        int readPerm, readOnce, writePerm, writeOnce;
        std::vector<std::string> served;
        int readOnceAfter, writeOnceAfter;
    };
    // A once bit triggers the transfer, and the matching perm bit only decides whether it stays
    // set. In the fourth case write once 09H serves devices 1 and 4; perm 08H keeps bit 3, leaving
    // 08H. Reads come before writes, each in rising device order.
    const std::vector<Case> cases{
        {"nothing requested", 0, 0, 0, 0, {}, 0, 0},
        {"one read, dropped after", 0x00, 0x01, 0, 0, {"R1"}, 0x00, 0x00},
        {"standing read repeats", 0x01, 0x01, 0, 0, {"R1"}, 0x01, 0x00},
        {"reads then writes, every device", 0x00, 0x84, 0x08, 0x09, {"R3", "R8", "W1", "W4"}, 0x00, 0x08},
        {"perm alone serves nothing", 0xFF, 0x00, 0xFF, 0x00, {}, 0x00, 0x00},
    };
    for (const Case& c : cases) {
        requests(c.readPerm, c.readOnce, c.writePerm, c.writeOnce);
        // Log and mark are cleared after requests(), so that they show the effect of the pass
        // alone.
        log.clear();
        machine().DatenGeaendert = 0;
        runDmaPass(core);
        EXPECT_EQ(log, c.served) << c.name;
        EXPECT_EQ(peek(0x5D), c.readOnceAfter) << c.name;
        EXPECT_EQ(peek(0x5F), c.writeOnceAfter) << c.name;
        EXPECT_EQ(peek(0x5C), c.readPerm) << c.name;
        EXPECT_EQ(peek(0x5E), c.writePerm) << c.name;
        // The work counts as changed only if a once register ends up different; a standing read is
        // served without marking it.
        const bool changed = c.readOnceAfter != c.readOnce || c.writeOnceAfter != c.writeOnce;
        EXPECT_EQ(machine().DatenGeaendert, changed ? 1 : 0) << c.name;
    }
}

TEST_F(DmaControllerDialogTest, PassShowsTheServedDevicesOnTheBus) {
    requests(0, 0x02, 0, 0);
    runDmaPass(core);
    // A copy of the display, so it has to be taken after the pass.
    const PeripheryBusDisplay bus = display.peripheryBus();
    EXPECT_EQ(bus.DMALeseBus[2], kColourDmaRead);
    EXPECT_EQ(bus.DMALeseBus[1], kColourBusIdle);
}

}  // namespace
}  // namespace tw::test
