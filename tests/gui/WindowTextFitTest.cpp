// Every window shows each of its texts whole, in both languages, with the
// fonts the system gives it: the diagram with its placeholders and with the
// values the machine writes, and every secondary window.
#include "QuietServices.h"
#include "TextFit.h"

#include "core/DisplayModel.h"
#include "core/MachineState.h"
#include "core/gui/AboutBox.h"
#include "mainwindow/gui/MainWindow.h"
#include "numbersystem/NumberEntry.h"
#include "numbersystem/gui/NumberSystemDialog.h"
#include "windowparts/WindowRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tw {
namespace {

// The test parameter is the language number, and it is in place before the main window is built.
// Each test gets a freshly reset machine, display model and window registry, because these are
// reached through free functions and outlive a single test.
class WindowTextFitTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        displayModel() = DisplayModel{};
        windowRegistry().clear();
        machine().Sprache = GetParam();
        window = std::make_unique<MainWindow>(&services, &workUi);
    }
    void TearDown() override {
        // TearDown also runs after an ASSERT has ended a test early, so a secondary window the
        // test did not get to unload is cleared here, ahead of the main window.
        windowRegistry().clear();
        window.reset();
        setNumberEntryPresenter(nullptr);
    }
    // The name must be that of a push button; for another kind of control the cast gives null.
    void click(const char* name) { qobject_cast<QPushButton*>(window->control(name))->click(); }
    // The activity labels show only while a chip is served; they must fit as well.
    void showActivityLabels() {
        for (QLabel* l : window->findChildren<QLabel*>()) {
            const QString name = l->objectName();
            if (name.contains("StatusLabel(") && !name.endsWith("(0)")) l->show();
        }
    }
    // Pending show and layout events are handled first, so the sizes measured are the final ones.
    // Each cut text adds its own failure without ending the test. Being static, it can be called
    // from a lambda that does not capture the fixture.
    static void expectNothingCut(const QWidget& w, const std::string& name) {
        QCoreApplication::processEvents();
        for (const std::string& cut : testing::cutTexts(w, 3)) ADD_FAILURE() << name << ": " << cut;
    }

    // The window is given the addresses of both service objects. Members are destroyed in reverse
    // order, so the window has to stay declared after them.
    testing::QuietServices services;
    testing::QuietWorkUi workUi;
    std::unique_ptr<MainWindow> window;
};

TEST_P(WindowTextFitTest, TheDiagramShowsEveryTextWhole) {
    window->clickLevel(LevelItem::Komplette_CPU_Peripherie);
    window->show();
    const auto diagramCuts = [this](const char* when) {
        QCoreApplication::processEvents();
        for (const std::string& cut : testing::cutTexts(*window)) ADD_FAILURE() << when << ": " << cut;
    };
    diagramCuts("at the start");
    click("Grundzustand");
    showActivityLabels();
    diagramCuts("after the reset");
    for (int phase = 1; phase <= 3; ++phase) {
        click("Einzelphasetaste");
        diagramCuts("after a phase");
    }
    window->clickMicrocodeSimulation();
    window->clickLevel(LevelItem::Komplette_CPU_Peripherie);
    click("Grundzustand");
    diagramCuts("in the microcode simulation");
}

TEST_P(WindowTextFitTest, EveryWindowShowsItsTextsWhole) {
    window->clickMicrocodeSimulation();
    for (const char* name : {"MikrocodeROM", "ExternesRAM", "Maschinensprachebefehle", "PerformanceIndexForm",
                             "ImportRAMForm", "ImportROMForm", "DruckenRAM", "DruckenROM", "IODevicesForm"}) {
        // Windows are opened one at a time. A name that opens nothing ends the test, and the names
        // after it go unchecked.
        QWidget* w = windowRegistry().open(name);
        ASSERT_NE(w, nullptr) << name;
        expectNothingCut(*w, name);
        windowRegistry().unload(name);
    }
}

TEST_P(WindowTextFitTest, TheMnemonicBoxShowsTwentyWideCharactersWhole) {
    window->clickMicrocodeSimulation();
    QWidget* rom = windowRegistry().open("MikrocodeROM");
    ASSERT_NE(rom, nullptr);
    auto* box = rom->findChild<QLineEdit*>("Mnemonic");
    ASSERT_NE(box, nullptr);
    for (const char c : {'W', 'M', '0'}) EXPECT_TRUE(testing::showsWhole(*box, QString(20, QLatin1Char(c)))) << c;
    // This holds only while twenty W's leave less than three pixels to spare, so widening the box
    // makes it fail. The size is not put back, as the window is unloaded next.
    box->resize(box->width() - 3, box->height());  // the check sees a cut of a few pixels
    EXPECT_FALSE(testing::showsWhole(*box, QString(20, QLatin1Char('W'))));
    windowRegistry().unload("MikrocodeROM");
}

TEST_P(WindowTextFitTest, TheAboutBoxShowsItsTextsWhole) {
    AboutBox about(window.get());
    about.show();
    expectNothingCut(about, "Information");
}

TEST_P(WindowTextFitTest, TheNumberEntryShowsItsTextsWhole) {
    installNumberSystemEditor();
    for (const int bits : {8, 16, 32}) {
        machine().EditBits = bits;
        machine().EditBasis = 16;
        // The timer is set before the call because EditSystemzahl returns only once its dialog has
        // closed. The dialog's event loop fires the timer, and reject() ends that loop so the next
        // width can follow.
        QTimer::singleShot(0, [bits] {
            auto* dialog = qobject_cast<NumberSystemDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            expectNothingCut(*dialog, "SystemzahlEditor " + std::to_string(bits));
            dialog->reject();
        });
        EditSystemzahl(0, "Titel");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTextFitTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace tw
