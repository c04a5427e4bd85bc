/*
 * Holds the German and English text tables of the IRQ, DMA and I2C controller dialogs to two kinds
 * of check. The first walks the six tables entry by entry and looks only at their form: both
 * languages filled, no control listed twice. The second looks up chosen controls through
 * lookUpCaption and compares the exact wording. The tests share no state and may run in either
 * order.
 */
#include "chipdialogs/DmaControllerTexts.h"
#include "chipdialogs/I2cControllerTexts.h"
#include "chipdialogs/IrqControllerTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tw {
namespace {

struct Table {
    const char* name;
    std::span<const CaptionPair> texts;
};

TEST(ControllerTextsTest, EveryControlHasATextInBothLanguagesOnce) {
    const std::vector<Table> tables{
        {"irq captions", irqControllerCaptions()}, {"irq tool tips", irqControllerToolTips()},
        {"dma captions", dmaControllerCaptions()}, {"dma tool tips", dmaControllerToolTips()},
        {"i2c captions", i2cControllerCaptions()}, {"i2c tool tips", i2cControllerToolTips()},
    };
    for (const Table& t : tables) {
        std::vector<std::string_view> seen;
        for (const CaptionPair& p : t.texts) {
            EXPECT_FALSE(p.german.empty()) << t.name << " " << p.control;
            EXPECT_FALSE(p.english.empty()) << t.name << " " << p.control;
            // Counted before the push_back below, so an entry never meets itself and a duplicate
            // is reported at its second place. The list starts empty for each table: a control may
            // have both a caption and a tool tip.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), p.control), 0) << t.name << " " << p.control;
            seen.push_back(p.control);
        }
    }
}

TEST(ControllerTextsTest, TextsAsTheProgramShowsThem) {
    struct Case {
        std::span<const CaptionPair> table;
        const char* control;
        // 0 picks the German text of a pair, 1 the English one.
        int sprache;
        const char* text;
    };
    const std::vector<Case> cases{
        {irqControllerCaptions(), "IRQControllerForm", 0, "IRQ Controller Konfiguration"},
        {irqControllerCaptions(), "I2CCtrlFrame", 1, "IRQ Configuration"},
        {irqControllerToolTips(), "IRQPtrTabel(4)", 1, "Subroutine Addresse of IRQ #4"},
        {irqControllerToolTips(), "IRQNextCheck", 0, "Nächster IRQ"},
        {irqControllerToolTips(), "OKButton", 1, "Cancel"},
        {dmaControllerCaptions(), "DMAControllerForm", 1, "DMA-Controller Configuration"},
        {dmaControllerToolTips(), "DMACfgLabelLegende", 1, "DMA-Device Legende"},
        {dmaControllerToolTips(), "DMAMemoryTabelListBox", 0, "Übersicht aller DMA-Ports"},
        {i2cControllerCaptions(), "WrPufferLabel", 1, " Write Buffer"},
        {i2cControllerCaptions(), "SendI2CRequestCmd", 1, "Sende I2C Aufforderung"},
        {i2cControllerToolTips(), "HelpCmd", 1, "Hilfe zum I2C-Modus"},
        {i2cControllerToolTips(), "OKButton", 1, "Verlassen"},
        {i2cControllerToolTips(), "I2CRdByte(3)", 0, "I2C-Lesepuffer-Byte #3"},
    };
    for (const Case& c : cases) EXPECT_EQ(lookUpCaption(c.table, c.control, c.sprache), c.text) << c.control;
    EXPECT_EQ(dmaCheckCaption(7), "DMA-ID#7");
}

}  // namespace
}  // namespace tw
