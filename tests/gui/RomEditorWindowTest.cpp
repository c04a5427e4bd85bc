// The ROM editor and the machine-instruction overview as windows: loading, edits
// through their controls, the move question, and following tracked fetches.
#include "core/MemoryAccess.h"
#include "core/NumberText.h"
#include "core/gui/HelpWindow.h"
#include "romeditor/InstructionOverviewModel.h"
#include "RomEditorFixture.h"
#include "romeditor/gui/BitBoxEdit.h"
#include "romeditor/gui/InstructionOverviewWindow.h"
#include "romeditor/gui/RomEditorWindow.h"
#include "romeditor/gui/RomWindows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tw {
namespace {

// Exercises the ROM editor and the instruction overview through clicks and keys sent to their
// controls, and through GetMikrocode calls that the windows follow. Tests find controls by object
// name, then compare the ROM words behind word(), the windows' models and the text on screen. Much
// of the arithmetic rests on a segment being four consecutive words that share one mnemonic, so
// word n belongs to overview row n / 4. Edits made through controls show at once, while changes
// written straight to the words appear after a refresh.
class RomEditorWindowTest : public testing::RomWindowsTest {
protected:
    RomEditorWindow* editor() {
        openRomEditor();
        return romEditorWindow(false);
    }
    // Looks a control up by type and object name. EXPECT is used because ASSERT cannot return from
    // a function with a result; the failure message carries the missing name.
    template <typename T>
    static T* child(QWidget* window, const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Scrolls first, because visualItemRect() gives viewport coordinates and a row out of view has
    // no point that could be clicked. The events go to the viewport, which is the widget that
    // receives a list's mouse input.
    static void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
        list->scrollToItem(list->item(row));
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, modifiers, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, modifiers, at);
    }
};

TEST_F(RomEditorWindowTest, OpeningShowsEveryWordAndMarksNothing) {
    RomEditorWindow* window = editor();
    ASSERT_NE(window, nullptr);
    auto* table = child<QListWidget>(window, "MikrocodeROMTabelle");
    ASSERT_EQ(table->count(), 1024);
    // Word 4 is the first of segment 1, hence OpCode 01H, padded to the 20 characters of a
    // mnemonic. The seven-digit ALU_FC field starts at column 17, which later tests cut out with
    // mid(17, 7).
    EXPECT_EQ(table->item(4)->text(),
              "004H: 00 00 0000 0000000 00000000 00000000 00000000 00000000 00 OpCode 01H          ");
    // 1024 words in segments of four give 256 opcodes; the seven ALU_FC bits give 128 choices.
    EXPECT_EQ(child<QListWidget>(window, "OpCodeTabelle")->count(), 256);
    EXPECT_EQ(child<QComboBox>(window, "ALU_FC")->count(), 128);
    EXPECT_EQ(child<QLineEdit>(window, "MCADR")->text(), "000H");
    EXPECT_TRUE(child<QPushButton>(window, "Resetten")->text().contains("000H"));
    EXPECT_EQ(window->windowTitle(), "Mikrocode-ROM");
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(RomEditorWindowTest, ControlEditsReachTheRom) {
    RomEditorWindow* window = editor();
    auto* table = child<QListWidget>(window, "MikrocodeROMTabelle");
    clickRow(table, 7);
    EXPECT_EQ(child<QLineEdit>(window, "MCADR")->text(), "007H");

    auto* alu = child<QComboBox>(window, "ALU_FC");
    alu->setCurrentIndex(10);
    // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the user, so
    // the signal is raised by hand. Index 10 is stored as the seven bits 0001010.
    emit alu->activated(10);
    EXPECT_EQ(word(7).ALU_FC, "0001010");
    EXPECT_EQ(table->item(7)->text().mid(17, 7), "0001010");
    EXPECT_EQ(machine().DatenGeaendert, 1);

    auto* xBus = child<BitBoxEdit>(window, "X_Register");
    xBus->setFocus();
    // Selects the first bit, so the key replaces it and the cursor moves on to the second. The
    // three keys 1, 2, 1 then land on bits 0, 1 and 2 and give 101 followed by five zeros.
    xBus->setSelection(0, 1);
    QTest::keyClick(xBus, Qt::Key_1);
    EXPECT_EQ(word(7).XBus, "10000000");
    QTest::keyClick(xBus, Qt::Key_2);  // not a bit: written as "0" over the next one
    QTest::keyClick(xBus, Qt::Key_1);
    EXPECT_EQ(word(7).XBus, "10100000");
    EXPECT_EQ(xBus->text(), "10100000");

    auto* remark = child<QPlainTextEdit>(window, "Bemerkungen");
    remark->setPlainText("Act: Größe\nP1:");
    // The word stores one byte per character, F6 and DF for the two letters outside ASCII, and a
    // line feed becomes CR LF. The literal is split after DF because the following e would
    // otherwise be read as another hex digit.
    EXPECT_EQ(word(7).Bemerkung.trimmedRight(), "Act: Gr\xF6\xDF" "e\r\nP1:");
}

TEST_F(RomEditorWindowTest, MnemonicReachesTheSegmentAndTheOverview) {
    openInstructionOverview();
    RomEditorWindow* window = editor();
    // Word 8 opens segment 2 (8 / 4), and the mnemonic box is enabled on a segment's first word.
    // The text therefore reaches words 8 to 11 and row 2 of the overview.
    clickRow(child<QListWidget>(window, "MikrocodeROMTabelle"), 8);
    auto* mnemonic = child<QLineEdit>(window, "Mnemonic");
    ASSERT_TRUE(mnemonic->isEnabled());
    mnemonic->selectAll();
    QTest::keyClicks(mnemonic, "ADD");
    for (int i = 8; i < 12; ++i) EXPECT_EQ(word(i).Mnemonik, "ADD") << i;
    auto* overviewList = child<QListWidget>(instructionOverviewWindow(false), "Tabelle");
    EXPECT_EQ(overviewList->item(2)->text().trimmed(), "02H: ADD");
    EXPECT_EQ(overviewList->currentRow(), 2);

    // The box takes no more than a word stores.
    mnemonic->selectAll();
    // Of these 25 letters the first 20, A to T, are kept.
    QTest::keyClicks(mnemonic, "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(mnemonic->text(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(word(8).Mnemonik, "ABCDEFGHIJKLMNOPQRST");
}

// Rewriting a segment's four lines leaves the table where it is: the next click
// picks the word under the pointer. Word 021H stands at the foot of the view,
// so showing 023H would scroll it away.
TEST_F(RomEditorWindowTest, AClickAfterAMnemonicEditSelectsTheWordUnderThePointer) {
    RomEditorWindow* window = editor();
    auto* table = child<QListWidget>(window, "MikrocodeROMTabelle");
    table->scrollToItem(table->item(0x21), QAbstractItemView::PositionAtBottom);
    // Both points are taken after the scroll and before the edit, so they stay fixed while the
    // table might move.
    const QPoint edited = table->visualItemRect(table->item(0x20)).center();
    const QPoint below = table->visualItemRect(table->item(0x21)).center();
    ASSERT_TRUE(table->viewport()->rect().contains(below));
    // Precondition of the test: if 023H were already fully in view, showing it would not scroll
    // and the test could not fail.
    ASSERT_FALSE(table->viewport()->rect().contains(table->visualItemRect(table->item(0x23))));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, edited);
    ASSERT_EQ(window->model().selectedRow(), 0x20);
    // Taken after the click and before typing, so that the loop below finds changes to other words
    // as well as the wanted ones.
    const auto before = machine().MikroROM;

    auto* mnemonic = child<QLineEdit>(window, "Mnemonic");
    mnemonic->selectAll();
    QTest::keyClicks(mnemonic, "LOAD");
    EXPECT_EQ(table->visualItemRect(table->item(0x21)).center(), below);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(window->model().selectedRow(), 0x21);
    EXPECT_EQ(child<QLineEdit>(window, "MCADR")->text(), "021H");
    for (int i = 0; i < static_cast<int>(kRomWords); ++i) {
        MikroCodeWort expected = before[static_cast<std::size_t>(i)];
        // 0x20 is 32 and 32 / 4 is 8, so words 32 to 35 carry the new mnemonic and the rest must
        // equal the copy.
        if (i / 4 == 8) expected.Mnemonik = "LOAD";
        EXPECT_TRUE(word(i) == expected) << i;
    }
}

// A press on a word whose segment's mnemonics differ makes them one; the
// table stays put under the pointer meanwhile.
TEST_F(RomEditorWindowTest, APressThatJoinsASegmentsMnemonicsLeavesTheTableInPlace) {
    // Words 024H to 027H get A, B, C and D before the editor opens. The press on 024H spreads its
    // own A, which is why 027H is checked for A below.
    for (int i = 0; i < 4; ++i) word(0x24 + i).Mnemonik = std::string(1, static_cast<char>('A' + i));
    RomEditorWindow* window = editor();
    auto* table = child<QListWidget>(window, "MikrocodeROMTabelle");
    table->scrollToItem(table->item(0x24), QAbstractItemView::PositionAtBottom);
    // Rows 025H to 027H lie below the foot of the view, so rewriting them could pull the table
    // upwards; the centre of 024H is kept to detect that.
    const QPoint at = table->visualItemRect(table->item(0x24)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(word(0x27).Mnemonik, "A");
    EXPECT_EQ(table->visualItemRect(table->item(0x24)).center(), at);
    EXPECT_EQ(window->model().selectedRow(), 0x24);
}

TEST_F(RomEditorWindowTest, DragsAskWithNoAsTheDefault) {
    // One gesture: the modifier decides between move and copy, and two words are checked
    // afterwards.
    struct Case {
        Qt::KeyboardModifier key;
        int from, to;
        QString question;
        const char* aluOfTarget;
        int other;  // a second word the action decides
        const char* aluOfOther;
    };
    const Case cases[] = {
        // Word 3 takes word 2's content; a copy leaves its source as it was.
        {Qt::ShiftModifier, 5, 2, "Soll der Mikrocode von 005H nach 002H verschoben werden?", "0000101", 3, "0000010"},
        {Qt::ControlModifier, 2, 5, "Soll der Mikrocode von 002H nach 005H kopiert werden?", "0000010", 2, "0000010"},
    };
    for (const Case& c : cases) {
        // Each word holds its own index in binary, so its bits tell where it came from. Moving 5
        // to 2 puts 0000101 in word 2 and pushes the old 0000010 on to word 3. The values are set
        // anew for each case because the previous one changed them.
        for (int i = 0; i < 8; ++i) word(i).ALU_FC = validateBits(QString::number(i, 2).toStdString(), 7);
        RomEditorWindow* window = editor();
        // The words were written behind the editor's back, so its table has to be loaded again
        // before the drag.
        window->ROMEditorRefresh();
        auto* table = child<QListWidget>(window, "MikrocodeROMTabelle");
        QString question;
        bool noIsDefault = false;
        // Queued ahead of the gesture, which does not finish until the question is answered. It
        // notes the default button and then presses Yes, so that the action itself can be checked
        // too.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            question = box->text();
            noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
            box->button(QMessageBox::Yes)->click();
        });
        table->scrollToItem(table->item(0));
        const QPoint from = table->visualItemRect(table->item(c.from)).center();
        const QPoint to = table->visualItemRect(table->item(c.to)).center();
        QTest::mousePress(table->viewport(), Qt::LeftButton, c.key, from);
        table->setCurrentRow(c.to);  // the selection follows the drag
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, c.key, to);
        EXPECT_TRUE(noIsDefault);
        EXPECT_EQ(question, c.question);
        EXPECT_EQ(word(c.to).ALU_FC, c.aluOfTarget) << c.question.toStdString();
        EXPECT_EQ(word(c.other).ALU_FC, c.aluOfOther) << c.question.toStdString();
        // The editor ends on the target word, shown as three hex digits: 2 becomes 002H.
        EXPECT_EQ(child<QLineEdit>(window, "MCADR")->text(), QString::fromStdString(IntToBaseStr(c.to, 16, 3) + "H"));
    }
}

TEST_F(RomEditorWindowTest, TrackedFetchMovesBothWindows) {
    RomEditorWindow* window = editor();
    openInstructionOverview();
    // The second argument 1 makes the fetch a tracked one. Word 1023 is the last, and 1023 / 4
    // gives segment 255 for both windows.
    GetMikrocode(1023, 1);
    EXPECT_EQ(child<QListWidget>(window, "MikrocodeROMTabelle")->currentRow(), 1023);
    EXPECT_EQ(child<QLineEdit>(window, "MCADR")->text(), "3FFH");
    EXPECT_EQ(window->model().markierterOpCode(), 255);
    EXPECT_EQ(child<QListWidget>(instructionOverviewWindow(false), "Tabelle")->currentRow(), 255);
    EXPECT_EQ(instructionOverview().markiertesSegment(), 255);

    GetMikrocode(6, 0);  // untracked: nothing follows
    EXPECT_EQ(child<QListWidget>(window, "MikrocodeROMTabelle")->currentRow(), 1023);
}

// During a run a window on view moves when the run repaints, a hidden one
// only when the run has ended; each moves to the last fetch only.
TEST_F(RomEditorWindowTest, DuringARunTheWindowsFollowWhenTheRunRepaints) {
    RomEditorWindow* window = editor();
    auto* table = child<QListWidget>(window, "MikrocodeROMTabelle");
    // While this flag is set, tracked fetches are kept back until a catch-up is announced. Two are
    // made so that following the first instead of the last would be noticed.
    setRunInProgress(true);
    GetMikrocode(40, 1);
    GetMikrocode(44, 1);
    EXPECT_NE(table->currentRow(), 44);  // only noted
    notifyCatchUp(CatchUp::AtRepaint);
    // The table goes straight to the last fetch, 44, which is 02CH.
    EXPECT_EQ(table->currentRow(), 44);
    EXPECT_EQ(child<QLineEdit>(window, "MCADR")->text(), "02CH");

    // A hidden window skips the repaint catch-up, so the fetch of 48 leaves the selection at 44
    // for now.
    window->hide();
    GetMikrocode(48, 1);
    notifyCatchUp(CatchUp::AtRepaint);
    EXPECT_EQ(window->model().selectedRow(), 44);
    // The flag is cleared before the end is announced; the hidden editor then moves to 48, and the
    // overview's model to 48 / 4 = 12.
    setRunInProgress(false);
    notifyCatchUp(CatchUp::RunEnded);
    EXPECT_EQ(window->model().selectedRow(), 48);
    EXPECT_EQ(instructionOverview().markiertesSegment(), 12);
}

TEST_F(RomEditorWindowTest, TrackedFetchLoadsTheWindowsHidden) {
    // Asking with false must not load the window, or the test would prove nothing about the fetch.
    ASSERT_EQ(romEditorWindow(false), nullptr);
    GetMikrocode(40, 1);
    RomEditorWindow* window = romEditorWindow(false);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    // The window is loaded but not shown, and already stands on the fetched word; 40 / 4 marks
    // segment 10.
    EXPECT_EQ(window->model().selectedRow(), 40);
    EXPECT_EQ(instructionOverview().markiertesSegment(), 10);
}

TEST_F(RomEditorWindowTest, RefreshShowsWordZeroAndDisablesItself) {
    RomEditorWindow* window = editor();
    // Word 5 is the second of its segment, so the mnemonic box is disabled here and enabled again
    // once word 0 is selected.
    clickRow(child<QListWidget>(window, "MikrocodeROMTabelle"), 5);
    EXPECT_TRUE(child<QPushButton>(window, "Resetten")->text().contains("005H"));
    EXPECT_FALSE(child<QLineEdit>(window, "Mnemonic")->isEnabled());
    auto* refresh = child<QPushButton>(window, "RefreshCmd");
    refresh->click();
    EXPECT_FALSE(refresh->isEnabled());
    EXPECT_EQ(child<QListWidget>(window, "MikrocodeROMTabelle")->currentRow(), 0);
    EXPECT_EQ(child<QLineEdit>(window, "MCADR")->text(), "000H");
    EXPECT_TRUE(child<QPushButton>(window, "Resetten")->text().contains("000H"));
    EXPECT_TRUE(child<QLineEdit>(window, "Mnemonic")->isEnabled());
}

TEST_F(RomEditorWindowTest, RefreshAfterAnImportShowsTheNewWords) {
    RomEditorWindow* window = editor();
    openInstructionOverview();
    // Written directly to the words, as an import would; the windows show them after
    // refreshRomWindows(). Words 40 to 43 form segment 10, which is 0AH.
    for (int i = 40; i < 44; ++i) word(i).Mnemonik = "IMPORTED";
    word(41).ALU_FC = "0000011";
    refreshRomWindows();
    EXPECT_EQ(child<QListWidget>(window, "MikrocodeROMTabelle")->item(41)->text().mid(17, 7), "0000011");
    EXPECT_EQ(child<QListWidget>(window, "OpCodeTabelle")->item(10)->text().trimmed(), "0AH: IMPORTED");
    auto* overviewList = child<QListWidget>(instructionOverviewWindow(false), "Tabelle");
    EXPECT_EQ(overviewList->item(10)->text().trimmed(), "0AH: IMPORTED");
    // The refresh leaves no row selected in the overview.
    EXPECT_EQ(overviewList->selectedItems().size(), 0);
}

TEST_F(RomEditorWindowTest, SwitchStripExplainsBothSwitchGroups) {
    // Set before the editor opens; the titles expected below are the English ones.
    machine().Sprache = 1;
    RomEditorWindow* window = editor();
    QStringList titles;
    QObject timerOwner;  // pending polls end with the test
    // Polls until it has closed two boxes. It queues itself again while fewer than two titles are
    // noted, so the second box is answered whenever it comes up.
    std::function<void()> closeBoxes = [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            titles << box->windowTitle();
            EXPECT_EQ(box->icon(), QMessageBox::Information);
            box->button(QMessageBox::Ok)->click();
        }
        if (titles.size() < 2) QTimer::singleShot(10, &timerOwner, closeBoxes);
    };
    QTimer::singleShot(0, &timerOwner, closeBoxes);
    // One click raises both boxes in turn and returns after the second is closed. The titles
    // therefore also fix their order: the 6-bit group first, then the 2-bit one.
    QTest::mouseClick(child<QWidget>(window, "IOSchalterTeil"), Qt::LeftButton);
    EXPECT_EQ(titles, (QStringList{"Input/Output Switch (6 bit)", "Input/Output Mode Switch (2 bit)"}));
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(RomEditorWindowTest, F1InABitBoxOpensTheHelpPage) {
    RomEditorWindow* window = editor();
    window->show();
    window->activateWindow();
    auto* box = child<BitBoxEdit>(window, "Z_Register");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_EQ(box->text(), "00000000");
    QString page;
    // The help window is not a child of the editor's that could be looked up by name, so it is
    // sought among the application's top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<HelpWindow*>(w)) page = help->currentPage();
    EXPECT_TRUE(page.endsWith("rom-editor.htm")) << page.toStdString();
    // Closed here so that the help window does not outlive this test and turn up in another's
    // search.
    CloseAllHelpWindows();
}

TEST_F(RomEditorWindowTest, EscapeInABitBoxHidesTheWindowAndTypesNothing) {
    RomEditorWindow* window = editor();
    window->show();
    window->activateWindow();
    // The bit box needs an active window for its focus; the key typed next confirms that it
    // receives input before Escape is tried.
    QApplication::setActiveWindow(window);
    auto* box = child<BitBoxEdit>(window, "X_Register");
    box->setFocus();
    box->setSelection(0, 1);
    QTest::keyClick(box, Qt::Key_1);
    ASSERT_EQ(word(0).XBus, "10000000");
    QTest::keyClick(box, Qt::Key_Escape);
    // Escape hides the window without undoing the bit typed before it.
    EXPECT_EQ(word(0).XBus, "10000000");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(RomEditorWindowTest, BothEnterKeysCloseTheOverview) {
    // The main Return key and the keypad's Enter are different Qt keys, and the latter comes with
    // the keypad modifier. The overview is opened anew for each, since the first pass has hidden
    // it.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers{}},
                                          std::pair{Qt::Key_Enter, Qt::KeyboardModifiers{Qt::KeypadModifier}}}) {
        openInstructionOverview();
        InstructionOverviewWindow* overview = instructionOverviewWindow(false);
        ASSERT_NE(overview, nullptr);
        QApplication::setActiveWindow(overview);
        auto* list = child<QListWidget>(overview, "Tabelle");
        list->setFocus();
        QTest::keyClick(list, key, modifiers);
        EXPECT_FALSE(overview->isVisible()) << key;
        EXPECT_NE(instructionOverviewWindow(false), nullptr);  // hidden, still loaded
    }
}

// A language switch or a mode entry unloads the overview and loads it again at
// once; the old window, deleted later, must not cut the new one off its model.
TEST_F(RomEditorWindowTest, OverviewLoadedAgainAtOnceStillFollows) {
    instructionOverviewWindow(true);
    // Unloading only schedules the old window's deletion, so for a while it exists beside its
    // successor.
    windowRegistry().unload(kInstructionOverviewName);
    InstructionOverviewWindow* overview = instructionOverviewWindow(true);
    // Runs the pending deletion now, after the new window is connected: the order in which the old
    // destructor could do harm.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(instructionOverviewWindow(false), overview);

    // Word 36 belongs to segment 9. The fetch tests that the new window still follows the model's
    // marking, the refresh below that it still receives new texts.
    GetMikrocode(4 * 9, 1);
    auto* list = child<QListWidget>(overview, "Tabelle");
    EXPECT_EQ(list->currentRow(), 9);

    // Words 48 to 51 are segment 12, shown as 0CH.
    for (int i = 0; i < 4; ++i) word(4 * 12 + i).Mnemonik = "IMPORTED";
    refreshRomWindows();
    EXPECT_EQ(list->item(12)->text().trimmed(), "0CH: IMPORTED");
}

}  // namespace
}  // namespace tw
