#pragma once
// The check marks of the sixteen simulation-level items and their clicks.
// The marks are the whole level state; a click sets them and calls the show
// and hide operations of the diagram parts in the order the levels need
// (the chips that stay are shown again in ascending order, so each trunk ends
// at the last chip shown).
#include "mainwindow/DiagramParts.h"

#include <array>

namespace tw {

enum class LevelItem : int {
    R0_7, ALU_Register, ALU_Reg_RAM, ALU_Reg_RAM_ROM, ALU_Reg_RAM_ROM_Adresse, Komplette_CPU,
    IC_Menue0, IC_Menue1, IC_Menue2, IC_Menue3, IC_Menue4, IC_Menue5, IC_Menue6, IC_Menue7, IC_Menue8,
    Komplette_CPU_Peripherie,
    Count
};
inline constexpr int kLevelItemCount = static_cast<int>(LevelItem::Count);
constexpr LevelItem icMenue(int i) { return static_cast<LevelItem>(static_cast<int>(LevelItem::IC_Menue0) + i); }

// The item's object name: "R0_7", ..., "IC_Menue(3)", "Komplette_CPU_Peripherie".
const char* levelItemName(LevelItem item);

class SimulationLevels {
public:
    explicit SimulationLevels(DiagramParts& parts) : parts_(parts) {}

    bool checked(LevelItem item) const { return checked_[static_cast<std::size_t>(item)]; }
    const std::array<bool, kLevelItemCount>& marks() const { return checked_; }

    // A click on an item (the check mark read is the one before the click).
    void click(LevelItem item);

    // Base view: all unchecked, whole diagram hidden.
    void uncheckAll();
    // New and Open: whole diagram shown, then every item checked.
    void showAllAndCheck();

private:
    void clickCpuItem(int item);
    void clickKompletteCpu();
    void clickIcMenue(int i);
    void clickKompletteCpuPeripherie();
    void setCpuMarks(int checkedCount);
    void clearPeriphery();

    DiagramParts& parts_;
    std::array<bool, kLevelItemCount> checked_{};
};

}  // namespace tw
