// The key pad: layouts, geometry, queue, sticky flags and interrupts.
#include "ChipsFixture.h"

namespace tw::test {
namespace {

using KeyPadTest = ChipsTest;

// The scan codes follow the place in the grid: 80H + 8 * row + column. Key 14 of the three-column
// layout 1 is row 4, column 2, which gives 80H + 20H + 2 = A2H; key 69 of the seven-column layout
// 5 is row 9, column 6, which gives CEH.
TEST_F(KeyPadTest, LayoutsGiveEachKeyItsCaptionCodesAndColour) {
    struct Case { int layout; int key; const char* caption; int scan; int ascii; Rgb back; Rgb fore; };
    const Case cases[] = {
        {0, 4, "PF#4", 0xA0, 0xF4, 0x404040, 0xFFFFFF},
        {0, 0, "PF#0", 0x80, 0xF0, 0xC0C0C0, 0x000000},
        {1, 3, "1", 0x88, 0x31, 0xC0C0C0, 0x000000},
        {1, 14, "#", 0xA2, 0x23, 0xC0C0C0, 0x000000},
        {2, 2, "PF #3", 0x82, 0xF2, 0x00FF00, 0x000000},
        {2, 10, "6", 0x92, 0x36, 0xC0C0C0, 0x000000},
        {2, 17, "+/-", 0xA1, 0x1A, 0xC0C0C0, 0x000000},
        {3, 4, "2ndF", 0x84, 0x01, 0xFFFF00, 0x000000},
        {3, 6, "CE C", 0x86, 0x02, 0xFF0000, 0x000000},
        {4, 41, "RTN", 0xAE, 0x0D, 0xC0C0C0, 0x000000},
        {5, 6, "CEC", 0x86, 0x02, 0xFF0000, 0x000000},
        {5, 42, "A", 0xB0, 0x41, 0xC0C0C0, 0x000000},
        {5, 69, "SPC", 0xCE, 0x20, 0xC0C0C0, 0x000000},
        {7, 4, "PF#4", 0xA0, 0xF4, 0x404040, 0xFFFFFF},  // any other number builds layout 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << " key " << c.key);
        KeyPad_SetLayout(c.layout);
        const KeyEintrag& e = pad().KeyTable[static_cast<std::size_t>(c.key)];
        EXPECT_EQ(e.Caption, c.caption);
        EXPECT_EQ(e.ScanCode, c.scan);
        EXPECT_EQ(e.ASCIICode, c.ascii);
        EXPECT_EQ(e.ControlIndex, c.key);
        const KeyControl& k = pad().PF[static_cast<std::size_t>(c.key)];
        EXPECT_EQ(k.back, c.back);
        EXPECT_EQ(k.fore, c.fore);
        EXPECT_TRUE(k.visible && k.enabled);
    }
}

TEST_F(KeyPadTest, GeometryFollowsTheFrame) {
    struct Case { int layout; int keys; int width; int height; int left; int top; };
    const Case cases[] = {
        {0, 5, 3150, 675, 49, 273}, {1, 15, 1035, 675, 56, 273}, {2, 20, 765, 675, 70, 273},
        {3, 35, 435, 675, 56, 273}, {4, 42, 435, 570, 56, 245},  {5, 70, 435, 330, 56, 273},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        KeyPad_SetLayout(c.layout);
        const KeyControl& first = pad().PF[0];
        EXPECT_EQ(first.width, c.width);
        EXPECT_EQ(first.height, c.height);
        EXPECT_EQ(first.left, c.left);
        EXPECT_EQ(first.top, c.top);
        // Goes over all the pad's controls, so keys beyond the layout are proved hidden and not
        // merely left out.
        for (int k = 0; k < kPadKeys; ++k) EXPECT_EQ(pad().PF[static_cast<std::size_t>(k)].visible, k < c.keys) << k;
        // The last key: one gap of 15 twips between neighbours.
        const int columns = c.layout == 0 ? 1 : c.layout == 1 ? 3 : c.layout == 2 ? 4 : 7;
        const KeyControl& last = pad().PF[static_cast<std::size_t>(c.keys - 1)];
        // For layout 1 the last key is in column 2 and row 4: left = 2 * 1050 + 56 = 2156 and top
        // = 4 * 690 + 273 = 3033.
        EXPECT_EQ(last.left, (columns - 1) * (c.width + 15) + c.left);
        EXPECT_EQ(last.top, (c.keys / columns - 1) * (c.height + 15) + c.top);
    }
}

TEST_F(KeyPadTest, ArrangingNineColumnsOrElevenRowsDoesNotDivideByZero) {
    KeyPad_ArrangeKeys(9, 11, 1);
    EXPECT_TRUE(pad().PF[0].visible);
    EXPECT_FALSE(pad().PF[1].visible);
    EXPECT_GT(pad().PF[0].width, 0);
}

// The table is not cleared on a change to fewer keys, so entry 69 keeps its old codes. A search by
// scan code must therefore stop at the current layout's key count; otherwise CEH would still find
// the space key.
TEST_F(KeyPadTest, SmallerLayoutLeavesTheLargerOnesEntriesAndHidesTheirKeys) {
    KeyPad_SetLayout(5);
    KeyPad_SetLayout(0);
    EXPECT_EQ(pad().KeyTable[69].Caption, "SPC");
    EXPECT_FALSE(pad().PF[69].visible);
    EXPECT_EQ(asciiOfScanCode(0xCE), 0);  // no key of the current layout has it
    EXPECT_EQ(asciiOfScanCode(0xA0), 0xF4);
}

TEST_F(KeyPadTest, BufferedQueueHoldsEightAndEveryPressRequestsTheInterrupt) {
    KeyPad_SetLayout(1);
    pad().KeyBuffered = 1;
    pad().KeyIRQEnable = 1;
    for (int i = 0; i < 9; ++i) {
        // Cleared before each press so that the check sees this press and not an earlier one. The
        // ninth press finds the queue full and is dropped, yet it still raises the request.
        machine().IRQRequest[kKeyboardIrq] = 0;
        KeyPad_PushKey(3 + i);
        EXPECT_EQ(machine().IRQRequest[kKeyboardIrq], 1) << i;
    }
    EXPECT_EQ(pad().KeyQueueCount, 8);
    // Keys 3 to 10 fill the eight places; key 11 is the one lost.
    EXPECT_EQ(pad().KeyQueue[7].index, 10);

    machine().IRQRequest[kKeyboardIrq] = 0;
    // Takes the oldest key, number 3, and leaves seven. The new request lets a program that reads
    // one key per interrupt empty the whole queue.
    KeyPad_PopKey();
    EXPECT_EQ(pad().KeyRecentCode, 0x88);
    EXPECT_EQ(pad().KeyRecentASCII, 0x31);
    EXPECT_EQ(pad().KeyQueueCount, 7);
    EXPECT_EQ(machine().IRQRequest[kKeyboardIrq], 1);  // keys remain: one more interrupt
}

TEST_F(KeyPadTest, UnbufferedKeepsOnlyTheOldestKey) {
    KeyPad_SetLayout(1);
    KeyPad_PushKey(3);
    // Dropped, because the first key is still waiting; the pop below delivers 31H for key 3.
    KeyPad_PushKey(4);
    EXPECT_EQ(pad().KeyQueueCount, 1);
    pad().KeyIRQEnable = 1;
    KeyPad_PopKey();
    EXPECT_EQ(pad().KeyRecentASCII, 0x31);
    EXPECT_EQ(machine().IRQRequest[kKeyboardIrq], 0);  // none left
    // A pop from the empty queue sets both codes to 0, so the previous key is not delivered twice.
    KeyPad_PopKey();
    EXPECT_EQ(pad().KeyRecentCode, 0);
    EXPECT_EQ(pad().KeyRecentASCII, 0);
}

// The flag is the bit of the key's column, 1 << 4 = 10H here, and a second press clears it again.
// Key 7 is the first key of row 1 in this seven-column layout and so leaves the flags alone.
TEST_F(KeyPadTest, StickyModeTogglesTheFlagOfARowZeroKey) {
    KeyPad_SetLayout(3);
    pad().KeyStickyMode = 1;
    KeyPad_PushKey(4);  // "2ndF", column 4 of row 0
    EXPECT_EQ(pad().KeySticky, 0x10);
    KeyPad_PushKey(7);  // "7", row 1
    EXPECT_EQ(pad().KeySticky, 0x10);
    KeyPad_PushKey(4);
    EXPECT_EQ(pad().KeySticky, 0);
}

// The codes are fixed when the key is pressed. Reading them from the table at the pop would give
// key 10 of layout 3, which is row 1, column 3 and so 8BH.
TEST_F(KeyPadTest, AQueuedKeyDeliversTheKeyThatWasPressedAfterALayoutChange) {
    KeyPad_SetLayout(2);
    KeyPad_PushKey(10);  // "6"
    KeyPad_SetLayout(3);  // key 10 is now "tan"
    KeyPad_PopKey();
    EXPECT_EQ(pad().KeyRecentCode, 0x92);
    EXPECT_EQ(pad().KeyRecentASCII, 0x36);
}

TEST_F(KeyPadTest, KeysOutsideThePadAreIgnored) {
    // Enabled so that a wrongly accepted key would also show up as a request.
    pad().KeyIRQEnable = 1;
    KeyPad_PushKey(80);
    KeyPad_PushKey(-1);
    EXPECT_EQ(pad().KeyQueueCount, 0);
    EXPECT_EQ(machine().IRQRequest[kKeyboardIrq], 0);
}

}  // namespace
}  // namespace tw::test
