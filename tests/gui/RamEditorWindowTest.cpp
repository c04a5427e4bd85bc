// The RAM editor as a window: loading, byte boxes, following tracked accesses,
// row drags with their questions, Reset, keys and the explanation boxes.
#include "core/MemoryAccess.h"
#include "core/gui/HelpWindow.h"
#include "rameditor/RamEditorTexts.h"
#include "rameditor/gui/RamEditorWindow.h"
#include "rameditor/gui/RamEditorWindows.h"
#include "romeditor/RomFixture.h"
#include "windowparts/HexByteBox.h"
#include "windowparts/WindowRegistry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tw {
namespace {

class RamEditorWindowTest : public testing::BlankMachine {
protected:
    void SetUp() override {
        BlankMachine::SetUp();
        registerRamEditorWindow(windowRegistry());
    }
    void TearDown() override {
        windowRegistry().unload(kRamEditorName);
        // The old window may still be waiting for its deletion; it is destroyed here, before the
        // machine is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A tracked write can load the editor by itself, so the observer must be gone before the
        // machine is torn down and another test writes to the RAM.
        removeObserver(&ramTracking());
        BlankMachine::TearDown();
    }
    // Opens and shows the window, then fetches it with a plain lookup, which gives null if opening
    // did not load it.
    RamEditorWindow* editor() {
        openRamEditor();
        return ramEditorWindow(false);
    }
    template <typename T>
    static T* child(QWidget* window, const char* name) {
        // A missing widget is reported with its name here, which tells more than a failure at the
        // place of use.
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QString line(QListView* list, int row) { return list->model()->index(row, 0).data().toString(); }
    // Scrolls first, because a row out of view has no place inside the viewport to click on. The
    // point is in viewport coordinates and holds only until the list scrolls again.
    static QPoint rowCentre(QListView* list, int row) {
        const QModelIndex at = list->model()->index(row, 0);
        list->scrollTo(at);
        return list->visualRect(at).center();
    }
    // The boxes count from 0, so box i shows the byte at the row's address plus i.
    static HexByteBox* byteBox(QWidget* window, int i) {
        return window->findChild<HexByteBox*>(QStringLiteral("Inhalt%1").arg(i));
    }
    // Answers the next message box with `button` and records it.
    struct Answer {
        QString title, text;
        // NoButton until a box has been seen, so a box that never came cannot pass for one with
        // the right default.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        bool shown = false;
    };
    // Call this before the action that opens the box. The box runs its own event loop, and the
    // zero timer fires there while the caller is still blocked. The answer is captured by
    // reference, so it must live until the timer has fired.
    static void answerNextBox(Answer& answer, QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [&answer, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            answer.shown = true;
            // As plain text, a message with characters such as "<" is shown as it is and not read
            // as markup.
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            answer.title = box->windowTitle();
            answer.text = box->text();
            answer.defaultButton = box->standardButton(box->defaultButton());
            // This ends the box's event loop and lets the caller go on, so whatever is to be
            // recorded must be read before it.
            box->button(button)->click();
        });
    }
};

TEST_F(RamEditorWindowTest, OpeningShowsTheWholeRamAndMarksNothing) {
    // Address 9 is row 1, second byte: 9 = 1 * 8 + 1. It is written before the window opens, so
    // the first fill of the table has to pick it up.
    machine().ExtRAM[9].Wert = 'Z';
    RamEditorWindow* window = editor();
    ASSERT_NE(window, nullptr);
    auto* table = child<QListView>(window, "RAMTabelle");
    auto* list = child<QListView>(window, "DisassemblerTabelle");
    // 2048 rows of eight bytes are the same 16384 addresses that the list shows line by line.
    ASSERT_EQ(table->model()->rowCount(), 2048);
    ASSERT_EQ(list->model()->rowCount(), 16384);
    EXPECT_EQ(line(table, 1), "0008H:  00H 5AH 00H 00H 00H 00H 00H 00H   .Z......");
    EXPECT_EQ(line(list, 9), "[0009H]=5AH: OpCode 5AH          ");
    EXPECT_EQ(table->currentIndex().row(), 0);
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_EQ(child<QLineEdit>(window, "Adresse")->text(), "0000H");
    EXPECT_EQ(window->windowTitle(), "Externes RAM");
    // The list has just been built and matches the RAM, so there is nothing to disassemble again
    // yet.
    EXPECT_FALSE(child<QPushButton>(window, "DisassembleButton")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(window, "RefreshCmd")->isEnabled());
    EXPECT_EQ(child<QWidget>(window, "Inhalt3")->toolTip(), "RAM-Inhalt [Adr+3]");
    // Opening and filling the window does not count as a change to the work.
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

// Every character a row can show is drawn with a glyph of the list's own font,
// the control codes 30, 31 and 127 as the PC character set draws them.
TEST_F(RamEditorWindowTest, EveryShownCharacterHasAGlyphInItsFont) {
    // Each code is stored at the address equal to itself, so row 3 holds codes 24 to 31 and row 15
    // holds 120 to 127.
    for (int code = 0; code < 128; ++code) machine().ExtRAM[static_cast<std::size_t>(code)].Wert = static_cast<std::int16_t>(code);
    RamEditorWindow* window = editor();
    ASSERT_NE(window, nullptr);
    auto* table = child<QListView>(window, "RAMTabelle");
    EXPECT_TRUE(line(table, 3).endsWith(QString::fromUtf16(u"\u25B2\u25BC")));   // 30 and 31
    EXPECT_TRUE(line(table, 15).endsWith(QString::fromUtf16(u"\u2302")));         // 127
    const QFontMetrics tableFont(table->font());
    auto* characters = child<QLineEdit>(window, "AsciiDump");
    const QFontMetrics boxFont(characters->font());
    for (int row = 3; row < 16; ++row) {
        const QString text = line(table, row);
        // The last eight characters of a row are its character column, one for each byte.
        for (const QChar c : text.right(8)) {
            EXPECT_TRUE(tableFont.inFont(c)) << "row " << row << ": U+" << std::hex << static_cast<int>(c.unicode());
            // The AsciiDump box shows the same characters in a font of its own, so that font is
            // checked as well.
            EXPECT_TRUE(boxFont.inFont(c)) << "row " << row << ": U+" << std::hex << static_cast<int>(c.unicode());
        }
    }
}

TEST_F(RamEditorWindowTest, AnUnknownLanguageKeepsTheGermanCaptionsWithoutToolTips) {
    // Set before the window is built, since the texts are read straight after opening.
    machine().Sprache = 2;
    RamEditorWindow* window = editor();
    EXPECT_EQ(window->windowTitle(), "Externes RAM");
    EXPECT_EQ(child<QPushButton>(window, "Speichern")->text(), "&Speichern");
    EXPECT_TRUE(child<QWidget>(window, "RAMTabelle")->toolTip().isEmpty());
}

TEST_F(RamEditorWindowTest, TrackedAccessesMoveTheShownWindow) {
    RamEditorWindow* window = editor();
    auto* table = child<QListView>(window, "RAMTabelle");
    auto* list = child<QListView>(window, "DisassemblerTabelle");
    GetExtRAM(0x400, 1);
    EXPECT_EQ(table->currentIndex().row(), 0x80);
    EXPECT_EQ(list->currentIndex().row(), 0x400);
    EXPECT_EQ(child<QLineEdit>(window, "Adresse")->text(), "0400H");

    // The last argument tells whether the access is tracked: 1 here, 0 for the write further down
    // that the window does not follow.
    SetExtRAM(0x123, 0x41, 1);
    EXPECT_EQ(table->currentIndex().row(), 0x24);
    EXPECT_EQ(list->currentIndex().row(), 0x123);
    EXPECT_EQ(line(table, 0x24), "0120H:  00H 00H 00H 41H 00H 00H 00H 00H   ...A....");
    EXPECT_EQ(line(list, 0x123), "[0123H]=41H: OpCode 41H          ");
    EXPECT_EQ(byteBox(window, 3)->text(), "41");
    EXPECT_EQ(child<QLineEdit>(window, "AsciiDump")->text(), "...A....");
    // The button is enabled by the write although the line for 0x123 already shows the new byte.
    EXPECT_TRUE(child<QPushButton>(window, "DisassembleButton")->isEnabled());
    // Following an access moves what is shown; the model's current row, the one chosen by clicks,
    // stays at 0.
    EXPECT_EQ(window->model().currentRow(), 0);

    // Untracked: only the Disassembler button says the list is stale.
    child<QPushButton>(window, "DisassembleButton")->click();
    SetExtRAM(0x10, 0x77, 0);
    // The text before the bytes is eight characters wide and a byte with its "H" and blank takes
    // four, so byte k starts at 8 + 4 * k. The first byte of row 2 still shows the old value.
    EXPECT_EQ(line(table, 2).mid(8, 2), "00");
    EXPECT_TRUE(child<QPushButton>(window, "DisassembleButton")->isEnabled());
}

// During a run the editor notes the written cells and the last access and
// shows them when the run repaints.
TEST_F(RamEditorWindowTest, DuringARunTheEditorShowsWritesAndTheLastAccessWhenTheRunRepaints) {
    RamEditorWindow* window = editor();
    auto* table = child<QListView>(window, "RAMTabelle");
    auto* list = child<QListView>(window, "DisassemblerTabelle");
    // While this is set, tracked accesses are collected and the view is left alone until
    // notifyCatchUp is called.
    setRunInProgress(true);
    SetExtRAM(0x123, 0x41, 1);
    SetExtRAM(0x200, 0x42, 1);
    GetExtRAM(0x400, 1);
    // 20 = 8 + 4 * 3, the byte at 0x123, which the table still shows as zero.
    EXPECT_EQ(line(table, 0x24).mid(20, 3), "00H");  // only noted
    notifyCatchUp(CatchUp::AtRepaint);
    EXPECT_EQ(line(table, 0x24), "0120H:  00H 00H 00H 41H 00H 00H 00H 00H   ...A....");
    EXPECT_EQ(line(table, 0x40).mid(8, 3), "42H");
    EXPECT_EQ(line(list, 0x200), "[0200H]=42H: OpCode 42H          ");
    // Both written cells were brought up to date, but the position follows the last access alone,
    // here the read at 0x400.
    EXPECT_EQ(table->currentIndex().row(), 0x80);
    EXPECT_EQ(list->currentIndex().row(), 0x400);
    EXPECT_TRUE(child<QPushButton>(window, "DisassembleButton")->isEnabled());

    SetExtRAM(0x401, 0x43, 1);  // the last access is a write
    // The run is marked as over before the notification, so the editor catches up in its normal
    // state.
    setRunInProgress(false);
    notifyCatchUp(CatchUp::RunEnded);
    EXPECT_EQ(list->currentIndex().row(), 0x401);
    // 0x401 is the second byte of its row, so it appears in box 1.
    EXPECT_EQ(byteBox(window, 1)->text(), "43");
}

TEST_F(RamEditorWindowTest, ATrackedWriteLoadsTheWindowHiddenAndShowingCatchesUp) {
    // The lookup with false must not load the window itself, or the write below would prove
    // nothing.
    ASSERT_EQ(ramEditorWindow(false), nullptr);
    SetExtRAM(0x2000, 0x99, 1);
    RamEditorWindow* window = ramEditorWindow(false);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->model().selectedLine(), 0x2000);
    // A second write while the window is hidden; the checks after opening expect its address, not
    // the first one.
    SetExtRAM(0x2001, 0x98, 1);
    openRamEditor();
    EXPECT_EQ(child<QListView>(window, "RAMTabelle")->currentIndex().row(), 0x400);
    EXPECT_EQ(child<QListView>(window, "DisassemblerTabelle")->currentIndex().row(), 0x2001);
    // Seven characters cover two bytes: both hidden writes are in row 0x2000 / 8 = 0x400.
    EXPECT_EQ(line(child<QListView>(window, "RAMTabelle"), 0x400).mid(8, 7), "99H 98H");
    EXPECT_EQ(byteBox(window, 1)->text(), "98");
}

TEST_F(RamEditorWindowTest, ByteBoxesOverwriteDigitsAndWriteTheRam) {
    RamEditorWindow* window = editor();
    auto* table = child<QListView>(window, "RAMTabelle");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowCentre(table, 3));
    ASSERT_EQ(window->model().currentRow(), 3);
    HexByteBox* box = byteBox(window, 2);
    window->activateWindow();
    // A widget gets the keyboard focus only in an active window, so the test waits for that before
    // it types.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    // On getting the focus the box selects its first digit, so the first key replaces that digit
    // and the next one the second.
    EXPECT_EQ(box->selectedText(), "0");
    QTest::keyClicks(box, "a7");
    EXPECT_EQ(box->text(), "A7");
    // Row 3, box 2 is address 3 * 8 + 2 = 26. The RAM is written while typing, with no key to
    // confirm.
    EXPECT_EQ(machine().ExtRAM[26].Wert, 0xA7);
    QTest::keyClick(box, Qt::Key_3);  // a third digit shifts in: the last two stay
    EXPECT_EQ(box->text(), "73");
    box->setCursorPosition(0);
    // Selects the first digit of "73", so the wrong key turns the 7 into 0 and leaves the 3.
    box->setSelection(0, 1);
    QTest::keyClick(box, Qt::Key_G);  // not a digit: "0"
    EXPECT_EQ(box->text(), "03");
    box->setSelection(1, 1);
    // Backspace sets the selected digit to 0 and does not shorten the text, so the box keeps two
    // digits.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "00");
    EXPECT_EQ(machine().ExtRAM[26].Wert, 0);
    EXPECT_EQ(line(table, 3), "0018H:  00H 00H 00H 00H 00H 00H 00H 00H   ........");
    // Editing a byte marks the work as changed, even though the byte ends up at its old value 0.
    EXPECT_EQ(machine().DatenGeaendert, 1);
    EXPECT_TRUE(child<QPushButton>(window, "DisassembleButton")->isEnabled());
}

// The box's check on losing the focus moves the table back to the edited row;
// the press that took the focus still selects the row under the pointer.
TEST_F(RamEditorWindowTest, AClickAfterAnEditSelectsTheRowUnderThePointer) {
    RamEditorWindow* window = editor();
    auto* table = child<QListView>(window, "RAMTabelle");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowCentre(table, 34));
    ASSERT_EQ(window->model().currentRow(), 34);
    HexByteBox* box = byteBox(window, 0);
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    // One key alone replaces the first digit of "00", so the byte becomes 0x50.
    QTest::keyClicks(box, "5");
    // The target is worked out before the click, while the box still has the focus; the click then
    // takes the focus away and triggers the box's check.
    const QPoint target = rowCentre(table, 200);  // row 34 is out of view now
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, target);
    EXPECT_EQ(window->model().currentRow(), 200);
    EXPECT_EQ(table->currentIndex().row(), 200);
    EXPECT_EQ(machine().ExtRAM[8 * 34].Wert, 0x50);  // the edit was checked and kept
    // The edit must land in row 34, where it was typed, and not in the row that was clicked to
    // leave the box.
    EXPECT_EQ(machine().ExtRAM[8 * 200].Wert, 0);
    EXPECT_EQ(byteBox(window, 0)->text(), "00");
}

TEST_F(RamEditorWindowTest, EnterInAByteBoxHidesTheWindow) {
    RamEditorWindow* window = editor();
    window->activateWindow();
    HexByteBox* box = byteBox(window, 0);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(ramEditorWindow(false), nullptr);  // hidden, not unloaded
}

TEST_F(RamEditorWindowTest, ShiftDragMovesTheRowAfterAskingWithNoAsDefault) {
    // Fills row 3, addresses 24 to 31, with 1 to 8, so a shifted or reversed copy would show.
    for (int i = 0; i < 8; ++i) machine().ExtRAM[static_cast<std::size_t>(24 + i)].Wert = static_cast<std::int16_t>(i + 1);
    RamEditorWindow* window = editor();
    auto* table = child<QListView>(window, "RAMTabelle");
    Answer answer;
    answerNextBox(answer, QMessageBox::Yes);
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(table, 3));
    // Press and release alone send no mouse moves, so the test sets the row that a real drag would
    // have reached.
    table->setCurrentIndex(table->model()->index(9, 0));  // the selection follows the drag
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(table, 9));
    EXPECT_TRUE(answer.shown);
    EXPECT_EQ(answer.title, "Mausaktion Verschieben");
    // The rows appear as addresses: 3 * 8 = 0018H and 9 * 8 = 0048H.
    EXPECT_EQ(answer.text, "Sollen die folgenden 8 Bytes von 0018H nach 0048H verschoben werden?");
    // No is the default, so a careless Enter moves nothing.
    EXPECT_EQ(answer.defaultButton, QMessageBox::No);
    EXPECT_EQ(machine().ExtRAM[72].Wert, 1);
    // Moving clears the source row, which is what sets it apart from copying.
    EXPECT_EQ(machine().ExtRAM[24].Wert, 0);
    EXPECT_EQ(line(table, 9), "0048H:  01H 02H 03H 04H 05H 06H 07H 08H   ........");
    EXPECT_EQ(table->currentIndex().row(), 9);
    EXPECT_EQ(child<QLineEdit>(window, "Adresse")->text(), "0048H");

    // Without Shift or Ctrl the drag moves nothing and ends on the row it began at.
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, rowCentre(table, 2));
    table->setCurrentIndex(table->model()->index(6, 0));
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, rowCentre(table, 6));
    EXPECT_EQ(table->currentIndex().row(), 2);
    EXPECT_EQ(child<QLineEdit>(window, "Adresse")->text(), "0010H");

    // A Ctrl-click on the selected row asks to copy it onto itself and keeps it selected.
    Answer copy;
    answerNextBox(copy, QMessageBox::No);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(table, 2));
    EXPECT_EQ(copy.title, "Mausaktion Kopieren");
    EXPECT_EQ(copy.defaultButton, QMessageBox::No);
    // A Ctrl-click can also toggle a selection, so the row is checked to be still selected after
    // the question.
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(table->currentIndex().row(), 2);
    EXPECT_EQ(window->model().currentRow(), 2);
}

TEST_F(RamEditorWindowTest, ResetAsksWithNoAsDefaultAndClearsTheRow) {
    // Addresses 40 to 47 are row 5, which the question names as 0028H.
    for (int i = 0; i < 8; ++i) machine().ExtRAM[static_cast<std::size_t>(40 + i)].Wert = 0x11;
    machine().Sprache = 1;
    RamEditorWindow* window = editor();
    auto* table = child<QListView>(window, "RAMTabelle");
    // Reset works on the selected row, so the row has to be clicked first.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowCentre(table, 5));
    Answer answer;
    answerNextBox(answer, QMessageBox::Yes);
    child<QPushButton>(window, "Resetten")->click();
    EXPECT_EQ(answer.title, "Reset External RAM");
    EXPECT_EQ(answer.text, "Do you want to delete these selected eight bytes of the external RAM at 0028H?");
    EXPECT_EQ(answer.defaultButton, QMessageBox::No);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(machine().ExtRAM[static_cast<std::size_t>(40 + i)].Wert, 0) << i;
    EXPECT_EQ(line(table, 5), "0028H:  00H 00H 00H 00H 00H 00H 00H 00H   ........");
    EXPECT_EQ(table->currentIndex().row(), 5);
}

// After Refresh the table, the boxes and Reset's question all name row 0000H;
// Reset clears that row and leaves the row edited before the refresh alone.
TEST_F(RamEditorWindowTest, AfterARefreshResetClearsTheRowOnScreenAndNamesIt) {
    // Row 0 gets a content of its own, so the boxes show after the refresh that they really hold
    // row 0 and not the edited row 2.
    for (int i = 0; i < 8; ++i) machine().ExtRAM[static_cast<std::size_t>(i)].Wert = 0x44;
    machine().Sprache = 1;
    RamEditorWindow* window = editor();
    auto* table = child<QListView>(window, "RAMTabelle");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowCentre(table, 2));
    for (int i = 0; i < 3; ++i) {
        HexByteBox* box = byteBox(window, i);
        box->setFocus();
        // Gives the decimal texts 11, 22 and 33, which the boxes read as hex digits: the bytes
        // become 0x11, 0x22 and 0x33.
        QTest::keyClicks(box, QString::number(11 * (i + 1)));
    }
    // Eleven characters from column 8 cover the first three bytes of the row.
    ASSERT_EQ(line(table, 2).mid(8, 11), "11H 22H 33H");

    child<QPushButton>(window, "RefreshCmd")->click();
    EXPECT_EQ(table->currentIndex().row(), 0);
    EXPECT_EQ(child<QListView>(window, "DisassemblerTabelle")->currentIndex().row(), 0);
    EXPECT_EQ(child<QLineEdit>(window, "Adresse")->text(), "0000H");
    EXPECT_EQ(byteBox(window, 0)->text(), "44");

    Answer answer;
    answerNextBox(answer, QMessageBox::Yes);
    child<QPushButton>(window, "Resetten")->click();
    EXPECT_EQ(answer.text, "Do you want to delete these selected eight bytes of the external RAM at 0000H?");
    EXPECT_EQ(line(table, 0), "0000H:  00H 00H 00H 00H 00H 00H 00H 00H   ........");
    EXPECT_EQ(line(table, 2).mid(8, 11), "11H 22H 33H");
    // 0x10 is the first byte of row 2. The RAM is checked as well as the table, because the table
    // alone could be out of date.
    EXPECT_EQ(machine().ExtRAM[0x10].Wert, 0x11);
    EXPECT_EQ(table->currentIndex().row(), 0);
    EXPECT_EQ(child<QLineEdit>(window, "Adresse")->text(), "0000H");
}

TEST_F(RamEditorWindowTest, PanelsExplainAndF1OpensTheHelpPage) {
    machine().Sprache = 1;
    RamEditorWindow* window = editor();
    EXPECT_EQ(window->windowTitle(), "External RAM");
    Answer answer;
    answerNextBox(answer, QMessageBox::Ok);
    // Clicking the label brings up a message box, so its answer is already waiting.
    QTest::mouseClick(child<QWidget>(window, "TabellenfussLabel2"), Qt::LeftButton);
    EXPECT_EQ(answer.title, "Values of the External RAM");

    window->activateWindow();
    HexByteBox* box = byteBox(window, 4);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F1);
    // F1 is handled as the help key and does not reach the box as a wrong digit.
    EXPECT_EQ(box->text(), "00");
    QString page;
    // The help window is not a child of the editor, so it is looked for by type among the
    // top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<HelpWindow*>(w)) page = help->currentPage();
    EXPECT_TRUE(page.endsWith("ram-editor.htm")) << page.toStdString();
    // Closes the help again, so that a later test does not find this page.
    CloseAllHelpWindows();
}

TEST_F(RamEditorWindowTest, RefreshWorksOncePerLoadAndDisassemblerReturnsToLineZero) {
    RamEditorWindow* window = editor();
    auto* refresh = child<QPushButton>(window, "RefreshCmd");
    machine().ExtRAM[0x30].Wert = 0x31;  // written from outside the editor, as an import does
    refresh->click();
    // One refresh uses the button up until the window is loaded anew.
    EXPECT_FALSE(refresh->isEnabled());
    auto* table = child<QListView>(window, "RAMTabelle");
    EXPECT_EQ(line(table, 6).mid(8, 3), "31H");

    GetExtRAM(0x2345, 1);
    SetExtRAM(0x2345, 1, 0);
    auto* disassemble = child<QPushButton>(window, "DisassembleButton");
    ASSERT_TRUE(disassemble->isEnabled());
    disassemble->click();
    EXPECT_FALSE(disassemble->isEnabled());
    EXPECT_EQ(child<QListView>(window, "DisassemblerTabelle")->currentIndex().row(), 0);
    EXPECT_EQ(table->currentIndex().row(), 0);
    EXPECT_EQ(line(child<QListView>(window, "DisassemblerTabelle"), 0x2345), "[2345H]=01H: OpCode 01H          ");

    windowRegistry().unload(kRamEditorName);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Unloading has destroyed the first window, so editor() builds a new one, whose refresh button
    // is enabled again.
    EXPECT_TRUE(child<QPushButton>(editor(), "RefreshCmd")->isEnabled());
}

TEST_F(RamEditorWindowTest, CancelHidesAndTheCloseBoxUnloads) {
    RamEditorWindow* window = editor();
    child<QPushButton>(window, "Abbrechen")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(ramEditorWindow(false), nullptr);
    openRamEditor();
    window->close();
    // The lookup gives null as soon as the window is closed, before deferred deletions are sent,
    // so the old pointer must not be used after this.
    EXPECT_EQ(ramEditorWindow(false), nullptr);
}

}  // namespace
}  // namespace tw
