/*
 * Drives the performance index window with scripted probes and recording services, so its report,
 * clipboard text, message boxes and help calls can be checked without real timings. Tests that
 * build the form themselves pass it both fakes by pointer, then press its buttons by object name.
 * A click on PerformanceButton returns only when the run is over, so code that must act in the
 * middle of a run goes into the probes' hook. The machine state is global: the fixture sets the
 * language to 0 before and after each test, and one test compares the registers around a run of
 * the real simulator measurement.
 */
#include "captions/PerformanceIndexRun.h"
#include "captions/gui/PerformanceIndexForm.h"
#include "core/MachineState.h"
#include "core/McpsMeasurement.h"
#include "core/PhaseEngine.h"
#include "windowparts/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tw {
namespace {

// Stores each request in call order instead of carrying it out, so no message box waits for a user
// and a test can read back what was asked.
struct RecordingServices : PerformanceIndexServices {
    std::vector<QString> messages;  // title, then text
    std::vector<QString> clipboard;
    std::vector<std::string> helpTopics;
    void showInformation(QWidget*, const QString& title, const QString& text) override {
        // One box adds two entries, so a size of 2 means exactly one box, with its text at index
        // 1.
        messages.push_back(title);
        messages.push_back(text);
    }
    void copyToClipboard(const QString& text) override { clipboard.push_back(text); }
    void showHelp(std::string_view topic) override { helpTopics.emplace_back(topic); }
};

// Fixed rates; `during` runs inside every simulator measurement, while the window measures.
struct ScriptedProbes : PerformanceProbes {
    std::function<void()> during;
    // Left empty, each simulator measurement reports 1000; a test sets it to supply other rates.
    std::function<float(int, int)> simulator;
    std::string processor = "Processor Cnt: 1\r\nTyp: Fake\r\nClockRate(MHz):1000\r\n";
    double now = 0;
    float hostMips(int, int) override { return 55.0f; }
    float hostMflops(int, int) override { return 35.0f; }
    float mcps(int test, int scale) override {
        // Calling an empty std::function throws, so both hooks are tested before use. This one
        // runs before the rate is returned, while the form still counts as measuring.
        if (during) during();
        return simulator ? simulator(test, scale) : 1000.0f;
    }
    std::string processorInfo() override { return processor; }
    // The clock moves only when it is read: the first call gives 1.5, the second 3.0. Two
    // successive readings therefore differ by 1.5 whatever the speed of the host.
    double monotonicSeconds() override { return now += 1.5; }
};

// The program's main window as far as the measurement cares: a button, a
// menu command with a shortcut, and a close box.
class StandInMainWindow : public QMainWindow {
public:
    StandInMainWindow() {
        setObjectName("Tarnwelder");
        button = new QPushButton("Reset", this);
        setCentralWidget(button);
        command = new QAction("Exploration", this);
        command->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
        command->setShortcutContext(Qt::ApplicationShortcut);  // offscreen windows are never active
        // A shortcut works only once its action belongs to a widget; without this line the key
        // press would never reach the command.
        addAction(command);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(command, &QAction::triggered, [this] { ++commands; });
    }
    QPushButton* button;
    QAction* command;
    int clicks = 0;
    int commands = 0;
};

class PerformanceIndexFormTest : public ::testing::Test {
protected:
    PerformanceIndexFormTest() { machine().Sprache = 0; }
    ~PerformanceIndexFormTest() override {
        machine().Sprache = 0;
        // No event loop runs between tests, so objects handed to deleteLater are deleted here
        // rather than living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Reads whichever of the three widget kinds carries the name. A name that is not found fails
    // each cast and gives an empty string, just like a widget without text. The text edit returns
    // its lines separated by a bare \n.
    static QString text(QWidget& form, const char* name) {
        QWidget* w = form.findChild<QWidget*>(name);
        if (auto* b = qobject_cast<QPushButton*>(w)) return b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText();
        return {};
    }
    // Gives null when the form has no button of that name; the callers use the result unchecked,
    // so the name must exist.
    static QPushButton* button(QWidget& form, const char* name) { return form.findChild<QPushButton*>(name); }

    RecordingServices services;
    ScriptedProbes probes;
};

TEST_F(PerformanceIndexFormTest, ClipboardBeforeARunCopiesTheInitialText) {
    PerformanceIndexForm form(&probes, &services);
    button(form, "ClipBoardCmd")->click();
    ASSERT_EQ(services.clipboard.size(), 1u);
    EXPECT_EQ(services.clipboard[0], "Perfomance Index Check\r\n");
    EXPECT_EQ(form.windowTitle(), "Performance Index Check");
}

TEST_F(PerformanceIndexFormTest, CaptionsAndToolTipsByLanguage) {
    struct Case {
        int sprache;
        const char* help;
        const char* okTip;
        const char* closing;
    };
    // Language 2 stands for a value beyond the two translated ones: it gets the English captions
    // and closing text but an empty tool tip.
    const Case cases[] = {{0, "&Hilfe", "Benchmark Test verlassen", "Benchmark erfolgreich abgeschlossen!"},
                          {1, "&Help", "Cancel Benchmark Test", "Benchmark successfully completed!"},
                          {2, "&Help", "", "Benchmark successfully completed!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprache);
        machine().Sprache = c.sprache;
        // The services outlive each turn of the loop, so without this the count of 2 below would
        // fail from the second language on.
        services.messages.clear();
        PerformanceIndexForm form(&probes, &services);
        EXPECT_EQ(text(form, "HelpButton"), c.help);
        EXPECT_EQ(text(form, "PerformanceButton"), "&Benchmark Test");
        EXPECT_EQ(button(form, "OKButton")->toolTip(), c.okTip);
        // Four line breaks make five lines of hint in German, three make four lines in the other
        // languages.
        EXPECT_EQ(text(form, "HinweisLabel").count('\n'), c.sprache == 0 ? 4 : 3);
        button(form, "PerformanceButton")->click();
        ASSERT_EQ(services.messages.size(), 2u);
        EXPECT_EQ(services.messages[0], "Performance Test");
        EXPECT_TRUE(services.messages[1].startsWith(QString::fromUtf8(c.closing) + "\n")) << services.messages[1].toStdString();
    }
}

TEST_F(PerformanceIndexFormTest, ASecondRunReplacesTheWholeReport) {
    PerformanceIndexForm form(&probes, &services);
    probes.processor = "Processor Cnt: 1\r\nTyp: First\r\nClockRate(MHz):1\r\n";
    button(form, "PerformanceButton")->click();
    // With no processor text, the second report must go from the CPU heading over one blank line
    // straight to the hardware heading, so anything left of the first run would show.
    probes.processor.clear();
    button(form, "PerformanceButton")->click();
    const QString report = form.report();
    EXPECT_FALSE(report.contains("First"));
    EXPECT_TRUE(report.startsWith("CPU-Hardware Information:\r\n\r\nHardware Performance Index:\r\n"));
    EXPECT_EQ(report.count("Simulator Performance Index:"), 1);
    // The report keeps \r\n while the text edit hands back \n, so the line ends are matched on a
    // copy before comparing.
    EXPECT_EQ(text(form, "IndexStatistik"), QString(report).replace("\r\n", "\n"));
    button(form, "ClipBoardCmd")->click();
    EXPECT_EQ(services.clipboard.back(), report);
}

TEST_F(PerformanceIndexFormTest, F1AndHelpOpenThePage) {
    PerformanceIndexForm form(&probes, &services);
    form.show();
    QTest::keyClick(&form, Qt::Key_F1);
    button(form, "HelpButton")->click();
    // The key and the button must each ask once for the same topic, hence two equal entries.
    EXPECT_EQ(services.helpTopics, (std::vector<std::string>{"performance-index.htm", "performance-index.htm"}));
}

TEST_F(PerformanceIndexFormTest, WhileMeasuringOtherWindowsWaitAndTheWindowStays) {
    StandInMainWindow main;
    main.show();
    PerformanceIndexForm form(&probes, &services);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    bool checked = false;
    probes.during = [&] {
        // The hook runs in every simulator measurement, but the clicks and counts below hold for
        // one pass only. The flag also proves after the run that the hook was reached at all.
        if (checked) return;
        checked = true;
        EXPECT_TRUE(form.measuring());
        EXPECT_TRUE(PerformanceIndexForm::anyMeasurementRunning());
        EXPECT_FALSE(button(form, "OKButton")->isEnabled());
        EXPECT_FALSE(button(form, "PerformanceButton")->isEnabled());
        EXPECT_TRUE(button(form, "ClipBoardCmd")->isEnabled());
        EXPECT_EQ(main.cursor().shape(), Qt::WaitCursor);
        QTest::mouseClick(main.button, Qt::LeftButton);
        QTest::keyClick(&main, Qt::Key_E, Qt::ControlModifier);
        // close() returns false when the window refuses its close event, which both windows must
        // do during a run.
        EXPECT_FALSE(main.close());
        EXPECT_FALSE(form.close());
        // Called directly because the disabled OK button would swallow a click; the handler itself
        // must also leave the window open.
        form.clickOK();
        // Handles whatever the input above has queued, so a click or close that was merely delayed
        // would still show in the checks that follow.
        QCoreApplication::processEvents();
        EXPECT_EQ(main.clicks, 0);
        EXPECT_EQ(main.commands, 0);
        EXPECT_TRUE(main.isVisible());
        EXPECT_TRUE(form.isVisible());
        // The window's own buttons still answer.
        QTest::mouseClick(button(form, "ClipBoardCmd"), Qt::LeftButton);
        EXPECT_EQ(services.clipboard.size(), 1u);
    };
    button(form, "PerformanceButton")->click();
    ASSERT_TRUE(checked);
    EXPECT_FALSE(form.measuring());
    EXPECT_FALSE(PerformanceIndexForm::anyMeasurementRunning());
    EXPECT_NE(main.cursor().shape(), Qt::WaitCursor);

    // Afterwards the main window takes commands again.
    QTest::mouseClick(main.button, Qt::LeftButton);
    QTest::keyClick(&main, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(main.clicks, 1);
    EXPECT_EQ(main.commands, 1);
}

TEST_F(PerformanceIndexFormTest, TheMachineIsAsItWasAfterARun) {
    MachineState& m = machine();
    m.ErkundungsmodusAktiv = 1;
    m.AllzweckRegister[3] = 1234;
    m.XRegister = -5;
    m.ZRegister = 77;
    m.Phasenzaehler = 2;
    m.ExtRAM[0x120].Wert = 0x5A;
    m.DatenGeaendert = 0;
    m.AktMikrocode.Mnemonik = FixedText<20>("KEEP ME");
    // A full copy, since m is a reference to the live machine and would change along with it.
    const MachineState before = m;

    // The real simulator measurement at the smallest scale.
    probes.simulator = [](int test, int) { return GetMCPS(test, 1, engine(), [] { QCoreApplication::processEvents(); }); };
    PerformanceIndexForm form(&probes, &services);
    button(form, "PerformanceButton")->click();

    EXPECT_EQ(m.AllzweckRegister, before.AllzweckRegister);
    EXPECT_EQ(m.XRegister, before.XRegister);
    EXPECT_EQ(m.YRegister, before.YRegister);
    EXPECT_EQ(m.ZRegister, before.ZRegister);
    EXPECT_EQ(m.Phasenzaehler, before.Phasenzaehler);
    EXPECT_EQ(m.ExtRAM[0x120].Wert, 0x5A);
    EXPECT_EQ(m.DatenGeaendert, 0);
    EXPECT_TRUE(m.AktMikrocode == before.AktMikrocode);
    // Shows that the run got as far as reporting a simulator rate, so the unchanged registers are
    // not those of a run that did nothing.
    EXPECT_TRUE(form.report().contains("MCPS(FToSINT):"));
}

TEST_F(PerformanceIndexFormTest, RegisteredAsAWindowThatItsCloseBoxUnloads) {
    WindowRegistry registry;
    registerPerformanceIndexWindow(registry);
    // QPointer turns null if the window is deleted, so it can be tested without touching freed
    // memory.
    QPointer<QWidget> w = registry.open("PerformanceIndexForm");
    ASSERT_TRUE(w);
    EXPECT_FALSE(qobject_cast<QDialog*>(w.data())->isModal());
    w->close();
    EXPECT_FALSE(registry.isLoaded("PerformanceIndexForm"));
    // Opened a second time to show that the OK button's handler unloads the window just as the
    // close box does.
    registry.open("PerformanceIndexForm");
    qobject_cast<PerformanceIndexForm*>(registry.loaded("PerformanceIndexForm"))->clickOK();
    EXPECT_FALSE(registry.isLoaded("PerformanceIndexForm"));
    registry.clear();
}

}  // namespace
}  // namespace tw
