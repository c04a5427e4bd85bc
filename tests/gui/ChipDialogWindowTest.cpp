// The chip dialogs built from their descriptions: looking writes nothing,
// a user's choice writes its field, boxes write only what was typed, Enter
// and F1, the RAM editor's updates, the registry's lifecycle and the bus
// display following a dialog's button at once.
#include "ChipDialogFixture.h"
#include "QuietServices.h"
#include "chipdialogs/ChipDialogCatalog.h"
#include "chipdialogs/ClockDialog.h"
#include "chipdialogs/EventDialog.h"
#include "chipdialogs/gui/ChipDialogWindow.h"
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
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tw {
namespace {

// Opens the dialogs through the window registry, drives them with key presses and clicks, and
// compares what they show with the cells of the emulated machine. peek and poke reach those cells
// directly, so a poke stands for a running program: the dialog keeps its old display until Update,
// refresh or markStale brings it up to date. Machine, registry and periphery are global, and the
// fixture puts them back around each test. The last fixture repeats part of this under a real main
// window, which adds the launch buttons, minimising and the language switch.
int peek(int address) { return machine().ExtRAM[static_cast<std::size_t>(address)].Wert; }
void poke(int address, int value) { machine().ExtRAM[static_cast<std::size_t>(address)].Wert = static_cast<std::int16_t>(value); }

// Copies the low 256 cells, which hold the ports these dialogs work on, so one comparison of two
// snapshots catches a stray write to a port that no check names.
std::array<std::int16_t, 0x100> lowCells() {
    std::array<std::int16_t, 0x100> cells{};
    for (int a = 0; a < 0x100; ++a) cells[static_cast<std::size_t>(a)] = static_cast<std::int16_t>(peek(a));
    return cells;
}

class ChipDialogWindowTest : public testing::ChipDialogFixture {
protected:
    // Asks the registry for the window instead of opening it, so a check made through this helper
    // does not itself show the dialog. That matters where a test expects the window to be loaded
    // but hidden.
    static ChipDialogWindow* loaded(const char* name) {
        return qobject_cast<ChipDialogWindow*>(windowRegistry().loaded(QLatin1String(name)));
    }
    static HexByteBox* box(QWidget* w, const QString& name) { return child<HexByteBox>(w, name); }
    static QString shown(QWidget* w, const char* name) { return combo(w, name)->currentText(); }
    static void typeInto(HexByteBox* target, const QString& keys) {
        target->setFocus();
        // With the first digit selected the keys overwrite from the left: "5" typed into 00 gives
        // 50, and "1f" gives 1F.
        target->setSelection(0, 1);
        QTest::keyClicks(target, keys);
    }
};

// The cells get values outside the lists' ranges on purpose. A dialog must show the entry the chip
// would act on and still leave the odd value in its cell, because tidying it up would change the
// user's work just by looking.
TEST_F(ChipDialogWindowTest, OpeningEveryDialogWritesNothingAndShowsWhatTheChipActsOn) {
    poke(0x8E, 0x0A);  // no clock command
    poke(0x8F, 0xC5);
    poke(0x84, 0x06);  // no event command
    poke(0x85, 0xA7);
    poke(0x51, 0x0B);
    poke(0x52, 0x09);
    poke(0x86, 0x1234);  // a value a work file may hold
    poke(0xB6, 0x07);    // the output chip runs 7 And 3
    poke(0xBE, 0x03);    // the input chip bit 0
    machine().I2CRegs[3][5] = 0xFF;
    // Taken after the pokes and before the first dialog opens, so a later difference can only come
    // from the dialogs.
    const auto before = lowCells();
    for (const ChipDialogDescription* d : chipDialogDescriptions()) {
        ChipDialogWindow* w = open(d->formName);
        ASSERT_NE(w, nullptr) << d->formName;
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isModal());
        // Event processing, a full update and hiding each run once per dialog, since any of them
        // could write a displayed value back.
        w->Update();
        w->hide();
    }
    EXPECT_EQ(lowCells(), before);
    // poke sets no change mark, so a mark found here would have come from a dialog.
    EXPECT_EQ(machine().DatenGeaendert, 0);

    ChipDialogWindow* clock = loaded("ClockICForm");
    EXPECT_EQ(shown(clock, "ClockCmdCombo"), "0: no Command");
    // C5H is 1100 0101b: bit 7 and bit 6 are set, bits 5-4 and bit 3 are 0, and bits 2-0 give 5.
    // The next five checks read these fields in that order.
    EXPECT_EQ(shown(clock, "ClockModeBit7Combo"), "1: IRQ On");
    EXPECT_EQ(shown(clock, "ClockModeBit6Combo"), "1: YYYY/MM/DD");
    EXPECT_EQ(shown(clock, "ClockModeBit54Combo"), "0: 1:4s");
    EXPECT_EQ(shown(clock, "ClockModeBit3Combo"), "0: 1/100s since 00:00");
    EXPECT_EQ(shown(clock, "ClockModeBit210Combo"), "5: 1:16s");
    // Only the low three bits choose the command: 0BH And 7 is 3.
    EXPECT_EQ(shown(clock, "I2CCmdCombo"), "3: Read  1Byte");
    EXPECT_EQ(shown(clock, "I2CRegCombo"), "9: @Reg#9");
    // The box shows the low byte of 1234H. The snapshot comparison above has already proved that
    // the cell kept its upper half.
    EXPECT_EQ(box(clock, "IOTextBox(0)")->text(), "34");
    EXPECT_NE(clock->statusText().find("Command: Port[8EH]= 0AH"), std::string::npos);  // the raw value
    EXPECT_EQ(child<QLabel>(clock, "ClockICCfgLabel")->text().toStdString().find('\r'), std::string::npos);

    EXPECT_EQ(shown(loaded("OutputBufferICForm"), "OutputCmdCombo"), "3: Reset Data-File");
    EXPECT_EQ(shown(loaded("InputBufferICForm"), "InputCmdCombo"), "1: Read Data From Source");

    ChipDialogWindow* event = loaded("EventICForm");
    EXPECT_EQ(shown(event, "EventCmdCombo"), "0: no Command");
    // The list covers the low four bits of A7H, which are 7; the A above them is not shown here.
    EXPECT_EQ(shown(event, "EventModeBit3210Combo"), "7: Count-Rate 1:256 MCs");
    EXPECT_EQ(shown(event, "I2CRegCombo"), "");  // the bus reads register 9: none of the six listed
    EXPECT_EQ(combo(event, "I2CRegCombo")->count(), 6);
    EXPECT_EQ(combo(event, "I2CCmdCombo")->count(), 8);
    EXPECT_FALSE(combo(event, "I2CCmdCombo")->isEditable());
    const auto* lines = child<QListWidget>(event, "I2CRegList");
    ASSERT_EQ(lines->count(), 1);
    // The event chip answers as I2C device 3, so the FFH stored in I2CRegs[3][5] stands in the
    // sixth and last place.
    EXPECT_EQ(lines->item(0)->text(), "0-5H: 00 00 00 00 00 FF ");
}

TEST_F(ChipDialogWindowTest, AUsersChoiceWritesOnlyItsFieldAndMarksTheWork) {
    machine().RAMROMTracking = 0;  // the mark does not depend on tracking
    poke(0x8F, 0x10);
    ChipDialogWindow* w = open("ClockICForm");
    QComboBox* rate = combo(w, "ClockModeBit54Combo");
    EXPECT_EQ(rate->currentText(), "1: 1:2s");
    rate->setFocus();
    // Key presses count as a user's choice, which a setCurrentIndex call does not. Two steps lead
    // from entry 1 to entry 3, and 3 placed in bits 5-4 is 30H.
    QTest::keyClick(rate, Qt::Key_Down);
    QTest::keyClick(rate, Qt::Key_Down);
    EXPECT_EQ(peek(0x8F), 0x30);
    EXPECT_EQ(machine().DatenGeaendert, 1);
    QComboBox* format = combo(w, "ClockModeBit6Combo");
    format->setFocus();
    QTest::keyClick(format, Qt::Key_Down);
    // Bit 6 adds 40H to the 30H chosen before. A write that rebuilt the byte from one list alone
    // would lose the rate.
    EXPECT_EQ(peek(0x8F), 0x70);
    EXPECT_NE(w->statusText().find("Modus: Port[8FH]= 70H"), std::string::npos);

    poke(0x8E, 0x09);
    w->Update();
    EXPECT_EQ(peek(0x8E), 0x09);  // shown as "0: no Command", kept
    QComboBox* command = combo(w, "ClockCmdCombo");
    command->setFocus();
    QTest::keyClick(command, Qt::Key_Down);
    // The list starts from entry 0, so one step gives entry 1. The result 01H shows that the whole
    // byte is replaced: putting 1 into the low three bits of 09H would have left 09H.
    EXPECT_EQ(peek(0x8E), 0x01);
}

TEST_F(ChipDialogWindowTest, BoxesWriteWhatIsTypedAndNothingOnAFocusPassingThrough) {
    ChipDialogWindow* w = open("ClockICForm");
    QApplication::setActiveWindow(w);
    HexByteBox* date = box(w, "IOTextBox(4)");
    // Box n belongs to port 86H + n, so box 4 is 8AH, the first of the four date bytes.
    typeInto(date, "1f");
    EXPECT_EQ(peek(0x8A), 0x1F);
    EXPECT_NE(w->statusText().find("Date-Value: Port[8AH, ..., 8DH]= {1FH, 00H, 00H, 00H}"), std::string::npos);
    typeInto(date, "g");  // any other character enters "0"
    // Only the first digit was selected, so the F typed before stays in the second place.
    EXPECT_EQ(date->text(), "0F");
    EXPECT_EQ(peek(0x8A), 0x0F);

    // A running program changed a register behind the dialog: tabbing through keeps it.
    poke(0x86, 0x77);
    // Cleared after the typing above, so the mark checked below speaks for the focus changes
    // alone.
    machine().DatenGeaendert = 0;
    box(w, "IOTextBox(0)")->setFocus();
    // Box 0 still shows the value from before the poke. Writing its text back when the focus
    // leaves would destroy the 77H.
    QTest::keyClick(box(w, "IOTextBox(0)"), Qt::Key_Tab);
    box(w, "IOTextBox(1)")->setFocus();
    EXPECT_EQ(peek(0x86), 0x77);
    EXPECT_EQ(machine().DatenGeaendert, 0);

    // Enter validates and does not press OK.
    typeInto(box(w, "IOTextBox(3)"), "5");
    QTest::keyClick(box(w, "IOTextBox(3)"), Qt::Key_Return);
    // Runs pending deletions first, so a dialog that Enter had closed could not pass the next
    // checks merely because its object still existed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(loaded("ClockICForm"), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(peek(0x89), 0x50);

    // The read buffer boxes only show.
    HexByteBox* read = box(w, "I2CRdByte(0)");
    EXPECT_TRUE(read->isReadOnly());
}

TEST_F(ChipDialogWindowTest, SendI2CFromTheClockDialogReadsTheChosenRegister) {
    machine().I2CRegs[4][6] = 0x2B;
    ChipDialogWindow* w = open("ClockICForm");
    // setCurrentIndex does not emit activated, the signal of a user's choice, so the button has to
    // take command and register from what the lists show.
    combo(w, "I2CCmdCombo")->setCurrentIndex(3);  // 3: Read  1Byte
    combo(w, "I2CRegCombo")->setCurrentIndex(6);
    const std::string statusBefore = w->statusText();
    child<QPushButton>(w, "SendI2CRequestCmd")->click();
    EXPECT_EQ(box(w, "I2CRdByte(0)")->text(), "2B");
    EXPECT_EQ(box(w, "I2CRdByte(1)")->text(), "00");
    EXPECT_EQ(peek(0x58), 0x2B);
    // The device port is back at 0 once the request has been carried out, while the byte read
    // stays in the buffer at 58H.
    EXPECT_EQ(peek(0x50), 0);
    EXPECT_EQ(w->statusText(), statusBefore);  // the request does not refresh
    EXPECT_EQ(child<QListWidget>(w, "I2CRegList")->item(0)->text(), "00-07H: 00 00 00 00 00 00 2B 00 ");

    // A write puts the write buffer into the chip's I2C registers.
    combo(w, "I2CCmdCombo")->setCurrentIndex(2);  // 2: Write 1Byte
    combo(w, "I2CRegCombo")->setCurrentIndex(10);
    typeInto(box(w, "I2CWrByte(0)"), "C4");
    EXPECT_EQ(peek(0x54), 0);  // the write boxes write nothing by themselves
    child<QPushButton>(w, "SendI2CRequestCmd")->click();
    EXPECT_EQ(machine().I2CRegs[4][10], 0xC4);
    // The list prints eight registers a row: register 10 is 0AH, so it falls in the second row at
    // the third place.
    EXPECT_EQ(child<QListWidget>(w, "I2CRegList")->item(1)->text(), "08-0FH: 00 00 C4 00 00 00 00 00 ");
}

TEST_F(ChipDialogWindowTest, SendWithARegisterTheListCannotShowKeepsTheStoredRegister) {
    machine().I2CRegs[3][9] = 0x5A;
    poke(0x51, 3);  // 3: Read  1Byte
    poke(0x52, 9);  // beyond the event dialog's six registers
    ChipDialogWindow* w = open("EventICForm");
    // With no entry selected the list has no register to offer, and Send must fall back on the 9
    // in port 52H. Taking the index as it is would send -1.
    ASSERT_EQ(combo(w, "I2CRegCombo")->currentIndex(), -1);
    child<QPushButton>(w, "SendI2CRequestCmd")->click();
    EXPECT_EQ(box(w, "I2CRdByte(0)")->text(), "5A");  // register 9 was read
}

TEST_F(ChipDialogWindowTest, IrqBoxDmaButtonAndPeripheryCycles) {
    ChipDialogWindow* clock = open("ClockICForm");
    auto* irq = child<QCheckBox>(clock, "IRQStatusCheck");
    irq->click();
    EXPECT_EQ(machine().IRQRequest[1], 1);
    // IRQ 1 is bit 1 of the status, hence 02H. The click therefore runs the detection as well as
    // setting the request.
    EXPECT_EQ(machine().IRQStatus, 0x02);
    machine().IRQRequest[1] = 0;  // the interrupt was taken
    const int status = machine().IRQStatus;
    // The box follows the request line, not the status, so it clears although the status still
    // holds 02H.
    clock->refresh();
    EXPECT_FALSE(irq->isChecked());
    EXPECT_EQ(machine().IRQStatus, status);  // refreshing runs no detection

    poke(0x5C, 0x00);
    child<QPushButton>(clock, "DMAWrRdCmd")->click();
    EXPECT_EQ(peek(0x5D), 0);
    EXPECT_EQ(peek(0x5F), 0);

    // The event dialog's single cycle does not refresh; the clock's does.
    ChipDialogWindow* event = open("EventICForm");
    EventChip& chip = peripheryCore().eventChip();
    chip.state.EventEnable = 1;
    // At FFH the counter is one step from its overflow, so a single cycle is enough to raise IRQ
    // 0.
    chip.state.EventCounter = 0xFF;
    child<QPushButton>(event, "PeripheryCycleCmd")->click();
    EXPECT_EQ(machine().IRQRequest[0], 1);
    EXPECT_FALSE(child<QCheckBox>(event, "IRQStatusCheck")->isChecked());
    event->refresh();
    EXPECT_TRUE(child<QCheckBox>(event, "IRQStatusCheck")->isChecked());

    auto* timer = event->findChild<QTimer*>("PeripheryTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    child<QCheckBox>(event, "ContPeripheryCycleCheck")->click();
    EXPECT_TRUE(timer->isActive());
    event->hide();
    EXPECT_TRUE(timer->isActive());  // ticks on while hidden
    windowRegistry().unload("EventICForm");
    // Hiding leaves the timer running but unloading must stop it, or ticks would go on for a
    // window the registry has given up.
    EXPECT_FALSE(timer->isActive());
}

TEST_F(ChipDialogWindowTest, CaptionsAndTipsInTheLanguageOfTheLoad) {
    machine().Sprache = 1;
    ChipDialogWindow* w = open("ClockICForm");
    EXPECT_EQ(w->windowTitle(), "Clock-IC Configuration");
    // These numbers are the clock's fixed places on the bus: DMA device 3, I2C device 4 and IRQ 1.
    // The other tests address it as I2CRegs[4] and IRQRequest[1].
    EXPECT_EQ(child<QGroupBox>(w, "DMAConfigFrame")->title(), "DMA Configuration ID#3");
    EXPECT_EQ(child<QGroupBox>(w, "I2CConfigFrame")->title(), "I2C Configuration ID#4");
    EXPECT_EQ(child<QGroupBox>(w, "IRQConfigFrame")->title(), "IRQ#1 Configuration");
    EXPECT_EQ(child<QCheckBox>(w, "IRQStatusCheck")->text(), "IRQ active");
    EXPECT_EQ(child<QPushButton>(w, "HelpCmd")->text(), "&Help");
    EXPECT_EQ(child<QPushButton>(w, "OKButton")->toolTip(), "Cancel");
    EXPECT_EQ(box(w, "IOTextBox(6)")->toolTip(), "Date Value Byte#2");
    EXPECT_EQ(child<QLabel>(w, "DMALabel(5)")->text(), "Date-Update Rate");
    EXPECT_TRUE(child<QPushButton>(w, "OKButton")->isDefault());
    // Captions are set while loading, so the dialog must be unloaded before the language changes;
    // opening it while still loaded would only show the same window again.
    windowRegistry().unload("ClockICForm");
    machine().Sprache = 0;
    w = open("ClockICForm");
    EXPECT_EQ(w->windowTitle(), "Clock-IC-Konfiguration");
    EXPECT_EQ(child<QCheckBox>(w, "ContPeripheryCycleCheck")->text(), "Kontinuierliche Peripherie-Zyklen");
    EXPECT_EQ(child<QPushButton>(w, "DMAWrRdCmd")->text(), "DMA-Schreib-Lesen");
}

TEST_F(ChipDialogWindowTest, HelpKeyAndButtonOpenTheDialogsPageAndOkUnloads) {
    ChipDialogWindow* w = open("EventICForm");
    QApplication::setActiveWindow(w);
    HexByteBox* b = box(w, "EventIOTextBox(0)");
    b->setFocus();
    QTest::keyClick(b, Qt::Key_F1);
    HelpWindow* help = HelpWindow::openWindow(0);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->currentPage().endsWith("editoreventic.htm")) << help->currentPage().toStdString();
    // F1 must reach the help and not the box, which turns other characters into a "0" and would
    // count it as typed.
    EXPECT_EQ(b->text(), "00");
    EXPECT_TRUE(help->windowFlags() & Qt::WindowStaysOnTopHint);  // not hidden behind the dialog
    // Closed here so that the window found after the click can only come from the button.
    CloseAllHelpWindows();
    child<QPushButton>(w, "HelpCmd")->click();
    ASSERT_NE(HelpWindow::openWindow(0), nullptr);

    child<QPushButton>(w, "OKButton")->click();
    EXPECT_FALSE(windowRegistry().isLoaded("EventICForm"));
    w = open("EventICForm");
    w->close();  // the close box unloads too
    EXPECT_FALSE(windowRegistry().isLoaded("EventICForm"));
}

TEST_F(ChipDialogWindowTest, RamEditorUpdatesLoadHiddenAndWriteNothing) {
    poke(0x84, 0x07);
    updateChipDialog(ChipDialog::EventIC);
    ChipDialogWindow* w = loaded("EventICForm");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(peek(0x84), 0x07);
    EXPECT_EQ(machine().DatenGeaendert, 0);
    EXPECT_EQ(open("EventICForm"), w);  // shown without a second load

    poke(0x80, 0x42);
    updateChipDialog(ChipDialog::EventIC);
    EXPECT_EQ(box(w, "EventIOTextBox(0)")->text(), "42");

    // The cheap path: a shown dialog updates once in the next event-loop turn.
    poke(0x81, 0x43);
    w->markStale();
    w->markStale();
    // Still the old text: markStale only notes the need, and two calls before the next turn of the
    // event loop cost one update.
    EXPECT_EQ(box(w, "EventIOTextBox(1)")->text(), "00");
    QCoreApplication::processEvents();
    EXPECT_EQ(box(w, "EventIOTextBox(1)")->text(), "43");
    w->hide();
    poke(0x82, 0x44);
    w->markStale();
    QCoreApplication::processEvents();
    // A hidden dialog puts its update off until it is shown, so a running program does not pay for
    // windows nobody sees.
    EXPECT_EQ(box(w, "EventIOTextBox(2)")->text(), "00");
    w->show();
    EXPECT_EQ(box(w, "EventIOTextBox(2)")->text(), "44");
}

// A dialog whose Update reaches its own name again, as the port dialog's does through SetExtRAM.
class NestingDialog final : public DialogWindow {
public:
    NestingDialog() : DialogWindow("NestingForm", "", OkAction::Unload) { ++made; }
    static inline int made = 0;
    DialogWindow* foundInside = nullptr;

protected:
    void setCaptions() override {}
    void setToolTips() override {}
    void rebuild() override {
        // Runs while the window is still loading. foundInside is set only after the nested call
        // returns, so a nested call that rebuilt the window again would recurse without end.
        if (foundInside == nullptr) foundInside = dialogWindow("NestingForm", true);
    }
};

TEST_F(ChipDialogWindowTest, ANestedUpdateDuringTheLoadFindsTheLoadingWindow) {
    NestingDialog::made = 0;
    registerDialogWindow(windowRegistry(), "NestingForm", [] { return new NestingDialog; });
    // dynamic_cast, because the class has no Q_OBJECT macro and qobject_cast needs one.
    auto* w = dynamic_cast<NestingDialog*>(dialogWindow("NestingForm", true));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->foundInside, w);
    // One construction in all: the nested call got the window being loaded and not a second one.
    EXPECT_EQ(NestingDialog::made, 1);
    EXPECT_TRUE(w->loadSequenceDone());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
}

// The services are fixture members and so outlive the main window, which lives in the test body
// and is given pointers to them.
class ChipDialogsInMainWindowTest : public ChipDialogWindowTest {
protected:
    testing::QuietServices services;
    testing::QuietWorkUi workUi;
};

TEST_F(ChipDialogsInMainWindowTest, LaunchersMinimiseAndLanguageSwitch) {
    // Drops the fixture's registrations, so the dialogs opened below are the ones the main window
    // registers itself.
    windowRegistry().clear();
    MainWindow main(&services, &workUi);
    main.show();
    main.clickLevel(LevelItem::Komplette_CPU);
    ControlStates controls = displayModel().controls();
    controls.editButtonsEnabled = true;
    displayModel().setControls(controls);
    // Changing the model alone does not touch the buttons here; the launchers are checked after
    // the new control states have been rendered.
    main.render();
    for (const ChipDialogDescription* d : chipDialogDescriptions()) {
        auto* launcher = qobject_cast<QPushButton*>(main.control(QStringLiteral("ControllerConfigButton(%1)").arg(d->configButton)));
        ASSERT_NE(launcher, nullptr);
        EXPECT_TRUE(launcher->isEnabled()) << d->formName;
        EXPECT_EQ(MainWindow::configDialogName(d->configButton).toStdString(), d->formName);
    }
    main.clickConfigButton(6);
    ASSERT_NE(loaded("ClockICForm"), nullptr);
    EXPECT_TRUE(loaded("ClockICForm")->isVisible());

    // A dialog's button shows on the main window's bus at once.
    child<QCheckBox>(loaded("ClockICForm"), "IRQStatusCheck")->click();
    auto* irqLabel = qobject_cast<QLabel*>(main.control("IRQStatusLabel(0)"));
    ASSERT_NE(irqLabel, nullptr);
    // Read without processing events in between, so the label must have been repainted within the
    // click itself.
    EXPECT_EQ(irqLabel->text(), "IRQ:  02H");

    main.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_FALSE(loaded("ClockICForm")->isVisible());
    EXPECT_FALSE(windowRegistry().isLoaded("EventICForm"));  // minimising loads none

    main.clickLanguage(1);
    // Captions belong to the load, so the switch unloads the dialog and the next opening builds it
    // in the new language.
    EXPECT_FALSE(windowRegistry().isLoaded("ClockICForm"));
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

}  // namespace
}  // namespace tw
