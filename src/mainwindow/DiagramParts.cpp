/*
 * Keeps which controls of the data-path diagram are visible and how tall they are, and turns
 * showing or hiding a part into changes of single controls. Both calls end in setPart, which finds
 * the controls by name and hands them to set, setArray, setDma and stretch. A generation counter
 * grows with the changes, so a reader can compare it with the value it drew last. Showing some
 * parts also resizes the trunk lines; the part shown last decides their height, so the order of
 * calls matters, and hiding leaves the heights alone.
 */
#include "mainwindow/DiagramParts.h"

#include "periphery/DisplayControls.h"

#include <string>

namespace tw {

// MCAdressrechner comes after MCROM because both stretch MCDR_Busleitung, and the later call
// decides where that trunk ends.
void DiagramParts::showKompletteCPU() {
    show(DiagramPart::Power);
    show(DiagramPart::Register);
    show(DiagramPart::ALU);
    show(DiagramPart::ExtRAM);
    show(DiagramPart::MCROM);
    show(DiagramPart::MCAdressrechner);
}

void DiagramParts::hideKompletteCPU() {
    hide(DiagramPart::MCAdressrechner);
    hide(DiagramPart::MCROM);
    hide(DiagramPart::ExtRAM);
    hide(DiagramPart::ALU);
    hide(DiagramPart::Register);
    hide(DiagramPart::Power);
}

void DiagramParts::showCPUPeripherie() {
    showKompletteCPU();
    for (int i = 0; i < 9; ++i) show(peripheryPart(i));
}

void DiagramParts::hideCPUPeripherie() {
    hideKompletteCPU();
    for (int i = 0; i < 9; ++i) hide(peripheryPart(i));
}

DiagramModel::DiagramModel() {
    const auto& controls = diagramControls();
    // The vectors run parallel to the control table, so a control's table index is also its index
    // here.
    visible_.resize(controls.size());
    height_.resize(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        visible_[i] = controls[i].visibleAtDesign ? 1 : 0;
        height_[i] = controls[i].rect.h;
    }
}

bool DiagramModel::visible(std::string_view name) const {
    const int i = controlIndex(name);
    return i >= 0 && visible(i);
}

bool DiagramModel::seen(int control) const {
    const auto& controls = diagramControls();
    for (int c = control; c >= 0; c = controls[static_cast<std::size_t>(c)].parent) {
        if (!visible(c)) return false;
    }
    return true;
}

int DiagramModel::height(std::string_view name) const {
    const int i = controlIndex(name);
    return i < 0 ? 0 : height(i);
}

void DiagramModel::set(int control, bool on) {
    if (control < 0) return;
    char& v = visible_[static_cast<std::size_t>(control)];
    // Setting the state a control already has leaves the generation alone, so a repeated show asks
    // for no new rendering here.
    if ((v != 0) != on) {
        v = on ? 1 : 0;
        ++generation_;
    }
}

void DiagramModel::set(std::string_view name, bool on) { set(controlIndex(name), on); }

void DiagramModel::setArray(std::string_view name, int first, int last, bool on) {
    for (int i = first; i <= last; ++i) set(controlIndex(name, i), on);
}

void DiagramModel::setDma(int n, bool on) {
    set(controlIndex("DMASchreibBus", n), on);
    set(controlIndex("DMALeseBus", n), on);
}

// Height := Top(line) + Height(line) - Top(trunk); the top stays, so the lower
// end lines up with the line's lower edge. Never negative.
void DiagramModel::stretch(std::string_view trunk, std::string_view line) {
    const int t = controlIndex(trunk);
    const int l = controlIndex(line);
    if (t < 0 || l < 0) return;
    const Rect lr = windowRect(l);
    const Rect tr = windowRect(t);
    // The line's current height is used, not the design one. A line at 300 with height 4 and a
    // trunk at 120 give 300 + 4 - 120 = 184.
    int h = lr.y + height_[static_cast<std::size_t>(l)] - tr.y;
    if (h < 0) h = 0;
    if (height_[static_cast<std::size_t>(t)] != h) {
        height_[static_cast<std::size_t>(t)] = h;
        ++generation_;
    }
}

void DiagramModel::show(DiagramPart part) { setPart(part, true); }
void DiagramModel::hide(DiagramPart part) { setPart(part, false); }

void DiagramModel::setPart(DiagramPart part, bool on) {
    switch (part) {
    case DiagramPart::Power:
        // The literal is split because a hex escape takes in each hex digit that follows: without
        // the break, the b and e of the next word would join \x9C.
        for (const char* n : {"Power", "Speedbar", "Step_Delay_\xC3\x9C" "berschrift", "Speeddisplay", "TaktgeberImage"}) set(n, on);
        break;
    case DiagramPart::Register:
        set("Taktgeberquarz", on);
        set("Register", on);
        setArray("Z_BusTORegister", 0, 7, on);
        setArray("RegisterToY_Bus", 0, 7, on);
        setArray("RegisterToX_Bus", 0, 7, on);
        // Power follows Register both ways, so callers that show or hide Register alone need no
        // call for Power.
        if (!on) setPart(DiagramPart::Power, false);
        for (const char* n : {"X_Bus", "Y_Bus", "Z_Bus", "X_Bus_Button", "Y_Bus_Button", "Z_Bus_Button", "MCCodeFrame",
                              "Bezeichnung_AktuellerMC", "CPUImage", "Beschreibung", "Beschreibungsfeld\xC3\xBC" "berschrift",
                              "MCRateLabel"}) {
            set(n, on);
        }
        if (on) setPart(DiagramPart::Power, true);
        break;
    case DiagramPart::ALU:
        for (const char* n : {"ALU_Chip", "Flags", "ALU_FC", "ALU_FC_Button", "CC_RegisterToALU", "X_Busleitung",
                              "Y_Busleitung", "Z_Busleitung(0)", "Z_BusToZ_Register", "X_BusToALU", "Y_BusToALU"}) {
            set(n, on);
        }
        // ExtRAM shows pieces 1 and 2 of Z_Busleitung, yet they go with the ALU too.
        if (!on) setArray("Z_Busleitung", 1, 2, false);
        break;
    case DiagramPart::ExtRAM:
        for (const char* n : {"RAM", "IOSchalter", "IOModus", "IOSchalter_Button", "IOModus_Button", "MDRToZ_Bus",
                              "MARToZ_Bus", "ExternalRAMImage"}) {
            set(n, on);
        }
        setArray("Y_BusToMDR", 0, 3, on);
        // The ALU's piece of the Z bus stays when the RAM goes.
        setArray("Z_Busleitung", on ? 0 : 1, 2, on);
        break;
    case DiagramPart::MCROM:
        for (const char* n : {"MCROM", "MC", "MCNext", "MC_Button", "MCNext_Button", "MCDR_SpeicherTOMCBus",
                              "MCDR_BusToAktuellerMC", "MCDR_Busleitung"}) {
            set(n, on);
        }
        if (on) stretch("MCDR_Busleitung", "MCDR_SpeicherTOMCBus");
        break;
    case DiagramPart::MCAdressrechner:
        for (const char* n : {"MC_Rechner", "MCDR_AdressrechnerToMCBus", "MCAR_SpeicherToBus", "MCAR_AdressrechnerToBus",
                              "MCAdressdatenbus", "NextMCAR_AdressrechnerToBus", "MCOP_AdressrechnerToZ_Bus",
                              "MCARToNextMCAR", "MCOPtoMCALU"}) {
            set(n, on);
        }
        setArray("CC_RegisterToMCAR", 0, 2, on);
        // Moves the trunk's end from the MCROM line to this part's line. Hiding this part does not
        // move it back; showing MCROM again does.
        if (on) stretch("MCDR_Busleitung", "MCDR_AdressrechnerToMCBus");
        break;
    case DiagramPart::Controller:
        setArray("ControllerFrame", 0, 2, on);
        set("PeripheryICImage(0)", on);
        set("I2CBus(0)", on);
        set("IRQBus(6)", on);
        if (on) {
            setDma(0, true);
        } else {
            // Showing brings in pair 0 alone, but hiding clears the pairs of chips 1 to 8 and pair
            // 9 as well.
            for (int n = 0; n <= 9; ++n) setDma(n, false);
        }
        break;
    default: {
        // PortIC gives 1 and InputBufferIC gives 8. The arrays count differently: EventIC is 3, so
        // it has ICFrame(2), PeripheryICImage(3), I2CBus(3) and IRQBus(0).
        const int n = static_cast<int>(part) - static_cast<int>(DiagramPart::Controller);  // chip 1..8
        set(controlIndex("ICFrame", n - 1), on);
        set(controlIndex("PeripheryICImage", n), on);
        set(controlIndex("I2CBus", n), on);
        setDma(n, on);
        // The chips share pairs 9 and 10: showing any chip brings them, while among the chips only
        // PortIC takes them away, so hiding a higher chip leaves them for the rest.
        if (on) {
            setDma(9, true);
            setDma(10, true);
        } else if (part == DiagramPart::PortIC) {
            setDma(9, false);
            setDma(10, false);
        }
        if (n >= 3) set(controlIndex("IRQBus", n - 3), on);
        switch (part) {
        case DiagramPart::PortIC:
            set("I2CBus(9)", on);
            for (const char* d : {"Seg7LedCtl", "LcdCtl"}) set(d, on);
            setArray("LedCtl", 0, 2, on);
            break;
        case DiagramPart::DispIC:
            setArray("SpecChar", 0, kSpecCharCount - 1, on);
            setArray("TrSeg7LED", 0, 9, on);
            set("LCD", on);
            resetSpecCharColours(peripheryDisplays());  // the chip's indicators start unlit
            // The colours lie outside this model, so set cannot notice their change; the counter
            // is raised by hand, even if no control changed its visibility.
            ++generation_;
            break;
        case DiagramPart::EventIC: set("IRQBus(7)", on); break;
        case DiagramPart::KeyBoardIC:
            set("KeyPadFrame", on);
            set("PeripheryICImage(9)", on);
            break;
        case DiagramPart::OutputBufferIC:
            set("IODeviceFrame", on);
            set("PeripheryICImage(10)", on);
            break;
        default: break;
        }
        // Ends the trunks I2CBus(9), DMASchreibBus(9), DMALeseBus(9) and IRQBus(7) at this chip's
        // lines. Chips 1 and 2 have no IRQ line and leave IRQBus(7) as it is.
        if (on) {
            const std::string i2cLine = arrayName("I2CBus", n);
            stretch("I2CBus(9)", i2cLine);
            stretch("DMASchreibBus(9)", arrayName("DMASchreibBus", n));
            stretch("DMALeseBus(9)", arrayName("DMALeseBus", n));
            if (n >= 3) stretch("IRQBus(7)", arrayName("IRQBus", n - 3));
        }
        break;
    }
    }
}

}  // namespace tw
