// The two listing windows: range entry and check, options, print through the
// printer seam (the window closes), export (the window stays open).
#include "core/MachineState.h"
#include "numbersystem/NumberEntry.h"
#include "rameditor/RamEditorTexts.h"
#include "rameditor/gui/RamEditorWindow.h"
#include "rameditor/gui/RamEditorWindows.h"
#include "romeditor/RomFixture.h"
#include "windowparts/WindowRegistry.h"
#include "workfiles/ListingDialogTexts.h"
#include "workfiles/ListingTexts.h"
#include "workfiles/TempFolder.h"
#include "workfiles/gui/PrintAddressEntry.h"
#include "workfiles/gui/PrintListingDialog.h"
#include "workfiles/gui/PrintQtPrinter.h"
#include "workfiles/gui/PrintWindows.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTimer>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace tw {
namespace {

// Runs the RAM and ROM listing dialogs against recorders in place of message boxes and a printer.
// The fixture hands a PrintListingServices struct to setPrintListingServices, the dialogs call
// back into it, and the tests read what was recorded. Addresses come from a queue that a test
// fills before it clicks an address button. Two tests set services.printer to null and print
// through listingPrinter() instead; its settings outlive the dialog, so they clear the output file
// name again. The last two tests do without the fixture, reset the machine themselves and work on
// the address entry alone.
class RecordingUi : public WorkFileUi {
public:
    std::vector<std::string> warnings;
    std::vector<std::string> questions;
    // Yes by default, so a second export over an existing file goes through and can be compared
    // with the first.
    PromptAnswer overwrite = PromptAnswer::Yes;
    PromptAnswer askYesNoCancel(const std::string& title, const std::string&) override {
        questions.push_back(title);
        return overwrite;
    }
    // Records into the same list as the three-way question, so an empty questions list rules out
    // both kinds of prompt.
    bool askYesNo(const std::string& title, const std::string&) override {
        questions.push_back(title);
        return false;
    }
    std::string chooseFileToSave(const FileDialogRequest&) override { return {}; }
    // Joins title and text with "|", so one prefix such as "Adressbereich überprüfen|Die
    // Endadresse" checks both at once.
    void showWarning(const std::string& title, const std::string& text) override { warnings.push_back(title + "|" + text); }
};

// Stores the job before it returns the preset outcome, so a job is recorded even when the outcome
// says cancelled or failed.
class RecordingPrinter : public ListingPrinter {
public:
    PrintOutcome outcome = PrintOutcome::Printed;
    std::vector<std::vector<std::string>> jobs;
    PrintOutcome printLines(const std::vector<std::string>& lines, const std::string&) override {
        jobs.push_back(lines);
        return outcome;
    }
};

// One request for an address: the title passed to the entry and the address the dialog held before
// the new value came back.
struct Entry {
    std::string title;
    int current;
};

class PrintListingDialogTest : public testing::BlankMachine {
protected:
    void SetUp() override {
        BlankMachine::SetUp();
        services.ui = &ui;
        services.printer = &printer;
        // Stands in for the entry dialog. It notes the request first and then hands out the next
        // queued answer, so entries keeps the order of the clicks.
        services.enterAddress = [this](QWidget*, std::string_view title, ListingMemory, int current) {
            entries.push_back({std::string(title), current});
            // With no answer queued the address stays as it was, and the click changes nothing.
            if (answers.empty()) return current;
            const int v = answers.front();
            answers.pop_front();
            return v;
        };
        // A fixed line for whatever address is asked, so a RAM listing can be compared without the
        // RAM editor behind it.
        services.disassembly = [](int) -> std::string_view { return "dis"; };
        setPrintListingServices(&services);
    }
    void TearDown() override {
        // The registered pointer leads to a member of this fixture, so it must be taken back
        // before the fixture is destroyed.
        setPrintListingServices(nullptr);
        windowRegistry().unload(QString::fromLatin1(kRamEditorName));
        // Deferred deletions wait for an event loop, and none runs between two tests. Sending the
        // events by hand deletes the closed windows here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        removeObserver(&ramTracking());
        BlankMachine::TearDown();
    }
    // Looks a widget up by object name and type; a wrong type gives null just as a wrong name
    // does. EXPECT is used because the ASSERT macros need a function that returns void.
    template <typename T>
    static T* child(QWidget& w, const char* name) {
        T* found = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(QWidget& w, const char* button) { QTest::mouseClick(child<QPushButton>(w, button), Qt::LeftButton); }

    RecordingUi ui;
    RecordingPrinter printer;
    PrintListingServices services;
    std::vector<Entry> entries;
    // Used from front to back, one value for each click on an address button. Assigning a new list
    // drops what is left of the old one.
    std::deque<int> answers;
};

// Language 0 gives German texts and 1 English ones. Language 2 has no texts of its own: the window
// shows a different German title from language 0 and has no tool tips.
TEST_F(PrintListingDialogTest, LoadsWithTheWholeMemoryAndEveryOptionChecked) {
    struct Case {
        ListingMemory memory;
        int sprache;
        // The last address of the memory as the label shows it: four digits for the RAM (3FFFH is
        // 16383) and three for the ROM (3FFH is 1023).
        const char* end;
        const char* title;
        // Object names of the check boxes, not their captions, so they hold in either language.
        std::vector<const char*> options;
    };
    const Case cases[] = {
        {ListingMemory::Ram, 0, "3FFFH", "Druck und Export des RAM-Inhalts", {"Maschinencodetabelle", "DisassemblerTabelle"}},
        {ListingMemory::Ram, 1, "3FFFH", "Print and Export of the RAM content", {"Maschinencodetabelle", "DisassemblerTabelle"}},
        {ListingMemory::Ram, 2, "3FFFH", "Druck und Export des RAMs", {}},
        {ListingMemory::Rom, 1, "3FFH", "Print and Export of the ROM contents",
         {"Segmentkennzeichen", "Zeilennummern", "Mnemonic", "Bemerkungen", "Maschinencodetabelle"}},
        {ListingMemory::Rom, 2, "3FFH", "Druck und Export des ROMs", {}},
    };
    for (const Case& c : cases) {
        // Set before the dialog is built, because the captions are read right after construction
        // and the dialog is never shown here.
        machine().Sprache = c.sprache;
        PrintListingDialog dialog(c.memory);
        EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
        EXPECT_EQ(child<QLabel>(dialog, "Endadresse")->text().toStdString(), c.end);
        EXPECT_EQ(dialog.range().start, 0);
        for (const char* o : c.options) EXPECT_TRUE(child<QCheckBox>(dialog, o)->isChecked()) << o;
        // Cancel is the default button, so pressing Enter in a freshly opened window does not
        // start a print.
        EXPECT_TRUE(child<QPushButton>(dialog, "Abbrechen")->isDefault());
        EXPECT_EQ(child<QWidget>(dialog, "Drucken")->toolTip().isEmpty(), c.sprache == 2);
    }
    machine().Sprache = 2;
    PrintListingDialog rom(ListingMemory::Rom);
    // The "&" is Qt's mark for the shortcut key and is part of what text() returns.
    EXPECT_EQ(child<QCheckBox>(rom, "Mnemonic")->text().toStdString(), "&Mnemoniks");
    machine().Sprache = 1;
    PrintListingDialog ram(ListingMemory::Ram);
    EXPECT_EQ(child<QGroupBox>(ram, "OptionalRahmen")->title().toStdString(), "Optional Output");
}

// The reduction keeps as many hex digits as the label shows. In the RAM window 0x10015 loses its
// fifth digit and becomes 0x0015; in the ROM window 0x1002 loses its fourth and becomes 2. It does
// not cut down to the memory size: an end of 0xFFFF stays as it is and is left to the range check.
TEST_F(PrintListingDialogTest, AddressButtonsEnterAndShowTheReducedValue) {
    PrintListingDialog ram(ListingMemory::Ram);
    answers = {0x0005, 0x10015};
    click(ram, "vonAdresse");
    click(ram, "bisadresse");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].title, "Druckbereichs-Anfang festlegen");
    EXPECT_EQ(entries[0].current, 0);
    EXPECT_EQ(entries[1].title, "Druckbereichs-Ende festlegen");
    // The end offered is still the last RAM address; entering 5 as the start has not touched it.
    EXPECT_EQ(entries[1].current, 0x3FFF);
    EXPECT_EQ(ram.range().start, 5);
    EXPECT_EQ(ram.range().end, 0x15);
    EXPECT_EQ(child<QLabel>(ram, "anfangsadresse")->text(), QStringLiteral("0005H"));
    EXPECT_EQ(child<QLabel>(ram, "Endadresse")->text(), QStringLiteral("0015H"));

    PrintListingDialog rom(ListingMemory::Rom);
    answers = {0x1002};
    click(rom, "vonAdresse");
    EXPECT_EQ(rom.range().start, 2);
    EXPECT_EQ(child<QLabel>(rom, "anfangsadresse")->text(), QStringLiteral("002H"));
}

TEST_F(PrintListingDialogTest, ARefusedRangeWarnsAndNeitherPrintsNorWrites) {
    struct Case {
        ListingMemory memory;
        int start, end;
        const char* warning;
    };
    // The first case has the start one above the end, the second an end above 3FFFH, the third an
    // end of 0x400, one past the last ROM address.
    const Case cases[] = {
        {ListingMemory::Ram, 0x100, 0xFF, "Adressbereich überprüfen|Die Anfangsadresse"},
        {ListingMemory::Ram, 0, 0xFFFF, "Adressbereich überprüfen|Die Endadresse"},
        {ListingMemory::Rom, 0, 0x400, "Druckbereich überprüfen|Die Endadresse"},
    };
    for (const Case& c : cases) {
        PrintListingDialog dialog(c.memory);
        dialog.show();
        answers = {c.start, c.end};
        click(dialog, "vonAdresse");
        // The end button is named "bisadresse" in the RAM window and "bisAdresse" in the ROM
        // window, so its name is asked for by memory. The child lookup takes a C string, so the
        // characters behind data() must end with a null.
        click(dialog, endAddressButtonName(c.memory).data());
        // From here on two warnings are due, one from the print button and one from the export
        // button.
        ui.warnings.clear();
        click(dialog, "Drucken");
        click(dialog, "File");
        ASSERT_EQ(ui.warnings.size(), 2u);
        // rfind with position 0 finds the text only at the very start, so this is a prefix test.
        EXPECT_EQ(ui.warnings[0].rfind(c.warning, 0), 0u) << ui.warnings[0];
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_TRUE(printer.jobs.empty());
    // The range check comes before the export asks about overwriting, so a refused range raises no
    // question either.
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(PrintListingDialogTest, PrintingSendsOneJobAndClosesTheWindow) {
    PrintListingDialog dialog(ListingMemory::Ram);
    dialog.show();
    // Start and end are both inclusive: the range 0x10 to 0x10 still holds one address and gives
    // one memory line and one line "dis".
    answers = {0x10, 0x10};
    click(dialog, "vonAdresse");
    click(dialog, "bisadresse");
    child<QCheckBox>(dialog, "Maschinencodetabelle")->setChecked(false);
    click(dialog, "Drucken");
    ASSERT_EQ(printer.jobs.size(), 1u);
    // The second line is compared with itself, so this checks the number and order of the lines
    // and leaves that one's content open; its address is checked next.
    EXPECT_EQ(printer.jobs[0], (std::vector<std::string>{"RAM-Inhalt:", printer.jobs[0][1], "", "",
                                                         "Disassembler-Tabelle:", "dis"}));
    EXPECT_EQ(printer.jobs[0][1].substr(0, 7), "0010H: ");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The program's own printer: what the printer setup configured (here a PDF
// file) takes the listing as one job, and no dialog asks anything.
TEST_F(PrintListingDialogTest, AListingPrintsOnTheConfiguredPrinterWithoutAsking) {
    tw::testing::TempFolder folder;
    const QString pdf = QString::fromStdString(folder / "listing.pdf");
    // A reference to the printer that the dialog itself will use, so what is set here takes effect
    // in the print below.
    QPrinter& configured = listingPrinter();
    configured.setOutputFormat(QPrinter::PdfFormat);
    configured.setOutputFileName(pdf);
    // Without a printer in the services the dialog prints on listingPrinter().
    services.printer = nullptr;
    setPrintListingServices(&services);
    bool asked = false;
    QTimer watchdog;  // a dialog that asks would block the test: close it and fail
    QObject::connect(&watchdog, &QTimer::timeout, [&asked] {
        // The listing dialog can be the active modal widget itself, so the class name decides
        // whether a print dialog has come up.
        if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal->inherits("QPrintDialog")) {
            asked = true;
            modal->close();
        }
    });
    // The timer also fires inside the nested event loop of a modal dialog, which is where the
    // click below would otherwise hang.
    watchdog.start(50);
    {
        PrintListingDialog dialog(ListingMemory::Rom);
        dialog.show();
        click(dialog, "Drucken");
        EXPECT_FALSE(dialog.isVisible());
    }
    // Later tests share this printer. The name is cleared before the first ASSERT, which could end
    // the test early.
    configured.setOutputFileName({});
    EXPECT_FALSE(asked);
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray bytes = printed.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counts page objects. The character after "/Type /Page" has to be a line end or a space, so
    // the "/Type /Pages" node of the page tree does not count.
    EXPECT_GT(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1)
        << "a whole ROM listing fills more than one page";
    EXPECT_TRUE(ui.warnings.empty());
}

// A failed job leaves Qt's printer active, where it would ignore every later
// setup; the next setup must take, and the warning says where to make it.
TEST_F(PrintListingDialogTest, AfterAFailedPrintTheNextSetupTakesAndThePrintLandsInItsFile) {
    services.printer = nullptr;
    setPrintListingServices(&services);
    listingPrinter().setOutputFormat(QPrinter::PdfFormat);
    listingPrinter().setOutputFileName({});  // nowhere to print: the job fails
    {
        PrintListingDialog dialog(ListingMemory::Ram);
        dialog.show();
        click(dialog, "Drucken");
        EXPECT_TRUE(dialog.isVisible());
    }
    ASSERT_EQ(ui.warnings.size(), 1u);
    EXPECT_NE(ui.warnings[0].find("Datei > Druckereinstellung"), std::string::npos) << ui.warnings[0];
    EXPECT_NE(ui.warnings[0].find("PDF-Datei"), std::string::npos) << ui.warnings[0];

    tw::testing::TempFolder folder;
    const QString pdf = QString::fromStdString(folder / "after-failure.pdf");
    QPrinter& configured = listingPrinter();  // what the printer setup configures
    configured.setOutputFormat(QPrinter::PdfFormat);
    configured.setOutputFileName(pdf);
    // A second setting beside the file name. Both are read back at once, since a printer still
    // active from the failed job would have kept its old values.
    configured.setColorMode(QPrinter::GrayScale);
    EXPECT_EQ(configured.outputFileName(), pdf);
    EXPECT_EQ(configured.colorMode(), QPrinter::GrayScale);
    {
        PrintListingDialog dialog(ListingMemory::Ram);
        dialog.show();
        click(dialog, "Drucken");
        EXPECT_FALSE(dialog.isVisible());
    }
    // Still the one warning from the failed print; the second print added none.
    EXPECT_EQ(ui.warnings.size(), 1u);
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
    // Puts file name and colour mode back for the tests that use the same printer afterwards.
    listingPrinter().setOutputFileName({});
    listingPrinter().setColorMode(QPrinter::Color);
}

// Reads both texts directly, without a dialog, and expects the menu path in the quotation marks of
// its own language.
TEST_F(PrintListingDialogTest, TheFailedPrintWarningNamesThePrinterSetupInEachLanguage) {
    const BilingualText text = listing_texts::printFailedText();
    EXPECT_NE(text.german.find("„Datei > Druckereinstellung“"), std::string::npos) << text.german;
    EXPECT_NE(text.english.find("\"File > Printer Settings\""), std::string::npos) << text.english;
}

TEST_F(PrintListingDialogTest, APrintCancelledOrFailedKeepsTheWindowOpen) {
    for (PrintOutcome outcome : {PrintOutcome::Cancelled, PrintOutcome::Failed}) {
        printer.outcome = outcome;
        ui.warnings.clear();
        PrintListingDialog dialog(ListingMemory::Rom);
        dialog.show();
        click(dialog, "Drucken");
        EXPECT_TRUE(dialog.isVisible());
        // A cancelled print is the user's own choice and stays silent; a failed one gives a single
        // warning.
        EXPECT_EQ(ui.warnings.size(), outcome == PrintOutcome::Failed ? 1u : 0u);
    }
}

TEST_F(PrintListingDialogTest, ExportWritesTheTextFileAndTheWindowStaysOpen) {
    tw::testing::TempFolder folder;
    // The work name has no extension; the export puts its text in "work.TXT" in the same folder.
    machine().DateiName = folder / "work";
    PrintListingDialog dialog(ListingMemory::Rom);
    dialog.show();
    answers = {4, 4};
    click(dialog, "vonAdresse");
    click(dialog, "bisAdresse");
    // This leaves the segment mark and the mnemonic switched on, which are the two lines expected
    // in the file.
    for (const char* o : {"Zeilennummern", "Bemerkungen", "Maschinencodetabelle"})
        child<QCheckBox>(dialog, o)->setChecked(false);
    click(dialog, "File");
    // Compared byte by byte, so line ends must be CR LF and the padding blanks after the mnemonic
    // must be there.
    EXPECT_EQ(tw::testing::fileBytes(folder / "work.TXT"), "\r\nSegment: 01H\r\nMnemonik: OpCode 01H          \r\n");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.range().start, 4);
    EXPECT_TRUE(ui.questions.empty()) << "there was no file to overwrite";
    click(dialog, "File");  // now there is
    EXPECT_EQ(ui.questions, std::vector<std::string>{"Textdatei überschreiben"});
    // The same bytes again: the second export replaced the file and did not append to it.
    EXPECT_EQ(tw::testing::fileBytes(folder / "work.TXT"), "\r\nSegment: 01H\r\nMnemonik: OpCode 01H          \r\n");
    // Exporting does not mark the work as changed.
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(PrintListingDialogTest, TheDisassemblyIsTheRamEditorsListAsItStands) {
    // With no disassembly service set, the listing takes its lines from the RAM editor, which must
    // therefore be registered before the lines are asked for.
    services.disassembly = nullptr;
    setPrintListingServices(&services);
    registerRamEditorWindow(windowRegistry());
    machine().ExtRAM[0].Wert = 1;
    PrintListingDialog dialog(ListingMemory::Ram);
    answers = {0, 1};
    click(dialog, "vonAdresse");
    click(dialog, "bisadresse");
    const auto lines = dialog.listingLines(ListingOutput::Print);
    // With false the call only looks the window up, so a result here means that the listing has
    // loaded it.
    RamEditorWindow* editor = ramEditorWindow(false);
    ASSERT_NE(editor, nullptr);  // loaded hidden by the listing
    EXPECT_FALSE(editor->isVisible());
    // Entry 5 is the first disassembly line, the place it also has in the print test; the second
    // address follows in entry 6.
    EXPECT_EQ(lines[5], editor->model().lineText(0));
    EXPECT_EQ(lines[6], editor->model().lineText(1));
}

TEST_F(PrintListingDialogTest, BothWindowsAreRegisteredAndUnloadOnClose) {
    WindowRegistry& registry = windowRegistry();
    registerPrintWindows(registry);
    for (const char* n : {kPrintRamWindowName, kPrintRomWindowName}) {
        const QString name = QString::fromLatin1(n);
        EXPECT_TRUE(registry.isRegistered(name));
        QWidget* w = registry.open(name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isModal());
        w->close();
        // Closing only schedules the deletion; it has to be carried out before the registry is
        // asked whether the window is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(registry.isLoaded(name));
    }
}

TEST(PrintAddressDialog, RefusesAWrongEntryWithItsReasonAndStaysOpen) {
    resetMachineToProgramStart();
    machine().Sprache = 1;
    PrintAddressDialog dialog(nullptr, "Druckbereichs-Ende festlegen", ListingMemory::Ram, 0x3FFF);
    EXPECT_EQ(dialog.edit()->text(), QStringLiteral("3FFF"));
    dialog.show();
    // "G" is outside 0 to F. The check sits in accept(), so calling it directly does what
    // confirming the dialog does.
    dialog.edit()->setText(QStringLiteral("12G4"));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.reasonLabel()->text().contains(QStringLiteral("'G' is not a hexadecimal digit")));
    // Lower-case digits, a leading zero and a trailing "H" are accepted: "0abcH" gives 0xABC.
    dialog.edit()->setText(QStringLiteral("0abcH"));
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.value(), 0xABC);
}


TEST(PrintAddressEntry, UsesTheNumberEntryWithTheRangeWidthAndReducesItsValue) {
    resetMachineToProgramStart();
    struct Case {
        ListingMemory memory;
        bool ok;
        double typed;  // what the user leaves in the editor
        // What comes back as the address. In 12 bits 0xFFE reads as 0xFFE - 0x1000 = -2, and the
        // reduction has to turn that into 0xFFE again.
        int expected;
        // 14 bits cover the RAM addresses up to 3FFFH. The ROM gets 12 bits, three full hex
        // digits, so values above 3FFH can be entered here.
        int bits;
    };
    const Case cases[] = {
        {ListingMemory::Ram, true, 0x0123, 0x0123, 14},
        {ListingMemory::Ram, true, 0x3FFF, 0x3FFF, 14},
        {ListingMemory::Ram, false, 0x0123, 0x0200, 14},  // Cancel keeps the address
        {ListingMemory::Rom, true, 0xFFE, 0xFFE, 12},     // "FFE" comes back negative
        {ListingMemory::Rom, true, 0x3FF, 0x3FF, 12},
    };
    for (const Case& c : cases) {
        std::string seenTitle;
        int seenBits = 0;
        // Takes the place of the user while it is in scope: it sets a value in the editor, and
        // returning false means Cancel.
        ScopedNumberEntryAnswer answer([&](NumberSystemEditor& editor, const std::string& title) {
            seenTitle = title;
            // Read inside the callback, when the width for this memory is already set and the
            // editor is in use.
            seenBits = machine().EditBits;
            editor.open(c.typed, machine().EditBits, machine().EditBasis);
            return c.ok;
        });
        // 0x200 is the address before the entry, so it is what the cancelled case must return in
        // spite of the 0x0123 left in the editor.
        EXPECT_EQ(enterListingAddress(nullptr, kEndEntryTitle, c.memory, 0x200), c.expected) << c.typed;
        EXPECT_EQ(seenTitle, kEndEntryTitle);
        EXPECT_EQ(machine().EditBasis, 16);
        EXPECT_EQ(seenBits, c.bits);
    }
}

}  // namespace
}  // namespace tw
