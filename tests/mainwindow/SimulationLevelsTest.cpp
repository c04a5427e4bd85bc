/*
 * Clicks through the simulation-level menu and checks that the checked items and the visible
 * diagram parts stay in step. SimulationLevels is built on a DiagramModel, and its clicks,
 * showAllAndCheck and uncheckAll must show up in that same model. A state is written as two
 * numbers, and expectLevel turns them into the expected marks and parts for the fixed sequences,
 * the random run and the show-all test alike. Tests call uncheckAll first, so they start from the
 * empty level {0, -1}.
 */
#include "mainwindow/DiagramParts.h"
#include "mainwindow/SimulationLevels.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tw {
namespace {

using L = LevelItem;

// One control that stands for each part being shown.
const char* const kPartWitness[kDiagramPartCount] = {
    "Power", "Register", "ALU_Chip", "RAM", "MCROM", "MC_Rechner", "ControllerFrame(0)", "ICFrame(0)", "ICFrame(1)",
    "ICFrame(2)", "ICFrame(3)", "ICFrame(4)", "ICFrame(5)", "ICFrame(6)", "ICFrame(7)"};

// A level as the marks describe it: cpu = checked items of R0_7 .. ALU_Reg_RAM_ROM_Adresse,
// chips = index of the last checked IC_Menue item (-1 for none).
struct Level {
    // A count from 0 to 5, while chips is an index from -1 to 8: {5, 0} means the complete CPU
    // plus the first IC_Menue item.
    int cpu;
    int chips;
};

void expectLevel(const SimulationLevels& levels, const DiagramModel& diagram, Level want, const std::string& where) {
    SCOPED_TRACE(where);
    // The casts rely on the five CPU items being the first enumerators of LevelItem, in the order
    // in which the diagram grows.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(levels.checked(static_cast<L>(i)), i < want.cpu) << levelItemName(static_cast<L>(i));
    EXPECT_EQ(levels.checked(L::Komplette_CPU), want.cpu == 5);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(levels.checked(icMenue(i)), i <= want.chips) << i;
    EXPECT_EQ(levels.checked(L::Komplette_CPU_Peripherie), want.chips == 8);
    // Must keep the order of kPartWitness. The first two parts appear together at cpu 1;
    // ControllerFrame(0) comes with chips 0, so ICFrame(k) needs chips k + 1.
    const bool shown[kDiagramPartCount] = {
        want.cpu >= 1, want.cpu >= 1, want.cpu >= 2, want.cpu >= 3, want.cpu >= 4, want.cpu >= 5,
        want.chips >= 0, want.chips >= 1, want.chips >= 2, want.chips >= 3, want.chips >= 4,
        want.chips >= 5, want.chips >= 6, want.chips >= 7, want.chips >= 8};
    for (int p = 0; p < kDiagramPartCount; ++p) EXPECT_EQ(diagram.visible(kPartWitness[p]), shown[p]) << kPartWitness[p];
}

struct Sequence {
    const char* name;
    std::vector<L> clicks;
    Level want;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Sequence; it makes parameters print as their name.
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

class LevelSequences : public ::testing::TestWithParam<Sequence> {};

TEST_P(LevelSequences, EndAtTheLevelTheMarksName) {
    DiagramModel diagram;
    SimulationLevels levels(diagram);
    levels.uncheckAll();
    for (L item : GetParam().clicks) levels.click(item);
    expectLevel(levels, diagram, GetParam().want, GetParam().name);
}

// A click on a checked item usually steps back to just below it: icMenue(2) at {5, 7} leaves {5,
// 1}. Komplette_CPU differs: checked with the whole diagram it only drops the periphery, {5, -1},
// but with some or no chips it empties everything, {0, -1}. The names become part of the test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Clicks, LevelSequences,
    ::testing::Values(
        Sequence{"RegistersFromEmpty", {L::R0_7}, {1, -1}},
        Sequence{"RegistersAgainEmpties", {L::ALU_Reg_RAM_ROM, L::R0_7}, {0, -1}},
        Sequence{"RegistersFromWholeDiagramEmpties", {L::Komplette_CPU_Peripherie, L::R0_7}, {0, -1}},
        Sequence{"CheckedRamStepsBackFromWholeDiagram", {L::Komplette_CPU_Peripherie, L::ALU_Reg_RAM}, {2, -1}},
        Sequence{"TwoClicksOnRamFromRegisters", {L::R0_7, L::ALU_Reg_RAM, L::ALU_Reg_RAM}, {2, -1}},
        Sequence{"ChipFromEmptyCompletesCpu", {icMenue(3)}, {5, 3}},
        Sequence{"ChipFromRegisterLevel", {L::R0_7, icMenue(0)}, {5, 0}},
        Sequence{"CheckedControllersRemovePeriphery", {icMenue(5), icMenue(0)}, {5, -1}},
        Sequence{"CheckedChipStepsBackOne", {icMenue(5), icMenue(5)}, {5, 4}},
        Sequence{"LowerCheckedChipStepsBelowIt", {icMenue(7), icMenue(2)}, {5, 1}},
        Sequence{"UncheckedCompleteCpuFromLowerLevel", {L::ALU_Register, L::Komplette_CPU}, {5, -1}},
        Sequence{"UncheckedAddressCalculatorEqualsCompleteCpu", {L::ALU_Register, L::ALU_Reg_RAM_ROM_Adresse}, {5, -1}},
        Sequence{"CheckedCompleteCpuWithWholeDiagram", {L::Komplette_CPU_Peripherie, L::Komplette_CPU}, {5, -1}},
        Sequence{"CheckedCompleteCpuWithSomeChipsEmpties", {icMenue(4), L::Komplette_CPU}, {0, -1}},
        Sequence{"CheckedCompleteCpuAloneEmpties", {L::Komplette_CPU, L::Komplette_CPU}, {0, -1}},
        Sequence{"CheckedAddressCalculatorLeavesRom", {L::Komplette_CPU, L::ALU_Reg_RAM_ROM_Adresse}, {4, -1}},
        Sequence{"LastChipChecksWholeDiagram", {icMenue(8)}, {5, 8}},
        Sequence{"WholeDiagramAgainKeepsCpu", {L::Komplette_CPU_Peripherie, L::Komplette_CPU_Peripherie}, {5, -1}},
        Sequence{"CheckedCpuItemClearsPeriphery", {icMenue(6), L::ALU_Reg_RAM_ROM}, {3, -1}},
        Sequence{"UncheckedCpuItemClearsPeriphery", {icMenue(6), L::R0_7, L::ALU_Reg_RAM_ROM}, {4, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Random click sequences keep the invariants of the marks, and the diagram
// shows exactly the parts of the checked items.
TEST(SimulationLevels, RandomClicksKeepMarksAndDiagramInStep) {
    DiagramModel diagram;
    SimulationLevels levels(diagram);
    levels.uncheckAll();
    // The fixed seed makes a failing step repeatable with the same standard library; the mapping
    // done by uniform_int_distribution may differ between libraries.
    std::mt19937 random(20261221);
    std::uniform_int_distribution<int> pick(0, kLevelItemCount - 1);
    for (int step = 0; step < 3000; ++step) {
        levels.click(static_cast<L>(pick(random)));
        // Counts the unbroken run of checked items from the first one; a mark found after the run
        // is a gap.
        int cpu = 0;
        while (cpu < 5 && levels.checked(static_cast<L>(cpu))) ++cpu;
        for (int i = cpu; i < 5; ++i) ASSERT_FALSE(levels.checked(static_cast<L>(i))) << "gap at step " << step;
        int chips = -1;
        while (chips < 8 && levels.checked(icMenue(chips + 1))) ++chips;
        for (int i = chips + 1; i < 9; ++i) ASSERT_FALSE(levels.checked(icMenue(i))) << "gap at step " << step;
        ASSERT_TRUE(chips < 0 || cpu == 5) << "periphery without complete CPU at step " << step;
        // The wanted level is read from the marks themselves, so this checks the diagram and the
        // two "complete" items against them, not which level a click should reach.
        expectLevel(levels, diagram, {cpu, chips}, "step " + std::to_string(step));
        // expectLevel uses EXPECT, which does not end the test, so without this return one
        // mismatch would be reported again at later steps.
        if (::testing::Test::HasFailure()) return;
        // Every trunk ends at the line of the last part shown on it.
        if (cpu >= 4) {
            const char* line = cpu == 5 ? "MCDR_AdressrechnerToMCBus" : "MCDR_SpeicherTOMCBus";
            const Rect l = windowRect(controlIndex(line));
            // The top of the trunk comes from the fixed window layout and only its height from the
            // model, so their sum is the current lower end.
            ASSERT_EQ(windowRect(controlIndex("MCDR_Busleitung")).y + diagram.height("MCDR_Busleitung"), l.bottom());
        }
        if (chips >= 1) {
            const Rect l = windowRect(controlIndex("I2CBus", chips));
            ASSERT_EQ(windowRect(controlIndex("I2CBus(9)")).y + diagram.height("I2CBus(9)"), l.bottom()) << step;
            const Rect d = windowRect(controlIndex("DMALeseBus", chips));
            ASSERT_EQ(windowRect(controlIndex("DMALeseBus(9)")).y + diagram.height("DMALeseBus(9)"), d.bottom()) << step;
        }
        if (chips >= 3) {
            // The IRQ lines start with chip item 3: chips 3 ends at IRQBus(0), chips 8 at
            // IRQBus(5). IRQBus(7) is the trunk.
            const Rect l = windowRect(controlIndex("IRQBus", chips - 3));
            ASSERT_EQ(windowRect(controlIndex("IRQBus(7)")).y + diagram.height("IRQBus(7)"), l.bottom()) << step;
        }
    }
}

TEST(SimulationLevels, NewAndOpenShowEverythingAndCheckAll) {
    DiagramModel diagram;
    SimulationLevels levels(diagram);
    levels.uncheckAll();
    levels.showAllAndCheck();
    expectLevel(levels, diagram, {5, 8}, "after showAllAndCheck");
    levels.uncheckAll();
    expectLevel(levels, diagram, {0, -1}, "after uncheckAll");
}

}  // namespace
}  // namespace tw
