// The keyboard chip: mode decode, buffered ring and unbuffered updates, clear.
#include "ChipsFixture.h"
#include "periphery/KeyboardChip.h"

#include <vector>

namespace tw::test {
namespace {

// Selects this chip in a DMA transfer; it is one less than the chip's I2C device number 6.
constexpr int kKeyBit = 5;

class KeyboardChipTest : public ChipsTest {
protected:
    // The two helpers use opposite directions: the mode is taken over by a DMA read, while a
    // command is carried out by a DMA write, which also puts the results into the cells.
    void mode(int m) {
        poke(ports.KeyModePort, m);
        dmaRead(kKeyBit);
    }
    void command(int c) {
        poke(ports.KeyCmdPort, c);
        dmaWrite(kKeyBit);
    }
    // The eight ring cells. A8H and A9H behind them hold the head, where codes are taken, and the
    // tail, where they are added; AAH and ABH receive the code and character of the key taken.
    std::vector<int> ring() {
        std::vector<int> v;
        for (int a = 0xA0; a <= 0xA7; ++a) v.push_back(peek(a));
        return v;
    }
};

// The low three bits choose the layout, and 6 and 7 fall back to 0; 08H enables the interrupt, 10H
// the sticky mode and 20H the buffer. The two top bits have no effect: C5H decodes just like 05H.
TEST_F(KeyboardChipTest, ModeDecodesLayoutAndSwitches) {
    struct Case { int mode; int layout; int irq; int sticky; int buffered; };
    const Case cases[] = {
        {0x28, 0, 1, 0, 1}, {0x13, 3, 0, 1, 0}, {0x06, 0, 0, 0, 0}, {0xC5, 5, 0, 0, 0}, {0x3F, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        mode(c.mode);
        EXPECT_EQ(pad().KeyPadLayout, c.layout);
        EXPECT_EQ(pad().KeyIRQEnable, c.irq);
        EXPECT_EQ(pad().KeyStickyMode, c.sticky);
        EXPECT_EQ(pad().KeyBuffered, c.buffered);
        EXPECT_EQ(pad().layoutKeys, c.layout == 0 ? 5 : c.layout == 3 ? 35 : 70);
    }
}

TEST_F(KeyboardChipTest, BufferedUpdatesMoveQueuedKeysIntoTheRingAndTakeOneAtATime) {
    mode(0x21);  // layout 1, buffered
    KeyPad_PushKey(3);
    KeyPad_PushKey(4);
    KeyPad_PushKey(5);
    // One command first moves the whole queue into the ring, taking the tail from 0 to 3, and then
    // takes a single code, taking the head from 0 to 1.
    command(1);
    EXPECT_EQ(ring(), (std::vector<int>{0x88, 0x89, 0x8A, 0, 0, 0, 0, 0}));
    EXPECT_EQ(peek(0xAA), 0x88);
    EXPECT_EQ(peek(0xAB), 0x31);
    EXPECT_EQ(peek(0xA8), 1);
    EXPECT_EQ(peek(0xA9), 3);
    EXPECT_EQ(pad().KeyQueueCount, 0);

    command(1);
    EXPECT_EQ(peek(0xAA), 0x89);
    EXPECT_EQ(peek(0xAB), 0x32);
    EXPECT_EQ(peek(0xA8), 2);
    EXPECT_EQ(ring()[0], 0x88);  // taken codes stay in their cells
}

// The ring is full when the cell after the tail is the head, here (7 + 1) mod 8 = 0, so it holds
// at most seven codes. The queue is emptied even though its keys find no room, and the command
// still takes one code.
TEST_F(KeyboardChipTest, AFullRingLosesTheQueuedKeys) {
    mode(0x21);
    pokeAll(0xA0, {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7});
    poke(0xA8, 0);
    poke(0xA9, 7);
    KeyPad_PushKey(3);
    KeyPad_PushKey(4);
    command(1);
    EXPECT_EQ(pad().KeyQueueCount, 0);
    EXPECT_EQ(peek(0xAA), 0xC0);
    EXPECT_EQ(peek(0xAB), 0);  // no key of layout 1 has that code
    EXPECT_EQ(peek(0xA8), 1);
    EXPECT_EQ(peek(0xA9), 7);
}

// An update on an empty ring delivers code 0 and moves neither pointer; the 55H in the first cell
// stays undelivered.
TEST_F(KeyboardChipTest, RingPointersAreComparedModuloEight) {
    mode(0x21);
    poke(0xA0, 0x55);
    poke(0xA8, 1);
    poke(0xA9, 9);  // 9 mod 8 = 1 = head: the ring is empty
    command(1);
    EXPECT_EQ(peek(0xAA), 0);
    EXPECT_EQ(peek(0xA8), 1);
    EXPECT_EQ(peek(0xA9), 9);  // an untouched pointer is written back as read
}

// The ring cells hold scan codes alone. Looking 92H up in the layout now shown would deliver the
// wrong character, so the one from the press has to follow its code through the ring.
TEST_F(KeyboardChipTest, ARingCodeDeliversThePressedKeyAfterALayoutChange) {
    mode(0x22);  // layout 2, buffered
    KeyPad_PushKey(10);  // "6": 92H, 36H
    mode(0x23);          // layout 3: 92H is "9"
    command(1);
    EXPECT_EQ(peek(0xAA), 0x92);
    EXPECT_EQ(peek(0xAB), 0x36);
}

TEST_F(KeyboardChipTest, UnbufferedUpdateTakesTheQueuedKeyAndLeavesTheRing) {
    mode(0x03);
    KeyPad_PushKey(4);  // "2ndF"
    pokeAll(0xA0, {7, 7});
    pad().KeySticky = 0x21;
    poke(0xAC, 9);
    command(1);
    EXPECT_EQ(peek(0xAA), 0x84);
    EXPECT_EQ(peek(0xAB), 0x01);
    EXPECT_EQ(peek(0xAC), 0);
    EXPECT_EQ(peek(0xAD), 0x21);
    EXPECT_EQ(ring()[1], 7);
    // The queue is now empty, so the codes go back to 0 and the key is not seen twice.
    command(1);
    EXPECT_EQ(peek(0xAA), 0);
    EXPECT_EQ(peek(0xAB), 0);
}

TEST_F(KeyboardChipTest, BufferedSinKey) {
    mode(0x23);
    // 11 = 1 * 7 + 4, hence the scan code 80H + 8 + 4 = 8CH.
    KeyPad_PushKey(11);  // row 1, column 4: "sin"
    command(1);
    EXPECT_EQ(peek(0xAA), 0x8C);
    EXPECT_EQ(peek(0xAB), 0x90);
}

TEST_F(KeyboardChipTest, ClearBufferClearsTheRingOnlyInBufferedMode) {
    for (int buffered : {0, 1}) {
        SCOPED_TRACE(buffered);
        mode(buffered ? 0x20 : 0x00);
        pokeAll(0xA0, {1, 2, 3, 4, 5, 6, 7, 8, 3, 4, 0x80, 0x31, 0, 5});
        KeyPad_PushKey(0);
        command(2);
        // Without the buffer only the first cell is cleared and the other seven keep their
        // contents; the cells from A8H to ADH are cleared in both modes.
        EXPECT_EQ(ring(), buffered ? std::vector<int>(8, 0) : (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8}));
        for (int a = 0xA8; a <= 0xAD; ++a) EXPECT_EQ(peek(a), 0) << a;
        EXPECT_EQ(pad().KeyQueueCount, 1);  // the pad's queue survives
        EXPECT_EQ(peek(ports.KeyCmdPort), 2);
        // The clear command leaves the queue alone, so without this the buffered pass would count
        // two keys.
        pad().KeyQueueCount = 0;
    }
}

// The I2C registers mirror the cells from A0H on: register 10 stands for AAH and register 14 for
// the command. A request by I2C reads and writes only this set, which is why the mode cell and AAH
// stay 0 in memory.
TEST_F(KeyboardChipTest, I2CWriteWorksOnTheI2CRegistersAndClearsTheCommand) {
    sendI2C(6, 0x02, 15, {0x23});  // layout 3, buffered
    EXPECT_EQ(pad().KeyPadLayout, 3);
    EXPECT_EQ(pad().KeyBuffered, 1);
    EXPECT_EQ(peek(ports.KeyModePort), 0);

    KeyPad_PushKey(7);  // "7": 88H
    sendI2C(6, 0x02, 14, {1});
    EXPECT_EQ(i2cReg(6, 0), 0x88);
    EXPECT_EQ(i2cReg(6, 10), 0x88);
    EXPECT_EQ(i2cReg(6, 11), 0x37);
    EXPECT_EQ(i2cReg(6, 8), 1);
    EXPECT_EQ(i2cReg(6, 9), 1);
    EXPECT_EQ(i2cReg(6, 14), 0);
    EXPECT_EQ(peek(0xAA), 0);
}

TEST_F(KeyboardChipTest, DmaCommandRepeatsWhileI2CCommandRunsOnce) {
    mode(0x00);
    command(1);
    // The command cell keeps its 1, so another DMA write carries it out again, unlike register 14,
    // which an I2C write sets to 0.
    EXPECT_EQ(peek(ports.KeyCmdPort), 1);
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

using ChipStateTest = ChipsTest;

// Everything set before the save is changed after it, so a part that the restore forgot would show
// the wrong value.
TEST_F(ChipStateTest, TheRateMeasurementFindsTheOutputsAndKeyPadAsItLeftThem) {
    KeyPad_SetLayout(2);
    KeyPad_PushKey(5);
    out().TrSeg7LED[3].SetValue(0x47);
    out().LCD.SetCharAt('Z', 0, 0, 0, 255);
    out().LedCtl[0].SetValue(0x3C);
    out().setSpecChar(4, kSpecCharLitColour);
    core.saveChipState();

    KeyPad_SetLayout(5);
    // Empties the queue; the restore has to bring back the entry with its own character, 38H, as
    // well as the count.
    KeyPad_PopKey();
    out().TrSeg7LED[3].SetValue(0);
    out().LCD.ClearDisplay();
    out().LedCtl[0].SetValue(0);
    out().setSpecChar(4, kSpecCharDarkColour);
    core.restoreChipState();

    EXPECT_EQ(pad().layoutKeys, 20);
    EXPECT_EQ(pad().KeyQueueCount, 1);
    EXPECT_EQ(pad().KeyQueue[0].asciiCode, 0x38);
    EXPECT_EQ(out().TrSeg7LED[3].Value(), 0x47);
    EXPECT_EQ(out().LCD.characterAt(0), 'Z');
    EXPECT_EQ(out().LedCtl[0].Value(), 0x3C);
    EXPECT_EQ(out().SpecChar[4], kSpecCharLitColour);
}

}  // namespace
}  // namespace tw::test
