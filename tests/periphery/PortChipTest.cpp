// The port chip: LED row, level meters, seven-segment digit and 8 x 6 LCD.
#include "ChipsFixture.h"

namespace tw::test {
namespace {

constexpr int kPortBit = 0;

class PortChipTest : public ChipsTest {
protected:
    LcdCtlState& lcd() { return out().LcdCtl; }
    // Packs the eight dots of column x into one number, with row y in bit y, so that a column
    // compares directly with a glyph byte: 0x7E means rows 1 to 6 are lit and rows 0 and 7 are
    // dark.
    int litColumn(int x) {
        int bits = 0;
        for (int y = 0; y < 8; ++y) bits |= lcd().dot(x, y) ? 1 << y : 0;
        return bits;
    }
};

TEST_F(PortChipTest, DmaReadReducesTheModesAndShowsTheValues) {
    struct Case { int ledMode, segHigh, segLow, segMode, meterMode; int wantLed, wantSegValue, wantSeg, wantMeter; };
    // LED and meter modes are reduced modulo 2 and the segment mode modulo 3, so 3 gives 1, 4
    // gives 1 and 6 gives 0. Of the high segment byte the low three bits count: 0x0F with 0x34
    // gives 0x734, and 0xF8 with 0xFF gives 0x0FF.
    const Case cases[] = {
        {0x00, 0x0F, 0x34, 0x04, 0x01, 0, 0x734, 1, 1},
        {0x02, 0x00, 0x12, 0x02, 0x02, 0, 0x012, 2, 0},
        {0x03, 0xF8, 0xFF, 0x06, 0xFF, 1, 0x0FF, 0, 1},
    };
    for (const Case& c : cases) {
        pokeAll(0x60, {0xA5, c.ledMode, c.segHigh, c.segLow, c.segMode, 0x11, 0x22, c.meterMode});
        dmaRead(kPortBit);
        EXPECT_EQ(out().LedCtl[0].Mode(), c.wantLed);
        EXPECT_EQ(out().LedCtl[0].Value(), 0xA5);
        EXPECT_EQ(out().Seg7LedCtl.Value(), c.wantSegValue);
        EXPECT_EQ(out().Seg7LedCtl.Mode(), c.wantSeg);
        EXPECT_EQ(out().LedCtl[1].Mode(), c.wantMeter);
        EXPECT_EQ(out().LedCtl[2].Mode(), c.wantMeter);
        EXPECT_EQ(out().LedCtl[1].Value(), 0x11);
        EXPECT_EQ(out().LedCtl[2].Value(), 0x22);
    }
}

TEST_F(PortChipTest, CharacterModeDrawsTheCharacterOnlyOnCommandOne) {
    pokeAll(0x68, {0x41});
    poke(0x6F, 0);
    poke(0x6E, 0);
    // Command 0 takes over the data byte but draws nothing, so column 0 stays dark until the same
    // data is read again with command 1.
    dmaRead(kPortBit);
    EXPECT_EQ(lcd().LcdData(), 0x41);
    EXPECT_EQ(litColumn(0), 0);
    poke(0x6E, 1);
    dmaRead(kPortBit);
    const auto glyph = glyphColumns(0x41);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(litColumn(x), glyph[static_cast<std::size_t>(x)]) << x;
    EXPECT_EQ(lcd().characterAt(0), 0x41);
    EXPECT_EQ(peek(0x6E), 1);  // the DMA handler keeps its command
}

TEST_F(PortChipTest, GraphicModeDrawsSixColumns) {
    pokeAll(0x68, {0x7E, 0x11, 0x11, 0x11, 0x7E, 0x00, 1, 0x04});  // 6FH = 4: 4 mod 3 = graphic
    dmaRead(kPortBit);
    EXPECT_EQ(lcd().LcdMode(), 1);
    const int want[6] = {0x7E, 0x11, 0x11, 0x11, 0x7E, 0x00};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(litColumn(x), want[x]) << x;
}

TEST_F(PortChipTest, InvertAndClearRunInCharacterAndGraphicModeButNotInPixelMode) {
    struct Case { int mode; int command; bool lit; };
    const Case cases[] = {{0, 2, true}, {1, 2, true}, {2, 2, false}, {0, 3, false}, {5, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " command " << c.command);
        // Each case has to start dark because invert works on what is already shown: a second
        // invert in a row would turn the lit dots off again. Mode 5 reduces to 2, the pixel mode,
        // where invert has no effect.
        lcd().ClearDisplay();
        poke(0x6E, c.command);
        poke(0x6F, c.mode);
        dmaRead(kPortBit);
        EXPECT_EQ(lcd().dot(3, 3), c.lit);
    }
}

TEST_F(PortChipTest, I2CWritePassesModesWholeAndClearsItsCommand) {
    sendI2C(1, 0x02, 1, {0x02});
    EXPECT_EQ(out().LedCtl[0].Mode(), 2);
    // One transfer fills registers 4 to 7. A DMA read would have reduced 5 to 2 and 9 to 1, while
    // here both arrive unchanged.
    sendI2C(1, 0x06, 4, {0x05, 0x00, 0x00, 0x09});  // seg mode 5, meters, meter mode 9
    EXPECT_EQ(out().Seg7LedCtl.Mode(), 5);
    EXPECT_EQ(out().LedCtl[1].Mode(), 9);
    sendI2C(1, 0x02, 14, {0x02});  // invert, in character mode
    EXPECT_TRUE(lcd().dot(0, 0));
    EXPECT_EQ(i2cReg(1, 14), 0);
    EXPECT_EQ(peek(0x6E), 0);
    sendI2C(1, 0x02, 14, {0x03});
    EXPECT_FALSE(lcd().dot(0, 0));
}

TEST_F(PortChipTest, ResetClearsSegmentAndLcdAndTheCleanI2CPassZerosTheRest) {
    pokeAll(0x60, {0xFF, 1, 7, 0xFF, 1, 0xFF, 0xFF, 1, 0x41, 0, 0, 0, 0, 0, 1, 0});
    dmaRead(kPortBit);
    core.clearPortChipOutputs();
    EXPECT_EQ(out().Seg7LedCtl.Value(), 0);
    EXPECT_FALSE(lcd().dot(1, 1));
    // The LED and meter values are checked after this pass, which hands the zeroed registers of
    // chip 1 to the outputs.
    core.chipI2CWrite(1);
    for (const auto& led : out().LedCtl) {
        EXPECT_EQ(led.Mode(), 0);
        EXPECT_EQ(led.Value(), 0);
    }
}

}  // namespace
}  // namespace tw::test
