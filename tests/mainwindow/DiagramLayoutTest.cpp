// The diagram reads as a clean drawing: everything on the window, frames
// holding what they hold, lines that cross no button or box and that end on
// the element they connect.
#include "mainwindow/DiagramLayout.h"
#include "periphery/KeyPad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tw {
namespace {

constexpr int kClientWidth = 866;
constexpr int kClientHeight = 658;  // the window's 677 pixels less the menu bar

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Overlap, or a shared edge: a line ending on a label's border meets it.
bool touches(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

Rect at(const std::string& name) {
    const int i = controlIndex(name);
    EXPECT_GE(i, 0) << name;
    return i < 0 ? Rect{} : windowRect(i);
}

bool isLine(ControlKind k) { return k == ControlKind::Line || k == ControlKind::LineLabel; }

TEST(DiagramLayout, EveryControlLiesInsideItsFrameAndTheWindow) {
    const auto& controls = diagramControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlEntry& c = controls[i];
        const Rect r = windowRect(static_cast<int>(i));
        EXPECT_GE(r.x, 0) << c.name;
        EXPECT_GE(r.y, 0) << c.name;
        EXPECT_LE(r.x + r.w, kClientWidth) << c.name;
        EXPECT_LE(r.bottom(), kClientHeight) << c.name;
        if (c.parent >= 0) {
            const Rect p = controls[static_cast<std::size_t>(c.parent)].rect;
            EXPECT_GE(c.rect.x, 0) << c.name;
            EXPECT_GE(c.rect.y, 0) << c.name;
            EXPECT_LE(c.rect.x + c.rect.w, p.w) << c.name;
            EXPECT_LE(c.rect.bottom(), p.h) << c.name;
        }
    }
}

TEST(DiagramLayout, NoLineRunsOverAButtonBoxOrDisplay) {
    const auto& controls = diagramControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!isLine(controls[i].kind)) continue;
        const Rect line = windowRect(static_cast<int>(i));
        for (std::size_t j = 0; j < controls.size(); ++j) {
            const ControlKind k = controls[j].kind;
            if (k != ControlKind::Button && k != ControlKind::TextBox && k != ControlKind::Display &&
                k != ControlKind::AluBox && k != ControlKind::Image)
                continue;
            EXPECT_FALSE(overlaps(line, windowRect(static_cast<int>(j))))
                << controls[i].name << " crosses " << controls[j].name;
        }
    }
}

// Frames, boxes, buttons and labels lie side by side: no two that share a
// holder cover each other, and no frame covers another.
TEST(DiagramLayout, NothingCoversItsNeighbour) {
    const auto& controls = diagramControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (isLine(controls[i].kind)) continue;
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (isLine(controls[j].kind)) continue;
            const bool siblings = controls[i].parent == controls[j].parent;
            const bool frames = controls[i].kind == ControlKind::Frame && controls[j].kind == ControlKind::Frame;
            if (!siblings && !frames) continue;
            EXPECT_FALSE(overlaps(windowRect(static_cast<int>(i)), windowRect(static_cast<int>(j))))
                << controls[i].name << " covers " << controls[j].name;
        }
    }
}

// Lines are drawn in the table's order: a line that crosses a trunk comes
// after it, so no trunk cuts a line it crosses.
TEST(DiagramLayout, EveryLineThatCrossesATrunkIsDrawnOverIt) {
    const char* const trunks[] = {"I2CBus(9)",         "IRQBus(7)",         "DMASchreibBus(9)",       "DMALeseBus(9)",
                                  "DMASchreibBus(10)", "DMALeseBus(10)",    "MCDR_Busleitung",        "MCAdressdatenbus"};
    const auto& controls = diagramControls();
    for (const char* trunk : trunks) {
        const int t = controlIndex(trunk);
        ASSERT_GE(t, 0) << trunk;
        Rect tr = windowRect(t);
        tr.h = kClientHeight - tr.y;  // as far down as a show may stretch it
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (!isLine(controls[i].kind) || static_cast<int>(i) == t) continue;
            const Rect line = windowRect(static_cast<int>(i));
            const bool crosses = line.w > line.h && line.x < tr.x && line.x + line.w > tr.x + tr.w && overlaps(line, tr);
            if (crosses) {
                EXPECT_GT(static_cast<int>(i), t) << controls[i].name << " is drawn under " << trunk;
            }
        }
    }
}

// The display's indicators stand in rows that start in the same column.
TEST(DiagramLayout, IndicatorRowsStartInOneColumn) {
    const Rect first = at("SpecChar(0)");
    const Rect second = at("SpecChar(8)");  // "E", the first of the second row
    const Rect third = at("SpecChar(15)");  // "HYP", the first of the third
    EXPECT_EQ(second.x, first.x);
    EXPECT_EQ(third.x, first.x);
    EXPECT_EQ(second.y, first.bottom());
    EXPECT_EQ(third.y, second.bottom());
}

// The key layouts are computed in the key pad's own size.
TEST(DiagramLayout, TheKeyPadHasTheSizeItsKeysAreLaidOutIn) {
    const Rect pad = at("KeyPadFrame");
    EXPECT_EQ(pad.x * 15, 9540);
    EXPECT_EQ(pad.y * 15, 5460);
    EXPECT_EQ(pad.w * 15, kKeyPadFrameWidth);
    EXPECT_EQ(pad.h * 15, kKeyPadFrameHeight);
    EXPECT_EQ(diagramControls()[static_cast<std::size_t>(controlIndex("KeyPadFrame"))].text, "Key Pad");
    // The trunks end above it: every chip they join lies higher.
    for (int n = 0; n < 8; ++n) EXPECT_LE(at(arrayName("ICFrame", n)).bottom(), pad.y) << n;
}

// A chip's image is the pin row its bus lines end on, beside its frame: it
// covers no part of the frame, its caption or its corner, and reaches no
// higher or lower than its lines. The key pad's and the I/O device's stand
// inside their frames.
TEST(DiagramLayout, ChipImagesArePinRowsWhereTheirLinesEnd) {
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        const Rect frame = at(arrayName("ICFrame", n));
        const Rect pins = at(arrayName("PeripheryICImage", n + 1));
        EXPECT_FALSE(overlaps(pins, frame));
        EXPECT_EQ(pins.x + pins.w, frame.x);
        std::vector<std::string> lines = {arrayName("I2CBus", n + 1), arrayName("DMASchreibBus", n + 1),
                                          arrayName("DMALeseBus", n + 1)};
        if (n >= 2) lines.push_back(arrayName("IRQBus", n - 2));
        int top = pins.bottom();
        int bottom = pins.y;
        for (const std::string& name : lines) {
            const Rect line = at(name);
            EXPECT_EQ(line.x + line.w, pins.x) << name;
            EXPECT_TRUE(overlaps({line.x, line.y, line.w + 1, line.h}, pins)) << name;
            top = std::min(top, line.y);
            bottom = std::max(bottom, line.bottom());
        }
        EXPECT_EQ(pins.y, top);
        EXPECT_EQ(pins.bottom(), bottom);
        if (frame.h >= 40) {
            EXPECT_GE(pins.y, frame.y + 16);  // below the caption row
        }
    }
    const auto& controls = diagramControls();
    for (const auto& [image, frame] : {std::pair{"PeripheryICImage(9)", "KeyPadFrame"},
                                       std::pair{"PeripheryICImage(10)", "IODeviceFrame"}}) {
        const ControlEntry& c = controls[static_cast<std::size_t>(controlIndex(image))];
        EXPECT_EQ(c.parent, controlIndex(frame)) << image;
    }
}

// Each connection ends on the element it leads to.
TEST(DiagramLayout, ConnectionsMeetTheirElements) {
    const std::pair<const char*, const char*> meets[] = {
        {"X_BusToALU", "X_Register"},
        {"Y_BusToALU", "Y_Register"},
        {"Z_BusToZ_Register", "ALU_Chip"},
        {"MARToZ_Bus", "MAR"},
        {"MDRToZ_Bus", "MDR"},
        {"Y_BusToMDR(0)", "MDR"},
        {"CC_RegisterToALU", "Flags"},
        {"CC_RegisterToMCAR(0)", "Flags"},
        {"CC_RegisterToMCAR(2)", "MCAR_CC_Register"},
        {"MCAR_SpeicherToBus", "MCAR_Speicher"},
        {"MCAR_SpeicherToBus", "MCAdressdatenbus"},
        {"MCDR_SpeicherTOMCBus", "MCDR_Speicher"},
        {"MCDR_AdressrechnerToMCBus", "MCDR_Adressrechner"},
        {"MCDR_AdressrechnerToMCN", "MCDR_Adressrechner"},
        {"MCDR_AdressrechnerToMCN", "MCN"},
        {"MCNtoMaske", "MCN"},
        {"MCNtoMaske", "MCAR_Maske"},
        {"MaskeToMCALU", "MCAR_Maske"},
        {"MaskeToMCALU", "MCARALU(2)"},
        {"MCAR_CC_RegistertoMCALU", "MCAR_CC_Register"},
        {"MCAR_CC_RegistertoMCALU", "MCARALU(2)"},
        {"MCOPtoMCALU", "MCOP"},
        {"MCOPtoMCALU", "MCARALU(2)"},
        {"FaktorToMCALU", "MCARALU(2)"},
        {"FaktorToMCALU", "MCAR_Faktor"},
        {"MCNToNextMCAR", "MCN"},
        {"MCNToNextMCAR", "MCARALU(0)"},
        {"MCARToNextMCAR", "MCAR_Adressrechner"},
        {"MCARToNextMCAR", "NextMCAR_Adressrechner"},
        {"MCAR_AdressrechnerToBus", "MCAR_Adressrechner"},
        {"MCAR_AdressrechnerToBus", "MCAdressdatenbus"},
        {"NextMCAR_AdressrechnerToBus", "NextMCAR_Adressrechner"},
        {"NextMCAR_AdressrechnerToBus", "MCAdressdatenbus"},
        {"MCOP_AdressrechnerToZ_Bus", "MCOP"},
        {"MCDR_BusToAktuellerMC", "MCCodeFrame"},
    };
    for (const auto& [line, element] : meets) EXPECT_TRUE(touches(at(line), at(element))) << line << " / " << element;
}

// A connection between two neighbours passes no third element on its way.
TEST(DiagramLayout, AddressCalculatorLinesPassNoOtherLabel) {
    const std::pair<const char*, const char*> passes[] = {
        {"MaskeToMCALU", "MCAR_CC_Register"}, {"MaskeToMCALU", "MCOP"},       {"MCAR_CC_RegistertoMCALU", "MCOP"},
        {"MCNToNextMCAR", "MCAR_Maske"},       {"MCNToNextMCAR", "MCOP"},     {"MCNToNextMCAR", "MCAR_Faktor"},
        {"X_BusToALU", "ALU_Chip"},           {"MDRToZ_Bus", "MAR"},
    };
    // X_BusToALU may enter the ALU frame only below its title.
    const Rect alu = at("ALU_Chip");
    const Rect x = at("X_BusToALU");
    EXPECT_GE(x.x, alu.x + 72) << "X_BusToALU runs through the ALU's title";
    for (const auto& [line, other] : passes) {
        if (std::string(other) == "ALU_Chip") continue;
        EXPECT_FALSE(overlaps(at(line), at(other))) << line << " runs over " << other;
    }
}

}  // namespace
}  // namespace tw
