/*
 * Drives a complete MainWindow through button clicks, menu actions and direct calls, then checks
 * the global machine state, the window registry and what the diagram shows. The window puts its
 * questions and file choices to two scripted objects of the fixture; preset answers steer the path
 * taken, and the records show what was asked. Since machine() and windowRegistry() are shared
 * between tests, both are reset before a window is made. Tests that step through phases press
 * Grundzustand first, because Einzelphasetaste is disabled until then.
 */
#include "captions/gui/ToolTipApplier.h"
#include "core/DisplayModel.h"
#include "core/MachineState.h"
#include "core/NumberText.h"
#include "mainwindow/gui/DiagramWidgets.h"
#include "mainwindow/gui/MainWindow.h"
#include "mainwindow/gui/MainWindowServices.h"
#include "windowparts/WindowRegistry.h"
#include "workfiles/WorkFileUi.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace tw {
namespace {

// Answers the window's questions from a script and records what it was asked.
struct ScriptedServices : MainWindowServices {
    std::deque<bool> yesNoAnswers;
    std::vector<std::string> questions;
    std::vector<std::string> helpTopics;
    std::vector<int> storedLanguages;
    int helpClosed = 0;

    // Only the title is recorded, in the same list as the yes/no questions, so the list also shows
    // the order in which both kinds appeared.
    void showInformation(std::string_view title, std::string_view) override { questions.emplace_back(title); }
    bool askYesNo(std::string_view title, std::string_view) override {
        questions.emplace_back(title);
        // With no answer left the reply is No. A test that scripts nothing therefore keeps its
        // window open when it asks to quit.
        if (yesNoAnswers.empty()) return false;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    void showHelp(std::string_view topic) override { helpTopics.emplace_back(topic); }
    void closeAllHelp() override { ++helpClosed; }
    void showAbout(QWidget*) override {}
    void storeLanguage(int sprache) override { storedLanguages.push_back(sprache); }
    void loadToolTips(QWidget&) override {}
    void centre(QWidget&) override {}
    void printerSetup(QWidget*) override {}
    void closingWait() override {}
    int programEnded = 0;
    void endProgram() override { ++programEnded; }
    // Handed back as the chosen file, so a test sets it before clickOpen.
    std::string openPath;
    std::string chooseWorkToOpen(QWidget*, std::string_view) override { return openPath; }
};

struct ScriptedWorkUi : WorkFileUi {
    // The default is Cancel, and asked counts the prompts. Tests use the count to show that the
    // prompt appeared exactly once, or not at all.
    PromptAnswer answer = PromptAnswer::Cancel;
    int asked = 0;
    PromptAnswer askYesNoCancel(const std::string&, const std::string&) override {
        ++asked;
        return answer;
    }
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    std::string savePath;
    std::string chooseFileToSave(const FileDialogRequest&) override { return savePath; }
    void showWarning(const std::string&, const std::string&) override {}
};

// A secondary window that, like a careless editor, marks the work while it loads.
class MarkingWindow : public QWidget {
public:
    MarkingWindow() { machine().DatenGeaendert = 1; }
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        windowRegistry().clear();
    }
    // A test's window is a local of the test body and is already destroyed here, so only the
    // registered secondary windows remain to be cleared.
    void TearDown() override {
        windowRegistry().clear();
        QCoreApplication::processEvents();
    }
    // The caller owns the window, which is given pointers to the fixture's two scripted objects.
    // These live as long as the fixture and so outlast it.
    std::unique_ptr<MainWindow> makeWindow() { return std::make_unique<MainWindow>(&services, &workUi); }
    static QString text(MainWindow& w, const char* name) {
        QWidget* c = w.control(name);
        if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
        if (auto* b = qobject_cast<QPushButton*>(c)) return b->text();
        // Other widget types and unknown names give an empty text instead of a crash, since
        // qobject_cast accepts null.
        return {};
    }
    static void click(MainWindow& w, const char* name) { qobject_cast<QPushButton*>(w.control(name))->click(); }
    // Hide is the default because the editors stay loaded when closed. Tests pass Unload for the
    // dialogs, which a language switch is expected to drop.
    static void registerTestWindow(const QString& name, WindowRegistry::CloseAction action = WindowRegistry::CloseAction::Hide) {
        windowRegistry().add(name, [] { return new QWidget; }, action);
    }

    ScriptedServices services;
    ScriptedWorkUi workUi;
};

TEST_F(MainWindowTest, LoadEndsInTheExplorationModeWithOptionsOnAndNothingShown) {
    // Set before the window exists, so the zero checked below shows that loading clears the mark.
    machine().DatenGeaendert = 1;
    auto w = makeWindow();
    const MachineState& m = machine();
    EXPECT_EQ(m.ErkundungsmodusAktiv, 1);
    EXPECT_EQ(m.DatenGeaendert, 0);
    EXPECT_EQ(m.Leitungssimulation, 1);
    EXPECT_EQ(m.InterneAktivitaeten, 1);
    EXPECT_EQ(m.RAMROMTracking, 1);
    for (const char* option : {"LeitungssimulationMenue", "InternalActiveMenue", "RAMROMTrackingMenue"}) {
        EXPECT_TRUE(w->action(option)->isChecked()) << option;
    }
    EXPECT_EQ(w->windowTitle(), "Tarnwelder Quimbrel [keine Datei!]");
    EXPECT_EQ(m.DateiName, "Quimbrel");
    EXPECT_FALSE(w->action("Erkundungsmodus")->isEnabled());
    EXPECT_TRUE(w->action("Mikrocodesimulation")->isEnabled());
    EXPECT_FALSE(w->action("Datei_Sichern")->isEnabled());
    // Covers each level item by its index, so the start has to leave the whole level menu
    // unchecked.
    for (int i = 0; i < kLevelItemCount; ++i) EXPECT_FALSE(w->action(levelItemName(static_cast<LevelItem>(i)))->isChecked());
    EXPECT_TRUE(w->control("Register")->isHidden());
    // The single-phase button is visible but disabled at the start, while FreeRun is hidden
    // altogether, as the exploration mode has no free run.
    EXPECT_FALSE(w->control("Einzelphasetaste")->isEnabled());
    EXPECT_FALSE(w->control("Einzelphasetaste")->isHidden());
    EXPECT_TRUE(w->control("FreeRun")->isHidden());
    EXPECT_EQ(w->size(), QSize(866, 677));
    // Loading stores the language exactly once, even when it did not change. Later tests count on
    // this leading 0 in the list.
    EXPECT_EQ(services.storedLanguages, std::vector<int>{0});
}

TEST_F(MainWindowTest, StoredLanguageOtherThanGermanOrEnglishLoadsGerman) {
    // Only 0 and 1 are languages. Any other stored number, such as the 2 here, must fall back to
    // 0, and the corrected value is stored.
    machine().Sprache = 2;
    auto w = makeWindow();
    EXPECT_EQ(machine().Sprache, 0);
    EXPECT_EQ(w->action("Datei_Neu")->text(), "&Neu ...");
    EXPECT_EQ(services.storedLanguages, std::vector<int>{0});
}

TEST_F(MainWindowTest, CancelInTheSavePromptKeepsTheWindowAndAsksNoQuitQuestion) {
    auto w = makeWindow();
    w->show();
    // The save prompt belongs to the microcode simulation; in the exploration mode the mark alone
    // would bring up no prompt.
    w->clickMicrocodeSimulation();
    machine().DatenGeaendert = 1;
    workUi.answer = PromptAnswer::Cancel;
    EXPECT_FALSE(w->close());
    EXPECT_EQ(workUi.asked, 1);
    // Cancel ends the close at the first step, so the quit question must not follow.
    EXPECT_TRUE(services.questions.empty());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(MainWindowTest, NoToTheQuitQuestionKeepsWindowAndSecondaryWindows) {
    registerTestWindow("ExternesRAM");
    auto w = makeWindow();
    w->show();
    QWidget* ram = windowRegistry().open("ExternesRAM");
    machine().DatenGeaendert = 1;  // the exploration mode asks no save prompt
    // One scripted No serves the first close attempt. It must leave help, the secondary window and
    // the program untouched.
    services.yesNoAnswers = {false};
    EXPECT_FALSE(w->close());
    EXPECT_EQ(workUi.asked, 0);
    EXPECT_EQ(services.questions, std::vector<std::string>{"Tarnwelder verlassen"});
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(ram->isVisible());
    EXPECT_EQ(services.helpClosed, 0);
    EXPECT_EQ(services.programEnded, 0);

    // The same window is closed again, this time with Yes. Help is closed and the program ended
    // once each, which also shows that the refused attempt did neither.
    services.yesNoAnswers = {true};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(services.helpClosed, 1);
    EXPECT_EQ(services.programEnded, 1);
}

TEST_F(MainWindowTest, OffButtonAndExitItemAskLikeTheCloseBox) {
    auto w = makeWindow();
    w->show();
    click(*w, "Offschalter");
    w->action("Beenden")->trigger();
    // No answer is scripted, so both questions get No. The window survives the button and can be
    // asked again by the menu item.
    EXPECT_EQ(services.questions, (std::vector<std::string>{"Tarnwelder verlassen", "Tarnwelder verlassen"}));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(MainWindowTest, ClosingDuringAFreeRunEndsTheRunFirst) {
    auto w = makeWindow();
    w->show();
    w->clickMicrocodeSimulation();
    click(*w, "Grundzustand");
    services.yesNoAnswers = {true};
    // The timer has to be set before the click, because the click does not return while the run
    // lasts. It fires from the events the run processes in between.
    QTimer::singleShot(30, w.get(), [&] { w->close(); });
    click(*w, "FreeRun");  // returns when the run has ended
    EXPECT_EQ(machine().FreeRunAktiv, 0);
    EXPECT_FALSE(w->isVisible());
    // A count above zero proves that the run had executed tacts before the close, so the test did
    // not pass on a run that never started.
    EXPECT_GT(machine().MikrocodeZaehler, 0);
}

TEST_F(MainWindowTest, ARefusedCloseStillEndsTheRunningFreeRun) {
    auto w = makeWindow();
    w->show();
    w->clickMicrocodeSimulation();
    click(*w, "Grundzustand");
    services.yesNoAnswers = {false};
    // A start value that no real count has. If the timer never fired, the comparison at the end
    // would fail.
    double countAtClose = -1;
    QTimer::singleShot(30, w.get(), [&] {
        EXPECT_FALSE(w->close());
        countAtClose = static_cast<double>(machine().MikrocodeZaehler);
    });
    // Ends a run that the close left going, so the test cannot hang.
    QTimer::singleShot(600, w.get(), [&] { if (machine().FreeRunAktiv != 0) click(*w, "FreeRun"); });
    click(*w, "FreeRun");
    EXPECT_EQ(machine().FreeRunAktiv, 0);
    EXPECT_TRUE(w->isVisible());
    // The close must stop the run even when the user then answers No. An equal count means that no
    // tact ran between the close request and the end of the click.
    EXPECT_EQ(static_cast<double>(machine().MikrocodeZaehler), countAtClose) << "tacts ran after the close request";
}

TEST_F(MainWindowTest, LanguageSwitchRecaptionsAndClosesSecondaryWindows) {
    registerTestWindow("PortICForm", WindowRegistry::CloseAction::Unload);
    registerTestWindow("ExternesRAM");
    auto w = makeWindow();
    windowRegistry().open("PortICForm");
    // Neither window is handled like the other: the open dialog is dropped, while ExternesRAM,
    // registered but never opened, is loaded and stays invisible.
    w->clickLanguage(1);
    EXPECT_FALSE(windowRegistry().isLoaded("PortICForm"));
    EXPECT_TRUE(windowRegistry().isLoaded("ExternesRAM"));  // loaded hidden for its captions
    EXPECT_FALSE(windowRegistry().loaded("ExternesRAM")->isVisible());
    EXPECT_EQ(w->action("Datei_Neu")->text(), "&New ...");
    EXPECT_EQ(w->action("IC_Menue(6)")->text(), "... and Key-Board IC");
    EXPECT_FALSE(w->action("Sprache_Englisch")->isEnabled());
    EXPECT_TRUE(w->action("Sprache_Deutsch")->isEnabled());
    EXPECT_EQ(text(*w, "Taktgeberquarz"), "");  // a frame: its title below
    EXPECT_EQ(qobject_cast<QGroupBox*>(w->control("Taktgeberquarz"))->title(), "Oscillator");
    EXPECT_EQ(w->windowTitle(), "Tarnwelder Quimbrel [No File!]");

    w->clickLanguage(0);
    EXPECT_EQ(w->action("Datei_Neu")->text(), "&Neu ...");
    EXPECT_EQ(w->action("ALU_Register")->text(), "... und ALU");
    EXPECT_FALSE(w->action("Sprache_Deutsch")->isEnabled());
    EXPECT_TRUE(w->action("Sprache_Englisch")->isEnabled());
    // The first 0 comes from loading the window; the 1 and the last 0 come from the two switches.
    EXPECT_EQ(services.storedLanguages, (std::vector<int>{0, 1, 0}));
}

TEST_F(MainWindowTest, LoadingTheEditorsHiddenSetsNoUnsavedMark) {
    auto w = makeWindow();
    EXPECT_EQ(machine().DatenGeaendert, 0);
    for (const char* name : {"MikrocodeROM", "ExternesRAM", "Maschinensprachebefehle"}) {
        // Registered after the main window was made, so the first language switch is what loads
        // these editors.
        windowRegistry().add(name, [] { return new MarkingWindow; }, WindowRegistry::CloseAction::Hide);
    }
    w->clickLanguage(1);
    EXPECT_TRUE(windowRegistry().isLoaded("ExternesRAM"));
    w->clickLanguage(0);
    EXPECT_TRUE(windowRegistry().isLoaded("MikrocodeROM"));
    // Entering the simulation reloads the editors and runs their constructors again, so this path
    // too has to get rid of the mark they set.
    w->clickMicrocodeSimulation();
    w->clickExplorationMode();
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(MainWindowTest, MicrocodeSimulationEntryReloadsOpenEditors) {
    registerTestWindow("MikrocodeROM");
    auto w = makeWindow();
    // The QPointer tells the old instance from a new one. It must become null while the registry
    // reports the name as loaded, which means the window was replaced and not kept.
    QPointer<QWidget> before = windowRegistry().open("MikrocodeROM");
    w->clickMicrocodeSimulation();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(before.isNull());
    ASSERT_TRUE(windowRegistry().isLoaded("MikrocodeROM"));
    // The old editor was visible, but its replacement is loaded hidden.
    EXPECT_FALSE(windowRegistry().loaded("MikrocodeROM")->isVisible());
    EXPECT_EQ(w->windowTitle(), "Tarnwelder Quimbrel [Quimbrel]");
    EXPECT_TRUE(w->action("Erkundungsmodus")->isEnabled());
    EXPECT_FALSE(w->action("Mikrocodesimulation")->isEnabled());
}

TEST_F(MainWindowTest, ModeEntriesEndInTheBaseViewWithEveryLineActive) {
    auto w = makeWindow();
    // Compares only the lower 24 bits, so whatever the stored colour carries above them does not
    // matter.
    auto colour = [&](const char* line) { return qobject_cast<DiagramLine*>(w->control(line))->colour() & 0xFFFFFFu; };
    w->clickMicrocodeSimulation();
    w->clickLevel(LevelItem::Komplette_CPU);
    // The reset colours the lines for phase 1, which leaves some idle. Without it the later check
    // could not tell the base view from what was there before.
    click(*w, "Grundzustand");
    EXPECT_FALSE(w->control("FreeRun")->isHidden());
    EXPECT_TRUE(w->control("FreeRun")->isEnabled());
    EXPECT_TRUE(w->action("Datei_Sichern")->isEnabled());
    EXPECT_EQ(colour("MCAR_AdressrechnerToBus"), 0xFF0000u);  // lit before phase 1
    EXPECT_EQ(colour("MCARToNextMCAR"), 0x323232u);           // idle before phase 1

    w->clickExplorationMode();
    EXPECT_FALSE(w->control("Einzelphasetaste")->isHidden());
    EXPECT_FALSE(w->control("Einzelphasetaste")->isEnabled());
    for (const char* run : {"Dreiphasentakt", "LoadIncExecZyklus", "Break_Point", "FreeRun"}) {
        EXPECT_TRUE(w->control(run)->isHidden()) << run;
    }
    EXPECT_FALSE(w->action("Datei_Sichern")->isEnabled());
    EXPECT_TRUE(w->control("Register")->isHidden());
    // This line was idle at 0x323232 after the reset. Its new colour shows that entering the mode
    // lit it, although no phase was run.
    EXPECT_EQ(colour("MCARToNextMCAR"), 0xFF0000u);
    EXPECT_EQ(colour("Y_BusToMDR(3)"), 0x00FFFFu);
}

TEST_F(MainWindowTest, LineSimulationOffShowsEveryLineActiveUntilTheNextStep) {
    auto w = makeWindow();
    auto colour = [&](const char* line) { return qobject_cast<DiagramLine*>(w->control(line))->colour() & 0xFFFFFFu; };
    click(*w, "Grundzustand");
    // The line has to start out idle, or the change after switching the option off would prove
    // nothing.
    ASSERT_EQ(colour("MCARToNextMCAR"), 0x323232u);
    w->action("LeitungssimulationMenue")->trigger();
    EXPECT_EQ(machine().Leitungssimulation, 0);
    EXPECT_EQ(colour("MCARToNextMCAR"), 0xFF0000u);
    w->action("LeitungssimulationMenue")->trigger();
    EXPECT_TRUE(w->action("LeitungssimulationMenue")->isChecked());
    EXPECT_EQ(machine().Leitungssimulation, 1);
    EXPECT_EQ(colour("MCARToNextMCAR"), 0xFF0000u);  // no colouring until the next phase
    click(*w, "Einzelphasetaste");                    // phase 1; phase 2 comes next
    EXPECT_EQ(colour("MCARToNextMCAR"), 0xFF0000u);
    // Once a phase has run, the colouring works again: this line, lit before phase 1, is now idle,
    // while MCARToNextMCAR is lit for phase 2.
    EXPECT_EQ(colour("MCAR_AdressrechnerToBus"), 0x323232u);
}

// The chips' DMA lines show what the colourings and the periphery wrote last.
TEST_F(MainWindowTest, LineSimulationOffLightsTheChipsDmaLinesToo) {
    auto w = makeWindow();
    w->clickLevel(LevelItem::Komplette_CPU_Peripherie);
    auto colour = [&](const QString& line) { return qobject_cast<DiagramLine*>(w->control(line))->colour() & 0xFFFFFFu; };
    auto expectDma = [&](std::uint32_t write, std::uint32_t read, const char* when) {
        // The DMA lines are numbered from 1 to 9, and write and read lines are checked in pairs.
        // The failure message names the step and the number.
        for (int i = 1; i <= 9; ++i) {
            EXPECT_EQ(colour(QString("DMASchreibBus(%1)").arg(i)), write) << when << " " << i;
            EXPECT_EQ(colour(QString("DMALeseBus(%1)").arg(i)), read) << when << " " << i;
        }
    };
    expectDma(0x0000FFu, 0x00FFFFu, "base view");
    click(*w, "Grundzustand");
    // When idle, write and read lines share one colour; only when lit do they differ.
    expectDma(0x00C000u, 0x00C000u, "after the reset");
    w->action("LeitungssimulationMenue")->trigger();
    expectDma(0x0000FFu, 0x00FFFFu, "line simulation off");
    // The option is still off at this point. The idle colours return all the same, because the
    // periphery writes its lines during the phase.
    click(*w, "Einzelphasetaste");  // the periphery shows its idle lines again
    expectDma(0x00C000u, 0x00C000u, "after a phase");
    w->clickExplorationMode();
    expectDma(0x0000FFu, 0x00FFFFu, "the next base view");
}

TEST_F(MainWindowTest, MinimisingHidesOnlyLoadedWindows) {
    registerTestWindow("ExternesRAM");
    // Registered but never opened. Minimising has to skip it, not load it merely to hide it.
    registerTestWindow("SensorICForm", WindowRegistry::CloseAction::Unload);
    registerTestWindow("SystemzahlEditor");
    auto w = makeWindow();
    w->show();
    QWidget* ram = windowRegistry().open("ExternesRAM");
    QWidget* numbers = windowRegistry().open("SystemzahlEditor");
    w->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ram->isVisible());
    EXPECT_FALSE(windowRegistry().isLoaded("SensorICForm"));
    // Not every secondary window goes along: SystemzahlEditor stays visible when the main window
    // is minimised.
    EXPECT_TRUE(numbers->isVisible());
    w->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    // Restoring the main window does not bring back what minimising hid.
    EXPECT_FALSE(ram->isVisible());
}

TEST_F(MainWindowTest, ResetThenSinglePhaseChangesTheShownRegisters) {
    auto w = makeWindow();
    w->clickLevel(LevelItem::Komplette_CPU);
    // Set before the reset, so the microcode word must still be in place when phase 1 reads it.
    machine().AktMikrocode.XBus = "10000000";  // phase 1 puts R0 on the X bus
    click(*w, "Grundzustand");
    const MachineState& m = machine();
    // The expected text is built from the register's number in base 16 with an H behind it, so the
    // test does not depend on the value the reset gives R0.
    const QString r0 = QString::fromStdString(DblToBaseStr(m.AllzweckRegister[0], 16, 8) + "H");
    EXPECT_EQ(text(*w, "Allzweckregister(0)"), r0);
    EXPECT_TRUE(w->control("Einzelphasetaste")->isEnabled());
    EXPECT_TRUE(w->control("FreeRun")->isHidden());  // exploration mode
    // The button's caption names the phase that comes next, not the one just done. After phase 1
    // it therefore reads Phase 2.
    EXPECT_EQ(text(*w, "Einzelphasetaste"), "Holphase Phase &1");
    click(*w, "Einzelphasetaste");
    EXPECT_EQ(text(*w, "X_Register"), r0);
    EXPECT_EQ(text(*w, "Einzelphasetaste"), "Rechenphase Phase &2");
}

TEST_F(MainWindowTest, TheSpeedBarTakesTheFocusByTabAndMovesWithTheArrowKeys) {
    auto w = makeWindow();
    w->clickMicrocodeSimulation();  // the speed bar works outside the exploration mode
    w->clickLevel(LevelItem::Komplette_CPU);
    click(*w, "Grundzustand");
    w->show();
    w->activateWindow();
    // Key events and focusWidget() need an active window, and activation arrives later from the
    // window system, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    auto* bar = qobject_cast<QScrollBar*>(w->control("Speedbar"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isEnabled());
    // Tab from the control before it lands on the bar.
    QWidget* before = bar->previousInFocusChain();
    while (before != nullptr && (before->focusPolicy() & Qt::TabFocus) == 0) before = before->previousInFocusChain();
    // The loop above walks backwards past controls that do not accept Tab, since Tab would skip
    // them as well and not start from them.
    ASSERT_NE(before, nullptr);
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    const int start = bar->value();
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->value(), start + 1);
    QTest::keyClick(bar, Qt::Key_Left);
    QTest::keyClick(bar, Qt::Key_Left);
    // From 5 the bar goes to 6 and then back to 4. From 0 it goes to 1, then 0, and the second
    // Left is stopped at the lower end.
    EXPECT_EQ(bar->value(), start > 0 ? start - 1 : 0);
}

TEST_F(MainWindowTest, PlaceholderCaptionsKeepTheValues) {
    auto w = makeWindow();
    w->clickLevel(LevelItem::Komplette_CPU);
    click(*w, "Grundzustand");
    // Values and shown text are saved separately, because the placeholders may replace only what
    // the labels show.
    const std::string mdr = machine().MDRText;
    const double r3 = machine().AllzweckRegister[3];
    const QString r3Shown = text(*w, "Allzweckregister(3)");
    // The first call gets No and must leave the labels alone; the second, with Yes, writes the
    // placeholders.
    services.yesNoAnswers = {false};
    w->clickRegisterLabels();
    EXPECT_EQ(text(*w, "Allzweckregister(3)"), r3Shown);  // No changes nothing
    services.yesNoAnswers = {true};
    w->clickRegisterLabels();
    EXPECT_EQ(text(*w, "MDR"), "MDR-Inhalt");
    EXPECT_EQ(text(*w, "Allzweckregister(3)"), "LOOP-Index I");
    EXPECT_EQ(machine().MDRText, mdr);
    // The machine's values are exactly as before, so the placeholders are purely a matter of
    // display.
    EXPECT_EQ(machine().AllzweckRegister[3], r3);
    // The next display shows the value again, even when it is the same text.
    click(*w, "Grundzustand");
    EXPECT_EQ(text(*w, "MDR"), QString::fromStdString(machine().MDRText));
    EXPECT_NE(text(*w, "Allzweckregister(3)"), "LOOP-Index I");
}

TEST_F(MainWindowTest, TheWordTextReachesTheCalculatorAfterPlaceholders) {
    auto w = makeWindow();
    w->clickLevel(LevelItem::Komplette_CPU);
    click(*w, "Grundzustand");
    auto boxText = [&](const char* name) { return qobject_cast<QPlainTextEdit*>(w->control(name))->toPlainText(); };
    const QString word = boxText("MCDR_Speicher");
    // An empty word would make the comparison at the end meaningless.
    ASSERT_FALSE(word.isEmpty());
    services.yesNoAnswers = {true};
    w->clickRegisterLabels();
    EXPECT_EQ(boxText("MCDR_Adressrechner"), "MCDR-Inhalt");
    click(*w, "Einzelphasetaste");
    click(*w, "Einzelphasetaste");  // the calculate phase passes the word on
    // The calculator must receive the word itself. Comparing with the text saved before the
    // placeholders shows that no placeholder caption was passed on.
    EXPECT_EQ(boxText("MCDR_Adressrechner"), word);
}

TEST_F(MainWindowTest, InternalActivityOffShowsPlaceholdersInTheCurrentLanguage) {
    auto w = makeWindow();
    // The language is changed first, so the placeholders have to follow the current language and
    // not the one the window started with.
    w->clickLanguage(1);
    w->clickLevel(LevelItem::Komplette_CPU);
    click(*w, "Grundzustand");
    w->action("InternalActiveMenue")->trigger();
    EXPECT_EQ(machine().InterneAktivitaeten, 0);
    EXPECT_EQ(text(*w, "MAR"), "Address");
    EXPECT_EQ(text(*w, "MDR"), "MDR Value");
    // Triggering the same item again turns the option back on. The machine flag changes at once,
    // but the labels wait for the next display.
    w->action("InternalActiveMenue")->trigger();
    EXPECT_EQ(machine().InterneAktivitaeten, 1);
    EXPECT_EQ(text(*w, "MAR"), "Address");  // switching on changes no label
}

TEST_F(MainWindowTest, LevelItemsFollowTheModelAfterAClick) {
    auto w = makeWindow();
    // The levels are nested: choosing one checks those below it, such as R0_7, and leaves the
    // larger ones unchecked.
    w->action("ALU_Reg_RAM")->trigger();
    EXPECT_TRUE(w->action("R0_7")->isChecked());
    EXPECT_TRUE(w->action("ALU_Reg_RAM")->isChecked());
    EXPECT_FALSE(w->action("ALU_Reg_RAM_ROM")->isChecked());
    EXPECT_FALSE(w->control("RAM")->isHidden());
    w->action("ALU_Reg_RAM")->trigger();  // the checked item steps back below it
    EXPECT_FALSE(w->action("ALU_Reg_RAM")->isChecked());
    // Stepping back goes down just one level, so the ALU stays shown while the RAM disappears.
    EXPECT_TRUE(w->action("ALU_Register")->isChecked());
    EXPECT_TRUE(w->control("RAM")->isHidden());
}

TEST_F(MainWindowTest, ConfigurationButtonsOpenTheirDialogs) {
    for (int i = 0; i <= 10; ++i) registerTestWindow(MainWindow::configDialogName(i), WindowRegistry::CloseAction::Unload);
    auto w = makeWindow();
    w->clickConfigButton(7);
    EXPECT_TRUE(windowRegistry().isLoaded("SensorICForm"));
    // Indexes outside 0 to 10 must be ignored on both sides, as 11 and -1 show here.
    w->clickConfigButton(11);
    w->clickConfigButton(-1);
    EXPECT_EQ(MainWindow::configDialogName(0), "DMAControllerForm");
    EXPECT_EQ(MainWindow::configDialogName(10), "InputBufferICForm");
    EXPECT_TRUE(MainWindow::configDialogName(11).isEmpty());
}

TEST_F(MainWindowTest, HelpEntriesOpenTheStartPageAndTheExamples) {
    auto w = makeWindow();
    w->show();
    QApplication::setActiveWindow(w.get());
    // The key goes to a button inside the window, not to the window itself, so F1 has to work
    // wherever the focus is.
    QTest::keyClick(w->control("Grundzustand"), Qt::Key_F1);
    EXPECT_EQ(services.helpTopics, std::vector<std::string>{""});
    // Cleared so that the next comparison holds only the two menu entries, in the order they were
    // triggered.
    services.helpTopics.clear();
    w->action("Index")->trigger();
    w->action("Menue_Examples")->trigger();
    EXPECT_EQ(services.helpTopics, (std::vector<std::string>{"", "einleitung.htm"}));
}

TEST_F(MainWindowTest, NewAndOpenShowTheWholeDiagramInTheMicrocodeSimulationMode) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    registerTestWindow("PortICForm", WindowRegistry::CloseAction::Unload);
    auto w = makeWindow();
    const std::string name = (dir.path() + "/work").toStdString();
    // The chosen path ends in .ROM, but DateiName and the title must hold the name without the
    // ending.
    workUi.savePath = name + ".ROM";
    windowRegistry().open("PortICForm");
    w->clickNew();
    const MachineState& m = machine();
    EXPECT_EQ(m.ErkundungsmodusAktiv, 0);
    EXPECT_EQ(m.DatenGeaendert, 0);
    EXPECT_EQ(m.DateiName, name);
    EXPECT_EQ(w->windowTitle(), QString::fromStdString("Tarnwelder Quimbrel [" + name + "]"));
    EXPECT_FALSE(windowRegistry().isLoaded("PortICForm"));
    // Choosing New checks all the level items, although the window started with none of them.
    for (int i = 0; i < kLevelItemCount; ++i) EXPECT_TRUE(w->action(levelItemName(static_cast<LevelItem>(i)))->isChecked());
    EXPECT_FALSE(w->control("ICFrame(7)")->isHidden());
    EXPECT_TRUE(w->action("Datei_Sichern")->isEnabled());
    EXPECT_TRUE(w->action("Erkundungsmodus")->isEnabled());
    // New work has to be reset before it can be stepped, so only Grundzustand is enabled.
    EXPECT_FALSE(w->control("Einzelphasetaste")->isEnabled());
    EXPECT_TRUE(w->control("Grundzustand")->isEnabled());

    w->clickExplorationMode();
    // Back in the exploration mode first, so that the zero after clickOpen is the work of the open
    // and not left over from New.
    ASSERT_EQ(m.ErkundungsmodusAktiv, 1);
    // Opens the files that clickNew wrote above, which are still in the temporary directory.
    services.openPath = name + ".ROM";
    w->clickOpen();
    EXPECT_EQ(m.ErkundungsmodusAktiv, 0);
    EXPECT_EQ(m.DateiName, name);
    EXPECT_TRUE(w->action("Komplette_CPU_Peripherie")->isChecked());
}

TEST_F(MainWindowTest, OpenOfAMissingPairKeepsTheWorkAndTheMode) {
    QTemporaryDir dir;
    auto w = makeWindow();
    // Nothing is written to the fresh directory, so the path names a file that does not exist. A
    // failed open must not change the mode, the work's name or the level.
    services.openPath = (dir.path() + "/none.ROM").toStdString();
    w->clickOpen();
    EXPECT_EQ(machine().ErkundungsmodusAktiv, 1);
    EXPECT_EQ(machine().DateiName, "Quimbrel");
    EXPECT_FALSE(w->action("R0_7")->isChecked());
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// Every control the tool-tip table names exists in the window, in both languages.
TEST_F(MainWindowTest, EveryToolTipOfTheTableFindsItsControl) {
    auto w = makeWindow();
    for (int sprache : {0, 1}) {
        // Set directly and not through clickLanguage, since the tool-tip functions are called here
        // by hand for each language.
        machine().Sprache = sprache;
        const QStringList missing = ToolTipControlsMissingUnder(*w, sprache);
        EXPECT_TRUE(missing.isEmpty()) << "language " << sprache << ": " << missing.join(", ").toStdString();
        // Guards the check above: with an empty table no control could be missing, and that check
        // would pass without testing anything.
        EXPECT_GT(LoadMainWindowToolTips(*w), 100);
    }
}

}  // namespace
}  // namespace tw
