// The IRQ, DMA and I2C controller dialogs as windows: looking changes
// nothing, only the user's edits write, and each edit reaches the register
// it names.
#include "ChipDialogFixture.h"
#include "chipdialogs/DmaControllerTexts.h"
#include "chipdialogs/I2cControllerTexts.h"
#include "chipdialogs/IrqControllerTexts.h"
#include "chipdialogs/gui/DMAControllerForm.h"
#include "chipdialogs/gui/I2CControllerForm.h"
#include "chipdialogs/gui/IRQControllerForm.h"
#include "chipdialogs/gui/DialogWindow.h"
#include "core/ChipDialogUpdates.h"
#include "core/IoPortMap.h"
#include "core/MachineObserver.h"
#include "core/MachineState.h"
#include "periphery/PeripheryCore.h"
#include "windowparts/HexByteBox.h"
#include "windowparts/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

namespace tw {
namespace {

// Opens the three controller forms one at a time, edits them with keys and clicks, and checks the
// ports and I2C registers behind them. Most tests start with open<Form>(), which drops earlier
// dialogs, loads the form from the current registers and remembers it in window; child and box
// search there, so they need an open form first. Values set with poke before the opening are what
// the form loads, and those set afterwards are changes it has not seen yet. The fixture resets the
// machine both before and after each test.
int peek(int address) { return machine().ExtRAM[static_cast<std::size_t>(address)].Wert; }
void poke(int address, int value) { machine().ExtRAM[static_cast<std::size_t>(address)].Wert = static_cast<std::int16_t>(value); }

class ControllerDialogsTest : public testing::ChipDialogFixture {
protected:
    void TearDown() override {
        ChipDialogFixture::TearDown();
        // Comes after the base has removed the windows, so no open dialog meets the reset, and odd
        // register values do not reach tests that use another fixture.
        resetMachineToProgramStart();
    }
    // The three overloads pick the registry name by pointer type alone. open passes a null
    // pointer, which is not dereferenced.
    static const char* formName(IRQControllerForm*) { return kIrqControllerFormName; }
    static const char* formName(DMAControllerForm*) { return kDmaControllerFormName; }
    static const char* formName(I2CControllerForm*) { return kI2cControllerFormName; }
    // Shown by the registry, as the main window's configuration button does.
    template <typename Form>
    Form* open() {
        // A form still loaded would be shown again with its old contents and language. Unloading
        // and then running the deferred deletes makes the next open a true load.
        windowRegistry().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* form = qobject_cast<Form*>(windowRegistry().open(QLatin1String(formName(static_cast<Form*>(nullptr)))));
        EXPECT_NE(form, nullptr);
        window = form;
        // Key presses and focus changes in the tests depend on the form being the active window.
        QApplication::setActiveWindow(form);
        return form;
    }
    // Looks only inside the form stored in window, and reports a missing control by name before
    // the caller uses the pointer.
    template <typename T>
    T* child(const QString& name) const {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    HexByteBox* box(const char* name, int i) const { return child<HexByteBox>(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i)); }
    // Keys typed into a box whose first digit is selected, one press and release each.
    static void typeInto(HexByteBox* target, const QString& keys) {
        target->setFocus();
        target->setSelection(0, 1);
        for (QChar key : keys) QTest::keyClick(target, key.toLatin1());
    }
    // Moves the focus on to another control (the box loses it).
    void focusAway(QWidget* other) {
        other->setFocus();
        QCoreApplication::processEvents();
    }

    // A QPointer turns null when the form is destroyed, so it does not keep the address of a
    // dialog that open has unloaded.
    QPointer<QWidget> window;
};

// Registers out of every list's range and bits no box shows, as a program leaves them.
void strangeRegisters() {
    // Ports 40H to 49H in order. From 44H on, each pair is an IRQ pointer with its high byte
    // first: 80H 00H is 8000H for IRQ 0, FFH FFH is IRQ 1 and 40H 00H is IRQ 2.
    const int bytes[] = {0xC5, 0x3A, 0x81, 0x24, 0x80, 0x00, 0xFF, 0xFF, 0x40, 0x00};
    for (int i = 0; i < 10; ++i) poke(0x40 + i, bytes[i]);
    // Device 0CH, command 0BH and register 20H each lie beyond what the I2C lists offer.
    poke(0x50, 0x0C);
    poke(0x51, 0x0B);
    poke(0x52, 0x20);
    for (int a = 0x54; a <= 0x5B; ++a) poke(a, a);
    poke(0x5C, 0x81);
    poke(0x5D, 0x42);
    poke(0x5F, 0xFF);
    poke(0x70, 0x99);
    machine().IRQRequest[4] = 1;
    machine().I2CRegs[3][2] = 0x55;
}

TEST_F(ControllerDialogsTest, OpeningAndLookingChangeNothing) {
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> forms{
        {"IRQ", [this] { return open<IRQControllerForm>(); }},
        {"DMA", [this] { return open<DMAControllerForm>(); }},
        {"I2C", [this] { return open<I2CControllerForm>(); }},
    };
    // Looking must be harmless with RAM and ROM tracking on as well as off.
    for (int tracking : {1, 0}) {
        for (const auto& [name, openForm] : forms) {
            // Each round starts anew, so what one form did cannot hide or cause a difference in
            // the next.
            resetMachineToProgramStart();
            machine().RAMROMTracking = tracking;
            strangeRegisters();
            QWidget* form = openForm();
            // A running program changes the registers the window shows; tabbing through
            // every control then writes none of the stale values back.
            for (int a = 0x40; a <= 0xBF; ++a) poke(a, (a * 7) & 0xFF);
            machine().DatenGeaendert = 0;
            // A copy of the whole machine, taken after the simulated program has written, so the
            // values to be kept are the new ones and not those on display.
            const MachineState before = machine();
            // The focus moves with each Tab, so the next key goes to whichever control has it now,
            // or to the form if none does.
            for (int i = 0; i < 60; ++i) QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, Qt::Key_Tab);
            // Hiding takes the focus from the last control, one more moment at which a box could
            // write its text back.
            form->hide();
            QCoreApplication::processEvents();
            EXPECT_EQ(machine().DatenGeaendert, 0) << name;
            for (int a = 0x40; a <= 0xBF; ++a)
                EXPECT_EQ(peek(a), before.ExtRAM[static_cast<std::size_t>(a)].Wert) << name << " " << std::hex << a;
            EXPECT_EQ(machine().IRQRequest, before.IRQRequest) << name;
            EXPECT_EQ(machine().I2CRegs, before.I2CRegs) << name;
        }
    }
}

TEST_F(ControllerDialogsTest, IrqDialogShowsRegistersAndEditsOnlyWhatTheUserTouches) {
    strangeRegisters();
    open<IRQControllerForm>();
    EXPECT_TRUE(child<QCheckBox>("IRQSetCheck(0)")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("IRQSetCheck(1)")->isChecked());
    EXPECT_EQ(child<QCheckBox>("IRQNextCheck(5)")->text(), "IRQ #5");
    // The pointers are shown as stored, even outside the RAM; the masking checked further down
    // applies to what the user types.
    EXPECT_EQ(box("IRQPtrTabel", 0)->text(), "8000");
    EXPECT_EQ(box("IRQPtrTabel", 1)->text(), "FFFF");
    // Six digits stand for IRQ 5 on the left down to IRQ 0 on the right, so request 4 is the
    // second digit.
    EXPECT_EQ(child<HexByteBox>("IRQDetected")->text(), "010000");
    EXPECT_TRUE(child<QLabel>("IRQCfgLabel")->text().startsWith("IRQ Set: Port[40H]= 11000101b\n"));

    child<QCheckBox>("IRQSetCheck(1)")->click();
    // C5H Or 02H is C7H. The write changes one bit and keeps those for which the dialog has no
    // box.
    EXPECT_EQ(peek(0x40), 0xC7);  // bits 6 and 7 stay
    EXPECT_EQ(machine().DatenGeaendert, 1);
    EXPECT_TRUE(child<QLabel>("IRQCfgLabel")->text().startsWith("IRQ Set: Port[40H]= 11000111b\n"));

    typeInto(box("IRQPtrTabel", 2), "F");
    // The box held 4000, so F in the first place makes F000, and F000H And 3FFFH is 3000H. The box
    // shows the masked address at once.
    EXPECT_EQ(box("IRQPtrTabel", 2)->text(), "3000");  // F000 masked into the RAM
    EXPECT_EQ(peek(0x48), 0x30);
    EXPECT_EQ(peek(0x49), 0x00);
    // The box passes through 1000, 1200 and 1230 on its way to 1234. None of them exceeds 3FFFH,
    // so the mask changes nothing, and a write after each key must not move the typing position.
    typeInto(box("IRQPtrTabel", 3), "1234");  // digits typed in turn fill the box
    EXPECT_EQ(peek(0x4A), 0x12);
    EXPECT_EQ(peek(0x4B), 0x34);
}

TEST_F(ControllerDialogsTest, EnterInABoxValidatesAndKeepsTheDialogOpen) {
    QWidget* form = open<IRQControllerForm>();
    HexByteBox* pointer = box("IRQPtrTabel", 0);
    pointer->setFocus();
    pointer->selectAll();
    // insert replaces the selected text without key events and leaves two digits in a box of four.
    // Enter then has to fill it up to 0012 and store the low byte in 45H.
    pointer->insert("12");
    QTest::keyClick(pointer, Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(pointer->text(), "0012");
    EXPECT_EQ(peek(0x45), 0x12);
}

// The request raised after the opening is missing from the box, so the button must combine two
// sources: the lines typed by the user and those the chips hold at that moment.
TEST_F(ControllerDialogsTest, ReceiveIrqAddsTheTypedLinesAndShowsTheOutcome) {
    poke(0x43, 0x01);  // Next already chosen
    open<IRQControllerForm>();
    machine().IRQRequest[2] = 1;  // raised by a chip while the dialog is open
    typeInto(child<HexByteBox>("IRQDetected"), "1x");
    // The x counts as a 0, as in the other boxes, so just IRQ 5 is typed.
    EXPECT_EQ(child<HexByteBox>("IRQDetected")->text(), "100000");
    child<QPushButton>("IRQReceiveCmd")->click();
    // IRQ 5 gives 20H and IRQ 2 gives 04H, together 24H.
    EXPECT_EQ(peek(0x40), 0x24);
    EXPECT_TRUE(child<QCheckBox>("IRQSetCheck(2)")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("IRQSetCheck(5)")->isChecked());
    EXPECT_EQ(child<HexByteBox>("IRQDetected")->text(), "100000");  // keeps what was typed
}

TEST_F(ControllerDialogsTest, DmaByteBoxKeepsTheChosenAddressWhileTyping) {
    poke(0x60, 0x11);
    open<DMAControllerForm>();
    auto* addresses = child<QComboBox>("DMAAddressCombo");
    // One entry for each port from 60H to BFH: BFH - 60H + 1 is 96. Entry 10H is therefore port
    // 70H.
    EXPECT_EQ(addresses->count(), 96);
    EXPECT_EQ(addresses->currentText(), "=[60H]");
    EXPECT_EQ(child<HexByteBox>("DMAByte")->text(), "11");
    addresses->setCurrentIndex(0x10);
    HexByteBox* byte = child<HexByteBox>("DMAByte");
    EXPECT_EQ(byte->text(), "00");
    typeInto(byte, "AB");
    // Each digit writes the port and refreshes the form. If the refresh put the list back to its
    // first entry, the second digit would land in 60H.
    EXPECT_EQ(addresses->currentText(), "=[70H]");
    EXPECT_EQ(peek(0x70), 0xAB);
    EXPECT_EQ(peek(0x60), 0x11);
    EXPECT_EQ(byte->text(), "AB");
    EXPECT_TRUE(child<QListWidget>("DMAMemoryTabelListBox")->item(1)->text().startsWith("Dev#1@[70H-7FH]=AB 00"));
}

TEST_F(ControllerDialogsTest, DmaCheckBoxesAndPass) {
    open<DMAControllerForm>();
    child<QCheckBox>("DMAWrOnceCheck(3)")->click();
    EXPECT_EQ(peek(0x5F), 0x08);
    EXPECT_TRUE(child<QLabel>("DMACfgLabelWr")->text().contains("DMA Write Once: Port[5FH]= 00001000b"));
    child<QCheckBox>("DMARdOnceCheck(0)")->click();
    child<QCheckBox>("DMARdPermCheck(0)")->click();
    // One pass uses up the single write of device 3, while the read of device 0 is requested again
    // because its standing box is set.
    child<QPushButton>("DMAWrRdCmd")->click();
    EXPECT_EQ(peek(0x5D), 0x01);  // the standing read repeats
    EXPECT_EQ(peek(0x5F), 0x00);
    EXPECT_TRUE(child<QCheckBox>("DMARdOnceCheck(0)")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("DMAWrOnceCheck(3)")->isChecked());
}

// Each list treats a stray value in its own way: device 0CH shows as no device, command 0BH as its
// low three bits, which are 3, and register 20H as no entry at all. The label still prints the raw
// device byte.
TEST_F(ControllerDialogsTest, I2cListsShowTheEntryTheBusActsOn) {
    strangeRegisters();
    open<I2CControllerForm>();
    EXPECT_EQ(child<QComboBox>("I2CDevCombo")->currentText(), "0: no Device");
    EXPECT_EQ(child<QComboBox>("I2CCmdCombo")->currentText(), "3: Read  1Byte");
    EXPECT_EQ(child<QComboBox>("I2CRegCombo")->currentIndex(), -1);
    EXPECT_TRUE(child<QLabel>("I2CCfgLabel")->text().startsWith("DeviceID: Port[50H]= 0CH\n"));
    EXPECT_EQ(peek(0x50), 0x0C);
    EXPECT_EQ(peek(0x51), 0x0B);
}

// A chosen command's size moves the register the transfer starts at; the address stays as stored.
TEST_F(ControllerDialogsTest, I2cRegisterListFollowsAChosenCommand) {
    poke(0x52, 0x05);
    open<I2CControllerForm>();
    EXPECT_EQ(child<QComboBox>("I2CRegCombo")->currentText(), "05H");
    auto* commands = child<QComboBox>("I2CCmdCombo");
    commands->setCurrentIndex(6);
    // setCurrentIndex does not emit activated, so the test sends the signal itself to stand for a
    // user's choice.
    emit commands->activated(6);
    // A transfer of four bytes starts at a multiple of four, so register 5 falls back to 4. Only
    // the display moves, and a shorter command can still use the 5.
    EXPECT_EQ(child<QComboBox>("I2CRegCombo")->currentText(), "04H");  // four bytes from register 4
    EXPECT_EQ(peek(0x52), 0x05);
}

TEST_F(ControllerDialogsTest, I2cReadBufferBoxesWriteNothing) {
    poke(0x58, 0x11);
    open<I2CControllerForm>();
    HexByteBox* read = box("I2CRdByte", 0);
    EXPECT_EQ(read->text(), "11");
    poke(0x58, 0x22);  // a program's read since the window was refreshed
    typeInto(read, "7");
    focusAway(box("I2CWrByte", 0));
    // The box returns to the 11H it was loaded with, not to the 22H now in the port: leaving it
    // neither writes nor refreshes.
    EXPECT_EQ(read->text(), "11");
    EXPECT_EQ(peek(0x58), 0x22);
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(ControllerDialogsTest, I2cSendFromTheDialog) {
    open<I2CControllerForm>();
    // Picks an entry as a user would, with the activated signal sent by hand after the index is
    // set.
    auto choose = [this](const char* list, int entry) {
        auto* combo = child<QComboBox>(list);
        combo->setCurrentIndex(entry);
        emit combo->activated(entry);
    };
    choose("I2CDevCombo", 1);
    choose("I2CCmdCombo", 2);
    choose("I2CRegCombo", 0);
    typeInto(box("I2CWrByte", 0), "1");
    EXPECT_EQ(peek(0x50), 1);
    EXPECT_EQ(peek(0x51), 2);
    // The 1 replaces the first digit of 00, so the byte is 10H and not 01H.
    EXPECT_EQ(peek(0x54), 0x10);
    EXPECT_TRUE(child<QLabel>("I2CCfgLabel")->text().contains("Write-Buffer: Port[54 ,.., 57H]= {10H, 00H, 00H, 00H}"));
    child<QPushButton>("SendI2CRequestCmd")->click();
    EXPECT_EQ(machine().I2CRegs[1][0], 0x10);
    // A finished request clears device, command, register and write buffer, and the form follows,
    // so pressing the button twice does not repeat the transfer.
    for (int a = 0x50; a <= 0x57; ++a) EXPECT_EQ(peek(a), 0) << a;
    EXPECT_EQ(child<QComboBox>("I2CDevCombo")->currentIndex(), 0);
    EXPECT_EQ(box("I2CWrByte", 0)->text(), "00");
    EXPECT_TRUE(child<QListWidget>("I2CRegisterSetListBox")->item(0)->text().startsWith("Dev #1: 10 00"));

    choose("I2CDevCombo", 4);
    choose("I2CCmdCombo", 7);
    choose("I2CRegCombo", 5);
    // Fills registers 4 to 7 with A4H to A7H. Register 5 was chosen, yet the four boxes must begin
    // with A4H, because the transfer starts at the lower multiple of four.
    for (int r = 4; r < 8; ++r) machine().I2CRegs[4][static_cast<std::size_t>(r)] = static_cast<std::int16_t>(0xA0 + r);
    child<QPushButton>("SendI2CRequestCmd")->click();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box("I2CRdByte", i)->text(), QString::number(0xA4 + i, 16).toUpper()) << i;
}

TEST_F(ControllerDialogsTest, RamEditorUpdatesReachTheControllersAndWriteNothing) {
    strangeRegisters();
    const MachineState before = machine();
    for (ChipDialog dialog : {ChipDialog::IRQController, ChipDialog::DMAController, ChipDialog::I2CController}) {
        // Loads the form without showing it, which is why the window is then asked of the registry
        // and not opened.
        updateChipDialog(dialog);
        QWidget* form = windowRegistry().loaded(QLatin1String(chipDialogName(dialog)));
        ASSERT_NE(form, nullptr) << chipDialogName(dialog);
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_EQ(machine().DatenGeaendert, 0);
    for (int a = 0x40; a <= 0xBF; ++a) EXPECT_EQ(peek(a), before.ExtRAM[static_cast<std::size_t>(a)].Wert) << a;

    // Set by hand because child searches window, and the open helper would unload the forms loaded
    // above.
    window = windowRegistry().open(QLatin1String(kI2cControllerFormName));
    poke(0x50, 0x05);  // edited in the RAM editor
    updateChipDialog(ChipDialog::I2CController);
    EXPECT_EQ(child<QComboBox>("I2CDevCombo")->currentText(), "5: Sensor");
    window = windowRegistry().open(QLatin1String(kDmaControllerFormName));
    poke(0x86, 0x77);  // a clock register: the DMA table follows
    updateChipDialog(ChipDialog::DMAController);
    EXPECT_TRUE(child<QListWidget>("DMAMemoryTabelListBox")->item(3)->text().startsWith("Dev#3@[86H-8FH]=77 "));
}

// Counts the main window's prompts to repaint at once.
struct DisplayChanges final : MachineObserver {
    DisplayChanges() { addObserver(this); }
    ~DisplayChanges() override { removeObserver(this); }
    void displayChanged() override { ++count; }
    int count = 0;
};

// The count rises by exactly one per button. Opening the next form in between adds nothing, so the
// notices come from the bus actions alone.
TEST_F(ControllerDialogsTest, BusButtonsHaveTheMainWindowRepaintAtOnce) {
    DisplayChanges changes;
    open<IRQControllerForm>();
    child<QPushButton>("IRQReceiveCmd")->click();
    EXPECT_EQ(changes.count, 1);
    open<DMAControllerForm>();
    child<QPushButton>("DMAWrRdCmd")->click();
    EXPECT_EQ(changes.count, 2);
    open<I2CControllerForm>();
    child<QPushButton>("SendI2CRequestCmd")->click();
    EXPECT_EQ(changes.count, 3);
}

TEST_F(ControllerDialogsTest, CaptionsAndTipsInTheLanguageOfTheLoad) {
    machine().Sprache = 1;
    QWidget* irq = open<IRQControllerForm>();
    EXPECT_EQ(irq->windowTitle(), "IRQ Controller Configuration");
    EXPECT_EQ(child<QGroupBox>("I2CCtrlFrame")->title(), "IRQ Configuration");
    EXPECT_EQ(child<QPushButton>("IRQReceiveCmd")->text(), "Receive IRQ");
    EXPECT_EQ(child<QCheckBox>("IRQSetCheck(3)")->toolTip(), "Pending IRQs");
    EXPECT_EQ(box("IRQPtrTabel", 2)->toolTip(), "Subroutine Addresse of IRQ #2");
    QWidget* dma = open<DMAControllerForm>();
    EXPECT_EQ(dma->windowTitle(), "DMA-Controller Configuration");
    EXPECT_EQ(child<QCheckBox>("DMAWrOnceCheck(7)")->toolTip(), "Single-DMA-Write Status");
    EXPECT_EQ(child<QCheckBox>("DMAWrOnceCheck(7)")->text(), "DMA-ID#7");
    // The language may change while a form is loaded here, since the following open unloads it and
    // builds the next one with German captions.
    machine().Sprache = 0;
    QWidget* i2c = open<I2CControllerForm>();
    EXPECT_EQ(i2c->windowTitle(), "I2C Controller Konfiguration");
    EXPECT_EQ(child<QLabel>("WrPufferLabel")->text(), "Schreibpuffer");
    EXPECT_EQ(child<QPushButton>("HelpCmd")->text(), "&Hilfe");
    EXPECT_EQ(box("I2CWrByte", 1)->toolTip(), "I2C-Schreibpuffer-Byte #1");
}

TEST_F(ControllerDialogsTest, OkUnloadsAndTheWindowStaysOnTop) {
    // Uses the registry directly and leaves the open helper aside, because each form must
    // disappear through its own OK button.
    for (const char* name : {kIrqControllerFormName, kDmaControllerFormName, kI2cControllerFormName}) {
        QWidget* form = windowRegistry().open(QLatin1String(name));
        ASSERT_NE(form, nullptr) << name;
        EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint) << name;
        EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint) << name;
        form->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        EXPECT_FALSE(windowRegistry().isLoaded(QLatin1String(name))) << name;
    }
}

}  // namespace
}  // namespace tw
