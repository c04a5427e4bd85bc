#include "mainwindow/DiagramLayout.h"

#include "captions/MainWindowToolTips.h"
#include "core/DiagramTexts.h"
#include "core/JoinedText.h"

#include <unordered_map>

namespace tw {

std::string arrayName(std::string_view name, int index) { return ControlArrayName(name, index); }

namespace {

class Builder {
public:
    int add(std::string name, ControlKind kind, int parent, Rect rect, std::string text = {}, bool visible = true) {
        controls.push_back(ControlEntry{std::move(name), kind, parent, rect, std::move(text), visible});
        return static_cast<int>(controls.size()) - 1;
    }
    int line(std::string name, Rect rect) { return add(std::move(name), ControlKind::Line, -1, rect); }
    int lineIn(int parent, std::string name, Rect rect) { return add(std::move(name), ControlKind::Line, parent, rect); }
    int lineLabel(int parent, std::string name, Rect rect) { return add(std::move(name), ControlKind::LineLabel, parent, rect); }
    int label(int parent, std::string name, Rect rect, std::string text = {}) {
        return add(std::move(name), ControlKind::Label, parent, rect, std::move(text));
    }
    int button(int parent, std::string name, Rect rect, std::string text = "\xE2\x80\xA6") {  // "…"
        return add(std::move(name), ControlKind::Button, parent, rect, std::move(text));
    }
    int frame(std::string name, Rect rect, std::string title = {}) {
        return add(std::move(name), ControlKind::Frame, -1, rect, std::move(title));
    }

    std::vector<ControlEntry> controls;
};

// Column grid of the register frame: eight registers side by side.
constexpr int kRegisterFrameX = 4;
constexpr int kRegisterFrameY = 72;
constexpr int kRegisterColumn = 57;
constexpr int kRegisterFrameBottom = 148;
constexpr int kXBusY = 156;
constexpr int kYBusY = 166;
constexpr int kZBusY = 176;

int registerColumnCentre(int i) { return kRegisterFrameX + 6 + kRegisterColumn * i + 27; }

// Periphery column: four trunks, then the chip frames.
constexpr int kI2CTrunkX = 646;
constexpr int kIrqTrunkX = 654;
constexpr int kDmaWriteTrunkX = 662;
constexpr int kDmaReadTrunkX = 670;
constexpr int kChipX = 682;
constexpr int kChipW = 181;
constexpr int kChipPinsW = 4;  // between the last trunk and the chip frames

void buildCpu(Builder& b) {
    // The current microcode word.
    const int code = b.frame("MCCodeFrame", {4, 2, 464, 64});
    b.label(code, "Bezeichnung_AktuellerMC", {6, 4, 300, 14}, "Mikrocode-Anweisung in Phase 1 - 2 - 3:");
    struct Field { const char* label; const char* button; int x; int w; const char* text; };
    const Field fields[] = {
        {"MC", "MC_Button", 5, 24, "MC"},
        {"MCNext", "MCNext_Button", 35, 52, "MCNext"},
        {"ALU_FC", "ALU_FC_Button", 93, 56, "ALU-FC"},
        {"X_Bus", "X_Bus_Button", 155, 64, "X-Bus"},
        {"Y_Bus", "Y_Bus_Button", 225, 64, "Y-Bus"},
        {"Z_Bus", "Z_Bus_Button", 295, 64, "Z-Bus"},
        {"IOSchalter", "IOSchalter_Button", 365, 64, "IO-Ctrl"},
        {"IOModus", "IOModus_Button", 435, 24, "Ft"},
    };
    for (const Field& f : fields) {
        b.label(code, f.label, {f.x, 20, f.w, 16}, f.text);
        b.button(code, f.button, {f.x, 38, f.w, 18}, std::string(f.button) == "IOSchalter_Button" ? "IO-Schalter" : "\xE2\x80\xA6");
    }

    // General registers and their stubs to the three buses.
    const int reg = b.frame("Register", {kRegisterFrameX, kRegisterFrameY, 464, kRegisterFrameBottom - kRegisterFrameY},
                            "32-Bit Register");
    static const char* const kRegisterNames[8] = {"Program-Counter", "Akkumulator A", "Akkumulator B", "LOOP-Index I",
                                                  "Hilfsregister AUX", "In-/Output Port IO", "Data-Pointer DP",
                                                  "Stack-Pointer SP"};
    for (int i = 0; i < 8; ++i) {
        const int x = 4 + kRegisterColumn * i;
        b.label(reg, arrayName("Allzweckregister", i), {x, 16, 56, 28}, kRegisterNames[i]);
        b.button(reg, arrayName("Button_Register", i), {x + 7, 48, 40, 18}, joinedText("R", std::to_string(i)));
    }
    for (int i = 0; i < 8; ++i) {
        const int cx = registerColumnCentre(i);
        b.line(arrayName("RegisterToX_Bus", i), {cx - 14, kRegisterFrameBottom, 3, kXBusY + 3 - kRegisterFrameBottom});
        b.line(arrayName("RegisterToY_Bus", i), {cx - 1, kRegisterFrameBottom, 3, kYBusY + 3 - kRegisterFrameBottom});
        b.line(arrayName("Z_BusTORegister", i), {cx + 12, kRegisterFrameBottom, 3, kZBusY + 3 - kRegisterFrameBottom});
    }

    // ALU with its operand and result registers, and the flags below it.
    const int alu = b.frame("ALU_Chip", {12, 190, 220, 116}, "32-Bit ALU");
    b.label(alu, "X_Register", {8, 18, 70, 18}, "x-Register");
    b.button(alu, "Button_X_Register", {80, 18, 20, 18});
    b.label(alu, "Y_Register", {108, 18, 76, 18}, "y-Register");
    b.button(alu, "Button_Y_Register", {188, 18, 20, 18});
    const int rechner = b.add("RechnerALU", ControlKind::AluBox, alu, {14, 42, 188, 40});
    b.label(rechner, "ALU_Operation", {4, 12, 180, 16}, "Operation");
    b.label(alu, "Z_Register", {8, 90, 70, 18}, "z-Register");
    b.button(alu, "Button_Z_Register", {80, 90, 20, 18});
    b.label(alu, "CC_Register_ALU", {108, 90, 76, 18}, "Flags");
    b.button(alu, "Button_CC_Register_ALU", {188, 90, 20, 18});
    const int flags = b.frame("Flags", {12, 326, 220, 40}, "Flags");
    b.label(flags, "FlagsLabel(0)", {8, 18, 36, 16}, "ZPNO");
    b.label(flags, "CC_Register", {48, 18, 70, 16}, "Flags");
    b.button(flags, "Button_CC_Register", {122, 17, 20, 18});
    b.label(flags, "FlagsLabel(1)", {150, 18, 60, 16}, "3210");

    // The buses and the ALU's connections.
    b.line("X_Busleitung", {8, kXBusY, 452, 3});
    b.line("Y_Busleitung", {8, kYBusY, 452, 3});
    b.line("Z_Busleitung(0)", {8, kZBusY, 230, 3});
    b.line("Z_Busleitung(1)", {238, kZBusY, 230, 3});
    b.line("Z_Busleitung(2)", {468, kZBusY, 22, 3});
    b.lineLabel(-1, "X_BusToALU", {84, kXBusY + 3, 3, 208 - kXBusY - 3});
    b.lineLabel(-1, "Y_BusToALU", {160, kYBusY + 3, 3, 208 - kYBusY - 3});
    b.line("Z_BusToZ_Register", {9, kZBusY + 3, 3, 280 + 9 - kZBusY - 3});
    b.line("CC_RegisterToALU", {118, 306, 3, 20});

    // External RAM with MAR and MDR.
    const int ram = b.frame("RAM", {240, 190, 228, 80}, "Externes RAM");
    b.button(ram, "Button_MAR", {6, 18, 22, 18});
    b.label(ram, "MAR", {32, 18, 80, 18}, "Adresse");
    b.button(ram, "Button_MDR", {6, 40, 22, 18});
    b.label(ram, "MDR", {32, 40, 110, 18}, "MDR-Inhalt");
    b.label(ram, "ByteAnzahl", {6, 60, 70, 16}, "Byteanzahl");
    b.label(ram, "IOStatus", {80, 60, 76, 16}, "I/O-Status");
    b.button(ram, "ExternerSpeicher", {166, 18, 54, 40}, "R&AM");
    b.line("MARToZ_Bus", {240 + 72, kZBusY + 3, 3, 208 - kZBusY - 3});
    b.line("MDRToZ_Bus", {240 + 118, kZBusY + 3, 3, 230 - kZBusY - 3});
    // Y bus to MDR in four pieces, the one at the bus first.
    b.line("Y_BusToMDR(3)", {240 + 130, kYBusY + 3, 3, 10});
    b.line("Y_BusToMDR(2)", {240 + 130, kYBusY + 13, 3, 11});
    b.line("Y_BusToMDR(1)", {240 + 130, kYBusY + 24, 3, 20});
    b.line("Y_BusToMDR(0)", {240 + 130, kYBusY + 44, 3, 230 - kYBusY - 44});
    b.add("ExternalRAMImage", ControlKind::Image, -1, {262, 278, 184, 40}, "RAM");

    // Microcode ROM. The MCAR row leaves the frame on the right, so the editor
    // button sits below the word box, clear of the address line.
    const int rom = b.frame("MCROM", {478, 36, 146, 136}, "Mikrocode-Befehlsspeicher");
    b.button(rom, "Button_MCROM_MCAR", {6, 18, 22, 18});
    b.label(rom, "MCAR_Speicher", {30, 18, 66, 18}, "Adresse");
    b.button(rom, "Button_MCDR", {6, 42, 22, 18});
    // Four lines: the word's text wraps at its field gaps.
    b.add("MCDR_Speicher", ControlKind::TextBox, rom, {30, 42, 112, 62}, "MCDR-Inhalt");
    b.label(rom, "ROMFormatLabel", {6, 108, 86, 13}, "49 Bit (fest)");
    b.label(rom, "ROMModeLabel", {6, 121, 86, 13}, "Lesend (fest)");
    b.button(rom, "Mikrocodespeicher", {96, 108, 46, 24}, "R&OM");

    // Microcode buses: the data trunk on the far right, the address bus inside
    // it, drawn first so the data lines that cross it lie over it.
    constexpr int kCalcY = 206;
    b.line("MCAdressdatenbus", {629, 62, 3, kCalcY + 386 - 62});
    b.line("MCDR_BusToAktuellerMC", {468, 30, 172, 3});
    b.line("MCDR_SpeicherTOMCBus", {620, 104, 20, 3});
    b.line("MCDR_Busleitung", {637, 30, 3, 77});
    b.line("MCAR_SpeicherToBus", {478 + 96, 62, 55, 3});

    // Microcode address calculator: the word, MCN, mask, CC and MCOP down the
    // left, their lines into the condition unit, MCN past it into the address unit.
    const int calc = b.frame("MC_Rechner", {488, kCalcY, 136, 446}, "Mikrocode-Adress-Rechner");
    b.add("MCDR_Adressrechner", ControlKind::TextBox, calc, {4, 16, 126, 62}, "MCDR-Inhalt");
    b.lineLabel(calc, "MCDR_AdressrechnerToMCN", {30, 78, 3, 8});
    b.label(calc, "MCN", {4, 86, 100, 18}, "MCN-Adresse");
    b.button(calc, "Button_MCN", {106, 86, 24, 18});
    b.lineLabel(calc, "MCNtoMaske", {30, 104, 3, 8});
    b.label(calc, "MCAR_Maske", {4, 112, 80, 18}, "Maske");
    b.button(calc, "Button_Maske", {106, 112, 24, 18});
    b.lineLabel(calc, "MaskeToMCALU", {76, 130, 3, 60});
    b.label(calc, "MCAR_CC_Register", {4, 138, 64, 18}, "CC");
    b.button(calc, "Button_CC", {106, 138, 24, 18});
    b.lineLabel(calc, "MCAR_CC_RegistertoMCALU", {60, 156, 3, 34});
    b.label(calc, "MCOP", {2, 164, 52, 18}, "MCOP");
    b.button(calc, "Button_MCOP", {106, 164, 24, 18});
    b.lineLabel(calc, "MCOPtoMCALU", {18, 182, 3, 8});
    const int alu2 = b.add("MCARALU(2)", ControlKind::AluBox, calc, {4, 190, 94, 34});
    b.label(alu2, "MaskenALULabel", {4, 6, 86, 24}, kMaskNonZero.german);
    b.lineLabel(calc, "FaktorToMCALU", {30, 224, 3, 8});
    b.label(calc, "MCAR_Faktor", {4, 232, 80, 16}, "Faktor 1/0");
    b.lineLabel(calc, "MCNToNextMCAR", {100, 104, 3, 148});
    const int alu0 = b.add("MCARALU(0)", ControlKind::AluBox, calc, {4, 252, 126, 56});
    b.label(alu0, "MC_Operation", {4, 6, 118, 28}, "MCAR:=MCAR+1+4xMCN");
    b.label(alu0, "MCARALULabel(0)", {10, 36, 50, 14}, "MCAR");
    b.label(alu0, "MCARALULabel(1)", {64, 36, 52, 14}, "MCN");
    const int alu1 = b.add("MCARALU(1)", ControlKind::AluBox, calc, {4, 314, 126, 24});
    b.label(alu1, "MCARALULabel(2)", {10, 5, 50, 15}, "+1");
    b.label(alu1, "MCARALULabel(3)", {64, 5, 52, 15}, "4x");
    b.button(calc, "Button_MCAR_MCAR", {4, 346, 22, 18});
    b.label(calc, "MCAR_Adressrechner", {30, 346, 80, 18}, "Adresse");
    b.lineLabel(calc, "MCARToNextMCAR", {70, 364, 3, 10});
    b.button(calc, "Button_MCAR_Next", {4, 374, 22, 18});
    b.label(calc, "NextMCAR_Adressrechner", {30, 374, 100, 18}, "n\xC3\xA4" "chster MCAR-Inh.");
    b.label(calc, "MnemonikLabel", {4, 398, 126, 16}, "Mnemonik");
    b.button(calc, "Button_Maschinenbefehle", {4, 418, 126, 22}, "Maschinenbefehle");

    b.line("MCDR_AdressrechnerToMCBus", {618, 246, 22, 3});
    b.line("MCAR_AdressrechnerToBus", {598, kCalcY + 355, 32, 3});
    b.line("NextMCAR_AdressrechnerToBus", {618, kCalcY + 383, 12, 3});
    b.line("MCOP_AdressrechnerToZ_Bus", {487, kZBusY + 3, 3, kCalcY + 173 - kZBusY - 3});
    // From the flags' CC row to the calculator's CC label.
    b.line("CC_RegisterToMCAR(0)", {232, kCalcY + 145, 130, 3});
    b.line("CC_RegisterToMCAR(1)", {362, kCalcY + 145, 116, 3});
    b.line("CC_RegisterToMCAR(2)", {478, kCalcY + 145, 14, 3});

    // Clock, power and remark box along the bottom.
    const int clock = b.frame("Taktgeberquarz", {4, 374, 150, 238}, "Taktgeber");
    b.button(clock, "Einzelphasetaste", {8, 18, 134, 26}, "Holphase Phase &1");
    b.button(clock, "Dreiphasentakt", {8, 48, 134, 26}, "3-&Phasen");
    b.button(clock, "LoadIncExecZyklus", {8, 78, 134, 26}, "&LIE-Zyklus");
    b.button(clock, "Break_Point", {8, 108, 134, 26}, "&Break-Point");
    b.button(clock, "FreeRun", {8, 138, 134, 26}, "&Free-Run");
    b.label(clock, "ClkRateLabel", {8, 172, 134, 16}, " @ 0.0 Clks/s");
    b.label(clock, "MCRateLabel", {8, 190, 134, 16}, " @ 0.0 MCs/s");
    b.label(clock, "CodeRateLabel", {8, 208, 134, 16}, " @ 0.0 Codes/s");

    const int power = b.frame("Power", {160, 374, 150, 128}, "Power");
    b.button(power, "Grundzustand", {8, 18, 64, 28}, "&Reset");
    b.button(power, "Offschalter", {78, 18, 64, 28}, "O&FF");
    b.label(power, "Step_Delay_\xC3\x9C" "berschrift", {8, 54, 134, 16}, "Step-Delay");
    b.add("Speedbar", ControlKind::ScrollBar, power, {8, 72, 134, 18});
    b.label(power, "Speeddisplay", {8, 94, 134, 16}, " 0");
    b.add("TaktgeberImage", ControlKind::Image, -1, {160, 508, 150, 48}, "CLK");
    b.add("CPUImage", ControlKind::Image, -1, {160, 562, 150, 50}, "CPU");

    b.label(-1, "Beschreibungsfeld\xC3\xBC" "berschrift", {316, 374, 152, 16}, "Mikrocode  000H:");
    b.add("Beschreibung", ControlKind::TextBox, -1, {316, 392, 152, 220}, "Beschreibungsfenster");
}

void buildPeriphery(Builder& b) {
    // The three controllers at the top; each trunk grows out of its controller.
    const int dma = b.frame("ControllerFrame(0)", {640, 2, 90, 56}, "IO-DMA-Ctrl");
    b.button(dma, "ControllerConfigButton(0)", {4, 16, 32, 18}, "Cfg");
    b.add("DMAStatusLabel(9)", ControlKind::Label, dma, {40, 19, 24, 12}, "Act.", false);
    b.label(dma, "DMAStatusLabel(0)", {4, 36, 84, 14}, kDmaDesign.german);
    b.add("PeripheryICImage(0)", ControlKind::Image, dma, {68, 17, 18, 14}, "IC");
    const int irq = b.frame("ControllerFrame(1)", {732, 2, 64, 64}, "IRQ-Ctrl");
    b.button(irq, "ControllerConfigButton(1)", {4, 16, 32, 18}, "Cfg");
    b.label(irq, "IRQStatusLabel(0)", {4, 36, 58, 14}, "IRQ:  ---");
    const int i2c = b.frame("ControllerFrame(2)", {798, 2, 66, 72}, "I2C-Ctrl");
    b.button(i2c, "ControllerConfigButton(2)", {4, 16, 32, 18}, "Cfg");
    b.label(i2c, "I2CStatusLabel(0)", {4, 36, 58, 14}, "I2C:  ---");

    // Trunks: the tops stay, the shows stretch them down to a chip's line.
    // They come first, so every line that crosses one is drawn over it.
    b.line("DMASchreibBus(10)", {kDmaWriteTrunkX, 58, 3, 22});
    b.line("DMALeseBus(10)", {kDmaReadTrunkX, 58, 3, 22});
    b.line("I2CBus(9)", {kI2CTrunkX, 74, 3, 40});
    b.line("IRQBus(7)", {kIrqTrunkX, 66, 3, 40});
    b.line("DMASchreibBus(9)", {kDmaWriteTrunkX, 80, 3, 40});
    b.line("DMALeseBus(9)", {kDmaReadTrunkX, 80, 3, 40});
    b.line("DMASchreibBus(0)", {468, 195, kDmaWriteTrunkX + 3 - 468, 3});
    b.line("DMALeseBus(0)", {468, 200, kDmaReadTrunkX + 3 - 468, 3});
    b.line("IRQBus(6)", {kIrqTrunkX, 66, 766 - kIrqTrunkX, 3});
    b.line("I2CBus(0)", {kI2CTrunkX, 74, 832 - kI2CTrunkX, 3});

    // The chips one below the other, the key pad under the last one: the
    // trunks end above it. A chip's activity labels and its button share the
    // frame's title row, so the six chips without displays are one row high.
    struct Chip { const char* title; int y; int h; };
    const Chip chips[8] = {
        {"Port IC", 80, 64},      {"Display IC", 146, 96}, {"Event IC", 244, 18},     {"Clock IC", 264, 18},
        {"Sensor IC", 284, 18},   {"KeyBoard IC", 304, 18}, {"OutBuffer IC", 324, 18}, {"InBuffer IC", 344, 18},
    };
    for (int n = 0; n < 8; ++n) {
        const Chip& c = chips[n];
        const int f = b.frame(arrayName("ICFrame", n), {kChipX, c.y, kChipW, c.h}, c.title);
        b.button(f, arrayName("ControllerConfigButton", 3 + n), {kChipW - 28, 1, 26, 16}, "Cfg");
        b.add(arrayName("DMAStatusLabel", n + 1), ControlKind::Label, f, {68, 2, 24, 12}, "DMA", false);
        b.add(arrayName("I2CStatusLabel", n + 1), ControlKind::Label, f, {94, 2, 18, 12}, "I2C", false);
        if (n >= 2) {
            b.add(arrayName("IRQStatusLabel", n - 1), ControlKind::Label, f, {114, 2, 36, 12},
                  "IRQ #" + std::to_string(n - 2), false);
        }
        // The lines meet the trunks level with the chip's middle, packed
        // closer where the chip is one row high, and end on the chip's pins
        // beside its frame, clear of its caption.
        const bool oneRow = c.h < 40;
        const int ly = c.y + c.h / 2;
        const int pitch = oneRow ? 4 : 5;
        const int top = ly - (oneRow ? 6 : 8);
        const int pins = kChipX - kChipPinsW;
        b.add(arrayName("PeripheryICImage", n + 1), ControlKind::Image, -1, {pins, top, kChipPinsW, 3 * pitch + 3}, "PINS");
        b.line(arrayName("I2CBus", n + 1), {kI2CTrunkX + 3, top, pins - kI2CTrunkX - 3, 3});
        if (n >= 2) b.line(arrayName("IRQBus", n - 2), {kIrqTrunkX + 3, top + pitch, pins - kIrqTrunkX - 3, 3});
        b.line(arrayName("DMASchreibBus", n + 1), {kDmaWriteTrunkX + 3, top + 2 * pitch, pins - kDmaWriteTrunkX - 3, 3});
        b.line(arrayName("DMALeseBus", n + 1), {kDmaReadTrunkX + 3, top + 3 * pitch, pins - kDmaReadTrunkX - 3, 3});

        if (n == 0) {
            b.add("Seg7LedCtl", ControlKind::Display, f, {4, 17, 30, 44}, "seg7:2");
            for (int r = 0; r < 3; ++r) b.add(arrayName("LedCtl", r), ControlKind::Display, f, {40, 17 + 10 * r, 88, 8}, "led:8");
            b.add("LcdCtl", ControlKind::Display, f, {40, 47, 128, 14}, "lcd:16");
        } else if (n == 1) {
            for (int d = 0; d < 10; ++d) b.add(arrayName("TrSeg7LED", d), ControlKind::Display, f, {4 + 14 * d, 16, 13, 22}, "seg7:1");
            // The display's indicators, three rows of seven under the digits;
            // the one without a caption closes the last row, so the rows start
            // in the same column.
            static const char* const kSpecCharCaptions[19] = {
                "Busy", "Lap", "Stop", "Start", "Date", "Time", "Caps", "",    "E",   "M",
                "2ndF", "( )", "RAD",  "GRAD",  "DEG",  "HYP",  "PRO",  "RUN", "CAL",
            };
            for (int s = 0; s < 19; ++s) {
                const int place = s < 7 ? s : s == 7 ? 18 : s - 1;
                b.add(arrayName("SpecChar", s), ControlKind::Label, f, {4 + 25 * (place % 7), 39 + 11 * (place / 7), 25, 11},
                      kSpecCharCaptions[s]);
            }
            b.add("LCD", ControlKind::Display, f, {4, 73, 130, 20}, "lcd:20");
        }
    }
    // The key pad at 9540, 5460 twips in the size its key layouts are computed
    // for (3255 x 3795 twips). Its image and the I/O device's stand in their
    // frames' title rows, left of what is there on the right.
    constexpr int kPadX = 636;
    constexpr int kPadY = 364;
    constexpr int kPadW = 217;
    const int pad = b.frame("KeyPadFrame", {kPadX, kPadY, kPadW, 253}, "Key Pad");
    b.add("PeripheryICImage(9)", ControlKind::Image, pad, {kPadW - 24, 1, 20, 14}, "IC");  // above the keys
    for (int k = 0; k < 80; ++k) {
        b.add(arrayName("PF", k), ControlKind::Check, pad, {3 + 13 * (k % 16), 18 + 46 * (k / 16), 13, 44});
    }
    const int dev = b.frame("IODeviceFrame", {kPadX, kPadY + 256, kPadW, 30}, "IO Device");
    b.button(dev, "IODeviceButton", {kPadW - 62, 6, 58, 20}, "&Devices");
    b.add("PeripheryICImage(10)", ControlKind::Image, dev, {kPadW - 86, 8, 20, 14}, "IC");
}

struct Table {
    std::vector<ControlEntry> controls;
    std::unordered_map<std::string, int> byName;
};

const Table& table() {
    static const Table t = [] {
        Builder b;
        buildCpu(b);
        buildPeriphery(b);
        Table result;
        result.controls = std::move(b.controls);
        for (std::size_t i = 0; i < result.controls.size(); ++i) result.byName.emplace(result.controls[i].name, static_cast<int>(i));
        return result;
    }();
    return t;
}

}  // namespace

const std::vector<ControlEntry>& diagramControls() { return table().controls; }

int controlIndex(std::string_view name) {
    const auto& byName = table().byName;
    const auto it = byName.find(std::string(name));
    return it == byName.end() ? -1 : it->second;
}

int controlIndex(std::string_view name, int index) { return controlIndex(arrayName(name, index)); }

Rect windowRect(int control) {
    const auto& controls = table().controls;
    Rect r = controls[static_cast<std::size_t>(control)].rect;
    for (int p = controls[static_cast<std::size_t>(control)].parent; p >= 0; p = controls[static_cast<std::size_t>(p)].parent) {
        r.x += controls[static_cast<std::size_t>(p)].rect.x;
        r.y += controls[static_cast<std::size_t>(p)].rect.y;
    }
    return r;
}

}  // namespace tw
