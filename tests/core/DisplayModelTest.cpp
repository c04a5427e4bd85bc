/*
 * Checks what the display model shows and when its revision numbers move. Labels take texts,
 * literals, numbers or values of the machine state, while line colours and the periphery bus are
 * kept beside them with revisions of their own. A window compares revisions to decide whether to
 * repaint, so an unchanged write must not move one and a real change must. Colourings can be
 * handed over as functions that run only when the lines are read, and the DMA lines appear in both
 * the line colours and the bus display.
 */
#include "core/DisplayModel.h"
#include "core/LineSimulation.h"
#include "core/MachineState.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(DisplayModelTest, OnlyRealChangesMoveTheRevisions) {
    DisplayModel d;
    EXPECT_EQ(d.generation(), 0u);
    d.setText(Label::MAR, "0000H");
    const std::uint64_t first = d.revision(Label::MAR);
    EXPECT_GT(first, 0u);
    d.setText(Label::MAR, "0000H");
    EXPECT_EQ(d.revision(Label::MAR), first);
    // After one change the generation equals that label's revision, and the repeated text has not
    // moved it.
    EXPECT_EQ(d.generation(), first);

    // A literal repeated costs nothing and changes nothing; a new one shows.
    static const char* const kWait = "DMA: Wait";
    // Both calls pass the same pointer, so the check does not depend on equal literals sharing an
    // address.
    d.setLiteral(Label::DMAStatusLabel0, kWait);
    const std::uint64_t afterLiteral = d.generation();
    d.setLiteral(Label::DMAStatusLabel0, kWait);
    EXPECT_EQ(d.generation(), afterLiteral);
    EXPECT_EQ(d.text(Label::DMAStatusLabel0), "DMA: Wait");
    d.setLiteral(Label::DMAStatusLabel0, "DMA: Read");
    EXPECT_GT(d.generation(), afterLiteral);
    EXPECT_EQ(d.text(Label::DMAStatusLabel0), "DMA: Read");
    // Changing from a literal to a text with the same characters must still read back correctly.
    d.setText(Label::DMAStatusLabel0, "DMA: Read");
    EXPECT_EQ(d.text(Label::DMAStatusLabel0), "DMA: Read");
}

TEST(DisplayModelTest, ValueLabelsAreFormattedFromTheStateWhenRead) {
    // The machine state is reached through a global function, so it is reset first to keep values
    // set elsewhere out of this test.
    resetMachineToProgramStart();
    MachineState& m = machine();
    DisplayModel d;
    // -1 here and 4294967295 below are the signed and unsigned readings of the same 32 bits, so
    // both must show FFFFFFFFH.
    m.ZRegister = -1;
    m.AllzweckRegister[5] = 4294967295.0;
    m.MARWert = 0x2A;
    m.MCOPWert = 0xC;
    m.MDRText = "00FFH";
    // showValue gets only the label. The value comes from the machine state, and the label decides
    // the width: four hex digits for MAR, two for MCOP, while MDR shows its stored text.
    d.showValue(Label::Z_Register);
    d.showValue(Label::Allzweckregister5);
    d.showValue(Label::MAR);
    d.showValue(Label::MCOP);
    d.showValue(Label::MDR);
    EXPECT_EQ(d.text(Label::Z_Register), "FFFFFFFFH");
    EXPECT_EQ(d.text(Label::Allzweckregister5), "FFFFFFFFH");
    EXPECT_EQ(d.text(Label::MAR), "002AH");
    EXPECT_EQ(d.text(Label::MCOP), "0CH");
    EXPECT_EQ(d.text(Label::MDR), "00FFH");
}

// The chips' DMA lines belong to the line colourings and to the periphery:
// both views hold the colour written last.
TEST(DisplayModelTest, DmaLinesFollowTheLastWriterInBothViews) {
    DisplayModel d;
    std::array<std::uint32_t, kLineCount> lit{};
    lit.fill(kKeepLineColour);
    for (int i = 0; i <= 9; ++i) lit[static_cast<std::size_t>(dmaSchreibBus(i))] = 0x0000FF;
    d.setLineColours(lit.data(), static_cast<int>(lit.size()));
    EXPECT_EQ(d.peripheryBus().DMASchreibBus[3], 0x0000FFu);

    PeripheryBusDisplay idle = d.peripheryBus();
    // The fill also reaches entries 0 and 10, which the two views do not share; the checks on both
    // come below.
    idle.DMASchreibBus.fill(0x00C000);
    d.setPeripheryBus(idle);
    EXPECT_EQ(d.lineColours()[static_cast<std::size_t>(dmaSchreibBus(3))], 0x00C000u);
    EXPECT_EQ(d.lineColours()[static_cast<std::size_t>(dmaSchreibBus(0))], 0x0000FFu);  // line 0 is the colourings' alone
    d.setBusEntry(&PeripheryBusDisplay::DMALeseBus, 4, 0x00FFFF);
    EXPECT_EQ(d.lineColours()[static_cast<std::size_t>(dmaLeseBus(4))], 0x00FFFFu);

    const std::uint64_t before = d.peripheryBusRevision();
    // The array equals the one passed first, but the lines have changed since. The call must
    // therefore be compared with the present colours, not with the last array, or the periphery's
    // colour would stay.
    d.setLineColours(lit.data(), static_cast<int>(lit.size()));  // the same colouring again
    EXPECT_EQ(d.peripheryBus().DMASchreibBus[3], 0x0000FFu);
    EXPECT_GT(d.peripheryBusRevision(), before);
    EXPECT_EQ(d.peripheryBus().DMASchreibBus[10], 0x00C000u);  // the internal trunk is the periphery's alone
}

TEST(DisplayModelTest, LineColoursKeepMarkedLinesAndRestoringCountsOn) {
    DisplayModel d;
    const std::uint32_t first[3] = {1, 2, 3};
    d.setLineColours(first, 3);
    const std::uint64_t r = d.linesRevision();
    d.setLineColours(first, 3);
    EXPECT_EQ(d.linesRevision(), r);
    const std::uint32_t second[3] = {kKeepLineColour, 7, kKeepLineColour};
    d.setLineColours(second, 3);
    EXPECT_EQ(d.lineColours()[0], 1u);
    EXPECT_EQ(d.lineColours()[1], 7u);
    EXPECT_EQ(d.lineColours()[2], 3u);

    // A plain copy serves as the saved state and carries the revisions with it.
    const DisplayModel saved = d;
    d.setText(Label::MC, "11");
    const std::uint64_t seen = d.generation();
    d.restoreFrom(saved);
    // The counter must not fall back with the restored contents. If it did, the next change could
    // be given the number a window has already seen, and that window would not repaint.
    EXPECT_GE(d.generation(), seen);
    EXPECT_NE(d.revision(Label::MC), seen) << "a window that showed the text in between repaints";
    EXPECT_EQ(d.text(Label::MC), "");
    d.setText(Label::MC, "01");
    EXPECT_GT(d.revision(Label::MC), seen) << "a later change is new to every window";
}

// A restore is what was saved, revisions included: a window that did not
// render in between has nothing to repaint, and a label never written still
// shows its design text.
TEST(DisplayModelTest, RestoringGivesBackTheSavedRevisions) {
    DisplayModel d;
    d.setText(Label::X_Register, "00000001H");
    const std::uint32_t colours[2] = {4, 5};
    d.setLineColours(colours, 2);
    const DisplayModel saved = d;
    d.setText(Label::X_Register, "00000002H");
    // This label is first written after the copy was made, so restoring must take it back to
    // revision 0, the mark of a label never written.
    d.setText(Label::Dreiphasentakt, "x");
    const std::uint32_t others[2] = {6, 7};
    d.setLineColours(others, 2);
    d.restoreFrom(saved);
    EXPECT_EQ(d.text(Label::X_Register), "00000001H");
    EXPECT_EQ(d.revision(Label::X_Register), saved.revision(Label::X_Register));
    EXPECT_EQ(d.revision(Label::Dreiphasentakt), 0u);
    EXPECT_EQ(d.revision(Label::Y_Register), 0u);
    EXPECT_EQ(d.linesRevision(), saved.linesRevision());
    EXPECT_EQ(d.lineColours()[1], 5u);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

TEST(DisplayModelBusEntry, ChangesTheRevisionOnlyWhenTheEntryChanges) {
    DisplayModel d;
    d.setBusEntry(&PeripheryBusDisplay::IRQBus, 6, kColourControllerIdle);
    const std::uint64_t first = d.peripheryBusRevision();
    // A revision above 0 also shows that the idle colour differs from the entry's initial value.
    EXPECT_GT(first, 0u);
    EXPECT_EQ(d.peripheryBus().IRQBus[6], kColourControllerIdle);
    d.setBusEntry(&PeripheryBusDisplay::IRQBus, 6, kColourControllerIdle);
    // The entry starts as false, so writing false is no change.
    d.setBusEntry(&PeripheryBusDisplay::DMAStatusLabelVisible, 3, false);
    EXPECT_EQ(d.peripheryBusRevision(), first);
    d.setBusEntry(&PeripheryBusDisplay::DMAStatusLabelVisible, 3, true);
    EXPECT_GT(d.peripheryBusRevision(), first);
    EXPECT_TRUE(d.peripheryBus().DMAStatusLabelVisible[3]);
}

}  // namespace
}  // namespace tw

#include "core/LineSimulation.h"

namespace tw {
namespace {

// The colouring is passed as a plain function without room for a context, so its calls are counted
// in a global that the test sets to zero first.
int colouringsComputed = 0;
// The colour encodes the phase, 0x200 for phase 2, so a check on one line tells which request was
// computed. The return value is the number of entries filled.
int colourEveryLine(int phase, std::uint32_t* colours) {
    ++colouringsComputed;
    for (std::size_t i = 0; i < kLineCount; ++i) colours[i] = 0x100u * static_cast<std::uint32_t>(phase);
    return static_cast<int>(kLineCount);
}

// Only the colouring that is read is computed; a DMA entry written after it was asked for wins.
TEST(DisplayModelLines, AColouringIsComputedWhenReadAndALaterBusEntryWins) {
    DisplayModel d;
    colouringsComputed = 0;
    d.colourLinesWhenRead(colourEveryLine, 1);
    // A second request replaces the first before anything is read, so phase 1 is never computed
    // and the count ends at 1.
    d.colourLinesWhenRead(colourEveryLine, 2);
    EXPECT_EQ(colouringsComputed, 0);
    EXPECT_EQ(d.lineColours()[0], 0x200u);
    EXPECT_EQ(colouringsComputed, 1);

    d.colourLinesWhenRead(colourEveryLine, 3);
    d.setBusEntry(&PeripheryBusDisplay::DMALeseBus, 3, 0x00FFFFu);
    EXPECT_EQ(d.lineColours()[static_cast<std::size_t>(dmaLeseBus(3))], 0x00FFFFu);
    EXPECT_EQ(d.lineColours()[0], 0x300u);
    EXPECT_EQ(colouringsComputed, 2);

    d.colourLinesWhenRead(colourEveryLine, 1);
    const std::uint32_t fixed[1] = {0x123456u};
    d.setLineColours(fixed, 1);  // set directly: the pending colouring is dropped
    EXPECT_EQ(d.lineColours()[0], 0x123456u);
    // The count stays at 2, so the request for phase 1 was not computed first and then
    // overwritten.
    EXPECT_EQ(colouringsComputed, 2);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

TEST(DisplayModelNumbers, ANumberIsWrittenWhenReadAndTheSameOneChangesNothing) {
    DisplayModel d;
    // The caption sets the form: 2AH is padded to three hex digits, 5 becomes four binary digits,
    // and the byte count is set two characters wide.
    d.showNumber(Label::MCAR_Speicher, NumberCaption::Hex3, 0x2A);
    d.showNumber(Label::CC_Register_ALU, NumberCaption::Flags, 5);
    d.showNumber(Label::ByteAnzahl, NumberCaption::ByteCount, 4);
    EXPECT_EQ(d.text(Label::MCAR_Speicher), "02AH");
    EXPECT_EQ(d.text(Label::CC_Register_ALU), "0101B");
    EXPECT_EQ(d.text(Label::ByteAnzahl), " 4 Byte");
    const std::uint64_t shown = d.revision(Label::MCAR_Speicher);
    d.showNumber(Label::MCAR_Speicher, NumberCaption::Hex3, 0x2A);
    EXPECT_EQ(d.revision(Label::MCAR_Speicher), shown);
    // Another text in between (a placeholder): the number counts as new again.
    d.setText(Label::MCAR_Speicher, "");
    // If the number were still remembered after setText, this call would look like a repeat and
    // the label would stay blank.
    d.showNumber(Label::MCAR_Speicher, NumberCaption::Hex3, 0x2A);
    EXPECT_GT(d.revision(Label::MCAR_Speicher), shown);
    EXPECT_EQ(d.text(Label::MCAR_Speicher), "02AH");
    d.showNumber(Label::MCAR_Speicher, NumberCaption::Hex3, 0x3FF);
    EXPECT_EQ(d.text(Label::MCAR_Speicher), "3FFH");
}

}  // namespace
}  // namespace tw
