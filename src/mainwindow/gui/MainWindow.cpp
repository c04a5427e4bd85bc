#include "mainwindow/gui/MainWindow.h"
#include "mainwindow/gui/MainWindowShared.h"

#include "captions/MainWindowCaptions.h"
#include "core/AluTexts.h"
#include "core/DiagramTexts.h"
#include "core/IoPortMap.h"
#include "core/LineSimulation.h"
#include "core/MachineInit.h"
#include "core/MachineObserver.h"
#include "core/MachineState.h"
#include "core/PhaseEngine.h"
#include "core/Clock.h"
#include "core/gui/ToolkitLanguage.h"
#include "mainwindow/DiagramLayout.h"
#include "mainwindow/gui/MainWindowServices.h"
#include "mainwindow/gui/WindowCatalog.h"
#include "periphery/PeripheryCore.h"
#include "windowparts/WindowRegistry.h"
#include "workfiles/NewAndOpen.h"
#include "workfiles/SavePrompt.h"
#include "workfiles/gui/QtWorkFileUi.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace tw {

using namespace mainwindow_detail;

// The window's side of the mode entries.
class MainWindow::Modes final : public ModeHost {
public:
    explicit Modes(MainWindow& w) : w_(w) {}
    int savePrompt() override { return Dateien_SichernAbfrage(*w_.workUi_); }
    void stopAllRuns() override { w_.run_->stopAllRuns(); }
    void closeEditors() override { w_.closeSecondaryWindows(editorNames()); }
    void reloadEditorsHidden() override { w_.reloadEditorsHidden(); }
    void closeDialogs() override { w_.closeSecondaryWindows(dialogsClosedByModeEntry()); }
    void placeholderCaptions() override { w_.Init_Beschriftung(); }
    void baseView() override { w_.Init_Ansicht(); }
    void blankRomRam() override {
        Init_ROMBemerkungen();
        Init_ROM_RAM();
    }
    void showCaption() override { w_.showCaption(); }
    void showMainWindow() override {
        // During the load the start screen shows the window; later it is on view already.
        if (!w_.closing_ && w_.isVisible()) w_.raise();
    }

private:
    MainWindow& w_;
};

// A dialog's button changed the bus display between two phases: show it now,
// not at the next timer tick.
class MainWindow::DisplayFollower final : public MachineObserver {
public:
    explicit DisplayFollower(MainWindow& w) : w_(w) { addObserver(this); }
    ~DisplayFollower() override { removeObserver(this); }
    void displayChanged() override {
        if (!w_.closing_) w_.render();
    }

private:
    MainWindow& w_;
};

const QStringList& MainWindow::minimiseHideList() {
    static const QStringList list = {
        "MikrocodeROM", "ExternesRAM", "Maschinensprachebefehle", "PerformanceIndexForm", "ImportROMForm",
        "ImportRAMForm", "DruckenRAM", "DruckenROM", "I2CControllerForm", "IRQControllerForm", "DMAControllerForm",
        "PortICForm", "DispICForm", "EventICForm", "ClockICForm", "SensorICForm", "KeyBoardICForm",
        "OutputBufferICForm", "InputBufferICForm", "IODevicesForm"};
    return list;
}

QString MainWindow::configDialogName(int index) {
    static const char* const dialogs[11] = {"DMAControllerForm", "IRQControllerForm", "I2CControllerForm", "PortICForm",
                                            "DispICForm", "EventICForm", "ClockICForm", "SensorICForm",
                                            "KeyBoardICForm", "OutputBufferICForm", "InputBufferICForm"};
    return index >= 0 && index <= 10 ? QString(dialogs[index]) : QString();
}

MainWindow::MainWindow(MainWindowServices* services, WorkFileUi* workUi, QWidget* parent)
    : QMainWindow(parent),
      services_(services != nullptr ? *services : defaultMainWindowServices()),
      ownWorkUi_(workUi == nullptr ? std::make_unique<QtWorkFileUi>(this, [this] { showCaption(); }) : nullptr),
      workUi_(workUi != nullptr ? workUi : ownWorkUi_.get()),
      run_(std::make_unique<RunController>(engine(), services_, [this] { yieldDuringRun(); })),
      pacing_(systemClock()),
      modes_(std::make_unique<Modes>(*this)),
      displayFollower_(std::make_unique<DisplayFollower>(*this)) {
    setObjectName("Tarnwelder");
    registerSecondaryWindows(windowRegistry());
    setWorkFileUi(workUi_);
    buildDiagram();
    buildMenus();
    connectControls();
    loadSequence();
}

// A tact changes state only; what it changed is shown by the next repaint,
// at the screen's rate, and by the repaint after the run.
void MainWindow::yieldDuringRun() {
    const MachineState& m = machine();
    const YieldPacing::Work work = pacing_.onYield(m.InterneAktivitaeten == 1, m.StepDelay);
    if (!work.runEventLoop) return;
    if (work.repaint) render();
    QCoreApplication::processEvents();
}

MainWindow::~MainWindow() {
    if (workFileUi() == workUi_) setWorkFileUi(nullptr);
}

QWidget* MainWindow::control(const QString& name) const {
    const int i = controlIndex(name.toStdString());
    return i < 0 ? nullptr : widgets_[static_cast<std::size_t>(i)];
}

QAction* MainWindow::action(const QString& name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::loadSequence() {
    QCoreApplication::processEvents();
    setFixedSize(866, 677);
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowMaximizeButtonHint);
    services_.centre(*this);
    busy(true);
    MachineState& m = machine();
    // A stored language other than German or English reads as German.
    clickLanguage(m.Sprache == 1 ? 1 : 0);
    Init_IOPortMap();
    // The chips' start state belongs to the program's start, not to every window built later.
    static const bool peripheryAttached = (attachPeriphery(engine()), true);
    (void)peripheryAttached;
    shownControlsRevision_ = ~0ull;  // the chips' start state rebuilt the key pad: enable its keys as the view says
    Init_ALUOperationen();
    Init_MCAROperationen(m.Sprache);
    Load_ToolTipps();
    Init_ROMBemerkungen();
    Init_ROM_RAM();
    Init_Ansicht();
    m.DatenGeaendert = 0;
    m.RAMROMTracking = 1;
    m.InterneAktivitaeten = 1;
    m.Leitungssimulation = 1;
    clickExplorationMode();
    busy(false);
    render();
}

void MainWindow::busy(bool on) {
    if (on) setCursor(Qt::WaitCursor); else unsetCursor();
}

void MainWindow::Load_ToolTipps() { services_.loadToolTips(*this); }

void MainWindow::MenueBeschriftungaendern() {
    const int sprache = machine().Sprache;
    for (const CaptionEntry& e : menuCaptions()) {
        const auto text = captionText(e, sprache);
        if (!text) return;
        if (QAction* a = action(qs(e.control))) a->setText(qs(*text));
    }
}

void MainWindow::setControlText(const QString& name, const QString& text) {
    if (QWidget* w = control(name)) setWidgetText(w, text);
}

void MainWindow::setLabelOverride(Label label, std::string text) {
    Override& o = overrides_[static_cast<std::size_t>(label)];
    o.active = true;
    o.fromSwitch = false;
    o.text = std::move(text);
    // The shown value is gone from the label: the next display of it, even of
    // the same text, has to count as a change and replace the placeholder.
    // The ROM's word text stays, as the calculate phase passes it on to the
    // address calculator; its placeholder lasts until another word is shown.
    DisplayModel& d = displayModel();
    if (label != Label::MCDR_Speicher) d.setText(label, "");
    o.revision = d.revision(label);
    shownLabelRevision_[static_cast<std::size_t>(label)] = ~0ull;  // render it
}

bool MainWindow::showsSwitchCaption(Label label) const {
    if (static_cast<int>(label) >= kLabelCount) return false;
    const Override& o = overrides_[static_cast<std::size_t>(label)];
    return o.active && o.fromSwitch && displayModel().revision(label) == o.revision;
}

void MainWindow::dropLabelOverride(Label label) {
    Override& o = overrides_[static_cast<std::size_t>(label)];
    if (!o.active) return;
    o.active = false;
    shownLabelRevision_[static_cast<std::size_t>(label)] = ~0ull;  // render the model's text
}

void MainWindow::applyCaptionTable(bool placeholders) {
    const MachineState& m = machine();
    const auto table = placeholders ? placeholderCaptions() : controlCaptions();
    for (const CaptionEntry& e : table) {
        const auto text = captionText(e, m.Sprache);
        if (!text) return;
        const int label = labelOfControl(e.control);
        if (label >= 0) {
            setLabelOverride(static_cast<Label>(label), std::string(*text));
        } else {
            setControlText(qs(e.control), qs(*text));
        }
    }
    if (const auto phase = phaseButtonCaption(m.Sprache, m.Phasenzaehler)) setLabelOverride(Label::Einzelphasetaste, *phase);
}

void MainWindow::HauptfensterBeschriftungaendern() {
    applyCaptionTable(false);
    showCaption();
    render();
}

void MainWindow::Init_Beschriftung() {
    applyCaptionTable(true);
    render();
}

void MainWindow::showCaption() {
    const MachineState& m = machine();
    if (const auto caption = windowCaption(m.Sprache, m.ErkundungsmodusAktiv == 1, m.DateiName)) {
        // "[*]" in a title is Qt's modified marker; doubling keeps it as text.
        QString title = qs(*caption);
        title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
        setWindowTitle(title);
    }
}

void MainWindow::Init_Ansicht() {
    DisplayModel& d = displayModel();
    d.setControls(ControlStates{});
    levels_.uncheckAll();
    colourAllLinesActive();
    render();
}

void MainWindow::showWholeDiagram() {
    levels_.showAllAndCheck();
    render();
}

void MainWindow::colourAllLinesActive() {
    const MachineState& m = machine();
    const LineColours colours = lineColours(LineColouring::AllActive, m.AktMikrocode, m.ALUCode);
    displayModel().setLineColours(colours.colour.data(), static_cast<int>(colours.colour.size()));
}

void MainWindow::setRegisterAlignment(Qt::Alignment alignment) {
    for (int i = 0; i < 8; ++i) {
        if (auto* l = qobject_cast<QLabel*>(control(QString("Allzweckregister(%1)").arg(i)))) l->setAlignment(alignment | Qt::AlignVCenter);
    }
}

void MainWindow::clickLanguage(int sprache) {
    MachineState& m = machine();
    run_->stopAllRuns();
    m.Sprache = sprache == 1 ? 1 : 0;
    applyToolkitLanguage(m.Sprache);
    services_.storeLanguage(m.Sprache);
    closeSecondaryWindows(allSecondaryWindows());
    if (QAction* a = action("Sprache_Deutsch")) a->setEnabled(m.Sprache != 0);
    if (QAction* a = action("Sprache_Englisch")) a->setEnabled(m.Sprache != 1);
    MenueBeschriftungaendern();
    showTextsInNewLanguage();
    HauptfensterBeschriftungaendern();
    // The placeholders the mode entry shows at a start in this language: a
    // switch and a start show the same captions.
    Init_Beschriftung();
    // Unless internal activities are hidden, the captions over values are the
    // switch's, not a view the user chose: an edit's Cancel shows the value again.
    if (m.InterneAktivitaeten == 1)
        for (Override& o : overrides_) o.fromSwitch = o.active;
    run_->showCaptions();
    // The caption operations of these windows load them hidden; showing them
    // is no change of the work.
    const int mark = m.DatenGeaendert;
    auto& registry = windowRegistry();
    if (m.Sprache == 0) registry.load("MikrocodeROM");
    for (const char* name : {"ExternesRAM", "Maschinensprachebefehle", "SystemzahlEditor"}) registry.load(name);
    m.DatenGeaendert = mark;
    Load_ToolTipps();
    render();
}

// The texts the phases, the reset and the design show in one of the two
// languages follow the switch; so do the next-address rule texts.
void MainWindow::showTextsInNewLanguage() {
    const int sprache = machine().Sprache;
    Init_MCAROperationen(sprache);
    DisplayModel& d = displayModel();
    showTextsInLanguage(d, sprache);
    for (const LanguageText* design : {&kDmaDesign, &kMaskNonZero}) {
        if (d.revision(design->label) != 0) continue;
        if (QWidget* w = labelWidgets_[static_cast<std::size_t>(design->label)]) {
            setWidgetText(w, qs(sprache == 0 ? design->german : design->english));
        }
    }
}

void MainWindow::closeSecondaryWindows(const QStringList& names) {
    for (const QString& name : names) windowRegistry().unload(name);
}

void MainWindow::reloadEditorsHidden() {
    for (const QString& name : editorNames()) windowRegistry().load(name);
}

void MainWindow::clickExplorationMode() {
    enterExplorationMode(machine(), modeMenu_, *modes_);
    render();
}

void MainWindow::clickMicrocodeSimulation() {
    enterMicrocodeSimulationMode(machine(), modeMenu_, *modes_);
    render();
}

void MainWindow::clickLevel(LevelItem item) {
    busy(true);
    levels_.click(item);
    busy(false);
    render();
}

void MainWindow::clickRegisterLabels() {
    const auto q = registerLabelQuestion(machine().Sprache);
    if (!q || !services_.askYesNo(q->title, q->text)) return;
    Init_Beschriftung();
    setRegisterAlignment(Qt::AlignLeft);
}

void MainWindow::clickOption(const QString& item) {
    MachineState& m = machine();
    QAction* a = action(item);
    if (a == nullptr) return;
    // The action has toggled itself already; the option follows its new mark.
    const bool on = a->isChecked();
    if (item == "LeitungssimulationMenue") {
        m.Leitungssimulation = on ? 1 : 0;
        if (!on) colourAllLinesActive();
    } else if (item == "InternalActiveMenue") {
        m.InterneAktivitaeten = on ? 1 : 0;
        if (!on) Init_Beschriftung();
    } else if (item == "RAMROMTrackingMenue") {
        m.RAMROMTracking = on ? 1 : 0;
    }
    render();
}

void MainWindow::clickConfigButton(int index) {
    const QString name = configDialogName(index);
    if (!name.isEmpty()) openWindow(name, false, false);
}

void MainWindow::clickNew() {
    MachineState& m = machine();
    run_->stopAllRuns();
    if (Dateien_SichernAbfrage(*workUi_) == 1) {
        FileDialogRequest request;
        if (m.Sprache == 0) request.title = "Neue Tarnwelderdateien anlegen";
        if (m.Sprache == 1) request.title = "Create New Tarnwelder File";
        request.filterName = "Quimbrel";
        request.filterPattern = "*.ROM";
        request.defaultSuffix = "ROM";
        request.confirmOverwrite = true;
        const std::string path = workUi_->chooseFileToSave(request);
        if (path.empty()) return;
        busy(true);
        const bool made = newWork(m, path, *workUi_);
        busy(false);
        if (!made) return;  // the old work stays, as it was
        putWorkInPlace();
    }
    showWholeDiagram();
}

void MainWindow::clickOpen() {
    MachineState& m = machine();
    run_->stopAllRuns();
    if (Dateien_SichernAbfrage(*workUi_) == 1) {
        const char* title = m.Sprache == 0 ? "Tarnwelderdatei \xC3\xB6" "ffnen" : m.Sprache == 1 ? "Open Tarnwelder File " : "";
        const std::string path = services_.chooseWorkToOpen(this, title);
        if (path.empty()) return;
        busy(true);
        const bool opened = openWork(m, path, *workUi_);
        busy(false);
        if (!opened) return;  // refused with its reason; the old work stays
        putWorkInPlace();
    }
    showWholeDiagram();
}

// The window's side of a new or opened work: every secondary window rebuilds
// from it, the microcode simulation mode, the controls until the next Reset.
void MainWindow::putWorkInPlace() {
    MachineState& m = machine();
    closeSecondaryWindows({"ExternesRAM", "MikrocodeROM", "Maschinensprachebefehle", "SystemzahlEditor",
                           "PerformanceIndexForm", "ImportRAMForm", "ImportROMForm", "DruckenRAM", "DruckenROM",
                           "DMAControllerForm", "I2CControllerForm", "IRQControllerForm", "PortICForm", "DispICForm",
                           "EventICForm", "ClockICForm", "SensorICForm", "KeyBoardICForm", "OutputBufferICForm",
                           "InputBufferICForm", "IODevicesForm"});
    m.ErkundungsmodusAktiv = 0;
    modeMenu_.erkundungsmodus = true;
    modeMenu_.mikrocodesimulation = false;
    modeMenu_.setPrintAndImport(true);
    modeMenu_.dateiSichern = modeMenu_.dateiSichernAls = true;
    ControlStates controls;
    controls.runButtonsVisible = displayModel().controls().runButtonsVisible;
    displayModel().setControls(controls);
    m.DatenGeaendert = 0;
    showCaption();
    render();
}

void MainWindow::openWindow(const QString& name, bool restoreMinimised, bool forceNormal) {
    QWidget* w = windowRegistry().open(name);
    if (w == nullptr) return;
    if (forceNormal || (restoreMinimised && w->isMinimized())) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

void MainWindow::execWindow(const QString& name) {
    windowRegistry().exec(name);
    render();
}

// Runs once per tact during a run: it compares revisions and touches only
// what changed, and Qt coalesces the repaints.
void MainWindow::closeEvent(QCloseEvent* event) {
    MachineState& m = machine();
    // A run that yields to this close ends before anything is asked or goes away.
    run_->stopAllRuns();
    if (m.ErkundungsmodusAktiv == 0 && Dateien_SichernAbfrage(*workUi_) == 0) {
        event->ignore();
        return;
    }
    const auto q = quitQuestion(m.Sprache == 1 ? 1 : 0);
    if (!services_.askYesNo(q->title, q->text)) {
        event->ignore();
        return;
    }
    closing_ = true;
    speedMonitor_->stop();
    services_.closeAllHelp();
    services_.closingWait();
    windowRegistry().hideLoaded(allSecondaryWindows());
    event->accept();
    services_.endProgram();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        windowRegistry().hideLoaded(minimiseHideList());
    }
    QMainWindow::changeEvent(event);
}

}  // namespace tw
