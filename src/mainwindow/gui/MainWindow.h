#pragma once
// The main window "Tarnwelder": the data-path diagram, the Power and clock
// frames, the menu bar and the window's life from load to close. It renders
// the core's display model and the diagram model and turns clicks into the
// operations of the core, the level model and the mode entries.
#include "captions/gui/DiagramControls.h"
#include "core/DisplayModel.h"
#include "core/RunController.h"
#include "core/YieldPacing.h"
#include "mainwindow/DiagramParts.h"
#include "mainwindow/SimulationLevels.h"
#include "mainwindow/SimulationModes.h"
#include "mainwindow/gui/PeripheryControls.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QScrollBar;
class QTimer;

namespace tw {

class DiagramLine;
class MainWindowServices;
class WindowRegistry;
class WorkFileUi;

class MainWindow : public QMainWindow, public DiagramControls {
    Q_OBJECT
public:
    // Runs the load sequence; the caller shows the window afterwards.
    // `services` and `workUi` default to the program's own.
    explicit MainWindow(MainWindowServices* services = nullptr, WorkFileUi* workUi = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The secondary windows that minimising hides, in order.
    static const QStringList& minimiseHideList();

    // Window launchers, by window name (secondary windows register under these).
    static QString configDialogName(int index);  // ControllerConfigButton(index) -> dialog, "" outside 0..10

    // Public operations of the window.
    void Load_ToolTipps();
    void MenueBeschriftungaendern();
    void HauptfensterBeschriftungaendern();
    void Init_Beschriftung();
    void Init_Ansicht();
    // Show_CPU_Peripherie and all levels checked (New and Open).
    void showWholeDiagram();

    // Menu and control commands (also what the tests click).
    void clickLanguage(int sprache);
    void clickExplorationMode();
    void clickMicrocodeSimulation();
    void clickLevel(LevelItem item);
    void clickRegisterLabels();
    void clickOption(const QString& item);
    void clickConfigButton(int index);
    void clickNew();
    void clickOpen();

    // Controls and state, for tests and neighbours.
    QWidget* control(const QString& name) const override;
    QAction* action(const QString& name) const;
    const DiagramModel& diagram() const { return diagram_; }
    const SimulationLevels& levels() const { return levels_; }
    RunController& runController() { return *run_; }

    // Brings what is shown up to the display model and the diagram model.
    void render() override;
    QWidget& controlsOwner() override { return *this; }
    bool showsSwitchCaption(Label label) const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Modes;
    class DisplayFollower;
    struct Override {
        bool active = false;
        std::string text;
        std::uint64_t revision = 0;
        bool fromSwitch = false;  // put there by a language switch with internal activities shown
    };

    void yieldDuringRun();
    void buildDiagram();
    void buildMenus();
    void connectControls();
    void loadSequence();
    QAction* addAction(QMenu* menu, const char* name);
    QMenu* addMenu(QMenu* parent, const char* name);
    void openWindow(const QString& name, bool restoreMinimised, bool forceNormal);
    void execWindow(const QString& name);
    void applyCaptionTable(bool placeholders);
    void setControlText(const QString& name, const QString& text);
    void setLabelOverride(Label label, std::string text);
    void dropLabelOverride(Label label);
    void renderDiagram();
    void renderLabels();
    void renderLines();
    void renderControls();
    void renderMenus();
    void colourAllLinesActive();
    void setRegisterAlignment(Qt::Alignment alignment);
    void reloadEditorsHidden();
    void closeSecondaryWindows(const QStringList& names);
    void showCaption();
    void showTextsInNewLanguage();
    void busy(bool on);
    void putWorkInPlace();

    MainWindowServices& services_;
    std::unique_ptr<WorkFileUi> ownWorkUi_;
    WorkFileUi* workUi_;
    std::unique_ptr<RunController> run_;
    YieldPacing pacing_;
    std::unique_ptr<Modes> modes_;
    std::unique_ptr<DisplayFollower> displayFollower_;
    DiagramModel diagram_;
    SimulationLevels levels_{diagram_};
    ModeMenuState modeMenu_;

    PeripheryControls periphery_;
    std::vector<QWidget*> widgets_;  // by diagram control index
    std::vector<char> keyPadKey_;    // by diagram control index: a key the key pad places and shows
    std::vector<char> shownVisible_;
    std::vector<int> shownHeight_;
    std::uint64_t shownDiagram_ = ~0ull;
    std::array<QWidget*, kLabelCount> labelWidgets_{};
    std::array<Override, kLabelCount> overrides_{};
    std::array<std::uint64_t, kLabelCount> shownLabelRevision_{};
    std::vector<DiagramLine*> lineWidgets_;  // by line simulation index
    std::array<std::uint32_t, kMaxDiagramLines> shownLines_{};
    PeripheryBusDisplay shownBus_{};
    std::uint64_t shownLinesRevision_ = 0;
    std::uint64_t shownBusRevision_ = 0;
    std::uint64_t shownControlsRevision_ = ~0ull;
    std::array<DiagramLine*, 10> i2cLines_{};
    std::array<DiagramLine*, 8> irqLines_{};
    std::array<DiagramLine*, 11> dmaWriteLines_{};
    std::array<DiagramLine*, 11> dmaReadLines_{};

    std::map<QString, QAction*> actions_;
    std::uint64_t shownMenusControls_ = ~0ull;  // what renderMenus last showed
    std::uint64_t shownMenusDiagram_ = ~0ull;
    QScrollBar* speedbar_ = nullptr;
    QTimer* speedMonitor_ = nullptr;
    bool closing_ = false;
};

}  // namespace tw
