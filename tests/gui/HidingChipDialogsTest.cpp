// The keyboard and buffer dialogs hide on OK and keep their contents; the
// output dialog's OK is not the default button, the sensor's mode boxes
// write only their bit.
#include "ChipDialogFixture.h"
#include "chipdialogs/gui/ChipDialogWindow.h"
#include "core/MachineState.h"
#include "windowparts/WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tw {
namespace {

int peek(int address) { return machine().ExtRAM[static_cast<std::size_t>(address)].Wert; }
// Writes the cell directly, without telling a window and without touching DatenGeaendert. The
// tests rely on both: a dialog can hold old contents, and the change flag is still 0 before the
// click.
void poke(int address, int value) { machine().ExtRAM[static_cast<std::size_t>(address)].Wert = static_cast<std::int16_t>(value); }

class HidingChipDialogsTest : public testing::ChipDialogFixture {};

TEST_F(HidingChipDialogsTest, OkHidesAndShowingAgainKeepsTheLastRefresh) {
    for (const char* name : {"KeyBoardICForm", "OutputBufferICForm", "InputBufferICForm"}) {
        SCOPED_TRACE(name);
        ChipDialogWindow* w = open(name);
        ASSERT_NE(w, nullptr);
        const std::string before = w->statusText();
        child<QPushButton>(w, "OKButton")->click();
        EXPECT_TRUE(windowRegistry().isLoaded(QLatin1String(name)));
        EXPECT_FALSE(w->isVisible());
        // The first letter picks the address: K gives 0xA0, O gives 0xB0 and the remaining name
        // 0xB8. If showing the dialog again refreshed it, the new value could reach the status
        // text compared below.
        poke(name[0] == 'K' ? 0xA0 : name[0] == 'O' ? 0xB0 : 0xB8, 0x5A);  // a program's write, no refresh
        // The same pointer comes back, so the dialog was hidden and not built anew.
        EXPECT_EQ(open(name), w);
        EXPECT_EQ(w->statusText(), before);
    }
}

TEST_F(HidingChipDialogsTest, TheOutputDialogsOkIsNotTheDefaultButton) {
    EXPECT_FALSE(child<QPushButton>(open("OutputBufferICForm"), "OKButton")->isDefault());
    EXPECT_TRUE(child<QPushButton>(open("InputBufferICForm"), "OKButton")->isDefault());
}

TEST_F(HidingChipDialogsTest, SensorModeBoxesWriteTheirBitOnly) {
    // 0x2D is 0010 1101 in binary. The click on box 4 sets the top bit, 0x2D + 0x80 = 0xAD, and
    // leaves the other seven as they were; the number in a box's name is thus not its bit number.
    poke(0x9F, 0x2D);
    ChipDialogWindow* w = open("SensorICForm");
    EXPECT_TRUE(child<QCheckBox>(w, "SensorModeCheck(0)")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(w, "SensorModeCheck(2)")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(w, "SensorModeCheck(4)")->isChecked());
    EXPECT_EQ(machine().DatenGeaendert, 0);
    child<QCheckBox>(w, "SensorModeCheck(4)")->click();  // Alert @ Maximum
    EXPECT_EQ(peek(0x9F), 0xAD);
    EXPECT_EQ(machine().DatenGeaendert, 1);
}

}  // namespace
}  // namespace tw
