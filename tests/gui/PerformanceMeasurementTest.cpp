// The simulator measurement of the performance index on the real main window
// and editors: it leaves every window showing what it showed before.
#include "QuietServices.h"

#include "captions/PerformanceIndexRun.h"
#include "captions/gui/PerformanceIndexForm.h"
#include "core/MachineObserver.h"
#include "core/MachineState.h"
#include "mainwindow/DiagramLayout.h"
#include "mainwindow/gui/MainWindow.h"
#include "rameditor/gui/RamEditorWindow.h"
#include "rameditor/gui/RamEditorWindows.h"
#include "romeditor/gui/RomEditorWindow.h"
#include "romeditor/gui/RomWindows.h"
#include "windowparts/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace tw {
namespace {

class PerformanceMeasurementTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        displayModel() = DisplayModel{};
        windowRegistry().clear();
    }
    void TearDown() override {
        window.reset();
        windowRegistry().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    MainWindow& start() {
        window = std::make_unique<MainWindow>(&services, &workUi);
        return *window;
    }
    void click(const char* name) { qobject_cast<QPushButton*>(window->control(name))->click(); }
    void setOption(const char* name, bool on) {
        QAction* a = window->action(name);
        if (a->isChecked() == on) return;
        a->setChecked(on);
        window->clickOption(name);
    }
    // What the diagram's labels and buttons show.
    std::map<std::string, std::string> captions() const {
        std::map<std::string, std::string> shown;
        for (const ControlEntry& c : diagramControls()) {
            QWidget* w = window->control(QString::fromStdString(c.name));
            if (auto* l = qobject_cast<QLabel*>(w)) shown[c.name] = l->text().toStdString();
            else if (auto* b = qobject_cast<QPushButton*>(w)) shown[c.name] = b->text().toStdString();
        }
        return shown;
    }
    // The simulator measurements the performance index makes, at the smallest scale.
    void measure() {
        for (int test = 0; test < 12; ++test) hostPerformanceProbes().mcps(test, 1);
        window->render();
    }

    testing::QuietServices services;
    testing::QuietWorkUi workUi;
    std::unique_ptr<MainWindow> window;
};

TEST_F(PerformanceMeasurementTest, TheMainWindowShowsWhatItShowedBeforeInBothLanguages) {
    MainWindow& w = start();
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        w.clickLanguage(language);
        const auto before = captions();
        ASSERT_FALSE(before.at("Dreiphasentakt").empty());
        measure();
        EXPECT_EQ(captions(), before);

        // The same after a reset, with the phases' values and the switch's placeholders.
        click("Grundzustand");
        w.clickLanguage(language);
        const auto afterReset = captions();
        measure();
        EXPECT_EQ(captions(), afterReset);
        click("Grundzustand");
        EXPECT_EQ(captions().at("Dreiphasentakt"), before.at("Dreiphasentakt"));
    }
}

// The measurement's tracked fetches and RAM writes are noted as in a run, not
// shown on each phase; afterwards the editors show the machine put back.
TEST_F(PerformanceMeasurementTest, TheEditorsShowTheRestoredMachine) {
    MainWindow& w = start();
    w.clickMicrocodeSimulation();
    MachineState& m = machine();
    // Word 0 writes Z's four bytes at MAR and goes on at word 0.
    MikroCodeWort& word = m.MikroROM[0];
    word.ZtoMDR = "1";
    word.IOStatusHi = "1";
    word.ByteFormat = "11";
    click("Grundzustand");
    setOption("RAMROMTrackingMenue", true);
    m.MARWert = 0x200;
    m.ZRegister = 0x11223344;
    w.action("ROM_Editor_Menu")->trigger();
    w.action("RAM_Editor_Menu")->trigger();
    RomEditorWindow* rom = romEditorWindow(false);
    RamEditorWindow* ram = ramEditorWindow(false);
    ASSERT_NE(rom, nullptr);
    ASSERT_NE(ram, nullptr);
    rom->followFetch(20);
    auto* romTable = rom->findChild<QListWidget*>("MikrocodeROMTabelle");
    auto* ramTable = ram->findChild<QListView*>("RAMTabelle");
    ASSERT_NE(romTable, nullptr);
    ASSERT_NE(ramTable, nullptr);
    const std::string ramRow = ramTable->model()->index(0x40, 0).data().toString().toStdString();
    ASSERT_EQ(ramRow.substr(8, 3), "00H");

    measure();
    EXPECT_FALSE(runInProgress());
    EXPECT_EQ(m.ExtRAM[0x200].Wert, 0);
    EXPECT_EQ(romTable->currentRow(), 20);
    EXPECT_EQ(ramTable->model()->index(0x40, 0).data().toString().toStdString(), ramRow);
    EXPECT_EQ(m.DatenGeaendert, 0);

    // A free run afterwards follows as before.
    QTimer::singleShot(20, window.get(), [this] { click("FreeRun"); });
    click("FreeRun");
    EXPECT_EQ(romTable->currentRow(), 0);
    EXPECT_NE(ramTable->model()->index(0x40, 0).data().toString().toStdString(), ramRow);
}

}  // namespace
}  // namespace tw
