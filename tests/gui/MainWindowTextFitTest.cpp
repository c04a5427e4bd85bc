// Every text of the diagram is shown whole, in both languages, with the
// placeholders and with the values the machine writes.
#include "QuietServices.h"
#include "TextFit.h"

#include "core/DisplayModel.h"
#include "core/MachineState.h"
#include "mainwindow/gui/MainWindow.h"
#include "windowparts/WindowRegistry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace tw {
namespace {

// Builds the real main window once per language, walks it through reset, three phase steps and the
// microcode simulation, and asks testing::cutTexts at each stop for texts that do not fit. SetUp
// puts the shared machine, display model and registry into a known state before the window is
// built on them, and TearDown destroys the window before clearing the registry.
class MainWindowTextFitTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        displayModel() = DisplayModel{};
        windowRegistry().clear();
        // Set after the reset, so the reset cannot overwrite it, and before the window is
        // constructed.
        machine().Sprache = GetParam();
        window = std::make_unique<MainWindow>(&services, &workUi);
        window->clickLevel(LevelItem::Komplette_CPU_Peripherie);
        window->show();
    }
    void TearDown() override {
        window.reset();
        windowRegistry().clear();
    }
    void click(const char* name) { qobject_cast<QPushButton*>(window->control(name))->click(); }
    // The activity labels show only while a chip is served; they must fit as well.
    void showActivityLabels() {
        for (QLabel* l : window->findChildren<QLabel*>()) {
            const QString name = l->objectName();
            // "StatusLabel(2)" is shown, while "StatusLabel(0)" keeps its state.
            if (name.contains("StatusLabel(") && !name.endsWith("(0)")) l->show();
        }
    }
    void expectNothingCut(const char* when) {
        // Pending layout events must run first, or old sizes would be measured.
        QCoreApplication::processEvents();
        // ADD_FAILURE does not stop the test, so one run lists every cut text.
        for (const std::string& cut : testing::cutTexts(*window)) ADD_FAILURE() << when << ": " << cut;
    }

    testing::QuietServices services;
    testing::QuietWorkUi workUi;
    // Declared last and so destroyed first: it was given pointers to both members above.
    std::unique_ptr<MainWindow> window;
};

TEST_P(MainWindowTextFitTest, EveryTextIsShownWhole) {
    expectNothingCut("at the start");
    click("Grundzustand");
    showActivityLabels();
    expectNothingCut("after the reset");
    for (int phase = 1; phase <= 3; ++phase) {
        click("Einzelphasetaste");
        expectNothingCut("after a phase");
    }
    window->clickMicrocodeSimulation();
    window->clickLevel(LevelItem::Komplette_CPU_Peripherie);
    click("Grundzustand");
    expectNothingCut("in the microcode simulation");
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowTextFitTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace tw
