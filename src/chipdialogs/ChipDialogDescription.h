#pragma once
// A chip dialog as data. One window class (chipdialogs/gui/ChipDialogWindow.h)
// builds every chip dialog from its description: the register boxes, lists
// and check boxes in the DMA frame, the DMA button, the I2C frame, the IRQ
// frame, the periphery-cycle controls, the status label, Help and OK. A
// description holds no behaviour beyond pure functions of the registers.
//
// Places are twips (left, top, width, height); controls inside a frame are
// placed from the frame's corner. A place with no width is absent.
#include "chipdialogs/RegisterSnapshot.h"
#include "core/CaptionTable.h"
#include "core/IoPortMap.h"
#include "core/ChipDialogUpdates.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tw {

// The port map's fixed addresses, for descriptions written as constants (the
// process's map holds the same addresses from start-up on).
inline constexpr IoPortMap kDialogPorts{};

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr bool present() const { return width > 0 && height > 0; }
};

// A control the template knows by name, with its initial text (the caption
// table replaces it at load where it has a text for the control).
struct PlacedControl {
    std::string_view name;
    TwipsRect place;
    std::string_view text = {};
};

// A label with the same text in both languages (DMALabel(i), I2CLabel, ...).
struct FixedLabel {
    std::string_view name;
    std::string_view text;
    TwipsRect place;
    bool alignRight = false;
};

// A two-digit hex box over one register cell; a read-only box only shows.
struct RegisterBox {
    std::string_view name;  // "IOTextBox(0)"
    int address;
    TwipsRect place;
    bool readOnly = false;
};

// A drop-down list (choice only) over a register field. The field is
// (value And mask) / 2^shift; choosing entry i writes
// (value And Not mask) Or (i * 2^shift And mask).
struct RegisterList {
    std::string_view name;  // "ClockCmdCombo"
    int address;
    int mask;   // FFH for a whole register
    int shift;  // the field's lowest bit
    std::span<const std::string_view> entries;
    TwipsRect place;
    // The entry the chip acts on for a stored register value, read with the
    // other registers where the chip's mode decides it; -1 when it acts on
    // none of the entries (a mode without an entry). None: the field's entry
    // when it has one, else entry 0 (commands out of range do nothing, which
    // entry 0 names).
    int (*shownEntry)(int registerValue, const RegisterSnapshot& registers) = nullptr;
};

// A check box over one register bit.
struct ModeCheck {
    std::string_view name;  // "SensorModeCheck(0)"
    int address;
    int bit;
    TwipsRect place;
};

// The I2C frame: command and register lists, send button, write and read
// buffer boxes, the register set of the chip's I2C device.
struct I2CGroup {
    int device = 0;         // the I2C id: written to 50H, the column of I2CRegs; 0 none
    int registerCount = 16;  // entries of I2CRegCombo and registers listed: 16, 6 or 8
    PlacedControl frame{"I2CConfigFrame", {}};
    // Most dialogs place these alike; a description sets only what differs.
    TwipsRect commandCombo{120, 450, 1905, 330};
    TwipsRect registerCombo{2100, 450, 1905, 330};
    TwipsRect sendButton{120, 810, 1875, 345};
    std::array<int, 4> bufferBoxLefts{2580, 2940, 3300, 3660};
    int writeBoxTop = 810;
    int readBoxTop = 1140;
    int bufferBoxWidth = 345;
    int bufferBoxHeight = 315;
    TwipsRect registerListLabel;
    TwipsRect registerList;
    // I2CLabel (or the two labels "Command" and "Register"), I2CWrLabel, I2CRdLabel.
    std::span<const FixedLabel> labels;
};

// The I2C frame's labels with one caption over both lists: "Cmd / Register",
// and "WrBuf" and "RdBuf" right-aligned at `bufferLabelLeft` beside the boxes.
constexpr std::array<FixedLabel, 3> cmdRegisterI2CLabels(int bufferLabelLeft, int readLabelTop) {
    return {{
        {"I2CLabel", "Cmd / Register", {150, 210, 1395, 195}},
        {"I2CWrLabel", "WrBuf", {bufferLabelLeft, 870, 495, 165}, true},
        {"I2CRdLabel", "RdBuf", {bufferLabelLeft, readLabelTop, 495, 165}, true},
    }};
}

enum class OkAction { Unload, Hide };

struct ChipDialogDescription {
    std::string_view formName;  // the registry's window name, "ClockICForm"
    ChipDialog dialog;
    int configButton;  // ControllerConfigButton(i) of the main window
    std::string_view helpTopic;
    OkAction ok = OkAction::Unload;
    bool okIsDefault = true;
    int width = 0;   // the window, twips
    int height = 0;

    int dmaBit = -1;   // bit d of 5CH..5FH, -1 none
    int irqLine = -1;  // entry of IRQRequest, -1 none
    I2CGroup i2c;

    // Periphery cycle button, continuous check box and 500 ms timer.
    bool peripheryCycle = false;
    bool singleCycleRefreshes = true;

    PlacedControl dmaFrame{"DMAConfigFrame", {}};
    PlacedControl dmaButton{"DMAWrRdCmd", {}};  // inside the DMA frame
    PlacedControl statusLabel;                  // "ClockICCfgLabel"
    PlacedControl irqFrame{"IRQConfigFrame", {}};
    PlacedControl irqCheck{"IRQStatusCheck", {}};  // inside the IRQ frame
    PlacedControl continuousCycleCheck{"ContPeripheryCycleCheck", {}};
    PlacedControl cycleButton{"PeripheryCycleCmd", {}};
    PlacedControl helpButton{"HelpCmd", {}, "&Help"};
    PlacedControl okButton{"OKButton", {}, "OK"};

    // Inside the DMA frame.
    std::span<const FixedLabel> labels;
    std::span<const RegisterBox> boxes;
    std::span<const RegisterList> lists;
    std::span<const ModeCheck> checks;

    // The dialog's own captions and tool tips by control name (the window's
    // own name gives its title); the template's shared texts are in
    // ChipDialogTexts.h, and a dialog's own entry wins.
    std::span<const CaptionPair> captions;
    std::span<const CaptionPair> toolTips;

    // The status label's text (lines end in CR LF as the dialog's text says).
    std::string (*statusText)(const RegisterSnapshot& registers, int sprache) = nullptr;
};


}  // namespace tw
