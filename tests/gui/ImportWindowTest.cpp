// The import dialogs over small fixture works: the state before a source,
// the source load with its frame caption, the address entries, refusals
// shown with their reasons, and what an import makes the other windows do.
#include "RomEditorFixture.h"
#include "core/ChipDialogUpdates.h"
#include "core/MachineState.h"
#include "numbersystem/NumberEntry.h"
#include "rameditor/RamEditorTexts.h"
#include "rameditor/gui/RamEditorWindow.h"
#include "rameditor/gui/RamEditorWindows.h"
#include "romeditor/InstructionOverviewModel.h"
#include "romeditor/gui/RomEditorWindow.h"
#include "workfiles/ImportTexts.h"
#include "workfiles/WorkFileWriter.h"
#include "workfiles/WorkImage.h"
#include "workfiles/gui/ImportWindow.h"
#include "workfiles/gui/ImportWindows.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace tw {
namespace {

// Replaces the three questions an import dialog puts to the user, the source file, the address and
// the message, by functions that record the call and answer from the members below. No test has to
// operate a modal dialog for them.
class ImportWindowTest : public testing::RomWindowsTest {
protected:
    void SetUp() override {
        RomWindowsTest::SetUp();
        registerRamEditorWindow(windowRegistry());
        // importInteraction() is shared by the process, so the functions found there are kept and
        // put back in TearDown.
        saved_ = importInteraction();
        // The function reads chosen when it is called, so a test can change the answer between two
        // clicks. An empty path stands for a cancelled dialog.
        importInteraction().chooseSource = [this](QWidget*, const FileDialogRequest& request) {
            dialogs.push_back(request);
            return chosen;
        };
        // An empty answer stands for Cancel; a value stands for OK with that address.
        importInteraction().enterAddress = [this](QWidget*, int bits, int start, const std::string& title) {
            entries.push_back({bits, start, title});
            return answer;
        };
        importInteraction().showMessage = [this](QWidget*, const std::string&, const std::string& text) {
            messages.push_back(text);
        };
    }
    void TearDown() override {
        // The recording functions hold a pointer to this fixture, so they must be gone before it
        // is destroyed.
        importInteraction() = saved_;
        // The RAM editor is closed and its tracking removed from the observers before the base
        // class takes down what it set up itself.
        windowRegistry().unload(kRamEditorName);
        removeObserver(&ramTracking());
        RomWindowsTest::TearDown();
    }

    std::string write(const std::string& name, const std::string& bytes) {
        const std::string path = (dir_.path() + "/" + QString::fromStdString(name)).toStdString();
        // Binary mode keeps the bytes as serialised, without line end conversion. The stream is a
        // temporary that closes at the end of this statement, so the file is complete when the
        // path is returned.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string sourceRom(const std::string& name) {
        auto rom = freshRomImage();
        // The same mnemonic in every word marks a line as imported, wherever it turns up later.
        for (auto& w : rom->words) w.Mnemonik = "IMPORTED";
        return write(name, serialiseRom(rom->words));
    }
    std::string sourceRam(const std::string& name) {
        auto ram = freshRamImage();
        // The tests expect untouched machine cells to hold 0, so 0x41 shows which cells an import
        // wrote.
        for (auto& c : ram->cells) c.Wert = 0x41;
        return write(name, serialiseRam(ram->cells, ram->devices, ram->i2c));
    }

    template <typename T>
    static T* child(QWidget* window, const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QString text(QWidget* window, const char* label) { return child<QLabel>(window, label)->text(); }
    static void click(QWidget* window, const char* button) { child<QPushButton>(window, button)->click(); }

    struct Entry {
        int bits, start;
        std::string title;
    };
    std::string chosen;
    std::optional<double> answer;
    std::vector<FileDialogRequest> dialogs;
    std::vector<Entry> entries;
    std::vector<std::string> messages;

private:
    ImportInteraction saved_;
    QTemporaryDir dir_;
};

TEST_F(ImportWindowTest, BeforeASourceOnlyTheFileChoiceWorks) {
    for (ImportKind kind : {ImportKind::Rom, ImportKind::Ram}) {
        ImportWindow window(kind);
        const bool rom = kind == ImportKind::Rom;
        for (const char* name : {"vonAdresse", "bisadresse", "nachAdresse", "ImportButton"})
            EXPECT_FALSE(child<QPushButton>(&window, name)->isEnabled()) << name;
        EXPECT_TRUE(child<QPushButton>(&window, "ImportQuelleButton")->isEnabled());
        auto* source = child<QListWidget>(&window, rom ? "vonROMTabelle" : "vonRAMTabelle");
        auto* target = child<QListWidget>(&window, rom ? "nachROMTabelle" : "nachRAMTabelle");
        EXPECT_FALSE(source->isEnabled());
        EXPECT_FALSE(target->isEnabled());
        ASSERT_EQ(source->count(), 1);
        EXPECT_EQ(source->item(0)->text(), rom ? "ROM-Inhalt der Importquelle" : "RAM-Inhalt der Importquelle");
        // A ROM row holds one word and a RAM row eight cells: 3FFFH + 1 = 16384 cells, and 16384 /
        // 8 = 2048 rows.
        EXPECT_EQ(target->count(), rom ? 1024 : 2048);
        EXPECT_EQ(text(&window, "anfangsadresse"), rom ? "000H" : "0000H");
        EXPECT_EQ(text(&window, "Endadresse"), rom ? "3FFH" : "3FFFH");
        EXPECT_EQ(text(&window, "zieladresse"), rom ? "000H" : "0000H");
        EXPECT_FALSE(child<QLabel>(&window, "zieladresse")->isEnabled());
    }
}

TEST_F(ImportWindowTest, CaptionsByLanguageAndTheDesignCaptionsOtherwise) {
    struct Case {
        int sprache;
        const char* title;
        const char* frame;
        const char* importButton;
        const char* toolTip;
    };
    // Language 2 has no captions of its own, so the title, frame, button and tool tip keep what
    // the design gave them, down to the empty tool tip.
    const Case cases[] = {
        {0, "Import des ROM-Inhalts", "Import-Quelle (Quelle-Datei)", "Importieren", "Starte ROM-Import"},
        {1, "Import of the ROM content", "Import Source (Source File)", "Import", "Start ROM Import"},
        {2, "Import des ROM-Inhalts", "Import-Quelle", "&Importieren", ""},
    };
    for (const Case& c : cases) {
        machine().Sprache = c.sprache;
        ImportRomWindow window;
        EXPECT_EQ(window.windowTitle(), c.title);
        EXPECT_EQ(child<QGroupBox>(&window, "vonRahmen")->title(), c.frame);
        EXPECT_EQ(child<QPushButton>(&window, "ImportButton")->text(), c.importButton);
        EXPECT_EQ(child<QPushButton>(&window, "ImportButton")->toolTip(), c.toolTip);
        const QString placeholder = child<QListWidget>(&window, "vonROMTabelle")->item(0)->text();
        // The placeholder row follows another rule than the captions: German for 0 and English for
        // anything else, so language 2 shows it in English beside German captions.
        EXPECT_EQ(placeholder, c.sprache == 0 ? "ROM-Inhalt der Importquelle" : "ROM Content of Import Source");
    }
}

TEST_F(ImportWindowTest, LoadingASourceNamesItInTheFrameOnce) {
    ImportRomWindow window;
    chosen = sourceRom("first.ROM");
    click(&window, "ImportQuelleButton");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].filterPattern, "*.ROM");
    // The two escapes are the UTF-8 bytes of the letter ö. The literal is split after them because
    // the following f would otherwise be read as part of the hex number.
    EXPECT_EQ(dialogs[0].title, "Tarnwelderdatei \xC3\xB6" "ffnen");
    auto* frame = child<QGroupBox>(&window, "vonRahmen");
    const QString first = QString::fromStdString(chosen);
    EXPECT_EQ(frame->title(), "Import-Quelle (" + first + ")");
    auto* source = child<QListWidget>(&window, "vonROMTabelle");
    EXPECT_EQ(source->count(), 1024);
    EXPECT_TRUE(source->item(5)->text().endsWith(" ... IMPORTED"));
    EXPECT_EQ(source->currentRow(), 0);
    EXPECT_EQ(child<QListWidget>(&window, "nachROMTabelle")->currentRow(), 0);
    EXPECT_TRUE(child<QPushButton>(&window, "ImportButton")->isEnabled());
    EXPECT_TRUE(messages.empty());

    chosen = sourceRom("second.ROM");
    click(&window, "ImportQuelleButton");
    // The caption is built from its fixed beginning again, so the second path replaces the first
    // and is not appended to it.
    EXPECT_EQ(frame->title(), "Import-Quelle (" + QString::fromStdString(chosen) + ")");

    // A cancelled dialog and a refused file change nothing; the refusal says why.
    const QString loaded = frame->title();
    chosen.clear();
    click(&window, "ImportQuelleButton");
    // An empty file is refused as a source. Together with the cancelled dialog before it, exactly
    // one message is expected, so cancelling has to stay silent.
    chosen = write("broken.ROM", "");
    click(&window, "ImportQuelleButton");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("broken.ROM"), std::string::npos);
    EXPECT_EQ(frame->title(), loaded);
    EXPECT_EQ(source->count(), 1024);
}

TEST_F(ImportWindowTest, AddressEntriesTakeTheSelectedRowAndSayWhyTheyRefuse) {
    ImportRamWindow window;
    chosen = sourceRam("src.RAM");
    click(&window, "ImportQuelleButton");
    // Row 10H begins at cell 10H * 8 = 80H, which is the start value the address entry is expected
    // to offer.
    child<QListWidget>(&window, "vonRAMTabelle")->setCurrentRow(0x10);

    answer = 0x0123;
    click(&window, "vonAdresse");
    ASSERT_EQ(entries.size(), 1u);
    // 14 bits cover 0000H to 3FFFH, the whole RAM.
    EXPECT_EQ(entries[0].bits, 14);
    EXPECT_EQ(entries[0].start, 0x80);
    EXPECT_EQ(entries[0].title, "Import-Adressbereichsanfang festlegen");
    EXPECT_EQ(machine().EditBits, 14);
    EXPECT_EQ(machine().EditBasis, 16);
    EXPECT_EQ(text(&window, "anfangsadresse"), "0123H");
    // The list moves to the row that contains the entered address: 123H is 291, and 291 / 8 gives
    // row 36, which begins at 120H.
    EXPECT_EQ(child<QListWidget>(&window, "vonRAMTabelle")->currentRow(), 0x123 / 8);

    answer.reset();  // Cancel: the address stays as it was
    click(&window, "bisadresse");
    EXPECT_EQ(text(&window, "Endadresse"), "3FFFH");

    // The entry itself is accepted. The order of start and end is checked when the import is
    // started, and the message names the start address.
    answer = 0x0100;  // the end below the start: the import is refused with the reason
    click(&window, "bisadresse");
    click(&window, "ImportButton");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("0123H"), std::string::npos);
    // Neither the memory nor the change flag may show a trace of the refused import.
    EXPECT_EQ(machine().ExtRAM[0x123].Wert, 0);
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(ImportWindowTest, RomImportRefreshesTheRomWindowsAndMarksTheDisassemblyStale) {
    openRomEditor();
    openInstructionOverview();
    openRamEditor();
    RamEditorWindow* ramEditor = ramEditorWindow(false);
    ASSERT_NE(ramEditor, nullptr);
    // Checked before the import, so that the stale mark at the end can be put down to the import.
    ASSERT_FALSE(ramEditor->model().disassemblyStale());

    ImportRomWindow window;
    chosen = sourceRom("src.ROM");
    click(&window, "ImportQuelleButton");
    // With the start and the target left at 000H, an end of 007H imports words 0 to 7. The checks
    // below look at word 7, the last one of the range, since the end address is included.
    answer = 0x007;
    click(&window, "bisadresse");
    click(&window, "ImportButton");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(machine().MikroROM[7].Mnemonik, "IMPORTED");
    EXPECT_EQ(machine().DatenGeaendert, 1);
    EXPECT_NE(instructionOverview().lines()[1].find("IMPORTED"), std::string::npos);
    RomEditorWindow* romEditor = romEditorWindow(false);
    ASSERT_NE(romEditor, nullptr);
    EXPECT_NE(romEditor->model().wordLines()[7].find("IMPORTED"), std::string::npos);
    EXPECT_TRUE(ramEditor->model().disassemblyStale());
    auto* target = child<QListWidget>(&window, "nachROMTabelle");
    EXPECT_TRUE(target->item(7)->text().endsWith("IMPORTED"));
    EXPECT_EQ(target->currentRow(), 0);
}

TEST_F(ImportWindowTest, RamImportRefreshesTheRamEditorAndClosesTheChipDialogs) {
    const ChipDialog all[] = {ChipDialog::IRQController, ChipDialog::I2CController, ChipDialog::DMAController,
                              ChipDialog::PortIC,        ChipDialog::DispIC,        ChipDialog::EventIC,
                              ChipDialog::ClockIC,       ChipDialog::SensorIC,      ChipDialog::KeyBoardIC,
                              ChipDialog::OutputBufferIC, ChipDialog::InputBufferIC};
    std::vector<QString> unloaded;
    // The function writes into the local list by reference, so the connection is cut once the
    // import is done and must not outlive this test.
    const auto watch = QObject::connect(&windowRegistry(), &WindowRegistry::windowUnloaded,
                                        [&](const QString& name) { unloaded.push_back(name); });
    for (ChipDialog d : all) {
        // The registry closes windows by name, so plain dialogs under the chip dialogs' names are
        // enough to see which ones an import unloads and in which order.
        windowRegistry().add(chipDialogName(d), [] { return new QDialog; }, WindowRegistry::CloseAction::Unload);
        windowRegistry().load(chipDialogName(d));
    }
    openRamEditor();
    RamEditorWindow* ramEditor = ramEditorWindow(false);
    ASSERT_NE(ramEditor, nullptr);

    ImportRamWindow window;
    chosen = sourceRam("src.RAM");
    click(&window, "ImportQuelleButton");
    // The end goes in before the start; both are set before the import runs, so the range is 0040H
    // to 0047H, eight cells with both ends included.
    answer = 0x0047;
    click(&window, "bisadresse");
    answer = 0x0040;
    click(&window, "vonAdresse");
    click(&window, "ImportButton");
    QObject::disconnect(watch);

    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(machine().ExtRAM[7].Wert, 0x41);  // 40H to 47H into 0000H to 0007H
    // Cell 8 is the first one behind the imported eight and has to keep its 0.
    EXPECT_EQ(machine().ExtRAM[8].Wert, 0);
    EXPECT_EQ(ramEditor->model().rowText(0).view().substr(0, 8), "0000H:  ");
    // The address takes up the first eight characters of a row and each value is written as two
    // digits, H and a blank, so the first cell's value starts at position 8.
    EXPECT_EQ(ramEditor->model().rowText(0).view().substr(8, 4), "41H ");
    const std::vector<QString> expected = {"DMAControllerForm", "I2CControllerForm", "IRQControllerForm",
                                           "PortICForm",        "DispICForm",        "EventICForm",
                                           "ClockICForm",       "SensorICForm",      "KeyBoardICForm",
                                           "OutputBufferICForm", "InputBufferICForm"};
    // Compared in order as well: the DMA controller is expected first and the IRQ controller
    // third, unlike in the list above that loaded them.
    EXPECT_EQ(unloaded, expected);
    // 40H / 8 is row 8, the row of the source's start address, while the bytes themselves went to
    // row 0.
    EXPECT_EQ(child<QListWidget>(&window, "nachRAMTabelle")->currentRow(), 0x40 / 8);
    // The registry outlives this test, so the functions that build the plain dialogs are replaced
    // by null here.
    for (ChipDialog d : all) windowRegistry().add(chipDialogName(d), nullptr, WindowRegistry::CloseAction::Unload);
    // Runs pending deferred deletions now, so that none is left over for a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ImportWindowTest, TheAddressEntryGoesThroughTheNumberSystemEditor) {
    // Puts the real address entry in the place of the recording one, so answer and entries play no
    // part here. The number editor behind it is answered by the scoped objects below.
    importInteraction().enterAddress = enterImportAddress;
    ImportRomWindow window;
    chosen = sourceRom("src.ROM");
    click(&window, "ImportQuelleButton");
    // A ROM row is one word, so row 12AH is also address 12AH.
    child<QListWidget>(&window, "vonROMTabelle")->setCurrentRow(0x12A);
    std::vector<std::string> titles;
    {
        // The answer holds while this object exists; the braces end it before the cancelling one
        // takes over.
        ScopedNumberEntryAnswer ok([&](NumberSystemEditor&, const std::string& title) {
            titles.push_back(title);
            return true;  // OK on the start value: the selected row's address
        });
        click(&window, "bisadresse");
    }
    EXPECT_EQ(machine().EditBits, 10);
    EXPECT_EQ(machine().EditBasis, 16);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0], "Import-Adressbereichsende festlegen");
    EXPECT_EQ(text(&window, "Endadresse"), "12AH");
    {
        ScopedNumberEntryAnswer cancel([](NumberSystemEditor&, const std::string&) { return false; });
        // The selection is moved first, so that an entry taken over in spite of Cancel would show
        // 200H instead of the old 12AH.
        child<QListWidget>(&window, "vonROMTabelle")->setCurrentRow(0x200);
        click(&window, "bisadresse");
    }
    EXPECT_EQ(text(&window, "Endadresse"), "12AH");
    EXPECT_TRUE(messages.empty());
}

TEST_F(ImportWindowTest, BothDialogsAreRegisteredAndUnloadWhenTheyClose) {
    registerImportWindows(windowRegistry());
    for (const char* name : {kImportRomName, kImportRamName}) {
        ASSERT_TRUE(windowRegistry().isRegistered(name));
        // exec blocks in its own event loop until the dialog closes, so the click has to be queued
        // beforehand. The timer with 0 ms fires once that loop runs, when the dialog is loaded.
        QTimer::singleShot(0, [name] {
            QWidget* open = windowRegistry().loaded(name);
            ASSERT_NE(open, nullptr);
            EXPECT_TRUE(open->isModal());
            child<QPushButton>(open, "Abbrechen")->click();
        });
        windowRegistry().exec(name);
        // Closing has to unload the dialog and not just hide it, so that the next call builds a
        // new one.
        EXPECT_FALSE(windowRegistry().isLoaded(name)) << name;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tw
