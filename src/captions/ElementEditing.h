#pragma once
// The element edit buttons of the main window: a register button sets one
// register and its label, a microcode-bar button sets fields of the current
// word (and what they feed) and colours the lines of the coming phase again.
//
// Start values and widths come from the machine state, never from a label's
// caption, so a placeholder shown in a label can never be entered. Cancel
// leaves the state and the display exactly as they were. The work (ROM, RAM)
// is not touched, so the unsaved mark stays as it is.
#include "core/DisplayModel.h"
#include "numbersystem/NumberSystemEditor.h"

#include <optional>
#include <string>
#include <string_view>

namespace tw {

struct MachineState;

enum class ElementButton {
    // registers
    Button_CC,
    Button_Maske,
    Button_MCN,
    Button_MCAR_MCAR,
    Button_MCAR_Next,
    Button_MCOP,
    Button_MCROM_MCAR,
    Button_CC_Register_ALU,
    Button_CC_Register,
    Button_X_Register,
    Button_Y_Register,
    Button_Z_Register,
    Button_Register0,
    Button_Register1,
    Button_Register2,
    Button_Register3,
    Button_Register4,
    Button_Register5,
    Button_Register6,
    Button_Register7,
    Button_MAR,
    Button_MDR,
    // microcode-bar fields
    MC_Button,
    MCNext_Button,
    ALU_FC_Button,
    X_Bus_Button,
    Y_Bus_Button,
    Z_Bus_Button,
    IOSchalter_Button,
    IOModus_Button,
    Count
};
inline constexpr int kElementButtonCount = static_cast<int>(ElementButton::Count);

// The main window's control name ("Button_Register(3)" for the array).
std::string elementButtonName(ElementButton button);
// The button of a control name; none for another name.
std::optional<ElementButton> elementButtonByName(std::string_view name);
bool isFieldButton(ElementButton button);

// How the entry opens: EditBits, EditBasis, the start value and the title.
struct ElementEntry {
    int bits = 0;
    int base = 0;
    double start = 0;
    std::string title;
};
// None where the click opens no entry (a language other than 0 and 1).
std::optional<ElementEntry> elementEntry(ElementButton button, const MachineState& m);

// Writes an entry's result into the state and the labels (and recomputes
// what a field feeds); the entry must have been opened as elementEntry says.
void applyElementEntry(ElementButton button, const NumberEntryResult& result, MachineState& m, DisplayModel& d);

// True when a field button colours the lines again before the phase that
// follows a counter of `phasenzaehler` (k = counter mod 3: 0 get, 1 calculate,
// 2 put phase).
bool recoloursBefore(ElementButton button, int phasenzaehler);
// Colours the coming phase's lines when the button's rule asks for it and
// line simulation is on.
void recolourComingPhase(ElementButton button, const MachineState& m, DisplayModel& d);

// The whole click: opens the number entry (EditSystemzahl) and applies its
// answer; true when a value was entered.
bool clickElementButton(ElementButton button, MachineState& m, DisplayModel& d);

// The label a button writes.
Label elementLabel(ElementButton button);
// Writes the button's label from the state as OK on the unchanged start value
// would; the state stays as it is (a Cancel where a language switch's caption
// had taken the value's place).
void showElementStartValue(ElementButton button, const MachineState& m, DisplayModel& d);

}  // namespace tw
