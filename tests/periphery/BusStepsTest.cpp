/*
 * Tests BusSteps, which carries I2C transfers, DMA requests and interrupt requests between the
 * machine's registers and eight chips. IODMA_PortCheck latches the I2C and DMA requests from the
 * ports, and the transfer steps then serve what was latched, so a request made in between waits
 * for the next check. Interrupts follow the same pattern: IODMA_IRQ_Detect copies the request
 * flags into IRQStatus and IODMA_IRQ_StoreEvent files them in the ports. The chips write their
 * calls into a shared log, which shows order and number; the display model shows the colours and
 * labels drawn by the steps.
 */
#include "core/MachineObserver.h"
#include "periphery/BusSteps.h"
#include "PeripheryFixture.h"

#include <array>

namespace tw::test {
namespace {

// Bus steps over a table of recording chips, one per device.
class BusTest : public MachineTest {
protected:
    BusTest() {
        for (int d = 1; d <= kChipCount; ++d) {
            recorders[static_cast<std::size_t>(d)] = RecordingChip(d, &log);
            chips.install(d, recorders[static_cast<std::size_t>(d)]);
        }
    }
    const PeripheryBusDisplay& shown() const { return display.peripheryBus(); }

    std::vector<std::string> log;
    std::array<RecordingChip, kChipCount + 1> recorders{};
    ChipTable chips;
    DisplayModel display;
    // Built from chips and display, so it must be declared after both.
    BusSteps bus{chips, display};
};

// One request and the latches expected from it; 0 in a latch means that no transfer is waiting.
struct LatchCase {
    int deviceId;
    int command;
    int writeDev;
    int readDev;
};

TEST_F(BusTest, I2CRequestIsLatchedOnlyWithAValidDeviceAndSize) {
    // Bit 0 of the command chooses reading, and bits 1 and 2 hold the size code: 1, 2 and 3 stand
    // for one, two and four bytes. So 07H is a four-byte read, while F8H has size code 0 and is
    // ignored. The device number is taken from the low byte before its range is checked: 257 gives
    // 1, and -3 gives 253, which is no device.
    const LatchCase cases[] = {
        {3, 0x02, 3, 0},  // write, one byte
        {3, 0x03, 0, 3},  // read, one byte
        {8, 0x07, 0, 8},  // read, four bytes
        {1, 0x06, 1, 0},  // write, four bytes
        {9, 0x03, 0, 0},  // no such device
        {0, 0x03, 0, 0},  // no device
        {-3, 0x03, 0, 0}, // a negative id loaded from a file
        {257, 0x03, 0, 1},  // a damaged cell: its byte names device 1
        {0x300, 0x02, 0, 0},  // its byte is 0
        {1, 0x01, 0, 0},  // read of size 0
        {2, 0xF8, 0, 0},  // size code 0 under high bits
    };
    for (const LatchCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "id " << c.deviceId << " command " << c.command);
        // The latches are emptied by hand, because no transfer step runs here that would serve the
        // request of the case before.
        bus.latches() = {};
        poke(ports.I2CDevIDPort, c.deviceId);
        poke(ports.I2CCmdPort, c.command);
        bus.IODMA_PortCheck();
        EXPECT_EQ(bus.latches().I2CWriteDev, c.writeDev);
        EXPECT_EQ(bus.latches().I2CReadDev, c.readDev);
        // At most one of the two is set, so the sum is the active device, or 0 for an ignored
        // request.
        const int active = c.writeDev + c.readDev;
        if (active != 0) {
            EXPECT_EQ(shown().I2CBus[0], kColourI2CTraffic);
            EXPECT_EQ(shown().I2CBus[9], kColourI2CTraffic);
            EXPECT_EQ(shown().I2CBus[static_cast<std::size_t>(active)], kColourI2CTraffic);
            EXPECT_TRUE(shown().I2CStatusLabelVisible[static_cast<std::size_t>(active)]);
            EXPECT_EQ(display.text(Label::I2CStatusLabel0), "I2C: Wr");
        } else {
            EXPECT_EQ(shown().I2CBus[0], kColourControllerIdle);
            EXPECT_EQ(display.text(Label::I2CStatusLabel0), "I2C:  ---");
        }
        // An ignored request stays in the controller registers.
        EXPECT_EQ(peek(ports.I2CDevIDPort), c.deviceId);
    }
}

struct WriteCase {
    int command;
    int reg;
    std::vector<int> expectedRegisters;  // registers that receive write bytes 0, 1, ...
};

TEST_F(BusTest, I2CWriteMovesTheBufferToAlignedRegistersAndClearsTheRequest) {
    // The register address is taken And FFH and rounded down to a multiple of the size. Two bytes
    // to register 5 go to 4 and 5; four bytes to 1FFH start at FFH And FCH = 252. The transfer
    // therefore never runs past register 255.
    const WriteCase cases[] = {
        {0x02, 0x05, {5}},
        {0x04, 0x05, {4, 5}},
        {0x06, 0x07, {4, 5, 6, 7}},
        {0x06, 0xFF, {252, 253, 254, 255}},
        {0x06, 0x1FF, {252, 253, 254, 255}},  // an address beyond a byte, loaded from a file
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "command " << c.command << " register " << c.reg);
        for (auto& d : machine().I2CRegs) d.fill(0);
        log.clear();
        // The test bytes must not be 0, since the check below counts the changed registers by
        // looking for values other than 0.
        for (int i = 0; i < 4; ++i) poke(ports.I2CWrBufPort[static_cast<std::size_t>(i)], 0xA0 + i);
        poke(ports.I2CRegAdrPort, c.reg);
        poke(ports.I2CDevIDPort, 5);
        poke(ports.I2CCmdPort, c.command);
        bus.IODMA_PortCheck();
        bus.IODMA_I2C_WriteData();

        int moved = 0;
        for (int r = 0; r < 256; ++r) moved += i2cReg(5, r) != 0;
        EXPECT_EQ(moved, static_cast<int>(c.expectedRegisters.size()));
        for (std::size_t i = 0; i < c.expectedRegisters.size(); ++i) {
            EXPECT_EQ(i2cReg(5, c.expectedRegisters[i]), 0xA0 + static_cast<int>(i));
        }
        // The chip's command runs once for the whole transfer, not once for each byte.
        EXPECT_EQ(log, std::vector<std::string>{"I5"});
        // Clearing device, command and address ends the request; if they stayed, the next port
        // check would latch it again.
        for (int a : {ports.I2CDevIDPort, ports.I2CCmdPort, ports.I2CRegAdrPort}) EXPECT_EQ(peek(a), 0);
        for (int a : ports.I2CWrBufPort) EXPECT_EQ(peek(a), 0);
        EXPECT_EQ(shown().I2CBus[5], kColourBusIdle);
        EXPECT_FALSE(shown().I2CStatusLabelVisible[5]);
        EXPECT_EQ(display.text(Label::I2CStatusLabel0), "I2C:  ---");
    }
}

TEST_F(BusTest, ServedWriteIsNotRepeatedAndDoesNotWipeTheNextRequestsData) {
    poke(ports.I2CDevIDPort, 2);
    poke(ports.I2CCmdPort, 0x02);
    bus.IODMA_PortCheck();
    bus.IODMA_I2C_WriteData();
    // Without this reset the next write step would serve the old request again and clear the
    // buffer the program is just filling.
    EXPECT_EQ(bus.latches().I2CWriteDev, 0);

    // The program prepares its next write over several microinstructions.
    poke(ports.I2CWrBufPort[0], 0x42);
    // Only the data byte is there yet, without device or command, so these passes find no request
    // and must leave the buffer alone.
    for (int i = 0; i < 3; ++i) {
        bus.IODMA_PortCheck();
        bus.IODMA_I2C_WriteData();
    }
    EXPECT_EQ(log, std::vector<std::string>{"I2"});
    EXPECT_EQ(peek(ports.I2CWrBufPort[0]), 0x42);
    EXPECT_EQ(shown().I2CBus[0], kColourControllerIdle);
}

TEST_F(BusTest, ReadTransfersAlignedRegistersAndLeavesTheRestOfTheBufferZero) {
    for (int r = 0; r < 8; ++r) i2cReg(4, r) = static_cast<std::int16_t>(0x10 + r);
    struct Case {
        int command;
        int reg;
        std::array<int, 4> buffer;
    };
    // Aligned as for writing: four bytes at register 7 start at 4, and two bytes at register 3
    // start at 2.
    const Case cases[] = {
        {0x07, 7, {0x14, 0x15, 0x16, 0x17}},
        {0x05, 3, {0x12, 0x13, 0, 0}},
        {0x03, 6, {0x16, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "command " << c.command << " register " << c.reg);
        // Filled with a value that no register holds, so that a buffer byte left over from before
        // would show up behind a short read.
        for (int a : ports.I2CRdBufPort) poke(a, 0xEE);
        poke(ports.I2CRegAdrPort, c.reg);
        poke(ports.I2CDevIDPort, 4);
        poke(ports.I2CCmdPort, c.command);
        bus.IODMA_PortCheck();
        // The write step comes first in the order of the steps and must pass over a latched read
        // without ending it, as the label still shows.
        bus.IODMA_I2C_WriteData();
        EXPECT_EQ(display.text(Label::I2CStatusLabel0), "I2C: Rd");
        bus.IODMA_I2C_ReadData();
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(peek(ports.I2CRdBufPort[i]), c.buffer[i]) << i;
        for (int a : {ports.I2CDevIDPort, ports.I2CCmdPort, ports.I2CRegAdrPort}) EXPECT_EQ(peek(a), 0);
        // The text after a read has one blank before the dashes, while the idle text and the text
        // after a write have two. The comparison is exact, so the spacing counts.
        EXPECT_EQ(display.text(Label::I2CStatusLabel0), "I2C: ---");
        EXPECT_EQ(shown().I2CBus[0], kColourControllerIdle);
    }
    EXPECT_TRUE(log.empty());  // a read runs no chip command

    // The served read is dropped: the data waits in the buffer for the program.
    bus.IODMA_PortCheck();
    bus.IODMA_I2C_ReadData();
    // 16H comes from the last case. A repeated read would have cleared or replaced it.
    EXPECT_EQ(peek(ports.I2CRdBufPort[0]), 0x16);
}

TEST_F(BusTest, TransferNamingNoDeviceMovesNoRegisterButStillRunsTheHandler) {
    // The machine reset runs every handler, whatever DeviceID holds.
    for (int id : {0, 9, 0x7FFF, -1}) {
        SCOPED_TRACE(id);
        for (auto& d : machine().I2CRegs) d.fill(0);
        log.clear();
        poke(ports.I2CWrBufPort[0], 0x55);
        poke(ports.I2CDevIDPort, id);
        poke(ports.I2CCmdPort, 0x02);
        // The argument names the chip whose handler runs, while the device register decides where
        // the data goes. None of these ids leads to a device, so 55H is dropped, the request is
        // cleared and chip 1 still runs.
        bus.i2cWriteTransfer(1);
        for (const auto& d : machine().I2CRegs) {
            for (auto r : d) EXPECT_EQ(r, 0);
        }
        EXPECT_EQ(log, std::vector<std::string>{"I1"});
        EXPECT_EQ(peek(ports.I2CDevIDPort), 0);
        EXPECT_EQ(peek(ports.I2CWrBufPort[0]), 0);
    }
}

// The request fields are bit masks in which bit n - 1 stands for device n: 81H means devices 1 and
// 8.
struct DmaCase {
    const char* name;
    int readOnce, readPerm, writeOnce, writePerm;
    std::vector<std::string> calls;
    int readOnceAfter, writeOnceAfter;
};

TEST_F(BusTest, DmaRunsAllReadsBeforeAllWritesInDeviceOrderAndKeepsOnlyPermanentBits) {
    // After serving, the once port keeps its old value And the permanent port: 05H And 01H = 01H,
    // and 42H And 40H = 40H. A permanent bit only preserves a once bit that is set; alone it
    // starts nothing, as the last row shows.
    const DmaCase cases[] = {
        {"once and perm", 0x05, 0x01, 0, 0, {"R1", "R3"}, 0x01, 0},
        {"both directions", 0x04, 0, 0x04, 0, {"R3", "W3"}, 0, 0},
        {"device order", 0x81, 0, 0x42, 0x40, {"R1", "R8", "W2", "W7"}, 0, 0x40},
        {"perm alone", 0, 0xFF, 0, 0xFF, {}, 0, 0},
    };
    for (const DmaCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        poke(ports.DMARdOncePort, c.readOnce);
        poke(ports.DMARdPermPort, c.readPerm);
        poke(ports.DMAWrOncePort, c.writeOnce);
        poke(ports.DMAWrPermPort, c.writePerm);
        bus.IODMA_PortCheck();
        bus.IODMA_DMA_WriteRead();
        EXPECT_EQ(log, c.calls);
        EXPECT_EQ(peek(ports.DMARdOncePort), c.readOnceAfter);
        EXPECT_EQ(peek(ports.DMAWrOncePort), c.writeOnceAfter);
        for (int n = 1; n <= 8; ++n) EXPECT_FALSE(shown().DMAStatusLabelVisible[static_cast<std::size_t>(n)]);
    }
}

TEST_F(BusTest, PermanentRequestIsServedInEveryPhaseTwo) {
    poke(ports.DMARdOncePort, 0x05);
    poke(ports.DMARdPermPort, 0x01);
    for (int i = 0; i < 3; ++i) {
        bus.IODMA_PortCheck();
        bus.IODMA_DMA_WriteRead();
    }
    // The first pass serves devices 1 and 3. Bit 2 is then dropped for want of a permanent bit,
    // and the two later passes serve device 1 alone.
    EXPECT_EQ(log, (std::vector<std::string>{"R1", "R3", "R1", "R1"}));
}

TEST_F(BusTest, OnceBitSetAfterTheLatchWaitsForTheNextPhaseOne) {
    bus.IODMA_PortCheck();
    poke(ports.DMAWrOncePort, 0x08);  // a dialog between phase 1 and phase 2
    bus.IODMA_DMA_WriteRead();
    EXPECT_TRUE(log.empty());
    // The step may only clear bits it has served; wiping the whole port would lose this request.
    EXPECT_EQ(peek(ports.DMAWrOncePort), 0x08);
    bus.IODMA_PortCheck();
    bus.IODMA_DMA_WriteRead();
    EXPECT_EQ(log, std::vector<std::string>{"W4"});
    EXPECT_EQ(peek(ports.DMAWrOncePort), 0);
}

TEST_F(BusTest, PhaseOneDrawsTheLatchedDmaRequests) {
    poke(ports.DMARdOncePort, 0x01);
    poke(ports.DMAWrOncePort, 0x06);
    bus.IODMA_PortCheck();
    const PeripheryBusDisplay& b = shown();
    EXPECT_EQ(b.DMALeseBus[9], kColourDmaRead);
    EXPECT_EQ(b.DMALeseBus[10], kColourDmaRead);
    EXPECT_EQ(b.DMASchreibBus[9], kColourDmaWrite);
    EXPECT_TRUE(b.DMAStatusLabelVisible[9]);
    const std::array<std::uint32_t, 4> read{kColourDmaRead, kColourBusIdle, kColourBusIdle, kColourBusIdle};
    const std::array<std::uint32_t, 4> write{kColourBusIdle, kColourDmaWrite, kColourDmaWrite, kColourBusIdle};
    for (std::size_t n = 1; n <= 4; ++n) {
        EXPECT_EQ(b.DMALeseBus[n], read[n - 1]) << n;
        EXPECT_EQ(b.DMASchreibBus[n], write[n - 1]) << n;
        // A label covers both directions: device 1 has a read, devices 2 and 3 a write, and device
        // 4 nothing.
        EXPECT_EQ(b.DMAStatusLabelVisible[n], n <= 3) << n;
    }

    poke(ports.DMARdOncePort, 0);
    poke(ports.DMAWrOncePort, 0);
    bus.IODMA_PortCheck();
    EXPECT_EQ(shown().DMALeseBus[9], kColourBusIdle);
    EXPECT_EQ(shown().DMASchreibBus[10], kColourControllerIdle);
    EXPECT_FALSE(shown().DMAStatusLabelVisible[9]);
}

TEST_F(BusTest, DetectionShowsTheRequestedLines) {
    machine().IRQRequest[0] = 1;
    machine().IRQRequest[2] = 1;
    bus.IODMA_IRQ_Detect();
    // Bit i of the status is request i, so flags 0 and 2 give 1 + 4 = 05H.
    EXPECT_EQ(machine().IRQStatus, 0x05);
    EXPECT_EQ(display.text(Label::IRQStatusLabel0), "IRQ:  05H");
    EXPECT_EQ(shown().IRQBus[0], kColourIrqRequest);
    EXPECT_EQ(shown().IRQBus[1], kColourBusIdle);
    EXPECT_TRUE(shown().IRQStatusLabelVisible[3]);
    EXPECT_FALSE(shown().IRQStatusLabelVisible[2]);
    EXPECT_EQ(shown().IRQBus[7], kColourIrqRequest);
    // Detection does not consume the flags.
    EXPECT_EQ(machine().IRQRequest[0], 1);

    machine().IRQRequest = {};
    bus.IODMA_IRQ_Detect();
    EXPECT_EQ(display.text(Label::IRQStatusLabel0), "IRQ:  ---");
    EXPECT_EQ(shown().IRQBus[6], kColourControllerIdle);
}

// An idle bus is not drawn again, but whatever else changed a line in between
// (the reset, a dialog, a restored display) is drawn over by the next step.
TEST_F(BusTest, UnchangedRequestsCostNoRevisionButAChangedLineIsRedrawn) {
    poke(ports.DMARdOncePort, 0x01);
    bus.IODMA_PortCheck();
    bus.IODMA_IRQ_Detect();
    // The revision serves as a count of redraws: if it is the same after two more steps, nothing
    // was set again.
    const std::uint64_t drawn = display.peripheryBusRevision();
    bus.IODMA_PortCheck();
    bus.IODMA_IRQ_Detect();
    EXPECT_EQ(display.peripheryBusRevision(), drawn);

    PeripheryBusDisplay other = shown();
    other.DMALeseBus[1] = kColourBusIdle;
    other.IRQBus[3] = kColourIrqRequest;
    other.IRQStatusLabelVisible[4] = true;
    // The requests are still the same as before. A step that compared them only with its own last
    // request would skip the drawing and leave these changes standing.
    display.setPeripheryBus(other);
    bus.IODMA_PortCheck();
    bus.IODMA_IRQ_Detect();
    EXPECT_EQ(shown().DMALeseBus[1], kColourDmaRead);
    EXPECT_EQ(shown().IRQBus[3], kColourBusIdle);
    EXPECT_FALSE(shown().IRQStatusLabelVisible[4]);
}

// All fields but the name are bit masks with bit i for interrupt line i. The After fields give the
// set and next ports once the event has been stored.
struct StoreCase {
    const char* name;
    int requests;  // bit i = IRQRequest(i)
    int set, disabled, masked, next;
    int setAfter, nextAfter;
};

TEST_F(BusTest, StoringEventsRespectsDisabledMaskedAndAPendingNext) {
    // Detected lines that are not disabled are added to the set port. If the next port is 0, the
    // lowest unmasked line among 0 to 5 moves from set to next. In the second row 24H Or 10H =
    // 34H; the lowest bit 04H goes to next and 30H remains. A next port that is already in use is
    // left alone, so the third row keeps 20H and only collects 0BH.
    const StoreCase cases[] = {
        {"disabled line lost", 0x05, 0, 0x04, 0, 0, 0x00, 0x01},
        {"lowest line first", 0x24, 0x10, 0, 0, 0, 0x30, 0x04},
        {"next pending", 0x03, 0x08, 0, 0, 0x20, 0x0B, 0x20},
        {"all masked", 0x06, 0, 0, 0x3F, 0, 0x06, 0},
        {"no request", 0x00, 0x03, 0, 0, 0, 0x03, 0},
        {"bits without a line", 0x02, 0xC0, 0, 0, 0, 0xC0, 0x02},
        {"only lines beyond 5", 0x00 | 0x01, 0xC0, 0x01, 0, 0, 0xC0, 0},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 6; ++i) machine().IRQRequest[static_cast<std::size_t>(i)] = (c.requests >> i) & 1;
        poke(ports.IRQSetPort, c.set);
        poke(ports.IRQDisabledPort, c.disabled);
        poke(ports.IRQMaskPort, c.masked);
        poke(ports.IRQNextPort, c.next);
        bus.IODMA_IRQ_Detect();
        bus.IODMA_IRQ_StoreEvent();
        EXPECT_EQ(peek(ports.IRQSetPort), c.setAfter);
        EXPECT_EQ(peek(ports.IRQNextPort), c.nextAfter);
        EXPECT_EQ(machine().IRQStatus, 0);
        // The flags of disabled lines are cleared too, so such a request is lost for good, while a
        // masked one survives in the set port.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(machine().IRQRequest[static_cast<std::size_t>(i)], 0) << i;
    }
}

TEST_F(BusTest, RequestRaisedAfterDetectionWaitsForTheNextOne) {
    machine().IRQRequest[0] = 1;
    bus.IODMA_IRQ_Detect();
    machine().IRQRequest[3] = 1;  // a key press between phase 2 and phase 3
    // Storing clears the flags named in IRQStatus, not whatever is set by now. Clearing the whole
    // array here would lose the key press.
    bus.IODMA_IRQ_StoreEvent();
    EXPECT_EQ(machine().IRQRequest[0], 0);
    EXPECT_EQ(machine().IRQRequest[3], 1);
    EXPECT_EQ(peek(ports.IRQNextPort), 0x01);

    poke(ports.IRQNextPort, 0);  // the interrupt entry took line 0
    bus.IODMA_IRQ_Detect();
    bus.IODMA_IRQ_StoreEvent();
    EXPECT_EQ(peek(ports.IRQNextPort), 0x08);
}

TEST_F(BusTest, MaskedEventIsSelectedOnceItsMaskIsCleared) {
    machine().IRQRequest[1] = 1;
    poke(ports.IRQMaskPort, 0x02);
    bus.IODMA_IRQ_Detect();
    bus.IODMA_IRQ_StoreEvent();
    EXPECT_EQ(peek(ports.IRQNextPort), 0);
    EXPECT_EQ(peek(ports.IRQSetPort), 0x02);

    poke(ports.IRQMaskPort, 0);
    machine().IRQRequest[4] = 1;
    bus.IODMA_IRQ_Detect();
    bus.IODMA_IRQ_StoreEvent();
    EXPECT_EQ(peek(ports.IRQNextPort), 0x02);
    EXPECT_EQ(peek(ports.IRQSetPort), 0x10);
}

TEST_F(BusTest, RegisterWritesAreTrackedAndTheReadBufferClearIsDirect) {
    i2cReg(3, 0) = 0x77;
    poke(ports.I2CRdBufPort[1], 0x99);
    poke(ports.I2CDevIDPort, 3);
    poke(ports.I2CCmdPort, 0x03);
    bus.IODMA_PortCheck();
    // Reset after the preparation, so that the 1 checked below can come only from the read itself
    // and not from filling the ports.
    machine().DatenGeaendert = 0;
    bus.I2C_ReadRegisters();
    EXPECT_EQ(peek(ports.I2CRdBufPort[0]), 0x77);
    EXPECT_EQ(peek(ports.I2CRdBufPort[1]), 0);
    EXPECT_EQ(machine().DatenGeaendert, 1);  // the tracked writes of the result
}

}  // namespace
}  // namespace tw::test
