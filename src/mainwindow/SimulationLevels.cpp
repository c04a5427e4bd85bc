/*
 * Turns clicks on the level items into check marks and into show and hide calls on the diagram
 * parts. click sorts the item into one of four handlers, which work out the new marks from the old
 * ones and set the parts to match. The five CPU levels build on each other, as do the nine chips,
 * so checking one also checks those below it. Chips need the whole CPU: a chip click completes it,
 * and a CPU click clears the chips.
 */
#include "mainwindow/SimulationLevels.h"

namespace tw {

namespace {
using P = DiagramPart;
constexpr int kFirstIc = static_cast<int>(LevelItem::IC_Menue0);
constexpr int kPeripherie = static_cast<int>(LevelItem::Komplette_CPU_Peripherie);
constexpr int kKompletteCpu = static_cast<int>(LevelItem::Komplette_CPU);
}  // namespace

const char* levelItemName(LevelItem item) {
    static const char* const names[kLevelItemCount] = {
        "R0_7", "ALU_Register", "ALU_Reg_RAM", "ALU_Reg_RAM_ROM", "ALU_Reg_RAM_ROM_Adresse", "Komplette_CPU",
        "IC_Menue(0)", "IC_Menue(1)", "IC_Menue(2)", "IC_Menue(3)", "IC_Menue(4)", "IC_Menue(5)", "IC_Menue(6)",
        "IC_Menue(7)", "IC_Menue(8)", "Komplette_CPU_Peripherie"};
    const int i = static_cast<int>(item);
    return i >= 0 && i < kLevelItemCount ? names[i] : "";
}

void SimulationLevels::click(LevelItem item) {
    const int i = static_cast<int>(item);
    if (i >= 0 && i < 5) {
        clickCpuItem(i);
    } else if (i == kKompletteCpu) {
        clickKompletteCpu();
    } else if (i >= kFirstIc && i < kPeripherie) {
        clickIcMenue(i - kFirstIc);
    } else if (i == kPeripherie) {
        clickKompletteCpuPeripherie();
    }
}

// The first `checkedCount` of R0_7 .. ALU_Reg_RAM_ROM_Adresse checked;
// Komplette_CPU follows ALU_Reg_RAM_ROM_Adresse.
void SimulationLevels::setCpuMarks(int checkedCount) {
    for (int i = 0; i < 5; ++i) checked_[static_cast<std::size_t>(i)] = i < checkedCount;
    checked_[kKompletteCpu] = checkedCount >= 5;
}

void SimulationLevels::clearPeriphery() {
    // Komplette_CPU_Peripherie directly follows IC_Menue8 in the enum, so one range clears its
    // mark and the nine chip marks.
    for (int i = kFirstIc; i <= kPeripherie; ++i) checked_[static_cast<std::size_t>(i)] = false;
    for (int i = 0; i < 9; ++i) parts_.hide(peripheryPart(i));
}

void SimulationLevels::clickCpuItem(int item) {
    // Read before setCpuMarks overwrites it. An unchecked item n leads to n + 1 marks, a checked
    // one to n: clicking ALU_Reg_RAM (2) gives 3 marks, and clicking it again gives 2, so R0_7 and
    // ALU_Register stay.
    const bool wasChecked = checked_[static_cast<std::size_t>(item)];
    DiagramParts& p = parts_;
    switch (item) {
    case 0:
        if (!wasChecked) {
            setCpuMarks(1);
            p.show(P::Power); p.show(P::Register); p.hide(P::ALU); p.hide(P::ExtRAM); p.hide(P::MCROM); p.hide(P::MCAdressrechner);
        } else {
            setCpuMarks(0);
            p.hide(P::Power); p.hide(P::MCAdressrechner); p.hide(P::MCROM); p.hide(P::ExtRAM); p.hide(P::ALU); p.hide(P::Register);
        }
        break;
    case 1:
        if (!wasChecked) {
            setCpuMarks(2);
            p.show(P::Register); p.show(P::ALU); p.hide(P::ExtRAM); p.hide(P::MCROM); p.hide(P::MCAdressrechner);
        } else {
            setCpuMarks(1);
            p.hide(P::MCAdressrechner); p.hide(P::MCROM); p.hide(P::ExtRAM); p.hide(P::ALU); p.show(P::Register);
        }
        break;
    case 2:
        if (!wasChecked) {
            setCpuMarks(3);
            p.show(P::Register); p.show(P::ALU); p.show(P::ExtRAM); p.hide(P::MCROM); p.hide(P::MCAdressrechner);
        } else {
            setCpuMarks(2);
            p.hide(P::MCAdressrechner); p.hide(P::MCROM); p.hide(P::ExtRAM); p.show(P::ALU); p.show(P::Register);
        }
        break;
    case 3:
        if (!wasChecked) {
            setCpuMarks(4);
            p.show(P::Register); p.show(P::ALU); p.show(P::ExtRAM); p.show(P::MCROM); p.hide(P::MCAdressrechner);
        } else {
            setCpuMarks(3);
            p.hide(P::MCAdressrechner); p.hide(P::MCROM); p.show(P::ExtRAM); p.show(P::ALU); p.show(P::Register);
        }
        break;
    case 4:
        setCpuMarks(wasChecked ? 4 : 5);
        // MCROM is shown again even when it is visible already: that sets the trunk
        // MCDR_Busleitung back to the MCROM line before MCAdressrechner goes.
        p.show(P::Register); p.show(P::ALU); p.show(P::ExtRAM); p.show(P::MCROM);
        if (wasChecked) p.hide(P::MCAdressrechner); else p.show(P::MCAdressrechner);
        break;
    default: return;
    }
    clearPeriphery();
}

void SimulationLevels::clickKompletteCpu() {
    DiagramParts& p = parts_;
    // With the whole periphery checked, a click removes the chips and keeps the CPU. With only
    // some chips checked, the last branch runs and the CPU goes too.
    if (!checked_[kKompletteCpu]) {
        setCpuMarks(5);
        p.showKompletteCPU();
    } else if (checked_[kPeripherie]) {
        setCpuMarks(5);
        p.show(P::Register); p.show(P::ALU); p.show(P::ExtRAM); p.show(P::MCROM); p.show(P::MCAdressrechner);
    } else {
        setCpuMarks(0);
        p.hide(P::Register); p.hide(P::ALU); p.hide(P::ExtRAM); p.hide(P::MCROM); p.hide(P::MCAdressrechner);
    }
    clearPeriphery();
}

void SimulationLevels::clickKompletteCpuPeripherie() {
    const bool wasChecked = checked_[kPeripherie];
    setCpuMarks(5);
    for (int i = kFirstIc; i <= kPeripherie; ++i) checked_[static_cast<std::size_t>(i)] = !wasChecked;
    parts_.showKompletteCPU();
    for (int i = 0; i < 9; ++i) {
        if (wasChecked) parts_.hide(peripheryPart(i)); else parts_.show(peripheryPart(i));
    }
}

void SimulationLevels::clickIcMenue(int i) {
    setCpuMarks(5);
    parts_.showKompletteCPU();
    const bool wasChecked = checked_[static_cast<std::size_t>(kFirstIc + i)];
    // Unchecking chip i keeps the chips below it. Checked chip 3 gives target 2: chips 0 to 2 stay
    // and 3 to 8 go. Checked chip 0 gives -1, which removes all nine while the CPU stays.
    const int target = wasChecked ? i - 1 : i;
    for (int k = 0; k < 9; ++k) checked_[static_cast<std::size_t>(kFirstIc + k)] = k <= target;
    // The periphery mark is set exactly when all nine chip marks are, whether the chips came one
    // by one or at once.
    if (target == 8) checked_[kPeripherie] = true;
    if (wasChecked) checked_[kPeripherie] = false;
    // Chips already visible are shown again so that the trunks end at the target chip after a
    // higher one goes.
    for (int k = 0; k <= target; ++k) parts_.show(peripheryPart(k));
    for (int k = target + 1; k < 9; ++k) parts_.hide(peripheryPart(k));
}

void SimulationLevels::uncheckAll() {
    checked_.fill(false);
    parts_.hideCPUPeripherie();
}

void SimulationLevels::showAllAndCheck() {
    parts_.showCPUPeripherie();
    checked_.fill(true);
}

}  // namespace tw
