#include "mainwindow/gui/MainWindow.h"

#include "captions/MainWindowCaptions.h"
#include "core/AluTexts.h"
#include "core/IoPortMap.h"
#include "core/MachineInit.h"
#include "core/MachineState.h"
#include "core/PhaseEngine.h"
#include "mainwindow/DiagramLayout.h"
#include "mainwindow/LineSimulation.h"
#include "mainwindow/gui/DiagramWidgets.h"
#include "mainwindow/gui/MainWindowServices.h"
#include "mainwindow/gui/WindowCatalog.h"
#include "mainwindow/gui/WindowRegistry.h"
#include "workfiles/NewAndOpen.h"
#include "workfiles/SavePrompt.h"
#include "workfiles/Windows1252.h"
#include "workfiles/WorkSaving.h"
#include "workfiles/gui/QtWorkFileUi.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace tw {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QColor rgbColour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// The diagram's background, 00C000H written blue-green-red.
const QColor kBackground = rgbColour(fromSpecColour(0x00C000));

// The main window's control for each label of the display model.
const char* labelControlName(Label label) {
    static const char* const names[kLabelCount] = {
        "Einzelphasetaste", "Dreiphasentakt", "FreeRun", "LoadIncExecZyklus", "Break_Point", "Bezeichnung_AktuellerMC",
        "DMAStatusLabel(0)", "IRQStatusLabel(0)", "I2CStatusLabel(0)", "MDR", "MAR", "X_Register", "Y_Register",
        "Z_Register", "Allzweckregister(0)", "Allzweckregister(1)", "Allzweckregister(2)", "Allzweckregister(3)",
        "Allzweckregister(4)", "Allzweckregister(5)", "Allzweckregister(6)", "Allzweckregister(7)", "MCOP", "MCN",
        "MCAR_Maske", "ALU_Operation", "MCAR_Adressrechner", "MCAR_Speicher", "MCDR_Adressrechner", "MCDR_Speicher",
        "MC", "MCNext", "ALU_FC", "X_Bus", "Y_Bus", "Z_Bus", "IOSchalter", "IOModus", "IOStatus", "ByteAnzahl",
        "MnemonikLabel", "Beschreibung", "Beschreibungsfeld\xC3\xBC" "berschrift", "MaskenALULabel", "MC_Operation",
        "CC_Register_ALU", "MCAR_CC_Register", "CC_Register", "NextMCAR_Adressrechner", "MCAR_Faktor", "Speeddisplay",
        "ClkRateLabel", "MCRateLabel", "CodeRateLabel"};
    static_assert(std::size(names) == kLabelCount);
    return names[static_cast<int>(label)];
}

int labelOfControl(std::string_view name) {
    for (int i = 0; i < kLabelCount; ++i) {
        if (name == labelControlName(static_cast<Label>(i))) return i;
    }
    return -1;
}

// Texts that come from ROM words are Windows-1252 bytes.
bool fromRomText(Label label) { return label == Label::MnemonikLabel || label == Label::Beschreibung; }

void setWidgetText(QWidget* w, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text() != text) label->setText(text);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->text() != text) button->setText(text);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
        if (box->toPlainText() != text) box->setPlainText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        if (group->title() != text) group->setTitle(text);
    }
}

// The element edit buttons, which the base view disables and Reset enables.
QStringList editButtonNames() {
    QStringList names = {"Button_MCROM_MCAR", "Button_MCN", "Button_MCAR_MCAR", "Button_MCAR_Next", "Button_MCOP",
                         "Button_Maske", "Button_CC", "Button_MAR", "Button_Maschinenbefehle", "Button_MDR",
                         "Button_CC_Register", "Button_X_Register", "Button_Y_Register", "Button_Z_Register",
                         "Button_CC_Register_ALU", "MC_Button", "MCNext_Button", "ALU_FC_Button", "X_Bus_Button",
                         "Y_Bus_Button", "Z_Bus_Button", "IOSchalter_Button", "IOModus_Button", "IODeviceButton"};
    for (int i = 0; i < 8; ++i) names << QString("Button_Register(%1)").arg(i);
    for (int i = 0; i <= 10; ++i) names << QString("ControllerConfigButton(%1)").arg(i);
    for (int i = 0; i < 80; ++i) names << QString("PF(%1)").arg(i);
    return names;
}

const QStringList kEditorNames = {"MikrocodeROM", "ExternesRAM", "Maschinensprachebefehle"};

// Every secondary window, in the order the language switch closes them.
const QStringList kAllSecondaryWindows = {
    "MikrocodeROM", "ExternesRAM", "Maschinensprachebefehle", "SystemzahlEditor", "PerformanceIndexForm",
    "ImportRAMForm", "ImportROMForm", "DruckenRAM", "DruckenROM", "DMAControllerForm", "I2CControllerForm",
    "IRQControllerForm", "PortICForm", "DispICForm", "EventICForm", "ClockICForm", "SensorICForm", "KeyBoardICForm",
    "OutputBufferICForm", "InputBufferICForm", "IODevicesForm"};

// What the exploration mode entry closes after reloading the editors.
const QStringList kDialogsClosedByModeEntry = {
    "SystemzahlEditor", "PerformanceIndexForm", "ImportRAMForm", "ImportROMForm", "DruckenRAM", "DruckenROM",
    "DMAControllerForm", "I2CControllerForm", "IRQControllerForm", "PortICForm", "DispICForm", "EventICForm",
    "ClockICForm", "SensorICForm", "KeyBoardICForm", "OutputBufferICForm", "InputBufferICForm", "IODevicesForm"};

}  // namespace

// The window's side of the mode entries.
class MainWindow::Modes final : public ModeHost {
public:
    explicit Modes(MainWindow& w) : w_(w) {}
    int savePrompt() override { return Dateien_SichernAbfrage(*w_.workUi_); }
    void stopAllRuns() override { w_.run_->stopAllRuns(); }
    void closeEditors() override { w_.closeSecondaryWindows(kEditorNames); }
    void reloadEditorsHidden() override { w_.reloadEditorsHidden(); }
    void closeDialogs() override { w_.closeSecondaryWindows(kDialogsClosedByModeEntry); }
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
      run_(std::make_unique<RunController>(engine(), services_, [this] {
          render();
          QCoreApplication::processEvents();
      })),
      modes_(std::make_unique<Modes>(*this)) {
    setObjectName("Tarnwelder");
    registerSecondaryWindows(windowRegistry());
    setWorkFileUi(workUi_);
    buildDiagram();
    buildMenus();
    connectControls();
    loadSequence();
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

void MainWindow::buildDiagram() {
    auto* central = new QWidget(this);
    central->setObjectName("Diagram");
    central->setAutoFillBackground(true);
    QPalette pal = central->palette();
    pal.setColor(QPalette::Window, kBackground);
    central->setPalette(pal);
    setCentralWidget(central);

    QFont small = font();
    small.setPointSizeF(7.5);
    small.setBold(false);  // set, not inherited: the frames' titles are bold
    central->setFont(small);
    QFont mono("Monospace");
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPointSizeF(7.5);
    mono.setBold(false);

    const auto& controls = diagramControls();
    widgets_.assign(controls.size(), nullptr);
    const QColor panel(232, 236, 226);
    QFont frameTitle = small;
    frameTitle.setPointSizeF(7.0);
    frameTitle.setBold(true);
    frameTitle.setStretch(QFont::SemiCondensed);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlSpec& c = controls[i];
        QWidget* parentWidget = c.parent < 0 ? central : widgets_[static_cast<std::size_t>(c.parent)];
        QWidget* w = nullptr;
        const QString text = qs(c.text);
        switch (c.kind) {
        case ControlKind::Frame: {
            auto* g = new QGroupBox(text, parentWidget);
            g->setFont(frameTitle);
            g->setAutoFillBackground(true);
            QPalette p = g->palette();
            p.setColor(QPalette::Window, panel);
            g->setPalette(p);
            w = g;
            break;
        }
        case ControlKind::Label: {
            auto* l = new QLabel(text, parentWidget);
            l->setTextFormat(Qt::PlainText);
            if (c.name.rfind("Allzweckregister", 0) == 0) {
                l->setWordWrap(true);
                l->setAlignment(Qt::AlignCenter);
                l->setAutoFillBackground(true);
                QPalette p = l->palette();
                p.setColor(QPalette::Window, Qt::white);
                l->setPalette(p);
                QFont f = small;
                f.setPointSizeF(7.0);
                l->setFont(f);
            } else if (c.name.rfind("SpecChar", 0) == 0) {
                l->setAlignment(Qt::AlignCenter);
                QPalette p = l->palette();
                p.setColor(QPalette::WindowText, rgbColour(kSpecCharOffColour));
                l->setPalette(p);
            }
            w = l;
            break;
        }
        case ControlKind::LineLabel:
        case ControlKind::Line:
            w = new DiagramLine(parentWidget);
            break;
        case ControlKind::Button: {
            auto* b = new QPushButton(text, parentWidget);
            b->setAutoDefault(false);
            b->setFocusPolicy(Qt::TabFocus);
            w = b;
            break;
        }
        case ControlKind::TextBox: {
            auto* t = new QPlainTextEdit(text, parentWidget);
            t->setReadOnly(true);
            t->setFont(mono);
            t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            w = t;
            break;
        }
        case ControlKind::Image:
            w = new DiagramImage(text, parentWidget);
            break;
        case ControlKind::ScrollBar: {
            auto* s = new QScrollBar(Qt::Horizontal, parentWidget);
            s->setRange(0, 31);
            s->setSingleStep(1);
            s->setPageStep(4);
            speedbar_ = s;
            w = s;
            break;
        }
        case ControlKind::Check:
            w = new QCheckBox(parentWidget);
            break;
        case ControlKind::Display:
            w = new ChipDisplay(text, parentWidget);
            break;
        case ControlKind::AluBox:
            w = new UnitBox(parentWidget);
            break;
        }
        if (c.kind != ControlKind::Frame && c.name.rfind("Allzweckregister", 0) != 0) w->setFont(c.kind == ControlKind::TextBox ? mono : small);
        w->setObjectName(qs(c.name));
        w->setGeometry(c.rect.x, c.rect.y, c.rect.w, c.rect.h);
        if (!c.visibleAtDesign) w->hide();
        widgets_[i] = w;
    }
    // The key pad's keys are small; their look is set once here.
    if (QWidget* pad = control("KeyPadFrame")) {
        pad->setStyleSheet("QCheckBox::indicator { width: 8px; height: 8px; } QCheckBox { spacing: 0px; }");
    }
    // Lines and line labels lie over the frames they cross.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind == ControlKind::Line || controls[i].kind == ControlKind::LineLabel) widgets_[i]->raise();
    }
    shownVisible_.assign(controls.size(), 2);  // neither shown nor hidden yet
    shownHeight_.resize(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) shownHeight_[i] = controls[i].rect.h;

    for (int i = 0; i < kLabelCount; ++i) labelWidgets_[static_cast<std::size_t>(i)] = control(labelControlName(static_cast<Label>(i)));
    lineWidgets_.assign(kLineCount, nullptr);
    for (std::size_t i = 0; i < kLineCount; ++i) {
        const LineControl lc = lineControl(static_cast<Line>(i));
        const std::string name = lc.index < 0 ? std::string(lc.name) : arrayName(lc.name, lc.index);
        lineWidgets_[i] = qobject_cast<DiagramLine*>(control(qs(name)));
    }
    for (int i = 0; i < 10; ++i) i2cLines_[static_cast<std::size_t>(i)] = qobject_cast<DiagramLine*>(control(QString("I2CBus(%1)").arg(i)));
    for (int i = 0; i < 8; ++i) irqLines_[static_cast<std::size_t>(i)] = qobject_cast<DiagramLine*>(control(QString("IRQBus(%1)").arg(i)));
    for (int i = 0; i < 11; ++i) {
        dmaWriteLines_[static_cast<std::size_t>(i)] = qobject_cast<DiagramLine*>(control(QString("DMASchreibBus(%1)").arg(i)));
        dmaReadLines_[static_cast<std::size_t>(i)] = qobject_cast<DiagramLine*>(control(QString("DMALeseBus(%1)").arg(i)));
    }
}

QAction* MainWindow::addAction(QMenu* menu, const char* name) {
    auto* a = menu->addAction(qs(menuDesignCaption(name)));
    a->setObjectName(qs(name));
    actions_[qs(name)] = a;
    return a;
}

QMenu* MainWindow::addMenu(QMenu* parent, const char* name) {
    QMenu* m = parent != nullptr ? parent->addMenu(qs(menuDesignCaption(name))) : menuBar()->addMenu(qs(menuDesignCaption(name)));
    m->setObjectName(qs(name));
    m->menuAction()->setObjectName(qs(name));
    actions_[qs(name)] = m->menuAction();
    return m;
}

void MainWindow::buildMenus() {
    QMenu* file = addMenu(nullptr, "Menue_Datei");
    addAction(file, "Datei_Neu");
    addAction(file, "Datei_\xC3\x96" "ffnen");
    addAction(file, "Datei_Sichern")->setShortcut(QKeySequence(Qt::Key_F2));
    addAction(file, "Datei_Sichern_als");
    file->addSeparator();
    addAction(file, "ImportROMMenu");
    addAction(file, "ImportRAMMenu");
    file->addSeparator();
    addAction(file, "Druck_MikrocodeROM");
    addAction(file, "Druck_RAM");
    addAction(file, "Druckereinstellung");
    file->addSeparator();
    addAction(file, "Beenden");

    QMenu* editors = addMenu(nullptr, "Editor_Menu");
    addAction(editors, "ROM_Editor_Menu");
    addAction(editors, "RAM_Editor_Menu");
    addAction(editors, "Maschinenbefehl_Menu");

    QMenu* options = addMenu(nullptr, "Optionen");
    QMenu* mode = addMenu(options, "Simulationsmodus");
    addAction(mode, "Erkundungsmodus");
    addAction(mode, "Mikrocodesimulation");
    QMenu* level = addMenu(options, "Simulationsstufe");
    for (int i = 0; i < kLevelItemCount; ++i) {
        const auto item = static_cast<LevelItem>(i);
        if (item == LevelItem::Komplette_CPU || item == LevelItem::IC_Menue0 || item == LevelItem::Komplette_CPU_Peripherie) {
            level->addSeparator();
        }
        QAction* a = addAction(level, levelItemName(item));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, item] { clickLevel(item); });
    }
    QMenu* visibility = addMenu(options, "Sichtbarkeit");
    for (const char* name : {"LeitungssimulationMenue", "InternalActiveMenue", "RAMROMTrackingMenue"}) {
        QAction* a = addAction(visibility, name);
        a->setCheckable(true);
        a->setChecked(true);
        connect(a, &QAction::triggered, this, [this, name] { clickOption(name); });
    }
    addAction(options, "Registerbezeichnung");
    QMenu* language = addMenu(options, "Sprache_Menu");
    addAction(language, "Sprache_Deutsch");
    addAction(language, "Sprache_Englisch");

    QMenu* help = addMenu(nullptr, "Hilfefenster");
    addAction(help, "PerfIndexMenu");
    addAction(help, "Index");
    addAction(help, "Menue_Examples");
    addAction(help, "Infosueber");
}

void MainWindow::connectControls() {
    auto onAction = [this](const char* name, auto handler) {
        if (QAction* a = action(qs(name))) connect(a, &QAction::triggered, this, handler);
    };
    auto onButton = [this](const QString& name, auto handler) {
        if (auto* b = qobject_cast<QPushButton*>(control(name))) connect(b, &QPushButton::clicked, this, handler);
    };
    auto thenRender = [this](auto f) {
        return [this, f] {
            f();
            render();
        };
    };

    onAction("Beenden", [this] { close(); });
    onButton("Offschalter", [this] { close(); });
    onAction("Sprache_Deutsch", [this] { clickLanguage(0); });
    onAction("Sprache_Englisch", [this] { clickLanguage(1); });
    onAction("Erkundungsmodus", [this] { clickExplorationMode(); });
    onAction("Mikrocodesimulation", [this] { clickMicrocodeSimulation(); });
    onAction("Registerbezeichnung", [this] { clickRegisterLabels(); });
    onAction("Druckereinstellung", [this] { services_.printerSetup(this); });
    onAction("Index", [this] { services_.showHelp(""); });
    onAction("Menue_Examples", [this] { services_.showHelp("einleitung.htm"); });
    onAction("Infosueber", [this] { services_.showAbout(this); });
    onAction("Datei_Neu", [this] { clickNew(); });
    onAction("Datei_\xC3\x96" "ffnen", [this] { clickOpen(); });
    onAction("Datei_Sichern", thenRender([this] {
        run_->stopAllRuns();
        saveWork(machine(), *workUi_);
        showCaption();
    }));
    onAction("Datei_Sichern_als", thenRender([this] {
        run_->stopAllRuns();
        saveWorkAs(machine(), *workUi_);
        showCaption();
    }));

    onAction("ROM_Editor_Menu", [this] { openWindow("MikrocodeROM", true, false); });
    onAction("RAM_Editor_Menu", [this] { openWindow("ExternesRAM", true, false); });
    onAction("Maschinenbefehl_Menu", [this] { openWindow("Maschinensprachebefehle", true, false); });
    onAction("PerfIndexMenu", [this] { openWindow("PerformanceIndexForm", false, false); });
    onAction("Druck_MikrocodeROM", [this] { execWindow("DruckenROM"); });
    onAction("Druck_RAM", [this] { execWindow("DruckenRAM"); });
    onAction("ImportROMMenu", [this] { execWindow("ImportROMForm"); });
    onAction("ImportRAMMenu", [this] { execWindow("ImportRAMForm"); });
    onButton("Mikrocodespeicher", [this] {
        busy(true);
        openWindow("MikrocodeROM", false, true);
        busy(false);
    });
    onButton("ExternerSpeicher", [this] {
        busy(true);
        openWindow("ExternesRAM", false, false);
        busy(false);
    });
    onButton("Button_Maschinenbefehle", [this] {
        busy(true);
        openWindow("Maschinensprachebefehle", false, false);
        busy(false);
    });
    onButton("IODeviceButton", [this] { openWindow("IODevicesForm", false, false); });
    for (int i = 0; i <= 10; ++i) onButton(QString("ControllerConfigButton(%1)").arg(i), [this, i] { clickConfigButton(i); });

    // The Power frame and the clock buttons drive the run controller.
    onButton("Einzelphasetaste", thenRender([this] { run_->clickSinglePhase(); }));
    onButton("Dreiphasentakt", thenRender([this] { run_->clickTact(); }));
    onButton("FreeRun", thenRender([this] { run_->clickFreeRun(); }));
    onButton("LoadIncExecZyklus", thenRender([this] { run_->clickLoadIncExec(); }));
    onButton("Break_Point", thenRender([this] { run_->clickBreakPoint(); }));
    onButton("Grundzustand", thenRender([this] {
        run_->clickReset();
        setRegisterAlignment(Qt::AlignCenter);
    }));
    connect(speedbar_, &QScrollBar::valueChanged, this, [this](int value) {
        run_->setSpeed(value);
        render();
    });
    speedMonitor_ = new QTimer(this);
    speedMonitor_->setObjectName("SpeedMonitor");
    speedMonitor_->setInterval(2000);
    connect(speedMonitor_, &QTimer::timeout, this, [this] {
        run_->rateTick();
        render();
    });
    speedMonitor_->start();

    // F1 anywhere in the window opens the help at its start page.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { services_.showHelp(""); });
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
    o.text = std::move(text);
    // The shown value is gone from the label: the next display of it, even of
    // the same text, has to count as a change and replace the placeholder.
    DisplayModel& d = displayModel();
    d.setText(label, "");
    o.revision = d.revision(label);
    shownLabelRevision_[static_cast<std::size_t>(label)] = ~0ull;  // render it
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
    services_.storeLanguage(m.Sprache);
    closeSecondaryWindows(kAllSecondaryWindows);
    if (QAction* a = action("Sprache_Deutsch")) a->setEnabled(m.Sprache != 0);
    if (QAction* a = action("Sprache_Englisch")) a->setEnabled(m.Sprache != 1);
    MenueBeschriftungaendern();
    HauptfensterBeschriftungaendern();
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

void MainWindow::closeSecondaryWindows(const QStringList& names) {
    for (const QString& name : names) windowRegistry().unload(name);
}

void MainWindow::reloadEditorsHidden() {
    for (const QString& name : kEditorNames) windowRegistry().load(name);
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
void MainWindow::render() {
    renderDiagram();
    renderControls();
    renderLabels();
    renderLines();
    renderMenus();
}

void MainWindow::renderDiagram() {
    if (diagram_.generation() == shownDiagram_) return;
    shownDiagram_ = diagram_.generation();
    // Many widgets change at once: one repaint for all of them.
    setUpdatesEnabled(false);
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        const char v = diagram_.visible(static_cast<int>(i)) ? 1 : 0;
        if (shownVisible_[i] != v) {
            shownVisible_[i] = v;
            widgets_[i]->setVisible(v != 0);
        }
        const int h = diagram_.height(static_cast<int>(i));
        if (shownHeight_[i] != h) {
            shownHeight_[i] = h;
            widgets_[i]->resize(widgets_[i]->width(), h);
        }
    }
    for (int s = 0; s < kSpecChars; ++s) {
        if (auto* l = qobject_cast<QLabel*>(control(QString("SpecChar(%1)").arg(s)))) {
            QPalette p = l->palette();
            const QColor c = rgbColour(diagram_.specCharColour[static_cast<std::size_t>(s)]);
            if (p.color(QPalette::WindowText) != c) {
                p.setColor(QPalette::WindowText, c);
                l->setPalette(p);
            }
        }
    }
    setUpdatesEnabled(true);
}

void MainWindow::renderLabels() {
    const DisplayModel& d = displayModel();
    for (int i = 0; i < kLabelCount; ++i) {
        const auto label = static_cast<Label>(i);
        const std::uint64_t rev = d.revision(label);
        Override& o = overrides_[static_cast<std::size_t>(i)];
        if (o.active && rev != o.revision) o.active = false;  // a newer value replaces the placeholder
        const std::uint64_t shown = o.active ? (rev ^ 0x8000000000000000ull) : rev;
        if (shownLabelRevision_[static_cast<std::size_t>(i)] == shown) continue;
        shownLabelRevision_[static_cast<std::size_t>(i)] = shown;
        QWidget* w = labelWidgets_[static_cast<std::size_t>(i)];
        if (w == nullptr) continue;
        if (o.active) {
            setWidgetText(w, qs(o.text));
        } else if (rev != 0) {
            const std::string& text = d.text(label);
            setWidgetText(w, fromRomText(label) ? qs(cp1252ToUtf8(text)) : qs(text));
        }
    }
}

void MainWindow::renderLines() {
    const DisplayModel& d = displayModel();
    auto applyLines = [&] {
        const auto& colours = d.lineColours();
        const int n = std::min<int>(d.lineCount(), static_cast<int>(lineWidgets_.size()));
        for (int i = 0; i < n; ++i) {
            if (colours[static_cast<std::size_t>(i)] == shownLines_[static_cast<std::size_t>(i)]) continue;
            shownLines_[static_cast<std::size_t>(i)] = colours[static_cast<std::size_t>(i)];
            if (DiagramLine* w = lineWidgets_[static_cast<std::size_t>(i)]) w->setColour(static_cast<QRgb>(colours[static_cast<std::size_t>(i)]));
        }
        shownLinesRevision_ = d.linesRevision();
    };
    auto applyBus = [&] {
        const PeripheryBusDisplay& bus = d.peripheryBus();
        auto apply = [](const auto& now, auto& shown, const auto& widgets) {
            for (std::size_t i = 0; i < now.size(); ++i) {
                if (now[i] == shown[i]) continue;
                shown[i] = now[i];
                if (widgets[i] != nullptr) widgets[i]->setColour(static_cast<QRgb>(now[i]));
            }
        };
        apply(bus.I2CBus, shownBus_.I2CBus, i2cLines_);
        apply(bus.IRQBus, shownBus_.IRQBus, irqLines_);
        apply(bus.DMASchreibBus, shownBus_.DMASchreibBus, dmaWriteLines_);
        apply(bus.DMALeseBus, shownBus_.DMALeseBus, dmaReadLines_);
        auto showLabels = [this](const auto& visible, const char* name) {
            for (std::size_t i = 1; i < visible.size(); ++i) {
                if (QWidget* w = control(QString("%1(%2)").arg(name).arg(i))) {
                    if (w->isHidden() == visible[i]) w->setVisible(visible[i]);
                }
            }
        };
        showLabels(bus.IRQStatusLabelVisible, "IRQStatusLabel");
        showLabels(bus.I2CStatusLabelVisible, "I2CStatusLabel");
        showLabels(bus.DMAStatusLabelVisible, "DMAStatusLabel");
        shownBusRevision_ = d.peripheryBusRevision();
    };
    const bool linesChanged = d.linesRevision() != shownLinesRevision_;
    const bool busChanged = d.peripheryBusRevision() != shownBusRevision_;
    // The DMA lines belong to both; the later change wins.
    if (linesChanged && busChanged && d.peripheryBusRevision() < d.linesRevision()) {
        applyBus();
        applyLines();
    } else {
        if (linesChanged) applyLines();
        if (busChanged) applyBus();
    }
}

void MainWindow::renderControls() {
    const DisplayModel& d = displayModel();
    if (d.controlsRevision() == shownControlsRevision_) return;
    shownControlsRevision_ = d.controlsRevision();
    const ControlStates& c = d.controls();
    auto enable = [this](const QString& name, bool on) {
        if (QWidget* w = control(name)) w->setEnabled(on);
    };
    enable("Einzelphasetaste", c.singlePhaseEnabled);
    enable("Dreiphasentakt", c.tactEnabled);
    enable("FreeRun", c.freeRunEnabled);
    enable("LoadIncExecZyklus", c.lieEnabled);
    enable("Break_Point", c.breakPointEnabled);
    for (const char* name : {"Dreiphasentakt", "FreeRun", "LoadIncExecZyklus", "Break_Point"}) {
        if (QWidget* w = control(name)) w->setVisible(c.runButtonsVisible);
    }
    enable("ExternerSpeicher", c.editorsEnabled);
    enable("Mikrocodespeicher", c.editorsEnabled);
    enable("Beschreibung", c.editorsEnabled);
    enable("Speedbar", c.simulationControlsEnabled);
    for (const QString& name : editButtonNames()) enable(name, c.editButtonsEnabled);
    enable("Grundzustand", true);
    // A launcher whose window does not exist yet stays disabled.
    auto& registry = windowRegistry();
    for (int i = 0; i <= 10; ++i) {
        enable(QString("ControllerConfigButton(%1)").arg(i), c.editButtonsEnabled && registry.isRegistered(configDialogName(i)));
    }
    enable("IODeviceButton", c.editButtonsEnabled && registry.isRegistered("IODevicesForm"));
    enable("Button_Maschinenbefehle", c.editButtonsEnabled && registry.isRegistered("Maschinensprachebefehle"));
    if (c.simulationControlsEnabled) {
        modeMenu_.dateiSichern = modeMenu_.dateiSichernAls = true;
        modeMenu_.druckRAM = modeMenu_.druckMikrocodeROM = true;
    }
}

void MainWindow::renderMenus() {
    auto& registry = windowRegistry();
    auto set = [this](const char* name, bool on) {
        if (QAction* a = action(qs(name))) a->setEnabled(on);
    };
    set("Erkundungsmodus", modeMenu_.erkundungsmodus);
    set("Mikrocodesimulation", modeMenu_.mikrocodesimulation);
    set("Datei_Sichern", modeMenu_.dateiSichern);
    set("Datei_Sichern_als", modeMenu_.dateiSichernAls);
    set("Druck_RAM", modeMenu_.druckRAM && registry.isRegistered("DruckenRAM"));
    set("Druck_MikrocodeROM", modeMenu_.druckMikrocodeROM && registry.isRegistered("DruckenROM"));
    set("ImportRAMMenu", modeMenu_.importRAM && registry.isRegistered("ImportRAMForm"));
    set("ImportROMMenu", modeMenu_.importROM && registry.isRegistered("ImportROMForm"));
    set("ROM_Editor_Menu", registry.isRegistered("MikrocodeROM"));
    set("RAM_Editor_Menu", registry.isRegistered("ExternesRAM"));
    set("Maschinenbefehl_Menu", registry.isRegistered("Maschinensprachebefehle"));
    set("PerfIndexMenu", registry.isRegistered("PerformanceIndexForm"));
    for (int i = 0; i < kLevelItemCount; ++i) {
        QAction* a = action(levelItemName(static_cast<LevelItem>(i)));
        const bool on = levels_.checked(static_cast<LevelItem>(i));
        if (a != nullptr && a->isChecked() != on) {
            const QSignalBlocker block(a);
            a->setChecked(on);
        }
    }
    const bool editorsOn = displayModel().controls().editorsEnabled;
    if (QWidget* w = control("Mikrocodespeicher")) w->setEnabled(editorsOn && registry.isRegistered("MikrocodeROM"));
    if (QWidget* w = control("ExternerSpeicher")) w->setEnabled(editorsOn && registry.isRegistered("ExternesRAM"));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    MachineState& m = machine();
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
    // A run that yields to this close ends before anything goes away.
    run_->stopAllRuns();
    speedMonitor_->stop();
    services_.closeAllHelp();
    services_.closingWait();
    windowRegistry().hideLoaded(kAllSecondaryWindows);
    event->accept();
    QCoreApplication::exit(0);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        windowRegistry().hideLoaded(minimiseHideList());
    }
    QMainWindow::changeEvent(event);
}

}  // namespace tw
