#include "chipdialogs/DmaControllerTexts.h"
#include "chipdialogs/I2cControllerTexts.h"
#include "chipdialogs/IrqControllerTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tw {
namespace {

using Lookup = std::function<std::optional<std::string_view>(std::string_view, int)>;
using Controls = std::function<std::vector<std::string_view>()>;

struct Table {
    const char* name;
    Lookup lookup;
    Controls controls;
};

const std::vector<Table>& tables() {
    static const std::vector<Table> all{
        {"irq captions", irqControllerCaption, irqControllerCaptionedControls},
        {"irq tool tips", irqControllerToolTip, irqControllerToolTipControls},
        {"dma captions", dmaControllerCaption, dmaControllerCaptionedControls},
        {"dma tool tips", dmaControllerToolTip, dmaControllerToolTipControls},
        {"i2c captions", i2cControllerCaption, i2cControllerCaptionedControls},
        {"i2c tool tips", i2cControllerToolTip, i2cControllerToolTipControls},
    };
    return all;
}

TEST(ControllerTextsTest, EveryControlHasATextInBothLanguagesOnly) {
    for (const Table& t : tables()) {
        for (std::string_view control : t.controls()) {
            for (int sprache : {0, 1}) {
                const auto text = t.lookup(control, sprache);
                ASSERT_TRUE(text.has_value()) << t.name << " " << control;
                EXPECT_FALSE(text->empty()) << t.name << " " << control;
            }
            EXPECT_FALSE(t.lookup(control, 2).has_value()) << t.name << " " << control;
        }
    }
}

TEST(ControllerTextsTest, TextsAsTheProgramShowsThem) {
    struct Case {
        Lookup lookup;
        const char* control;
        int sprache;
        const char* text;
    };
    const std::vector<Case> cases{
        {irqControllerCaption, "IRQControllerForm", 0, "IRQ Controller Konfiguration"},
        {irqControllerCaption, "I2CCtrlFrame", 1, "IRQ Configuration"},
        {irqControllerToolTip, "IRQPtrTabel(4)", 1, "Subroutine Addresse of IRQ #4"},
        {irqControllerToolTip, "IRQNextCheck", 0, "Nächster IRQ"},
        {irqControllerToolTip, "OKButton", 1, "Cancel"},
        {dmaControllerCaption, "DMAControllerForm", 1, "DMA-Controller Configuration"},
        {dmaControllerToolTip, "DMACfgLabelLegende", 1, "DMA-Device Legende"},
        {dmaControllerToolTip, "DMAMemoryTabelListBox", 0, "Übersicht aller DMA-Ports"},
        {i2cControllerCaption, "WrPufferLabel", 1, " Write Buffer"},
        {i2cControllerCaption, "SendI2CRequestCmd", 1, "Sende I2C Aufforderung"},
        {i2cControllerToolTip, "HelpCmd", 1, "Hilfe zum I2C-Modus"},
        {i2cControllerToolTip, "OKButton", 1, "Verlassen"},
        {i2cControllerToolTip, "I2CRdByte(3)", 0, "I2C-Lesepuffer-Byte #3"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.lookup(c.control, c.sprache), c.text) << c.control;
    EXPECT_EQ(dmaCheckCaption(7), "DMA-ID#7");
}

}  // namespace
}  // namespace tw
