// The display chip: buffer formats, seven-segment layouts and commands, the
// dot LCD's commands, special characters, read-back and the I2C variant.
#include "ChipsFixture.h"
#include "periphery/DisplayChip.h"

#include <string>
#include <vector>

namespace tw::test {
namespace {

// A bit number, not a mask: dmaRead shifts it to 02H, and direct dmaTransfer calls must do the
// same.
constexpr int kDisplayBit = 1;

std::string textOf(int format, bool lcd, std::array<int, 8> bytes, int count) {
    std::string text;
    buildDisplayText(format, lcd, bytes, count, text);
    return text;
}

TEST(DisplayTextTest, BufferFormatsForDigitsAndLcd) {
    struct Case { int format; std::array<int, 8> bytes; int count; const char* digits; const char* lcd; };
    // The digit text is padded or cut on the left to the count, so 255 with count 2 gives "55";
    // numbers on the LCD ignore the count. Digits also lose points and colons and show unsupported
    // letters as blanks: "1Ax-F:.9" shrinks to six characters and gets two blanks in front.
    // Multi-byte values are high byte first: 12H 34H is 4660. Formats 10 to 12 read hundredths of
    // a second, so 5548639 is 15:24:46.39.
    const Case cases[] = {
        {0, {'1', 'A', 'x', '-', 'F', ':', '.', '9'}, 8, "  1A -F9", "1Ax-F:.9"},
        {0, {'1', 'A', 'x', '-', 0, 0, 0, 0}, 3, "1A ", "1Ax"},
        {0, {0x141, 0, 0, 0, 0, 0, 0, 0}, 1, "A", "A"},  // a cell beyond a byte counts And FFH
        {1, {0x12, 0xAB, 0x00, 0xFF, 0x3C, 0x77, 0x88, 0x99}, 10, "12AB00FF3C", "12AB00FF3C"},
        {1, {0x12, 0xAB, 0x00, 0xFF, 0x3C, 0x77, 0x88, 0x99}, 0, "", ""},
        {2, {0x12, 0xAB, 0x00, 0xFF, 0x3C, 0x77, 0x88, 0x99}, 8, "2B0FC789", "2B0FC789"},
        {3, {7}, 10, "         7", "7"},
        {3, {255}, 2, "55", "255"},
        {4, {0x12, 0x34}, 10, "      4660", "4660"},
        {5, {0xFF, 0xFF, 0xFF, 0xFF}, 10, "4294967295", "4294967295"},
        {6, {0x80}, 10, "      -128", "-128"},
        {6, {0x7F}, 10, "       127", "127"},
        {7, {0xFF, 0xFE}, 10, "        -2", "-2"},
        {8, {0xFF, 0xFF, 0xFF, 0xFF}, 10, "-10000E 00", "-1.0000E 00"},
        {8, {0x00, 0x01, 0xE2, 0x40}, 10, " 12346E 05", " 1.2346E 05"},
        {9, {0x3F, 0x80, 0x00, 0x00}, 10, " 10000E 00", " 1.0000E 00"},
        {9, {0xC1, 0x20, 0x00, 0x00}, 10, "-10000E 01", "-1.0000E 01"},
        {10, {0x00, 0x01, 0xE2, 0x40}, 4, "0020", "00:20"},
        {10, {0x00, 0x54, 0xAA, 0x5F}, 4, "1524", "15:24"},  // 5548639 hundredths
        {11, {0x00, 0x54, 0xAA, 0x5F}, 6, "152446", "15:24:46"},
        {12, {0x00, 0x54, 0xAA, 0x5F}, 8, "15244639", "15:24:46.39"},
        {11, {0x02, 0x00, 0x00, 0x00}, 8, "  931224", "93:12:24"},  // hours are not taken modulo 24
        {12, {0xFF, 0xFF, 0xFF, 0xFF}, 10, "1930275295", "11930:27:52.95"},  // beyond 2^31: unsigned
        {13, {1, 2, 3}, 4, "    ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " count " << c.count);
        EXPECT_EQ(textOf(c.format, false, c.bytes, c.count), c.digits);
        EXPECT_EQ(textOf(c.format, true, c.bytes, c.count), c.lcd);
    }
}

class DisplayChipTest : public ChipsTest {
protected:
    // The ten digits read left to right (digit 9 first) as their character codes.
    std::vector<int> codes() {
        std::vector<int> v;
        // The low six bits are the character code; the upper two carry the separators, 40H for a
        // point and 80H for a colon, and are read by separators() below.
        for (int i = 9; i >= 0; --i) v.push_back(out().TrSeg7LED[static_cast<std::size_t>(i)].Value() & 0x3F);
        return v;
    }
    std::vector<int> separators() {
        std::vector<int> v;
        for (int i = 9; i >= 0; --i) v.push_back(out().TrSeg7LED[static_cast<std::size_t>(i)].Value() & 0xC0);
        return v;
    }
    void run(int command, int layout, int bufferFormat, int x, int count, std::initializer_list<int> bytes = {}) {
        // Bytes beyond those given keep their earlier contents in the buffer at 70H, so a test
        // that depends on them must poke them itself.
        pokeAll(0x70, bytes);
        poke(ports.DispXPosPort, x);
        poke(ports.DispCountsPort, count);
        // The high nibble is the digit layout, or the LCD mode when bit 7 of the command addresses
        // the LCD; the low nibble is the buffer format.
        poke(ports.DispModePort, layout * 16 + bufferFormat);
        poke(ports.DispCmdPort, command);
        dmaRead(kDisplayBit);
    }
    // Digits 9 down to 0 show 0 to 9 (the display reads 0 to 9), in character mode.
    void showZeroToNine() {
        for (int i = 0; i < 10; ++i) {
            // SetValue replaces the whole value, so this also clears separators left by an earlier
            // layout.
            out().TrSeg7LED[static_cast<std::size_t>(i)].SetValue(9 - i);
            out().TrSeg7LED[static_cast<std::size_t>(i)].SetMode(1);
        }
    }
    LcdCtlState& lcd() { return out().LCD; }
};

constexpr int B = 16;  // blank

TEST_F(DisplayChipTest, SetCharWritesTheTextRightToLeftFromTheStartDigit) {
    // Format 3 pads 7 to ten characters, so the nine digits to its left are overwritten with
    // blanks.
    run(1, 0, 3, 0, 10, {7});
    EXPECT_EQ(codes(), (std::vector<int>{B, B, B, B, B, B, B, B, B, 7}));
    for (const auto& digit : out().TrSeg7LED) EXPECT_EQ(digit.Mode(), 1);

    // The start digit counts from the right end of the layout. Layout 1 spans digits 6 to 3, so
    // start 0 puts the last character of "0020" on digit 3, and the colon sits on digit 5.
    run(1, 1, 10, 0, 4, {0x00, 0x01, 0xE2, 0x40});  // 20 minutes under the hour:minute layout
    EXPECT_EQ(codes(), (std::vector<int>{B, B, B, 0, 0, 2, 0, B, B, B}));
    EXPECT_EQ(separators(), (std::vector<int>{0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0}));
}

TEST_F(DisplayChipTest, ExponentLayoutRestoresThePointOnDigitEight) {
    // The text for 1.0 is " 10000E 00", without its point. The layout adds 40H to the 1 on digit
    // 8, so the display reads 1.0000E 00.
    run(1, 5, 9, 0, 10, {0x3F, 0x80, 0x00, 0x00});
    EXPECT_EQ(codes(), (std::vector<int>{B, 1, 0, 0, 0, 0, 14, B, 0, 0}));
    EXPECT_EQ(out().TrSeg7LED[8].Value(), 0x40 + 1);
}

TEST_F(DisplayChipTest, LayoutsBlankTheirOutsideAndSetTheirSeparators) {
    struct Case { int layout; std::vector<int> sep; std::vector<bool> blank; };
    // Both lists run from digit 9 to digit 0. Layout 2 keeps digits 7 to 2 with colons on 6 and 4;
    // layout 3 keeps 8 to 1 with colons on 7 and 5 and a point on 3. Layout 9 neither blanks nor
    // separates anything.
    const Case cases[] = {
        {2, {0, 0, 0, 0x80, 0, 0x80, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0, 1, 1}},
        {3, {0, 0, 0x80, 0, 0x80, 0, 0x40, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {4, {0, 0, 0x40, 0, 0x40, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {9, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        showZeroToNine();
        run(3, c.layout, 0, 0, 0);  // "no Command" still runs the layout
        EXPECT_EQ(separators(), c.sep);
        for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(codes()[i] == B, c.blank[i]) << i;
    }
}

TEST_F(DisplayChipTest, InsertAndDeleteShiftTheCodesAndKeepSeparators) {
    showZeroToNine();
    // Command 5 moves the codes toward digit 0: two blanks enter at the left, and the 8 and 9 fall
    // off at the right.
    run(5, 0, 0, 0, 2);
    EXPECT_EQ(codes(), (std::vector<int>{B, B, 0, 1, 2, 3, 4, 5, 6, 7}));
    showZeroToNine();
    // Command 4 moves them the other way, so 0 and 1 are lost and the blanks enter at the right.
    run(4, 0, 0, 0, 2);
    EXPECT_EQ(codes(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, B, B}));
    showZeroToNine();
    run(4, 2, 0, 0, 1);  // layout 2: digits 2 to 7, colons on 4 and 6 stay where they are
    EXPECT_EQ(codes(), (std::vector<int>{B, B, 3, 4, 5, 6, 7, B, B, B}));
    EXPECT_EQ(separators(), (std::vector<int>{0, 0, 0, 0x80, 0, 0x80, 0, 0, 0, 0}));
}

TEST_F(DisplayChipTest, StartDigitsAboveTheLastWriteNothing) {
    for (int command : {1, 2, 4, 5, 8}) {
        SCOPED_TRACE(command);
        showZeroToNine();
        // Layout 0 has digits 0 to 9, so start digit 10 is the first one outside. It isn't wrapped
        // to 0, and the layout itself blanks nothing that could hide a stray write.
        run(command, 0, 3, 10, 10, {7});
        EXPECT_EQ(codes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
}

TEST_F(DisplayChipTest, CountZeroWritesNothingButTheLayoutStillRuns) {
    // The count is taken modulo 11, so 0, 11 and 22 all mean zero characters while 10 remains the
    // largest usable count. Layout 1 still blanks everything outside digits 6 to 3.
    for (int count : {0, 0x0B, 0x16}) {
        for (int command : {1, 2, 4, 5}) {
            showZeroToNine();
            run(command, 1, 3, 0, count, {7});
            EXPECT_EQ(codes(), (std::vector<int>{B, B, B, 3, 4, 5, 6, B, B, B})) << command;
        }
    }
}

TEST_F(DisplayChipTest, ResetSetAllAndCharacterSetCommands) {
    showZeroToNine();
    run(2, 0, 0, 3, 0xFF);  // count 255 mod 11 = 2: digits 3 and 4
    EXPECT_EQ(codes(), (std::vector<int>{0, 1, 2, 3, 4, B, B, 7, 8, 9}));
    // Command 8 fills from start digit 7 up to digit 9 with eights, although the count is 0.
    run(8, 0, 0, 7, 0);
    EXPECT_EQ(codes(), (std::vector<int>{8, 8, 8, 3, 4, B, B, 7, 8, 9}));
    // Command 10 stores 10 to 17 on digits 0 to 7, then 64 and 128, which are code 0 with a point
    // and with a colon. Value() is read unmasked so that these bits show.
    run(10, 0, 0, 0, 0);
    std::vector<int> values;
    for (int i = 9; i >= 0; --i) values.push_back(out().TrSeg7LED[static_cast<std::size_t>(i)].Value());
    EXPECT_EQ(values, (std::vector<int>{128, 64, 17, 16, 15, 14, 13, 12, 11, 10}));
    run(3, 3, 0, 0, 0);  // separators on 3, 5 and 7
    // Command 6 blanks the character codes only, so digit 7 keeps its colon.
    run(6, 3, 0, 0, 0);
    EXPECT_EQ(codes()[2], B);
    EXPECT_EQ(separators()[2], 0x80);
    // Command 7 must end without separators even though layout 3 sets them under other commands.
    run(7, 3, 0, 0, 0);
    EXPECT_EQ(separators(), std::vector<int>(10, 0));
}

TEST_F(DisplayChipTest, CommandZeroChangesNoDigitButShowsTheSpecialCharacters) {
    showZeroToNine();
    // The byte order is reversed: 7AH drives characters 0 to 7, 79H drives 8 to 15 and 78H those
    // from 16. So 05H lights 16 and 18, and 81H lights 8 and 15. FFH at 7AH lights only 0 to 6;
    // its bit 7 leaves character 7 dark.
    pokeAll(0x78, {0x05, 0x81, 0xFF});
    // Command 0 skips the layout too: layout 1 would have blanked digits 9 to 7 and 2 to 0.
    run(0, 1, 3, 0, 10, {7});
    EXPECT_EQ(codes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    std::vector<int> lit;
    for (int i = 0; i < kSpecCharCount; ++i) {
        if (out().SpecChar[static_cast<std::size_t>(i)] == kSpecCharLitColour) lit.push_back(i);
    }
    EXPECT_EQ(lit, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 15, 16, 18}));
    EXPECT_EQ(out().SpecChar[7], kSpecCharDarkColour);
    EXPECT_EQ(kSpecCharDarkColour, 0xD0D000u);
}

TEST_F(DisplayChipTest, LcdCursorModeAndReadBack) {
    lcd().SetXPos(1);
    lcd().SetYPos(1);
    lcd().SetData("A", 0, 255);  // the cell at (1, 1) holds 41H
    // The nines make it visible that the read-back rewrites all eight buffer bytes and not only
    // the two that carry data.
    pokeAll(0x70, {9, 9, 9, 9, 9, 9, 9, 9});
    poke(ports.DispXPosPort, 100);
    poke(ports.DispYPosPort, 40);
    poke(ports.DispModePort, 0x00);
    poke(ports.DispCmdPort, 0x82);
    dmaRead(kDisplayBit);
    // The cursor wraps at the dot size of 96 by 32 even in character mode: 100 becomes 4 and 40
    // becomes 8.
    EXPECT_EQ(lcd().XPos(), 4);
    EXPECT_EQ(lcd().YPos(), 8);
    EXPECT_EQ(lcd().LcdMode(), 0);
    poke(ports.DispXPosPort, 1);
    poke(ports.DispYPosPort, 1);
    dmaTransfer(1 << kDisplayBit, 1 << kDisplayBit);  // read sets the cursor, write reads back
    std::vector<int> values;
    for (int a = 0x70; a <= 0x77; ++a) values.push_back(peek(a));
    // The cell value comes back as 16 bits, high byte first, followed by six zeros.
    EXPECT_EQ(values, (std::vector<int>{0x00, 0x41, 0, 0, 0, 0, 0, 0}));
}

TEST_F(DisplayChipTest, LcdCommandsByMode) {
    // Command 16: character set in mode 0, a filled square in mode 1, a line in mode 2.
    run(0x90, 0, 0, 0, 0);
    EXPECT_EQ(lcd().characterAt(63), 63);
    EXPECT_EQ(lcd().textLength(), 64);

    lcd().ClearDisplay();
    // Format 0 passes the six bytes on as characters, whose codes serve as the figure's
    // parameters; the first four are the two corners.
    run(0x90, 1, 0, 0, 6, {2, 3, 5, 4, 0, 255});  // square (2,3)-(5,4)
    EXPECT_TRUE(lcd().dot(2, 3));
    EXPECT_TRUE(lcd().dot(5, 4));
    EXPECT_FALSE(lcd().dot(6, 4));
    EXPECT_EQ(lcd().LcdMode(), 1);

    lcd().ClearDisplay();
    run(0x91, 2, 0, 0, 6, {0, 0, 7, 0, 0, 255});  // line (0,0)-(7,0)
    EXPECT_TRUE(lcd().dot(7, 0));
    EXPECT_EQ(lcd().LcdMode(), 2);

    lcd().ClearDisplay();
    // A text command under mode 3 would show if it ran: cell 0 would hold 'H' instead of a blank.
    run(0x81, 3, 0, 0, 2, {'H', 'i'});  // modes 3 to 15: LcdMode 0 and no command
    EXPECT_EQ(lcd().LcdMode(), 0);
    EXPECT_EQ(lcd().characterAt(0), ' ');

    // Mode 2 and position 50 are ignored here, so command 0 can't be used just to move the cursor
    // or change the mode.
    run(0x80, 2, 0, 50, 0);  // command 0: the LCD is not touched at all
    EXPECT_EQ(lcd().LcdMode(), 0);
    EXPECT_EQ(lcd().XPos(), 0);
}

TEST_F(DisplayChipTest, I2CWriteRunsOnTheI2CRegistersOnceAndLeavesTheRam) {
    sendI2C(2, 0x06, 0, {'T', 'a', 'r', 'n'});
    sendI2C(2, 0x06, 4, {'w', 'e', 'l', 'd'});
    // Register 13 is the character count. It has to arrive before registers 14 and 15, because the
    // command in 14 executes on arrival.
    sendI2C(2, 0x02, 13, {8});
    sendI2C(2, 0x04, 14, {0x81, 0x00});
    for (int i = 0; i < 8; ++i) EXPECT_EQ(lcd().characterAt(i), std::string("Tarnweld")[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(i2cReg(2, 14), 0);
    // The registers mirror the ports at 70H to 7FH but are separate storage, so the I2C command
    // must not touch the RAM.
    for (int a = 0x70; a <= 0x7F; ++a) EXPECT_EQ(peek(a), 0) << a;

    // Command 2 in graphic mode reads the column at the cursor into registers 0 and 1.
    lcd().SetLcdMode(1);
    lcd().SetByteAt(0xA5, 3, 0, 0, 255);
    // Register 11 is the x position; setting it directly starts no command.
    i2cReg(2, 11) = 3;
    sendI2C(2, 0x04, 14, {0x82, 0x10});
    EXPECT_EQ(i2cReg(2, 0), 0x00);
    EXPECT_EQ(i2cReg(2, 1), 0xA5);
    // These registers still held "rnweld" from the text above, so zeros prove that the read-back
    // clears them.
    for (int r = 2; r < 8; ++r) EXPECT_EQ(i2cReg(2, r), 0) << r;
    sendI2C(2, 0x05, 0);  // I2C read of registers 0 and 1
    EXPECT_EQ(peek(0x58), 0x00);
    EXPECT_EQ(peek(0x59), 0xA5);
}

TEST_F(DisplayChipTest, ResetDarkensTheDigitsAndSpecialCharacters) {
    run(9, 0, 0, 0, 0);
    // Register 10 corresponds to port 7AH, so 7FH lights special characters 0 to 6 when the
    // registers are applied.
    i2cReg(2, 10) = 0x7F;
    core.chipI2CWrite(2);
    EXPECT_EQ(out().SpecChar[0], kSpecCharLitColour);
    // Registers are cleared before the outputs: chipI2CWrite shows the special characters from the
    // registers again, and a remaining 7FH would relight them.
    machine().I2CRegs = {};
    core.clearDisplayChipOutputs();
    core.chipI2CWrite(2);
    for (const auto& digit : out().TrSeg7LED) {
        EXPECT_EQ(digit.Value(), 0);
        EXPECT_EQ(digit.Mode(), 0);
    }
    for (Rgb c : out().SpecChar) EXPECT_EQ(c, kSpecCharDarkColour);
}

}  // namespace
}  // namespace tw::test
