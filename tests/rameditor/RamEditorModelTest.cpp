/*
 * Drives the RAM editor model without a window and checks that its row table, disassembly list and
 * byte boxes agree with the machine's memory. Presses, edits, drags and tracked accesses go in
 * through the model, and the tests compare cells, texts, selection, the changed flag and the
 * dialogs to update. Two rows must be kept apart: the selected row is the one shown, while the
 * current row is the one that edits return to. Edits rewrite just the lines they touch, so the
 * list counts as stale until it is disassembled again.
 */
#include "rameditor/RamEditorModel.h"

#include "RamEditorFixture.h"

namespace tw {
namespace {

using testing::RamEditorTest;

TEST_F(RamEditorTest, LoadShowsEveryRowAndLine) {
    // The eight characters probe the edges of the text column: 1EH, 1FH and 7FH appear as they
    // are, while 80H and 0 become a dot.
    for (int i = 0; i < 8; ++i) cell(0x100 + i).Wert = static_cast<std::int16_t>("Hi!\x1E\x1F\x7F\x80 "[i]);
    model.load();
    ASSERT_EQ(model.rowCount(), 2048);
    ASSERT_EQ(model.lineCount(), 16384);
    EXPECT_EQ(model.rowText(0).view(), "0000H:  00H 00H 00H 00H 00H 00H 00H 00H   ........");
    EXPECT_EQ(model.rowText(0x20).view(), "0100H:  48H 69H 21H 1EH 1FH 7FH 80H 20H   Hi!\x1E\x1F\x7F. ");
    EXPECT_EQ(model.lineText(0x100), "[0100H]=48H: OpCode 48H          ");
    EXPECT_EQ(model.selectedRow(), 0);
    EXPECT_EQ(model.selectedLine(), 0);
    EXPECT_FALSE(model.disassemblyStale());
    // Loading is not an edit, so the changed flag stays 0.
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

// The table, the list and the boxes agree on row 0, so that a byte edit or
// Reset acts on the row the boxes show.
TEST_F(RamEditorTest, RefreshSelectsRowZeroAndShowsItsCells) {
    cell(0).Wert = 0x1E;  // 30: a character in the row, "." in the box the refresh fills
    cell(1).Wert = 'A';
    numberRow(5);
    model.tablePressed(5);
    EXPECT_EQ(model.currentRow(), 5);
    model.RAMEditorRefresh();
    EXPECT_EQ(model.selectedRow(), 0);
    EXPECT_EQ(model.selectedLine(), 0);
    EXPECT_EQ(model.currentRow(), 0);
    EXPECT_EQ(boxes(), "1E 41 00 00 00 00 00 00");
    EXPECT_EQ(model.addressBox(), "0000H");
    EXPECT_EQ(model.characterBox(), ".A......");
    // The text column starts at 42: 8 characters of address, 8 x 3 for the bytes, 7 blanks between
    // them and 3 before the text. The literal is split because A is a hex digit and would
    // otherwise extend the escape.
    EXPECT_EQ(model.rowText(0).view().substr(42), "\x1E" "A......");
    model.byteBoxFocused(3);
    EXPECT_EQ(model.selectedRow(), 0);
    EXPECT_EQ(model.selectedLine(), 3);
    model.setByteBoxText(3, "77");
    model.validateByteBox(3);
    // The edit must land in cell 3, in the row the boxes show, and not in cell 43 of the row
    // pressed before the refresh.
    EXPECT_EQ(cell(3).Wert, 0x77);
    EXPECT_EQ(rowValues(5), (std::vector<int>{41, 42, 43, 44, 45, 46, 47, 48}));
}

TEST_F(RamEditorTest, RefreshLabelsRowsWithTheirAddressFieldsAndRenumbersInExploration) {
    cell(8).Adresse = 0x7777;
    // Outside exploration mode the refresh shows the stored address field, even an odd one. In
    // exploration mode it first writes the cell's index back into the field. Neither sets the
    // changed flag.
    machine().ErkundungsmodusAktiv = 0;
    model.RAMEditorRefresh();
    EXPECT_EQ(model.rowText(1).view().substr(0, 8), "7777H:  ");
    EXPECT_EQ(model.lineText(8).substr(0, 8), "[7777H]=");
    machine().ErkundungsmodusAktiv = 1;
    model.RAMEditorRefresh();
    EXPECT_EQ(cell(8).Adresse, 8);
    EXPECT_EQ(model.rowText(1).view().substr(0, 8), "0008H:  ");
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(RamEditorTest, ByteBoxesValidateToOneByte) {
    struct Case {
        std::string_view typed;
        std::string_view box;
        int value;
    };
    // The low byte of what was typed counts, so "ABC" keeps BC and "100" becomes 00. Empty input
    // gives 0, and one digit is padded to two.
    const Case cases[] = {{"", "00", 0}, {"7", "07", 7}, {"ABC", "BC", 0xBC}, {"FF", "FF", 255}, {"100", "00", 0}};
    model.tablePressed(3);
    for (const Case& c : cases) {
        typeInto(2, c.typed);
        EXPECT_EQ(model.byteBox(2), c.box) << c.typed;
        EXPECT_EQ(cell(26).Wert, c.value) << c.typed;
        // Byte i of a row starts at column 8 + 4 x i, so box 2 is at 16.
        EXPECT_EQ(model.rowText(3).view().substr(16, 2), c.box) << c.typed;
    }
}

TEST_F(RamEditorTest, AnEditRewritesItsLineInOpcodeFormAndMarksTheListStale) {
    word(4 * 1).Mnemonik = "LD nm";
    cell(0x10).Wert = 1;
    model.load();
    ASSERT_EQ(model.lineText(0x11), "[0011H]=00H: n");
    model.tablePressed(2);
    typeInto(1, "41");
    // The edited cell is an operand of the opcode at 10H, yet its line takes the opcode form,
    // because an edit rewrites one line without looking at the cells before it. The stale flag
    // records that the list needs a new pass.
    EXPECT_EQ(model.lineText(0x11), "[0011H]=41H: OpCode 41H          ");
    EXPECT_EQ(model.lineText(0x12), "[0012H]=00H: m");  // the following lines stay
    EXPECT_EQ(model.selectedLine(), 0x11);
    EXPECT_EQ(model.selectedRow(), 2);
    EXPECT_EQ(model.rowText(2).view(), "0010H:  01H 41H 00H 00H 00H 00H 00H 00H   .A......");
    EXPECT_EQ(model.characterBox(), ".A......");
    EXPECT_TRUE(model.disassemblyStale());
    EXPECT_EQ(machine().DatenGeaendert, 1);
}

TEST_F(RamEditorTest, ValidatingAnUnchangedByteChangesNoStoredValue) {
    model.tablePressed(8);  // 40H, the IRQ controller
    typeInto(0, "00");
    // The new value equals the old one, so neither the changed flag nor a dialog update follows.
    EXPECT_EQ(machine().DatenGeaendert, 0);
    EXPECT_TRUE(updated.empty());
    EXPECT_TRUE(model.disassemblyStale());  // the line was rewritten all the same
}

TEST_F(RamEditorTest, EditsUpdateTheDialogsShowingTheCell) {
    struct Case {
        int cell;
        std::vector<std::string> dialogs;
    };
    // The addresses sit on or near the borders of the chip ranges: 3FH and C0H lie just outside,
    // and 85H and 86H belong to different chips. From 60H to BFH the chip's own dialog comes first
    // and the DMA controller's second.
    const Case cases[] = {
        {0x3F, {}},
        {0x40, {"IRQControllerForm"}},
        {0x5B, {"I2CControllerForm"}},
        {0x5D, {"DMAControllerForm"}},
        {0x60, {"PortICForm", "DMAControllerForm"}},
        {0x70, {"DispICForm", "DMAControllerForm"}},
        {0x85, {"EventICForm", "DMAControllerForm"}},
        {0x86, {"ClockICForm", "DMAControllerForm"}},
        {0x9F, {"SensorICForm", "DMAControllerForm"}},
        {0xA0, {"KeyBoardICForm", "DMAControllerForm"}},
        {0xB7, {"OutputBufferICForm", "DMAControllerForm"}},
        {0xBA, {"InputBufferICForm", "DMAControllerForm"}},
        {0xC0, {}},
    };
    for (const Case& c : cases) {
        updated.clear();
        model.tablePressed(c.cell / 8);
        // 5AH differs from the blank cell's 0, which is needed because an unchanged value updates
        // no dialog.
        typeInto(c.cell % 8, "5A");
        EXPECT_EQ(updated, c.dialogs) << std::hex << c.cell;
    }
}

TEST_F(RamEditorTest, ADisassemblyClickShowsItsRowUntilAByteBoxGetsTheFocus) {
    numberRow(2);
    numberRow(5);
    model.load();
    model.tablePressed(2);
    model.lineClicked(43);
    EXPECT_EQ(model.selectedRow(), 5);
    EXPECT_EQ(model.currentRow(), 2);
    EXPECT_EQ(boxes(), "29 2A 2B 2C 2D 2E 2F 30");
    EXPECT_EQ(model.addressBox(), "0028H");
    model.byteBoxFocused(4);
    EXPECT_EQ(model.selectedRow(), 2);
    // Focus on box 4 goes back to the current row: 2 x 8 + 4 = 20.
    EXPECT_EQ(model.selectedLine(), 20);
    EXPECT_EQ(boxes(), "11 12 13 14 15 16 17 18");
    EXPECT_EQ(model.addressBox(), "0010H");
}

TEST_F(RamEditorTest, TrackedAccessesMoveTheSelectionButNotTheCurrentRow) {
    model.tablePressed(1);
    model.trackedRead(0x123);
    // Address 123H belongs to row 24H, which starts at 120H.
    EXPECT_EQ(model.selectedRow(), 0x24);
    EXPECT_EQ(model.selectedLine(), 0x123);
    EXPECT_EQ(model.currentRow(), 1);
    EXPECT_EQ(model.addressBox(), "0120H");

    cell(0x200).Adresse = 0x5555;
    model.RAMEditorRefresh();  // exploration renumbers: set it again for the write below
    cell(0x200).Adresse = 0x5555;
    machine().ErkundungsmodusAktiv = 0;
    model.RAMEditorRefresh();
    // The cell is written before the model is told, since the model reads the new value from
    // memory when it rebuilds the row and the line.
    SetExtRAM(0x203, 0x4B, 1);
    model.trackedWrite(0x203);
    // The row takes its label from the address field of its first cell, 5555H, whereas the line
    // uses the field of cell 203H itself.
    EXPECT_EQ(model.rowText(0x40).view(), "5555H:  00H 00H 00H 4BH 00H 00H 00H 00H   ...K....");
    EXPECT_EQ(model.lineText(0x203), "[0203H]=4BH: OpCode 4BH          ");
    EXPECT_EQ(model.selectedLine(), 0x203);
    EXPECT_EQ(model.byteBox(3), "4B");
    EXPECT_EQ(model.addressBox(), "5555H");
    EXPECT_EQ(model.currentRow(), 0);
    EXPECT_TRUE(model.disassemblyStale());
}

TEST_F(RamEditorTest, MovesShiftTheRowsInBetweenTowardsTheSource) {
    struct Case {
        int source, target;
        std::vector<int> rowsAfter;  // which old row each of rows 2..5 holds
    };
    // Moving 2 to 5 pulls rows 3, 4 and 5 up by one and puts the old row 2 at the end. Moving 5 to
    // 2 pushes rows 2, 3 and 4 down instead.
    const Case cases[] = {{2, 5, {3, 4, 5, 2}}, {5, 2, {5, 2, 3, 4}}};
    for (const Case& c : cases) {
        for (int row = 0; row < 8; ++row) numberRow(row);
        machine().DatenGeaendert = 0;
        model.moveRow(c.source, c.target);
        for (int row = 2; row <= 5; ++row) {
            std::vector<int> expected;
            for (int i = 0; i < 8; ++i) expected.push_back(8 * c.rowsAfter[static_cast<std::size_t>(row - 2)] + i + 1);
            EXPECT_EQ(rowValues(row), expected) << c.source << "->" << c.target << " row " << row;
            EXPECT_EQ(model.rowText(row), ramRowText(row));
        }
        // A move carries the values but leaves the address fields in place, so the cells stay
        // numbered in order.
        for (int i = 0; i < 64; ++i) EXPECT_EQ(cell(i).Adresse, i);
        EXPECT_EQ(model.currentRow(), c.target);
        EXPECT_EQ(machine().DatenGeaendert, 1);
        EXPECT_TRUE(model.disassemblyStale());
    }
}

TEST_F(RamEditorTest, DragAsksByTheExactShiftStateAndReturnsToTheCurrentRow) {
    struct Case {
        int shiftState;
        bool answer;
        std::vector<std::string> asked;
        int rowAfter;
        bool copied;
    };
    // The state is compared as a whole: 1 moves and 2 copies, but 3, which has both bits, does
    // neither. Without a confirmed question the selection returns to row 3.
    const Case cases[] = {
        {0, true, {}, 3, false},                 {1, true, {"move 24 72"}, 9, true},
        {1, false, {"move 24 72"}, 3, false},    {2, true, {"copy 24 72"}, 9, true},
        {3, true, {}, 3, false},                 {4, true, {}, 3, false},
        {5, true, {}, 3, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // Setup does not empty the list of questions, so the previous case's entries have to be
        // removed here.
        questions.asked.clear();
        numberRow(3);
        questions.answer = c.answer;
        model.tablePressed(3);
        model.tableReleased(9, c.shiftState);
        EXPECT_EQ(questions.asked, c.asked) << c.shiftState;
        EXPECT_EQ(model.currentRow(), c.rowAfter) << c.shiftState;
        EXPECT_EQ(model.selectedRow(), c.rowAfter) << c.shiftState;
        EXPECT_EQ(model.selectedLine(), 8 * c.rowAfter) << c.shiftState;
        // Cell 72 is the first of row 9, and 25 is the first value of row 3. After a move it holds
        // 25 just as after a copy.
        EXPECT_EQ(cell(72).Wert, c.copied ? 25 : 0) << c.shiftState;
    }
}

TEST_F(RamEditorTest, DragInAnUnknownLanguageAsksNothing) {
    // Without a question in this language there is no confirmation, so the drag changes nothing
    // even though the scripted answer is yes.
    machine().Sprache = 2;
    numberRow(3);
    model.tablePressed(3);
    model.tableReleased(9, 1);
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_EQ(cell(72).Wert, 0);
}

TEST_F(RamEditorTest, MovingARowOntoItselfChangesNothing) {
    numberRow(4);
    model.tablePressed(4);
    model.tableReleased(4, 1);
    // The question is still asked when source and target are the same row, but the confirmed move
    // leaves the data, the changed flag and the list as they were.
    EXPECT_EQ(questions.asked, std::vector<std::string>{"move 32 32"});
    EXPECT_EQ(rowValues(4), (std::vector<int>{33, 34, 35, 36, 37, 38, 39, 40}));
    EXPECT_EQ(machine().DatenGeaendert, 0);
    EXPECT_FALSE(model.disassemblyStale());
}

TEST_F(RamEditorTest, CopiesAndMovesIntoTheChipRegistersUpdateTheirDialogs) {
    numberRow(1);
    model.copyRow(1, 0x0B);  // 58H..5FH: I2C controller and DMA controller
    // A row copy reports each dialog once, although several of the eight cells belong to the same
    // chip.
    EXPECT_EQ(updated, (std::vector<std::string>{"I2CControllerForm", "DMAControllerForm"}));
    EXPECT_EQ(rowValues(0x0B), rowValues(1));
    EXPECT_EQ(model.rowText(0x0B), ramRowText(0x0B));
    updated.clear();
    model.moveRow(1, 0x0E);  // rows 1..0EH change: 40H..77H
    // The whole span from the lower to the higher row counts as touched. The port chip's cells 60H
    // to 6FH hold zeros before and after, and its dialog is still listed, again once.
    EXPECT_EQ(updated, (std::vector<std::string>{"IRQControllerForm", "I2CControllerForm", "PortICForm", "DispICForm",
                                                 "DMAControllerForm"}));
    updated.clear();
    // These rows cover 100H to 10FH, beyond the chip registers.
    model.copyRow(0x20, 0x21);  // zeros over zeros
    EXPECT_TRUE(updated.empty());
}

TEST_F(RamEditorTest, ResetClearsTheSelectedRowAfterAsking) {
    numberRow(8);  // 40H..47H
    model.tablePressed(8);
    questions.answer = false;
    model.resetRow();
    EXPECT_EQ(questions.asked, std::vector<std::string>{"reset 64"});
    // A refused reset leaves the row as it was; the first cell still holds 8 x 8 + 1 = 41H.
    EXPECT_EQ(cell(0x40).Wert, 0x41);

    questions.answer = true;
    model.resetRow();
    EXPECT_EQ(rowValues(8), std::vector<int>(8, 0));
    // Reset clears cell by cell, so the same dialog is reported eight times, unlike a row copy or
    // move.
    EXPECT_EQ(updated, std::vector<std::string>(8, "IRQControllerForm"));
    EXPECT_EQ(model.rowText(8).view(), "0040H:  00H 00H 00H 00H 00H 00H 00H 00H   ........");
    EXPECT_EQ(model.selectedRow(), 8);
    EXPECT_EQ(machine().DatenGeaendert, 1);
    EXPECT_TRUE(model.disassemblyStale());

    machine().Sprache = 7;
    questions.asked.clear();
    // Refills the row so that a reset would show. An unknown language asks nothing and must leave
    // the values alone.
    numberRow(8);
    model.resetRow();
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_EQ(cell(0x40).Wert, 0x41);
}

TEST_F(RamEditorTest, ResetAfterARefreshClearsTheRowTheBoxesShow) {
    numberRow(0);
    numberRow(6);
    model.tablePressed(6);
    model.RAMEditorRefresh();
    model.resetRow();
    // The refresh has moved the current row from 6 to 0, so the question names address 0 and row 6
    // keeps its values.
    EXPECT_EQ(questions.asked, std::vector<std::string>{"reset 0"});
    EXPECT_EQ(rowValues(0), std::vector<int>(8, 0));
    EXPECT_EQ(rowValues(6), (std::vector<int>{49, 50, 51, 52, 53, 54, 55, 56}));
    EXPECT_EQ(model.rowText(0).view().substr(0, 5), "0000H");
    EXPECT_EQ(model.selectedRow(), 0);
    EXPECT_EQ(model.currentRow(), 0);
}

TEST_F(RamEditorTest, RefreshButtonWorksOncePerLoad) {
    model.refreshButton();
    EXPECT_FALSE(model.refreshEnabled());
    cell(0).Wert = 0x77;
    // The first press disabled the button, so this one reads nothing and the row still shows 00
    // although the cell holds 77H. Loading reads memory again and enables the button.
    model.refreshButton();
    EXPECT_EQ(model.rowText(0).view().substr(8, 2), "00");
    model.load();
    EXPECT_TRUE(model.refreshEnabled());
    EXPECT_EQ(model.rowText(0).view().substr(8, 2), "77");
}

TEST_F(RamEditorTest, DisassembleButtonBringsTheListUpToDateAtLineZero) {
    word(4 * 3).Mnemonik = "JP nm";
    model.tablePressed(7);
    // The typed opcode at 38H takes two operands, but the line for 39H does not become n until the
    // whole list is disassembled.
    typeInto(0, "03");
    ASSERT_TRUE(model.disassemblyStale());
    model.disassembleButton();
    EXPECT_FALSE(model.disassemblyStale());
    EXPECT_EQ(model.lineText(0x39), "[0039H]=00H: n");
    EXPECT_EQ(model.selectedLine(), 0);
    EXPECT_EQ(model.selectedRow(), 0);
    EXPECT_EQ(model.currentRow(), 7);
}

}  // namespace
}  // namespace tw
