// The I/O-device memory editor as a window: loading, captions by language,
// keys in the byte boxes, edits reaching the memory and tracked chip writes
// redrawing only the device shown.
#include "core/MachineState.h"
#include "mainwindow/gui/WindowCatalog.h"
#include "periphery/IoDeviceEditorTexts.h"
#include "periphery/IoDeviceMemory.h"
#include "periphery/gui/IoDeviceEditorWindow.h"
#include "windowparts/HexByteBox.h"
#include "windowparts/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tw {
namespace {

// The editor shows the global machine().IODevRAM, so the fixture zeroes all devices before and
// after each test and registers the window anew. A test can therefore count on 00H in every byte
// it did not write itself.
class IoDeviceEditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearMemories();
        registerIoDeviceEditorWindow(windowRegistry());
    }
    void TearDown() override {
        // Unloading only schedules the deletion, and the posted DeferredDelete events carry it out
        // here. The window is thus gone before the observer is dropped and the memories it shows
        // are cleared.
        windowRegistry().unload(QLatin1String(kIoDeviceEditorName));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setIoDeviceObserver(nullptr);
        machine().Sprache = 0;
        clearMemories();
    }
    static void clearMemories() {
        for (auto& device : machine().IODevRAM) device.fill(0);
        machine().DatenGeaendert = 0;
    }
    // Gives direct access to a byte. Writing through the reference bypasses SetIODevRAM, so a
    // loaded window keeps its old text until something redraws it.
    static std::int16_t& cell(int device, int address) {
        return machine().IODevRAM[static_cast<std::size_t>(device)][static_cast<std::size_t>(address)];
    }
    IoDeviceEditorWindow* open() {
        windowRegistry().open(QLatin1String(kIoDeviceEditorName));
        return ioDeviceEditorWindow(false);
    }
    // Finds a child by its object name, which the tests treat as fixed. EXPECT is used because
    // gtest allows the ASSERT macros only in functions returning void.
    template <typename T>
    static T* child(QWidget* window, const QString& name) {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Indexes 0 to 7 are the bytes of the selected line, 8 is its address range and 9 its
    // character column. The last two are read-only.
    static HexByteBox* box(QWidget* window, int i) {
        return child<HexByteBox>(window, QStringLiteral("IODeviceTextBox(%1)").arg(i));
    }
    static QListView* listing(QWidget* window) { return child<QListView>(window, QStringLiteral("IODeviceListBox")); }
    static QString line(QWidget* window, int i) { return listing(window)->model()->index(i, 0).data().toString(); }
    static void clickLine(QWidget* window, int i) {
        QListView* list = listing(window);
        const QModelIndex at = list->model()->index(i, 0);
        // Scrolls first, because the click lands at viewport coordinates and a row outside the
        // visible part could not be hit.
        list->scrollTo(at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(at).center());
    }
    // One key pressed and released in a box whose first digit is selected.
    static void typeInto(HexByteBox* target, const std::vector<Qt::Key>& keys) {
        target->setFocus();
        // With the first digit selected, the first key replaces it instead of being inserted
        // beside it.
        target->setSelection(0, 1);
        for (Qt::Key key : keys) QTest::keyClick(target, key);
    }
};

TEST_F(IoDeviceEditorWindowTest, RegisteredWithTheCatalogueAndLoadsOnDeviceZero) {
    registerSecondaryWindows(windowRegistry());
    EXPECT_TRUE(windowRegistry().isRegistered(QLatin1String(kIoDeviceEditorName)));

    // Written before the window opens, so the load itself has to read the memory.
    cell(0, 0) = 0x41;
    IoDeviceEditorWindow* editor = open();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isModal());
    auto* devices = child<QComboBox>(editor, QStringLiteral("IODeviceCombo"));
    ASSERT_EQ(devices->count(), 8);
    EXPECT_EQ(devices->itemText(0), QStringLiteral("0: IO-Device#0"));
    EXPECT_EQ(devices->currentIndex(), 0);
    // 32 lines of 8 bytes cover the 256 addresses 00H to FFH.
    EXPECT_EQ(listing(editor)->model()->rowCount(), 32);
    // The one byte set is 41H, which the character column shows as A; the seven zero bytes appear
    // as dots.
    EXPECT_EQ(line(editor, 0), QStringLiteral("00-07H:  41H 00H 00H 00H 00H 00H 00H 00H  A......."));
    EXPECT_TRUE(line(editor, 31).startsWith(QStringLiteral("F8-FFH:  ")));
    EXPECT_EQ(box(editor, 8)->text(), QStringLiteral("00-07H"));
    EXPECT_EQ(box(editor, 9)->text(), QStringLiteral("A......."));
    EXPECT_EQ(box(editor, 0)->text(), QStringLiteral("41"));
    EXPECT_TRUE(box(editor, 8)->isReadOnly());
    EXPECT_FALSE(box(editor, 0)->isReadOnly());

    // OK hides; the window stays loaded with its choice.
    devices->setCurrentIndex(3);
    // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the test
    // sends the signal itself.
    emit devices->activated(3);
    QTest::mouseClick(child<QPushButton>(editor, QStringLiteral("OKButton")), Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(ioDeviceEditorWindow(false), editor);
    EXPECT_EQ(editor->model().device(), 3);
}

// The control codes the listing shows come with glyphs of the listing's font.
TEST_F(IoDeviceEditorWindowTest, ControlCodesShowAsGlyphsOfTheListingsFont) {
    cell(0, 0) = 30;
    cell(0, 1) = 31;
    cell(0, 2) = 127;
    IoDeviceEditorWindow* editor = open();
    ASSERT_NE(editor, nullptr);
    const QString shown = line(editor, 0).right(8);
    // Codes 30, 31 and 127 must come out as the up triangle, the down triangle and the house sign.
    // The five untouched zero bytes fill up the eight characters with dots.
    EXPECT_EQ(shown, QString::fromUtf16(u"\u25B2\u25BC\u2302....."));
    const QFontMetrics metrics(listing(editor)->font());
    for (const QChar c : shown) EXPECT_TRUE(metrics.inFont(c)) << "U+" << std::hex << static_cast<int>(c.unicode());
}

TEST_F(IoDeviceEditorWindowTest, CaptionsFollowTheLanguageAtLoad) {
    struct Case {
        int sprache;
        const char* title;
        const char* label1;
        const char* help;
        const char* tip3;
    };
    const Case cases[] = {
        {0, "Ein-Ausgabe-Speicherbelegung", "Ein-Ausgabe-Speicher-Inhalt", "&Hilfe", "Byte-Inhalt [Adr + #3]"},
        {1, "Input-Output-Memory Allocation", "Input-Output-Memory Content", "&Help", "Byte Content [Addr + #3]"},
    };
    // Each round sets the language before opening and unloads afterwards, because the captions are
    // checked as chosen at load. A window left over from the first round would still carry German.
    for (const Case& c : cases) {
        machine().Sprache = c.sprache;
        IoDeviceEditorWindow* editor = open();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(child<QLabel>(editor, QStringLiteral("IODeviceLabel(1)"))->text(), QString::fromUtf8(c.label1));
        EXPECT_EQ(child<QPushButton>(editor, QStringLiteral("HelpCmd"))->text(), QString::fromUtf8(c.help));
        EXPECT_EQ(child<QPushButton>(editor, QStringLiteral("RefreshCmd"))->text(), QStringLiteral("&Refresh"));
        EXPECT_EQ(box(editor, 3)->toolTip(), QString::fromUtf8(c.tip3));
        windowRegistry().unload(QLatin1String(kIoDeviceEditorName));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(IoDeviceEditorWindowTest, KeysInAByteBox) {
    struct Case {
        std::vector<Qt::Key> keys;
        const char* shown;
        int stored;
    };
    // Each case starts from "00" with the first digit selected. In the fourth, Right moves to the
    // second digit, C makes "0C", Left goes back and B makes "BC".
    const Case cases[] = {
        {{Qt::Key_7, Qt::Key_Right, Qt::Key_F}, "7F", 0x7F},  // typing keeps the digit selected; Right moves on
        {{Qt::Key_G}, "00", 0x00},                            // not a hex digit: "0"
        {{Qt::Key_A}, "A0", 0xA0},                            // lower case "a" as upper case
        {{Qt::Key_Right, Qt::Key_C, Qt::Key_Left, Qt::Key_B}, "BC", 0xBC},
        {{Qt::Key_Backspace}, "00", 0x00},  // the digit removed, the box back to two digits
    };
    for (const Case& c : cases) {
        // Clears the change mark along with the bytes, so each case shows by itself whether its
        // keys set it.
        clearMemories();
        IoDeviceEditorWindow* editor = open();
        ASSERT_NE(editor, nullptr);
        clickLine(editor, 2);
        ASSERT_EQ(box(editor, 8)->text(), QStringLiteral("10-17H"));
        typeInto(box(editor, 3), c.keys);
        EXPECT_EQ(box(editor, 3)->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(cell(0, 19), c.stored);
        // The memory starts at zero, so a case that ends on 00 changes nothing and must leave the
        // work unmarked.
        EXPECT_EQ(machine().DatenGeaendert, c.stored != 0 ? 1 : 0);
        // The address part takes 9 characters and each byte 4, so byte 3 starts at 9 + 3 * 4 = 21.
        // The same sum gives 13 for byte 1 and 37 for byte 7 in the tests below.
        EXPECT_EQ(line(editor, 2).mid(21, 3), QString::fromLatin1(c.shown) + QLatin1Char('H'));
        windowRegistry().unload(QLatin1String(kIoDeviceEditorName));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(IoDeviceEditorWindowTest, LowerCaseLetterTypesUpperCaseAndEnterKeepsTheWindowOpen) {
    IoDeviceEditorWindow* editor = open();
    ASSERT_NE(editor, nullptr);
    HexByteBox* target = box(editor, 0);
    target->setFocus();
    target->setSelection(0, 1);
    QTest::keyClicks(target, QStringLiteral("a"));
    EXPECT_EQ(target->text(), QStringLiteral("A0"));
    // The typed digit stays selected, so a further key would replace it rather than move on to the
    // second digit.
    EXPECT_EQ(target->selectedText(), QStringLiteral("A"));
    // Return must not act like the OK button, which hides the window.
    QTest::keyClick(target, Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(cell(0, 0), 0xA0);

    // The locked boxes show only: typing changes neither them nor the memory.
    HexByteBox* chars = box(editor, 9);
    chars->setFocus();
    QTest::keyClicks(chars, QStringLiteral("ZZ"));
    EXPECT_EQ(chars->text(), QStringLiteral("........"));
    EXPECT_EQ(cell(0, 0), 0xA0);
}

TEST_F(IoDeviceEditorWindowTest, TrackedWritesRedrawOnlyTheShownDevice) {
    IoDeviceEditorWindow* editor = open();
    ASSERT_NE(editor, nullptr);
    const QString before = line(editor, 4);

    SetIODevRAM(5, 0x21, 0x41, 1);  // another device: the listing stays
    EXPECT_EQ(line(editor, 4), before);
    EXPECT_EQ(box(editor, 8)->text(), QStringLiteral("00-07H"));

    SetIODevRAM(0, 0x22, 0x42, 0);  // untracked: memory only
    EXPECT_EQ(line(editor, 4), before);
    EXPECT_EQ(cell(0, 0x22), 0x42);

    SetIODevRAM(0, 0x23, 0x43, 1);  // tracked, shown device: its line, selected, in the boxes
    // The redraw reads the whole line from memory, so 42H, stored untracked a moment ago, now
    // appears together with the tracked 43H.
    EXPECT_EQ(line(editor, 4), QStringLiteral("20-27H:  00H 00H 42H 43H 00H 00H 00H 00H  ..BC...."));
    EXPECT_EQ(listing(editor)->currentIndex().row(), 4);
    EXPECT_EQ(box(editor, 8)->text(), QStringLiteral("20-27H"));
    EXPECT_EQ(box(editor, 3)->text(), QStringLiteral("43"));

    // Device 5's byte appears once that device is chosen.
    auto* devices = child<QComboBox>(editor, QStringLiteral("IODeviceCombo"));
    devices->setCurrentIndex(5);
    emit devices->activated(5);
    // Characters 13 to 15 hold byte 1 of the line, address 21H, where device 5 received its 41H
    // earlier.
    EXPECT_EQ(line(editor, 4).mid(13, 3), QStringLiteral("41H"));
}

TEST_F(IoDeviceEditorWindowTest, HiddenWindowFollowsAndShowsTheWritesWhenShownAgain) {
    IoDeviceEditorWindow* editor = open();
    ASSERT_NE(editor, nullptr);
    editor->hide();
    SetIODevRAM(0, 0xFF, 0x07, 1);
    editor->show();
    EXPECT_EQ(line(editor, 31).mid(37, 3), QStringLiteral("07H"));
    EXPECT_EQ(listing(editor)->currentIndex().row(), 31);
    EXPECT_EQ(box(editor, 7)->text(), QStringLiteral("07"));

    // Refresh shows what changed without a tracked write.
    cell(0, 0) = 0x30;
    QTest::mouseClick(child<QPushButton>(editor, QStringLiteral("RefreshCmd")), Qt::LeftButton);
    EXPECT_EQ(line(editor, 0).right(8), QStringLiteral("0......."));
    EXPECT_EQ(listing(editor)->currentIndex().row(), 0);
}

}  // namespace
}  // namespace tw
