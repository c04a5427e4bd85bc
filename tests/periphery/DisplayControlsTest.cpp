// The display control models: LED row, seven-segment digit and dot LCD.
#include "periphery/DisplayControls.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

TEST(LedCtlStateTest, BinaryAndLevelModes) {
    struct Case { int mode; int value; int lit; };
    // Binary mode shows the low eight bits, so 1A5H looks like A5H. Level mode lights a bar from
    // bit 0 upward: any nonzero value tested lights at least one LED, 128 lights five, and 254
    // already lights all eight.
    const Case cases[] = {
        {0, 0xA5, 0xA5}, {0, 0x1A5, 0xA5}, {7, 0x0F, 0x0F},  // unknown modes show as binary
        {1, 0, 0x00},    {1, 1, 0x01},     {1, 128, 0x1F}, {1, 254, 0xFF}, {1, 255, 0xFF},
    };
    for (const Case& c : cases) {
        LedCtlState led;
        led.SetMode(c.mode);
        led.SetValue(c.value);
        EXPECT_EQ(led.litLeds(), c.lit) << c.mode << " " << c.value;
    }
}

TEST(Seg7LedCtlStateTest, SegmentsByMode) {
    struct Case { int mode; int value; unsigned segments; };
    // In character mode the value splits into a six-bit code plus 40H for the point and 80H for
    // the colon; a code without a character, such as 40, leaves the digit dark. Hexadecimal mode
    // uses the low nibble, so 1EH shows E.
    const Case cases[] = {
        {0, 0x3F, 0x3F},                      // binary: the bits themselves
        {0, 0x7FF, 0xFF},                     // bits 8 to 10 of the port's 11-bit value are not shown
        {1, 8, 0x7F},                         // "8"
        {1, 0x40 + 0x0A, 0x77 | kSegPoint},   // "A."
        {1, 0x80 + 16, kSegColon},            // blank with colon
        {1, 17, 0x40},                        // "-"
        {1, 40, 0},                           // no character
        {2, 0x1E, 0x79},                      // hexadecimal: E
    };
    for (const Case& c : cases) {
        Seg7LedCtlState digit;
        digit.SetMode(c.mode);
        digit.SetValue(c.value);
        EXPECT_EQ(digit.litSegments(), c.segments) << c.mode << " " << c.value;
    }
}

TEST(Seg7LedCtlStateTest, GenerationChangesOnlyWithTheState) {
    Seg7LedCtlState digit;
    const auto g = digit.generation();
    // Writing the value and mode already held must not move the counter; otherwise an unchanged
    // digit would look changed to whoever compares generations.
    digit.SetValue(0);
    digit.SetMode(0);
    EXPECT_EQ(digit.generation(), g);
    digit.SetValue(5);
    EXPECT_NE(digit.generation(), g);
}

class LcdTest : public ::testing::Test {
protected:
    LcdCtlState lcd{96, 32};
    int column(int x, int band = 0) const {
        int bits = 0;
        // Packs one band of eight dot rows into a byte with the top dot in bit 0, the same order
        // SetByteAt and glyphColumns use, so results can be compared directly.
        for (int y = 0; y < 8; ++y) bits |= lcd.dot(x, band * 8 + y) ? 1 << y : 0;
        return bits;
    }
    std::string memoryText(int n) const {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>(lcd.characterAt(i));
        return s;
    }
};

TEST_F(LcdTest, GeometryOfTheTwoDisplays) {
    // A cell is 6 dots wide and 8 high, so 96 by 32 dots make 16 columns and 4 rows, and 6 by 8 is
    // exactly one cell.
    EXPECT_EQ(lcd.columns(), 16);
    EXPECT_EQ(lcd.rows(), 4);
    LcdCtlState port(6, 8);
    EXPECT_EQ(port.columns(), 1);
    EXPECT_EQ(port.rows(), 1);
}

TEST_F(LcdTest, OpsCombineThePatternWithinTheMask) {
    struct Case { int before; int op; int mask; int value; int after; };
    // Op 0 replaces, 1 sets, 2 clears and 3 inverts, each within the mask only. Replacing F0H by
    // 03H under mask 0FH keeps the upper half and gives F3H; inverting with FFH under mask 0CH
    // gives FCH.
    const Case cases[] = {
        {0xF0, 0, 0xFF, 0x0F, 0x0F}, {0xF0, 0, 0x0F, 0x03, 0xF3}, {0xF0, 1, 0xFF, 0x0F, 0xFF},
        {0xF0, 2, 0xFF, 0x30, 0xC0}, {0xF0, 3, 0xFF, 0x3C, 0xCC}, {0xF0, 3, 0x0C, 0xFF, 0xFC},
    };
    for (const Case& c : cases) {
        // Op 0 with a full mask sets a known starting byte, whatever the previous case left in the
        // column.
        lcd.SetByteAt(c.before, 10, 2, 0, 0xFF);
        lcd.SetByteAt(c.value, 10, 2, c.op, c.mask);
        EXPECT_EQ(column(10, 2), c.after) << c.op << " " << c.mask;
    }
}

TEST_F(LcdTest, SetDataWritesFromTheCursorByMode) {
    lcd.SetXPos(15);
    lcd.SetYPos(0);
    lcd.SetData("AB", 0, 255);  // character mode: wraps to the next row
    EXPECT_EQ(lcd.characterAt(15), 'A');
    EXPECT_EQ(lcd.characterAt(16), 'B');
    // Cell 15 starts at dot column 15 * 6 = 90, where the first column of the glyph must appear.
    EXPECT_EQ(column(90, 0), glyphColumns('A')[0]);

    lcd.SetLcdMode(1);
    lcd.SetXPos(94);
    // In graphic mode y counts bands of eight rows, so 3 is the bottom band. Columns 94 and 95 are
    // followed by column 0 of the same band.
    lcd.SetYPos(3);
    lcd.SetData(std::string("\x81\x42\x24", 3), 0, 255);  // columns wrap within their band
    EXPECT_EQ(column(94, 3), 0x81);
    EXPECT_EQ(column(95, 3), 0x42);
    EXPECT_EQ(column(0, 3), 0x24);

    lcd.SetLcdMode(2);
    lcd.SetXPos(3);
    lcd.SetYPos(33);  // row 1
    // The explicit length is needed because the text contains a zero byte. Mask 1 keeps bit 0 of
    // each byte, so 03H sets its dot just as 01H does.
    lcd.SetData(std::string("\x01\x00\x03", 3), 0, 1);
    EXPECT_TRUE(lcd.dot(3, 1));
    EXPECT_FALSE(lcd.dot(4, 1));
    EXPECT_TRUE(lcd.dot(5, 1));
    // Hits the dot at x = 3 again, since SetData leaves the cursor where it was.
    lcd.SetData(std::string("\x01", 1), 3, 1);  // invert
    EXPECT_FALSE(lcd.dot(3, 1));
}

TEST_F(LcdTest, GetDataReadsTheCellColumnOrDotAtTheCursor) {
    lcd.SetCharAt('Q', 2, 1, 0, 255);
    lcd.SetXPos(2 + 16);  // positions beyond the display wrap
    lcd.SetYPos(1);
    lcd.GetData();
    EXPECT_EQ(lcd.LcdData(), 'Q');
    lcd.SetLcdMode(1);
    // Cell column 2 begins at dot column 12. The y position is still 1, which now means the second
    // band, the one holding that row of cells.
    lcd.SetXPos(12);
    lcd.GetData();
    EXPECT_EQ(lcd.LcdData(), glyphColumns('Q')[0]);
    lcd.SetLcdMode(2);
    lcd.SetXPos(12);
    // Dot row 8 is the top row of that band, so the dot equals bit 0 of the glyph's first column.
    lcd.SetYPos(8);
    lcd.GetData();
    EXPECT_EQ(lcd.LcdData(), (glyphColumns('Q')[0] & 1) ? 1 : 0);
    lcd.SetLcdMode(9);  // unknown modes act as character mode
    lcd.SetXPos(2);
    lcd.SetYPos(1);
    lcd.GetData();
    EXPECT_EQ(lcd.LcdData(), 'Q');
}

TEST_F(LcdTest, CharacterMemoryEditing) {
    std::string text = "HELLO";
    lcd.AppendChar(text);
    text = "!!";
    lcd.AppendChar(text);
    EXPECT_EQ(memoryText(7), "HELLO!!");
    lcd.SetXPos(1);
    text = "ab";
    // Inserts at the cursor, so the cells from index 1 on move right, whereas AppendChar works at
    // the end of the text wherever the cursor is.
    lcd.InsertChar(text);
    EXPECT_EQ(memoryText(9), "HabELLO!!");
    lcd.SetXPos(3);
    text = "x";
    // Removes the 'b' before the cursor and moves the cursor back to 2. DeleteChar below removes
    // the 'E' at the cursor and doesn't move it.
    lcd.BackspaceChar(text);
    EXPECT_EQ(memoryText(8), "HaELLO!!");
    EXPECT_EQ(lcd.XPos(), 2);
    text = "";
    lcd.DeleteChar(text);  // at least one character
    EXPECT_EQ(memoryText(7), "HaLLO!!");
    EXPECT_EQ(lcd.textLength(), 7);
    // Dot column 6 is the start of cell 1, so edits reach the dots as well as the memory.
    EXPECT_EQ(column(6), glyphColumns('a')[0]);  // plotted

    std::string full(70, 'z');
    lcd.AppendChar(full);  // the memory holds 64 cells; the rest is dropped
    EXPECT_EQ(lcd.textLength(), 64);
    lcd.SetXPos(0);
    lcd.SetYPos(0);
    // Inserting into full memory pushes cells off the end; the length must not grow past 16 * 4 =
    // 64.
    lcd.InsertChar(full);
    EXPECT_EQ(lcd.textLength(), 64);
}

TEST_F(LcdTest, CharacterSetsClearAndInvert) {
    lcd.CharSet3();
    // Set 3 starts at code 3 * 64 = 128 and fills all 64 cells, ending at 191.
    EXPECT_EQ(lcd.characterAt(0), 128);
    EXPECT_EQ(lcd.characterAt(63), 191);
    lcd.ClearDisplay();
    for (int x = 0; x < 96; ++x) EXPECT_EQ(column(x, 3), 0);
    EXPECT_EQ(lcd.characterAt(0), ' ');
    lcd.InvertDisplay();
    EXPECT_TRUE(lcd.dot(95, 31));
    // Memory and dots are separate: the inverted dots survive until PlotCharMemory draws the blank
    // cells over them.
    lcd.ClearMemory();  // the dots stay
    EXPECT_TRUE(lcd.dot(0, 0));
    lcd.PlotCharMemory();
    EXPECT_FALSE(lcd.dot(0, 0));
}

TEST_F(LcdTest, FiguresFromBarSeparatedOrCharacterParameters) {
    // Corners are x, y, x, y and belong to the figure, so (3,2) is lit while (4,2) and (1,3) stay
    // dark.
    std::string square = "1|1|3|2";
    lcd.FillSquare(square);
    EXPECT_TRUE(lcd.dot(1, 1) && lcd.dot(3, 2));
    EXPECT_FALSE(lcd.dot(4, 2) || lcd.dot(1, 3));

    lcd.ClearDisplay();
    // Without bars each character code is one parameter. The length is given explicitly, so the
    // string holds exactly four values.
    std::string border = std::string("\x0A\x0A\x0E\x0E", 4);  // (10,10)-(14,14) from value bytes
    lcd.DrawBorder(border);
    EXPECT_TRUE(lcd.dot(10, 12) && lcd.dot(14, 14));
    EXPECT_FALSE(lcd.dot(12, 12));

    lcd.ClearDisplay();
    lcd.SetXPos(0);
    lcd.SetYPos(0);
    std::string to = "5|5";
    // Starts at the cursor and leaves it at the end point, so successive calls can continue a
    // line.
    lcd.DrawLineTo(to);
    EXPECT_TRUE(lcd.dot(3, 3));
    EXPECT_EQ(lcd.XPos(), 5);
    // A fifth parameter of 1 clears the dots of the line instead of setting them.
    std::string reset = "0|0|5|5|1";
    lcd.DrawLine(reset);
    EXPECT_FALSE(lcd.dot(3, 3));

    lcd.ClearDisplay();
    std::string circle = "40|16|6|6";
    lcd.DrawCircle(circle);
    // The outline reaches 6 dots from the centre (40,16) on both axes, and the centre itself stays
    // dark.
    EXPECT_TRUE(lcd.dot(46, 16) && lcd.dot(34, 16) && lcd.dot(40, 10) && lcd.dot(40, 22));
    EXPECT_FALSE(lcd.dot(40, 16));
}

TEST_F(LcdTest, FiguresBeyondTheDisplayAreClippedNeverFaulting) {
    // Covers negative and oversized numbers, one too long for 32 bits, empty parameters and raw
    // FFH bytes. Nothing is compared; the test passes if every call returns.
    for (std::string text : {std::string("-99999|-5|99999999999|70000|2|255"), std::string("|||||"), std::string(),
                             std::string("\xFF\xFF\xFF\xFF\xFF\xFF", 6), std::string("0|0|32767|32767")}) {
        lcd.FillSquare(text);
        lcd.DrawBorder(text);
        lcd.DrawLine(text);
        lcd.DrawLineTo(text);
        lcd.DrawCircle(text);
    }
    // Far negative cursor positions must be brought into range before SetData and GetData use them
    // as indexes.
    lcd.SetXPos(-30000);
    lcd.SetYPos(-30000);
    lcd.SetData("abc", 0, 255);
    lcd.GetData();
    SUCCEED();
}

TEST(CharacterGeneratorTest, EveryCodeHasItsOwnGlyph) {
    for (int a = 0; a < 256; ++a) {
        for (int b = a + 1; b < 256; ++b) {
            // The only permitted pair: both glyphs have no dots, so their columns are equal.
            if (a == 0x20 && b == 0x80) continue;  // the blank and the empty mosaic
            EXPECT_NE(glyphColumns(a), glyphColumns(b)) << a << " " << b;
        }
    }
    // Codes above a byte use their low eight bits, so 141H draws the same glyph as 41H.
    EXPECT_EQ(glyphColumns(0x141), glyphColumns(0x41));
}

}  // namespace
}  // namespace tw
