/*
 * Checks the steps and state changes of entering the exploration mode and the microcode simulation
 * mode. Both entry functions work on a MachineState, a ModeMenuState and a ModeHost; the host here
 * logs its calls, so a test can compare their order as a list of strings. Only the exploration
 * entry asks the save prompt, and it returns false when that is cancelled.
 */
#include "mainwindow/SimulationModes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

struct RecordingHost : ModeHost {
    // 1 lets the entry go on, 0 cancels it.
    int promptAnswer = 1;
    int markSetByReload = 1;  // an editor that marks the work while it loads
    // Not owned; must be set before a reload or a caption call, since both dereference it.
    MachineState* machine = nullptr;
    std::vector<std::string> calls;

    int savePrompt() override { calls.push_back("prompt"); return promptAnswer; }
    void stopAllRuns() override { calls.push_back("stop"); }
    void closeEditors() override { calls.push_back("closeEditors"); }
    void reloadEditorsHidden() override {
        calls.push_back("reloadEditors");
        machine->DatenGeaendert = markSetByReload;
    }
    void closeDialogs() override { calls.push_back("closeDialogs"); }
    void placeholderCaptions() override { calls.push_back("placeholders"); }
    void baseView() override { calls.push_back("baseView"); }
    void blankRomRam() override { calls.push_back("blank"); }
    // Logs the name as it is at the moment of the call, so "caption:Quimbrel" also proves that
    // DateiName was replaced before the caption was shown.
    void showCaption() override { calls.push_back("caption:" + machine->DateiName); }
    void showMainWindow() override { calls.push_back("show"); }
};

class SimulationModes : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the call log starts empty and the host
    // must be tied to this fixture's m again.
    void SetUp() override { host.machine = &m; }
    MachineState m;
    ModeMenuState menu;
    RecordingHost host;
};

TEST_F(SimulationModes, ExplorationEntryRunsItsStepsInOrder) {
    m.ErkundungsmodusAktiv = 0;
    m.DateiName = "/w/work";
    // Switched on first, so that finding them off afterwards shows that the entry did it.
    menu.setPrintAndImport(true);
    menu.dateiSichern = menu.dateiSichernAls = true;
    ASSERT_TRUE(enterExplorationMode(m, menu, host));
    const std::vector<std::string> want = {"stop", "prompt", "caption:Quimbrel", "closeEditors", "placeholders",
                                           "baseView", "blank", "reloadEditors", "closeDialogs", "show"};
    EXPECT_EQ(host.calls, want);
    EXPECT_EQ(m.ErkundungsmodusAktiv, 1);
    EXPECT_FALSE(menu.erkundungsmodus);
    EXPECT_TRUE(menu.mikrocodesimulation);
    EXPECT_FALSE(menu.druckRAM || menu.druckMikrocodeROM || menu.importRAM || menu.importROM);
    EXPECT_FALSE(menu.dateiSichern || menu.dateiSichernAls);
}

TEST_F(SimulationModes, CancelInTheSavePromptChangesNothing) {
    m.ErkundungsmodusAktiv = 0;
    m.DateiName = "/w/work";
    m.DatenGeaendert = 1;
    menu.erkundungsmodus = true;
    menu.mikrocodesimulation = false;
    menu.setPrintAndImport(true);
    host.promptAnswer = 0;
    const ModeMenuState before = menu;
    EXPECT_FALSE(enterExplorationMode(m, menu, host));
    // The run is stopped before the question, whatever the answer.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"stop", "prompt"}));
    EXPECT_EQ(m.ErkundungsmodusAktiv, 0);
    EXPECT_EQ(m.DateiName, "/w/work");
    EXPECT_EQ(m.DatenGeaendert, 1);
    EXPECT_EQ(menu.druckRAM, before.druckRAM);
    EXPECT_EQ(menu.erkundungsmodus, before.erkundungsmodus);
}

TEST_F(SimulationModes, MicrocodeEntryReloadsTheEditorsAroundTheBlanking) {
    menu.erkundungsmodus = false;
    enterMicrocodeSimulationMode(m, menu, host);
    // No prompt here, and the blanking comes before the base view, the reverse of the exploration
    // entry. In both, the editors close before the blanking and reload after it.
    const std::vector<std::string> want = {"stop", "caption:Quimbrel", "closeEditors", "blank", "baseView", "reloadEditors"};
    EXPECT_EQ(host.calls, want);
    EXPECT_EQ(m.ErkundungsmodusAktiv, 0);
    EXPECT_TRUE(menu.erkundungsmodus);
    EXPECT_FALSE(menu.mikrocodesimulation);
    EXPECT_TRUE(menu.druckRAM && menu.druckMikrocodeROM && menu.importRAM && menu.importROM);
    EXPECT_FALSE(menu.dateiSichern || menu.dateiSichernAls);  // enabled only by the first Reset
}

TEST_F(SimulationModes, NeitherEntryChangesTheUnsavedMark) {
    for (int mark : {0, 1}) {
        m.DatenGeaendert = mark;
        // The reload writes the opposite mark: with mark 0 it sets 1. An entry that left the
        // reload's value in place would fail, so the mark from before has to survive it.
        host.markSetByReload = 1 - mark;
        enterMicrocodeSimulationMode(m, menu, host);
        EXPECT_EQ(m.DatenGeaendert, mark);
        ASSERT_TRUE(enterExplorationMode(m, menu, host));
        EXPECT_EQ(m.DatenGeaendert, mark);
    }
}

}  // namespace
}  // namespace tw
