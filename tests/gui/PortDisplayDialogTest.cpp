// The port and display chip dialogs: opening them writes nothing, the display
// dialog's lists follow the device and the format in the order its handlers
// run, the flag boxes write their bit, and the port dialog follows a
// microprogram that writes the port chip during a free run.
#include "ChipDialogFixture.h"
#include "QuietServices.h"
#include "chipdialogs/gui/ChipDialogWindow.h"
#include "chipdialogs/gui/DisplayDialogWindow.h"
#include "chipdialogs/gui/PortDialogWindow.h"
#include "core/ChipDialogUpdates.h"
#include "core/IoPortMap.h"
#include "core/MachineState.h"
#include "core/gui/HelpWindow.h"
#include "mainwindow/gui/MainWindow.h"
#include "periphery/PeripheryCore.h"
#include "windowparts/HexByteBox.h"
#include "windowparts/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tw {
namespace {

int peek(int address) { return machine().ExtRAM[static_cast<std::size_t>(address)].Wert; }
void poke(int address, int value) { machine().ExtRAM[static_cast<std::size_t>(address)].Wert = static_cast<std::int16_t>(value); }

class PortDisplayDialogTest : public testing::ChipDialogFixture {
protected:
    static QStringList entries(QWidget* w, const char* name) {
        QStringList texts;
        QComboBox* c = combo(w, name);
        for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
        return texts;
    }
    // A user's pick: the keyboard moves the selection as a click in the open list does.
    static void choose(QWidget* w, const char* name, int entry) {
        QComboBox* c = combo(w, name);
        c->setFocus();
        if (c->currentIndex() < 0) QTest::keyClick(c, Qt::Key_Home);
        while (c->currentIndex() < entry) QTest::keyClick(c, Qt::Key_Down);
        while (c->currentIndex() > entry) QTest::keyClick(c, Qt::Key_Up);
    }
};

TEST_F(PortDisplayDialogTest, OpeningShowsWhatTheChipsActOnAndWritesNothing) {
    machine().RAMROMTracking = 1;
    const std::pair<int, int> cells[] = {{0x61, 0xFF}, {0x64, 0x02}, {0x67, 0x04}, {0x6E, 0x07}, {0x6F, 0x05},
                                         {0x7E, 0x13}, {0x7F, 0x70}, {0x78, 0xF8}};
    for (auto [address, value] : cells) poke(address, value);
    ChipDialogWindow* port = open("PortICForm");
    ChipDialogWindow* display = open("DispICForm");
    ASSERT_NE(port, nullptr);
    ASSERT_NE(display, nullptr);
    QCoreApplication::processEvents();
    port->hide();
    display->hide();
    for (auto [address, value] : cells) EXPECT_EQ(peek(address), value) << std::hex << address;
    EXPECT_EQ(machine().DatenGeaendert, 0);

    EXPECT_EQ(shown(port, "Port8BitModeCombo"), "1: Linear");
    EXPECT_EQ(combo(port, "Segment7ModeCombo")->currentIndex(), -1);  // the digit's mode 2 has no entry
    EXPECT_EQ(shown(port, "PegelModeCombo"), "0: Binary");
    EXPECT_EQ(shown(port, "LCD8x6CmdCombo"), "0: no Command");
    EXPECT_EQ(combo(port, "LCD8x6ModeCombo")->currentIndex(), -1);   // 5 mod 3: pixel mode
    EXPECT_NE(port->statusText().find("Mode: Port[64H]= 02H"), std::string::npos);

    EXPECT_EQ(entries(display, "DisplayFormatModeCombo").size(), 6);
    EXPECT_EQ(combo(display, "DisplayFormatModeCombo")->currentIndex(), -1);  // layout 7 has no entry
    EXPECT_EQ(shown(display, "Bit6543210CmdCombo"), "0: no Command");       // command 19 does nothing
    EXPECT_EQ(entries(display, "Bit6543210CmdCombo").value(3), "3: no Command");
    EXPECT_EQ(shown(display, "BufferFormatModeCombo"), "0: Byte -> ASCII-Char");
    EXPECT_EQ(shown(display, "Bit7CmdCombo"), "0: @10Dig/7Seg-LCD");
    EXPECT_TRUE(child<QCheckBox>(display, "LCDSpecCheck(16)")->isChecked() == false);
    EXPECT_TRUE(child<QCheckBox>(display, "LCDSpecCheck(18)")->isChecked() == false);
    EXPECT_NE(display->statusText().find("Command: Port[7EH]= 13H"), std::string::npos);
}

// Choosing the dot-matrix device shows the LCD's lists; choosing its 8-bit
// graphic format then leaves the state the dialog's handlers lead to.
TEST_F(PortDisplayDialogTest, DeviceThenFormatChoiceEndsInTheGraphicCommandList) {
    machine().RAMROMTracking = 0;  // a user's choice marks the work whatever the tracking
    poke(0x7E, 0x0A);
    poke(0x7F, 0x40);
    ChipDialogWindow* w = open("DispICForm");
    EXPECT_EQ(shown(w, "DisplayFormatModeCombo"), "4: x88.88.8888x");
    EXPECT_EQ(shown(w, "Bit6543210CmdCombo"), "10: Show Char-Set A-F");

    choose(w, "Bit7CmdCombo", 1);
    EXPECT_EQ(peek(0x7E), 0x8A);
    EXPECT_EQ(peek(0x7F), 0x40);  // the display format is not folded
    EXPECT_EQ(machine().DatenGeaendert, 1);
    EXPECT_EQ(entries(w, "DisplayFormatModeCombo"),
              (QStringList{"0: Character/Text", "1: 8Bit Graphic", "2: Pixel/SinglePixel"}));
    EXPECT_EQ(combo(w, "DisplayFormatModeCombo")->currentIndex(), -1);  // format 4 runs no LCD command
    EXPECT_EQ(shown(w, "Bit6543210CmdCombo"), "0: no Command");
    EXPECT_EQ(entries(w, "Bit6543210CmdCombo").value(16), "16: Char-Set #1   0-63");

    choose(w, "DisplayFormatModeCombo", 1);
    EXPECT_EQ(peek(0x7F), 0x10);
    EXPECT_EQ(peek(0x7E), 0x8A);
    EXPECT_EQ(entries(w, "Bit6543210CmdCombo").value(16), "16: SqrFill(x0|y0|x1|y1|SRX|Msk)");
    EXPECT_EQ(shown(w, "Bit6543210CmdCombo"), "10: Plot CharMemory");
}

// A device choice leaves "3: no Cmd" in the seven-segment list until the next Update.
TEST_F(PortDisplayDialogTest, DeviceChoiceWordingLastsUntilTheNextUpdate) {
    poke(0x7E, 0x90);  // dot matrix, command 16
    ChipDialogWindow* w = open("DispICForm");
    EXPECT_EQ(entries(w, "Bit6543210CmdCombo").size(), 20);
    choose(w, "Bit7CmdCombo", 0);
    EXPECT_EQ(peek(0x7E), 0x10);
    EXPECT_EQ(entries(w, "Bit6543210CmdCombo").size(), 11);
    EXPECT_EQ(entries(w, "Bit6543210CmdCombo").value(3), "3: no Cmd");
    EXPECT_EQ(shown(w, "Bit6543210CmdCombo"), "0: no Command");  // the digits do nothing with 16
    choose(w, "Bit6543210CmdCombo", 5);
    EXPECT_EQ(peek(0x7E), 0x05);
    EXPECT_EQ(entries(w, "Bit6543210CmdCombo").value(3), "3: no Cmd");
    choose(w, "DisplayFormatModeCombo", 2);
    EXPECT_EQ(entries(w, "Bit6543210CmdCombo").value(3), "3: no Command");
    choose(w, "Bit7CmdCombo", 1);
    choose(w, "Bit7CmdCombo", 0);
    EXPECT_EQ(entries(w, "Bit6543210CmdCombo").value(3), "3: no Cmd");
    updateChipDialog(ChipDialog::DispIC);  // the RAM editor's update
    EXPECT_EQ(entries(w, "Bit6543210CmdCombo").value(3), "3: no Command");
    EXPECT_EQ(shown(w, "Bit6543210CmdCombo"), "5: Delete Char");
}

TEST_F(PortDisplayDialogTest, AFlagBoxWritesItsBitOnly) {
    machine().RAMROMTracking = 0;
    poke(0x78, 0xF8);
    ChipDialogWindow* w = open("DispICForm");
    auto* cal = child<QCheckBox>(w, "LCDSpecCheck(18)");
    EXPECT_EQ(cal->text(), "CAL");
    cal->click();
    EXPECT_EQ(peek(0x78), 0xFC);
    EXPECT_EQ(machine().DatenGeaendert, 1);
    EXPECT_NE(w->statusText().find("{FCH, 00H, 00H}"), std::string::npos);
    cal->click();
    EXPECT_EQ(peek(0x78), 0xF8);
    EXPECT_EQ(w->findChild<QCheckBox*>("LCDSpecCheck(7)"), nullptr);
}

TEST_F(PortDisplayDialogTest, PortListsWriteTheWholeRegister) {
    poke(0x64, 0xFE);
    ChipDialogWindow* w = open("PortICForm");
    choose(w, "Segment7ModeCombo", 1);
    EXPECT_EQ(peek(0x64), 0x01);
    EXPECT_EQ(shown(w, "Segment7ModeCombo"), "1: Character");
}

// The LCD runs no command in its mode 2; choosing another mode shows the stored command at once.
TEST_F(PortDisplayDialogTest, LcdCommandListFollowsAChosenMode) {
    machine().RAMROMTracking = 0;
    poke(0x6E, 0x02);
    poke(0x6F, 0x02);
    ChipDialogWindow* w = open("PortICForm");
    EXPECT_EQ(shown(w, "LCD8x6CmdCombo"), "0: no Command");
    choose(w, "LCD8x6ModeCombo", 0);
    EXPECT_EQ(peek(0x6F), 0x00);
    EXPECT_EQ(shown(w, "LCD8x6CmdCombo"), "2: Invert");
    EXPECT_EQ(peek(0x6E), 0x02);
}

TEST_F(PortDisplayDialogTest, TextsInBothLanguages) {
    for (int sprache : {0, 1}) {
        machine().Sprache = sprache;
        ChipDialogWindow* port = open("PortICForm");
        EXPECT_EQ(port->windowTitle(), sprache == 0 ? "Port-IC-Konfiguration" : "Port-IC Configuration");
        EXPECT_EQ(child<QWidget>(port, "PortTextBox(7)")->toolTip(), "8x6-Anzeigenbyte #2");
        EXPECT_EQ(child<QLabel>(port, "I2CLabel(1)")->text(), "Register");
        ChipDialogWindow* display = open("DispICForm");
        EXPECT_EQ(child<QLabel>(display, "DMALabel(6)")->text(), sprache == 0 ? "Kommandos" : "Commands");
        EXPECT_EQ(child<QWidget>(display, "LCDSpecCheck(11)")->toolTip(), "Flag #11");
        windowRegistry().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The status lines and the list entries keep their text whole: no line wraps, no entry is cut.
TEST_F(PortDisplayDialogTest, StatusLinesAndEntriesFitTheirControls) {
    poke(0x7E, 0x90);
    poke(0x7F, 0x2C);
    for (const char* name : {"PortICForm", "DispICForm"}) {
        ChipDialogWindow* w = open(name);
        auto* status = child<QLabel>(w, QLatin1String(name) == "PortICForm" ? "PortICCfgLabel" : "DispICCfgLabel");
        const QFontMetrics metrics(status->font());
        for (const QString& line : status->text().split(QLatin1Char('\n')))
            EXPECT_LE(metrics.horizontalAdvance(line), status->contentsRect().width()) << name << " " << line.toStdString();
        for (QComboBox* c : w->findChildren<QComboBox*>()) {
            QStyleOptionComboBox option;
            option.initFrom(c);
            const int room = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c).width();
            for (int i = 0; i < c->count(); ++i)
                EXPECT_LE(QFontMetrics(c->font()).horizontalAdvance(c->itemText(i)), room) << c->objectName().toStdString() << " " << i;
        }
    }
}

// A free run of two words that read 60H..63H, add 1 and write them back.
class PortDialogFollowTest : public PortDisplayDialogTest {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        windowRegistry().clear();
        window = std::make_unique<MainWindow>(&services, &workUi);
        window->clickMicrocodeSimulation();
        click("Grundzustand");
        MachineState& m = machine();
        MikroCodeWort& read = m.MikroROM[0];
        read.MCNextMaske = "0001";
        read.ALU_FC = "0000110";  // Z:=Y+1
        read.MDRtoY = "1";
        read.IOStatusLo = "1";
        read.ByteFormat = "11";
        MikroCodeWort& write = m.MikroROM[4];
        write.MCNextMaske = "0000";
        write.ZtoMDR = "1";
        write.IOStatusHi = "1";
        write.ByteFormat = "11";
        m.MARWert = 0x60;
        m.RAMROMTracking = 1;
    }
    void TearDown() override {
        window.reset();
        PortDisplayDialogTest::TearDown();
    }
    void click(const char* name) { qobject_cast<QPushButton*>(window->control(name))->click(); }

    testing::QuietServices services;
    testing::QuietWorkUi workUi;
    std::unique_ptr<MainWindow> window;
};

TEST_F(PortDialogFollowTest, ShowsWhatARunningMicroprogramWrites) {
    ChipDialogWindow* port = open("PortICForm");
    ASSERT_NE(port, nullptr);
    auto* low = child<HexByteBox>(port, "PortTextBox(2)");  // 63H, the byte that counts
    int shownDuringTheRun = 0;
    QObject::connect(low, &QLineEdit::textChanged, low, [&] { shownDuringTheRun += machine().FreeRunAktiv != 0 ? 1 : 0; });
    QTimer::singleShot(300, window.get(), [this] { click("FreeRun"); });
    click("FreeRun");  // returns when the run has ended
    ASSERT_EQ(machine().FreeRunAktiv, 0);
    // The run counted: some byte of 60H..63H is set (63H alone is 0 once in 256 runs).
    EXPECT_NE(peek(0x60) | peek(0x61) | peek(0x62) | peek(0x63), 0);
    EXPECT_GE(shownDuringTheRun, 2);
    QTest::qWait(3 * PortDialogWindow::kFollowIntervalMs);
    EXPECT_EQ(low->text().toInt(nullptr, 16), peek(0x63));
    EXPECT_NE(port->statusText().find("Value: Port[62H,63H]= "), std::string::npos);
}

}  // namespace
}  // namespace tw
