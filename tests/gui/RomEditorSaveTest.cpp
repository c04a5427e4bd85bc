// The ROM editor's Save button writes the work's .ROM file.
#include "RomEditorFixture.h"
#include "romeditor/gui/RomEditorWindow.h"
#include "romeditor/gui/RomWindows.h"
#include "workfiles/WorkFileLayout.h"
#include "workfiles/WorkFileReader.h"
#include "workfiles/WorkFileWriter.h"
#include "workfiles/gui/QtWorkFileUi.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace tw {
namespace {

// Drives the Save button against a temporary folder and checks the files on disk, the dialogs
// raised and the DatenGeaendert mark that stands for unsaved work. SetUp names a work in that
// folder, opens the editor and finds the button; each test then alters the machine, clicks and
// looks at the result. A click does not return while a modal box is open, so tests that expect one
// queue a timer first, whose callback answers from inside the box's own event loop. The mark
// clears when ROM and RAM both match their files, or in exploration mode.
class RomEditorSaveTest : public testing::RomWindowsTest {
protected:
    void SetUp() override {
        RomWindowsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        machine().ErkundungsmodusAktiv = 0;
        // The name carries no extension: romPath() and writeMatchingRamFile() append .ROM and .RAM
        // to it.
        machine().DateiName = (folder.path() + "/ADD").toStdString();
        openRomEditor();
        // With false the call only looks up a loaded window, so openRomEditor() has to come first.
        saveButton = romEditorWindow(false)->findChild<QPushButton*>("Speichern");
        ASSERT_NE(saveButton, nullptr);
    }
    std::string romPath() const { return machine().DateiName + ".ROM"; }
    // Gives the work a .RAM file equal to the RAM in memory. Without it a successful ROM save
    // could not clear the mark, because the mark covers the RAM as well.
    void writeMatchingRamFile() const {
        const MachineState& m = machine();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test clicks Save.
        std::ofstream(machine().DateiName + ".RAM", std::ios::binary) << serialiseRam(m.ExtRAM, m.IODevRAM, m.I2CRegs);
    }

    QTemporaryDir folder;
    QPushButton* saveButton = nullptr;
};

// Save As goes through the main window's seam, but its dialog is the editor's,
// so that cancelled it hands the focus back to the editor, not the main window.
TEST_F(RomEditorSaveTest, ACancelledSaveAsDialogBelongsToTheEditorThatKeepsItsPlace) {
    machine().DateiName = "Quimbrel";  // no work chosen: Save asks for a name
    machine().DatenGeaendert = 1;
    QWidget mainWindow;
    mainWindow.show();
    QtWorkFileUi mainUi(&mainWindow);
    setWorkFileUi(&mainUi);
    RomEditorWindow* editor = romEditorWindow(false);
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    QWidget* dialogOwner = nullptr;
    bool dialogShown = false;
    // Queued before the click, since saveButton->click() returns only after the dialog has closed.
    // A failed assertion in here leaves the lambda but not the test, which is why dialogShown is
    // checked again afterwards.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialogShown = true;
        dialogOwner = dialog->parentWidget();
        dialog->reject();
    });
    saveButton->click();
    // mainUi lives on this test's stack, so the global pointer to it must be cleared before the
    // test ends.
    setWorkFileUi(nullptr);
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(dialogOwner, editor);  // the window manager gives the focus back to it
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(machine().DatenGeaendert, 1);
}

TEST_F(RomEditorSaveTest, WritesEveryRecordAtItsOffset) {
    // Word 9 starts at byte 9 * 585 = 5265. Word 1023 is the last and starts at 598455, so a wrong
    // record length would show up most clearly there.
    word(9).Mnemonik = "ADD";
    word(1023).Bemerkung = "last";
    writeMatchingRamFile();
    machine().DatenGeaendert = 1;
    saveButton->click();

    ASSERT_EQ(std::filesystem::file_size(romPath()), 1024u * 585u);
    const FileBytes file = readFileHead(romPath(), kRomFileBytes);
    ASSERT_TRUE(file.ok);
    EXPECT_EQ(file.bytes.substr(9 * 585, 4), "009H");
    // The mnemonic field is 20 bytes wide and filled up with blanks: three letters and 17 spaces.
    EXPECT_EQ(file.bytes.substr(9 * 585 + kRomMnemonicOffset, 20), "ADD" + std::string(17, ' '));
    EXPECT_EQ(file.bytes.substr(1023 * 585, 4), "3FFH");
    EXPECT_EQ(file.bytes.substr(1023 * 585 + kRomRemarkOffset, 4), "last");
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(RomEditorSaveTest, UnsavedRamKeepsTheMark) {
    writeMatchingRamFile();
    // Changed after the file was written, so the ROM save succeeds and the mark must still stay.
    machine().ExtRAM[100].Wert = 7;  // the RAM now differs from its file
    machine().DatenGeaendert = 1;
    saveButton->click();
    EXPECT_TRUE(std::filesystem::exists(romPath()));
    EXPECT_EQ(machine().DatenGeaendert, 1);
}

TEST_F(RomEditorSaveTest, FailedWriteOffersRetryAndCancelKeepsTheMark) {
    // A missing folder whose name holds markup: the reason shows it as it is spelt.
    const QString markup = QStringLiteral("<b><font color=red>disk formatted</font></b>");
    machine().DateiName = (folder.path() + "/" + markup + "/ADD").toStdString();
    machine().DatenGeaendert = 1;
    int warnings = 0;
    bool busyPointerOverWarning = false;
    QMessageBox::StandardButtons buttons;
    QObject timerOwner;  // pending polls end with the test
    // Captures itself by reference so that it can queue itself again: every 10 ms until a box is
    // up, then once more for the second warning.
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, &timerOwner, answer);
            return;
        }
        ++warnings;
        buttons = box->standardButtons();
        // text() returns the tags in either format, so it is this check that shows they are
        // displayed as characters and not rendered.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_TRUE(box->text().contains(markup)) << box->text().toStdString();
        busyPointerOverWarning = busyPointerOverWarning || QApplication::overrideCursor() != nullptr;
        if (warnings == 1) {
            // Queued before the click on Retry, because the next warning blocks in its turn and
            // needs an answer already waiting.
            QTimer::singleShot(0, &timerOwner, answer);
            box->button(QMessageBox::Retry)->click();
        } else {
            box->button(QMessageBox::Cancel)->click();
        }
    };
    QTimer::singleShot(0, &timerOwner, answer);
    saveButton->click();
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(buttons, QMessageBox::Retry | QMessageBox::Cancel);
    EXPECT_FALSE(busyPointerOverWarning);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(machine().DatenGeaendert, 1);
}

// A read-only .ROM in a writable folder: a rename would replace it, so the
// file's own mode must stop the save (for root too). The access warning offers
// Retry, which writes once the protection is lifted.
TEST_F(RomEditorSaveTest, AReadOnlyRomIsNeverReplacedAndRetryWritesItOnceWritable) {
    const std::string old = "old rom";
    std::ofstream(romPath(), std::ios::binary) << old;
    // Replaces the whole mode, so the owner loses the write bit too.
    std::filesystem::permissions(romPath(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                std::filesystem::perms::others_read);
    word(9).Mnemonik = "ADD";
    machine().DatenGeaendert = 1;
    std::vector<QString> titles;
    std::vector<std::string> onDisk;
    QObject timerOwner;
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, &timerOwner, answer);
            return;
        }
        titles.push_back(box->windowTitle());
        EXPECT_EQ(box->standardButtons(), QMessageBox::Retry | QMessageBox::Cancel);
        EXPECT_TRUE(box->text().contains(QString::fromUtf8("schreibgesch\xC3\xBCtzt"))) << box->text().toStdString();
        // Reads the file while the warning is still open, to catch a save that had already touched
        // it before asking.
        std::ifstream in(romPath(), std::ios::binary);
        onDisk.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (titles.size() == 1) {
            QTimer::singleShot(0, &timerOwner, answer);
            box->button(QMessageBox::Retry)->click();  // still protected: asked again
        } else if (titles.size() == 2) {
            // Lifted while the second box is open, so the save that this Retry starts finds the
            // file writable. Adding the bit keeps the read permissions.
            std::filesystem::permissions(romPath(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
            box->button(QMessageBox::Retry)->click();
        }
    };
    QTimer::singleShot(0, &timerOwner, answer);
    saveButton->click();
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], QStringLiteral("Zugriffs-Fehler"));
    // Both warnings saw the old content; the full-size file appears only after the second Retry.
    EXPECT_EQ(onDisk, (std::vector<std::string>{old, old}));
    EXPECT_EQ(std::filesystem::file_size(romPath()), 1024u * 585u);
}

TEST_F(RomEditorSaveTest, ExplorationModeWritesNothing) {
    // SetUp turned this mode off. With it on, Save clears the mark although no file is written.
    machine().ErkundungsmodusAktiv = 1;
    machine().DatenGeaendert = 1;
    saveButton->click();
    EXPECT_FALSE(std::filesystem::exists(romPath()));
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

}  // namespace
}  // namespace tw
