/*
 * Checks how DiagramModel shows and hides parts of the diagram and how far it stretches the trunk
 * lines, along with the table rules this relies on. The model tests mostly hide everything first,
 * then show and hide parts and ask for visibility and height by control name. A trunk's end is
 * worked out from the model's current height and compared with the bottom of a joining line in the
 * fixed table. The order of the calls is part of what is tested, because a later show can set a
 * trunk's length anew.
 */
#include "mainwindow/DiagramParts.h"
#include "periphery/DisplayControls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tw {
namespace {

using P = DiagramPart;

// The top comes from the fixed table and the height from the model, since showing a part changes
// the height alone. The name must be in the table.
int trunkEnd(const DiagramModel& d, const char* trunk) {
    return windowRect(controlIndex(trunk)).y + d.height(trunk);
}
int lineEnd(const std::string& line) { return windowRect(controlIndex(line)).bottom(); }

TEST(DiagramLayout, NamesAreUniqueAndEveryParentIsAFrameBeforeItsChildren) {
    std::set<std::string> names;
    const auto& controls = diagramControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(names.insert(controls[i].name).second) << controls[i].name;
        // A control without a holder has a negative parent and passes as well. For the others the
        // holder has the smaller index, so a walk in table order meets it before its children.
        EXPECT_LT(controls[i].parent, static_cast<int>(i)) << controls[i].name;
    }
    for (const char* name : {"ExternerSpeicher", "MDR", "IRQBus(7)", "DMALeseBus(10)", "PF(79)", "SpecChar(18)",
                             "TrSeg7LED(9)", "ControllerConfigButton(10)", "Allzweckregister(7)", "Speedbar"}) {
        EXPECT_GE(controlIndex(name), 0) << name;
    }
}

// Y grows downwards, so a smaller y lies higher. Were a trunk's top not above the line's bottom,
// stretching the trunk to that line would give it no positive height.
TEST(DiagramLayout, TrunkTopsLieAboveEveryLineThatJoinsThem) {
    for (int n = 1; n <= 8; ++n) {
        EXPECT_LT(windowRect(controlIndex("I2CBus(9)")).y, lineEnd(arrayName("I2CBus", n)));
        EXPECT_LT(windowRect(controlIndex("DMASchreibBus(9)")).y, lineEnd(arrayName("DMASchreibBus", n)));
    }
    for (int k = 0; k <= 5; ++k) EXPECT_LT(windowRect(controlIndex("IRQBus(7)")).y, lineEnd(arrayName("IRQBus", k)));
}

TEST(DiagramParts, ZBusPiecesFollowAluAndRam) {
    DiagramModel d;
    d.hideCPUPeripherie();
    d.show(P::ALU);
    d.show(P::ExtRAM);
    d.hide(P::ExtRAM);
    EXPECT_TRUE(d.visible("Z_Busleitung(0)"));
    EXPECT_FALSE(d.visible("Z_Busleitung(1)"));
    d.hide(P::ALU);
    EXPECT_FALSE(d.visible("Z_Busleitung(0)"));

    // Hiding the ALU also takes pieces 1 and 2, although the RAM itself stays visible. The pieces
    // therefore do not depend on the RAM alone.
    d.show(P::ALU);
    d.show(P::ExtRAM);
    d.hide(P::ALU);  // with the RAM still shown
    EXPECT_FALSE(d.visible("Z_Busleitung(1)"));
    EXPECT_FALSE(d.visible("Z_Busleitung(2)"));
    EXPECT_TRUE(d.visible("RAM"));
}

TEST(DiagramParts, TrunksFollowTheLastChipShownAndKeepTheirLengthOnHide) {
    DiagramModel d;
    d.hideCPUPeripherie();
    d.show(P::Controller);
    d.show(P::PortIC);
    d.show(P::DispIC);
    d.show(P::EventIC);
    // The event chip was shown last, so the trunks end at its lines: number 3 on the I2C and DMA
    // buses, and 0 on the IRQ bus, whose numbering starts with this chip.
    EXPECT_EQ(trunkEnd(d, "I2CBus(9)"), lineEnd("I2CBus(3)"));
    EXPECT_EQ(trunkEnd(d, "DMASchreibBus(9)"), lineEnd("DMASchreibBus(3)"));
    EXPECT_EQ(trunkEnd(d, "DMALeseBus(9)"), lineEnd("DMALeseBus(3)"));
    EXPECT_EQ(trunkEnd(d, "IRQBus(7)"), lineEnd("IRQBus(0)"));

    d.hide(P::EventIC);
    EXPECT_EQ(trunkEnd(d, "I2CBus(9)"), lineEnd("I2CBus(3)"));
    EXPECT_EQ(trunkEnd(d, "DMALeseBus(9)"), lineEnd("DMALeseBus(3)"));
    EXPECT_FALSE(d.visible("IRQBus(7)"));

    d.show(P::DispIC);
    EXPECT_EQ(trunkEnd(d, "I2CBus(9)"), lineEnd("I2CBus(2)"));
    EXPECT_EQ(trunkEnd(d, "DMASchreibBus(9)"), lineEnd("DMASchreibBus(2)"));
}

TEST(DiagramParts, DisplayChipWithoutPortChipStretchesTheHiddenI2CTrunk) {
    DiagramModel d;
    d.hideCPUPeripherie();
    d.show(P::DispIC);
    EXPECT_FALSE(d.visible("I2CBus(9)"));
    // The length is set even while the trunk is hidden, so height and visibility have to be
    // checked apart.
    EXPECT_EQ(trunkEnd(d, "I2CBus(9)"), lineEnd("I2CBus(2)"));
    for (const char* dma : {"DMASchreibBus(9)", "DMALeseBus(9)", "DMASchreibBus(10)", "DMALeseBus(10)"}) {
        EXPECT_TRUE(d.visible(dma)) << dma;
    }
}

TEST(DiagramParts, CalculatorWithoutRomStretchesTheHiddenMicrocodeTrunk) {
    DiagramModel d;
    d.hideCPUPeripherie();
    d.show(P::MCAdressrechner);
    EXPECT_FALSE(d.visible("MCDR_Busleitung"));
    EXPECT_EQ(trunkEnd(d, "MCDR_Busleitung"), lineEnd("MCDR_AdressrechnerToMCBus"));
    d.show(P::MCROM);
    EXPECT_TRUE(d.visible("MCDR_Busleitung"));
    // The ROM's show sets the end to its own line, although the address calculator is still shown.
    EXPECT_EQ(trunkEnd(d, "MCDR_Busleitung"), lineEnd("MCDR_SpeicherTOMCBus"));
}

TEST(DiagramParts, ControllerHideTakesDmaLinesButNotTheInnerPieces) {
    DiagramModel d;
    d.hideCPUPeripherie();
    d.show(P::Controller);
    d.show(P::PortIC);
    d.show(P::DispIC);
    d.hide(P::Controller);
    // Indexes up to 9 take in the chips' own lines and the trunk numbered 9. The pieces numbered
    // 10 stay, and the read piece goes with the port chip, not with the display chip.
    for (int n = 0; n <= 9; ++n) {
        EXPECT_FALSE(d.visible(arrayName("DMASchreibBus", n))) << n;
        EXPECT_FALSE(d.visible(arrayName("DMALeseBus", n))) << n;
    }
    EXPECT_TRUE(d.visible("DMASchreibBus(10)"));
    EXPECT_TRUE(d.visible("DMALeseBus(10)"));
    d.hide(P::DispIC);
    EXPECT_TRUE(d.visible("DMALeseBus(10)"));
    d.hide(P::PortIC);
    EXPECT_FALSE(d.visible("DMALeseBus(10)"));
}

TEST(DiagramParts, DisplayChipShowAndHideResetTheIndicators) {
    for (bool showIt : {true, false}) {
        DiagramModel d;
        // The indicator colours live outside the model. They are filled after it is built, so its
        // construction cannot be what resets them.
        peripheryDisplays().SpecChar.fill(kSpecCharLitColour);  // lit by the chip
        if (showIt) d.show(P::DispIC); else d.hide(P::DispIC);
        for (std::uint32_t c : peripheryDisplays().SpecChar) EXPECT_EQ(c, fromBgrColour(0x00D0D0));
    }
}

TEST(DiagramParts, RegisterPartBringsAndTakesThePowerPart) {
    DiagramModel d;
    d.hideCPUPeripherie();
    d.show(P::Register);
    EXPECT_TRUE(d.visible("Power"));
    EXPECT_TRUE(d.visible("Speedbar"));
    d.hide(P::Register);
    EXPECT_FALSE(d.visible("Power"));
    EXPECT_FALSE(d.visible("MCCodeFrame"));
}

TEST(DiagramParts, HidingEverythingLeavesNothingSeen) {
    DiagramModel d;
    // Everything is shown first, so the hide has the whole diagram to take back. Going by index
    // covers controls added to the table later.
    d.showCPUPeripherie();
    d.hideCPUPeripherie();
    const auto& controls = diagramControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_FALSE(d.seen(static_cast<int>(i))) << controls[i].name;
    }
}

}  // namespace
}  // namespace tw
