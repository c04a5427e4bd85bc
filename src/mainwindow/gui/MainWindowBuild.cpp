// Building the window: the diagram's widgets from the diagram table, the menu bar, the connections.
#include "mainwindow/gui/MainWindow.h"
#include "mainwindow/gui/MainWindowShared.h"

#include "captions/MainWindowCaptions.h"
#include "captions/gui/ElementEditButtons.h"
#include "captions/gui/ExplanationClicks.h"
#include "core/LineSimulation.h"
#include "core/MachineState.h"
#include "mainwindow/DiagramLayout.h"
#include "mainwindow/gui/DiagramWidgets.h"
#include "mainwindow/gui/MainWindowServices.h"
#include "periphery/KeyPad.h"
#include "workfiles/WorkSaving.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocument>
#include <QTimer>

#include <cstdlib>

namespace tw {

using namespace mainwindow_detail;

namespace {
// A twip is 1/1440 inch, so at 96 pixels per inch one pixel is 1440 / 96 = 15 twips. The diagram
// table holds pixels and the key pad's frame size is in twips; a frame 200 pixels wide is 3000
// there.
constexpr int kTwipsPerPixel = 15;
// The diagram's background, 00C000H written blue-green-red.
const QColor kBackground = rgbColour(fromBgrColour(0x00C000));

// Compares the whole name, so an element of a control array, with its index in brackets, does not
// match. The general registers are not in the list, because buildDiagram picks them out by prefix
// before it asks here.
bool isRegisterBox(const std::string& name) {
    static const char* const kRegisters[] = {"X_Register", "Y_Register", "Z_Register", "CC_Register_ALU", "CC_Register",
                                             "MAR", "MDR", "MCAR_Speicher", "MCN", "MCAR_Maske", "MCAR_CC_Register",
                                             "MCOP", "MCAR_Faktor", "MCAR_Adressrechner", "NextMCAR_Adressrechner"};
    for (const char* r : kRegisters) {
        if (name == r) return true;
    }
    return false;
}
}  // namespace

// Makes one widget per row of the diagram table and stores it under the row's index, so rows and
// widgets_ stay parallel. The passes after the main loop need the complete set: they fix the
// stacking and look up the widgets of labels and lines once, so that rendering can reach them by
// index. Has to run before connectControls, which looks for these widgets.
void MainWindow::buildDiagram() {
    auto* central = new QWidget(this);
    central->setObjectName("Diagram");
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // background set below would not show.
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
    // Where no family is called Monospace, the hint makes Qt choose a fixed-pitch font instead of
    // a proportional one.
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPointSizeF(7.5);
    mono.setBold(false);

    const auto& controls = diagramControls();
    widgets_.assign(controls.size(), nullptr);
    keyPadKey_.assign(controls.size(), 0);
    const QColor panel(232, 236, 226);
    QFont frameTitle = small;
    frameTitle.setPointSizeF(7.0);
    frameTitle.setBold(true);
    frameTitle.setStretch(QFont::SemiCondensed);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlEntry& c = controls[i];
        // A negative parent means the diagram itself. Otherwise the parent's widget must already
        // exist, so the table has to list a frame or unit before the controls inside it; a null
        // parent would turn the control into a window of its own.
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
            if (c.name == "KeyPadFrame") {
                // The key pad lays its keys out in the frame's size, in twips.
                KeyPadState& pad = keyPad();
                // The table's pixels are converted before comparing, so a frame 100 pixels wide
                // matches a stored 1500. The layout is set again when the size differs, after both
                // new values are stored and before the keys are created.
                if (pad.frameWidth != c.rect.w * kTwipsPerPixel || pad.frameHeight != c.rect.h * kTwipsPerPixel) {
                    pad.frameWidth = c.rect.w * kTwipsPerPixel;
                    pad.frameHeight = c.rect.h * kTwipsPerPixel;
                    KeyPad_SetLayout(pad.KeyPadLayout);
                }
                // Rows named PF(n) fetch their widget with periphery_.key() further down instead
                // of making one, so the keys have to be created here, with their frame.
                periphery_.createKeys(g);
            }
            w = g;
            break;
        }
        case ControlKind::Label: {
            // The test for a negative parent comes first, because cast to size_t a -1 would index
            // far outside the table.
            const bool inUnit = c.parent >= 0 && controls[static_cast<std::size_t>(c.parent)].kind == ControlKind::AluBox;
            // Texts inside a unit's outline stay clear of its slanted sides.
            auto* l = inUnit ? new UnitLabel(text, parentWidget) : new QLabel(text, parentWidget);
            // By default QLabel guesses the format and would render a text that looks like HTML as
            // rich text.
            l->setTextFormat(Qt::PlainText);
            // rfind with position 0 is a starts-with test: it looks at the beginning of the name
            // and nowhere else. These labels get their own 7 point font here, and the common font
            // assignment below leaves them out for that reason.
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
            } else if (isRegisterBox(c.name)) {
                // Registers are drawn as boxes, so the lines that end on them visibly meet them.
                l->setFrameShape(QFrame::Box);
                l->setAutoFillBackground(true);
                QPalette p = l->palette();
                p.setColor(QPalette::Window, Qt::white);
                p.setColor(QPalette::WindowText, QColor(30, 30, 30));
                l->setPalette(p);
                l->setIndent(3);
            } else if (inUnit) {
                l->setAlignment(Qt::AlignCenter);
            } else if (c.name.rfind("SpecChar(", 0) == 0) {
                l->setAlignment(Qt::AlignCenter);
                // "SpecChar(" has nine characters, so the pointer stands on the first digit, and
                // atoi stops at the bracket: "SpecChar(12)" gives 12. The label still gets its
                // font, name and place below like other controls.
                periphery_.adoptSpecChar(std::atoi(c.name.c_str() + 9), l);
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
            // Tab reaches the button, but a mouse click on it does not take the keyboard focus
            // away from the control that has it.
            b->setFocusPolicy(Qt::TabFocus);
            w = b;
            break;
        }
        case ControlKind::TextBox: {
            auto* t = new QPlainTextEdit(text, parentWidget);
            t->setReadOnly(true);
            t->document()->setDocumentMargin(2);  // a word's text fits four lines of its box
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
            // Gives 32 positions, 0 to 31, and the value goes unchanged to the run controller's
            // setSpeed. The range is set before connectControls connects valueChanged, so building
            // the bar triggers no speed change.
            s->setRange(0, 31);
            s->setSingleStep(1);
            s->setPageStep(4);
            // Tab reaches it; Right and Up speed up, Left and Down slow down
            // (a bare QScrollBar inverts its keys for scrolling content).
            s->setFocusPolicy(Qt::StrongFocus);
            s->setInvertedControls(false);
            // connectControls uses this pointer as a signal's sender, so the table's scroll bar
            // row must have been built by then.
            speedbar_ = s;
            w = s;
            break;
        }
        case ControlKind::Check:
            // "PF(" has three characters, so "PF(7)" asks for key 7. If there is no such key, or
            // the name has another form, w stays null and a plain check box is made instead.
            if (c.name.rfind("PF(", 0) == 0) w = periphery_.key(std::atoi(c.name.c_str() + 3));
            if (w != nullptr) {
                keyPadKey_[i] = 1;
            } else {
                w = new QCheckBox(parentWidget);
            }
            break;
        case ControlKind::Display:
            w = periphery_.createDisplay(c.name, parentWidget);
            // An empty widget stands in for a display that was not created, since the code below
            // calls methods on w without testing it.
            if (w == nullptr) w = new QWidget(parentWidget);
            break;
        case ControlKind::AluBox:
            w = new UnitBox(parentWidget);
            break;
        }
        if (keyPadKey_[i] != 0) {
            widgets_[i] = w;  // font, place and visibility are the key pad's
            continue;
        }
        // Frames keep their bold title font and the general registers their 7 point one, both set
        // above. Other controls get the small font, text boxes the fixed-pitch one.
        if (c.kind != ControlKind::Frame && c.name.rfind("Allzweckregister", 0) != 0) w->setFont(c.kind == ControlKind::TextBox ? mono : small);
        // Must follow the common font assignment, which would otherwise overwrite this smaller
        // size.
        if (c.name == "MaskenALULabel" || c.name.rfind("SpecChar(", 0) == 0) {
            QFont f = small;
            f.setPointSizeF(6.5);
            w->setFont(f);
        }
        w->setObjectName(qs(c.name));
        w->setGeometry(c.rect.x, c.rect.y, c.rect.w, c.rect.h);
        if (!c.visibleAtDesign) w->hide();
        widgets_[i] = w;
    }
    // A word's text fits its box whole: no scroll bar takes the width it wraps in.
    for (const char* name : {"MCDR_Speicher", "MCDR_Adressrechner"}) {
        if (auto* t = qobject_cast<QPlainTextEdit*>(control(name))) t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Lines and line labels lie over the frames they cross.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // raise() puts a widget on top of its present siblings, so it waits until the whole
        // diagram exists. Since the loop follows the table, a later line ends up above an earlier
        // one with the same parent.
        if (controls[i].kind == ControlKind::Line || controls[i].kind == ControlKind::LineLabel) widgets_[i]->raise();
    }
    shownVisible_.assign(controls.size(), 2);  // neither shown nor hidden yet
    shownHeight_.resize(controls.size());
    // Starts from the table's heights, which setGeometry has applied above, except for keys of the
    // key pad, whose geometry is not set here.
    for (std::size_t i = 0; i < controls.size(); ++i) shownHeight_[i] = controls[i].rect.h;

    for (int i = 0; i < kLabelCount; ++i) labelWidgets_[static_cast<std::size_t>(i)] = control(labelControlName(static_cast<Label>(i)));
    lineWidgets_.assign(kLineCount, nullptr);
    for (std::size_t i = 0; i < kLineCount; ++i) {
        const LineControl lc = lineControl(static_cast<Line>(i));
        // A negative index marks a line that is a single control; otherwise the name of the array
        // element is built from name and index.
        const std::string name = lc.index < 0 ? std::string(lc.name) : arrayName(lc.name, lc.index);
        // The cast gives null when the control found is not a DiagramLine.
        lineWidgets_[i] = qobject_cast<DiagramLine*>(control(qs(name)));
    }
    for (int i = 0; i < 10; ++i) i2cLines_[static_cast<std::size_t>(i)] = qobject_cast<DiagramLine*>(control(QString("I2CBus(%1)").arg(i)));
    for (int i = 0; i < 8; ++i) irqLines_[static_cast<std::size_t>(i)] = qobject_cast<DiagramLine*>(control(QString("IRQBus(%1)").arg(i)));
    // The DMA lines 0 are the line model's alone, 10 the periphery's; 1 to 9
    // both hold alike and are painted from the periphery's view.
    for (int i = 1; i < 11; ++i) {
        dmaWriteLines_[static_cast<std::size_t>(i)] = qobject_cast<DiagramLine*>(control(QString("DMASchreibBus(%1)").arg(i)));
        dmaReadLines_[static_cast<std::size_t>(i)] = qobject_cast<DiagramLine*>(control(QString("DMALeseBus(%1)").arg(i)));
        // Both models know these lines, so one of them has to give up the widget. For i = 4 it
        // stays in dmaWriteLines_[4], while the entry for dmaSchreibBus(4) in lineWidgets_ becomes
        // null. This has to come after the loop that fills lineWidgets_, and whoever walks that
        // vector must expect null entries.
        if (i <= 9) {
            lineWidgets_[static_cast<std::size_t>(dmaSchreibBus(i))] = nullptr;
            lineWidgets_[static_cast<std::size_t>(dmaLeseBus(i))] = nullptr;
        }
    }
}

// Files the action under its name, which stays the key when the caption changes with the language.
// A name used twice would replace the earlier entry in actions_, while the earlier item stayed in
// its menu.
QAction* MainWindow::addAction(QMenu* menu, const char* name) {
    auto* a = menu->addAction(qs(menuDesignCaption(name)));
    a->setObjectName(qs(name));
    actions_[qs(name)] = a;
    return a;
}

// Without a parent the menu goes into the menu bar. What is filed in actions_ is the menu's own
// action, so a menu's entry can be captioned, enabled or hidden like a simple item.
QMenu* MainWindow::addMenu(QMenu* parent, const char* name) {
    QMenu* m = parent != nullptr ? parent->addMenu(qs(menuDesignCaption(name))) : menuBar()->addMenu(qs(menuDesignCaption(name)));
    m->setObjectName(qs(name));
    m->menuAction()->setObjectName(qs(name));
    actions_[qs(name)] = m->menuAction();
    return m;
}

// Has to run before connectControls, which finds most of these items by name. The level and
// visibility items are connected here instead, as their loops have the item or name at hand.
void MainWindow::buildMenus() {
    QMenu* file = addMenu(nullptr, "Menue_Datei");
    addAction(file, "Datei_Neu");
    // The two escapes are the UTF-8 bytes of the capital O umlaut. The literal is split because a
    // hex escape takes in all hex digits that follow, and the f of "ffnen" is one. connectControls
    // must spell the name with the same bytes to find the action.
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
        // Qt has already toggled the check mark when the handler runs. Setting a mark from code
        // emits toggled but not triggered, so updating the menu does not call clickLevel again.
        connect(a, &QAction::triggered, this, [this, item] { clickLevel(item); });
    }
    QMenu* visibility = addMenu(options, "Sichtbarkeit");
    for (const char* name : {"LeitungssimulationMenue", "InternalActiveMenue", "RAMROMTrackingMenue"}) {
        QAction* a = addAction(visibility, name);
        a->setCheckable(true);
        a->setChecked(true);
        // Capturing the bare pointer is sound because the names are string literals, which live as
        // long as the program.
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

// Ties menu items, buttons, speed bar, timer and F1 to their operations. The widgets and actions
// must exist already, since they are looked up by name and a name that is not found is passed over
// without a message.
void MainWindow::connectControls() {
    auto onAction = [this](const char* name, auto handler) {
        if (QAction* a = action(qs(name))) connect(a, &QAction::triggered, this, handler);
    };
    auto onButton = [this](const QString& name, auto handler) {
        if (auto* b = qobject_cast<QPushButton*>(control(name))) connect(b, &QPushButton::clicked, this, handler);
    };
    auto thenRender = [this](auto f) {
        // f is captured by value, because the parameter is gone by the time the signal fires.
        // render() comes after f has returned, so the window shows the state f left behind.
        return [this, f] {
            f();
            render();
        };
    };

    // The menu item and the off switch both go through close(), so closeEvent handles them in the
    // same way as the window's own close button.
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
        // The runs are stopped before the machine is written, and the caption is refreshed after
        // the save.
        run_->stopAllRuns();
        saveWork(machine(), *workUi_);
        showCaption();
    }));
    onAction("Datei_Sichern_als", thenRender([this] {
        run_->stopAllRuns();
        saveWorkAs(machine(), *workUi_);
        showCaption();
    }));

    // The flags are restoreMinimised and forceNormal. The editor items of the menu ask for a
    // minimised window to be restored; of the diagram's buttons, Mikrocodespeicher forces the
    // normal state and the others pass false for both.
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
    connectElementEditButtons(*this);
    onButton("IODeviceButton", [this] { openWindow("IODevicesForm", false, false); });
    // The bounds match the indexes configDialogName accepts. Each handler holds its own copy of i,
    // so button 3 still passes 3 after the loop has ended.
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
        // The reset shows the current word, also when its text is the one a placeholder hid.
        dropLabelOverride(Label::MCDR_Speicher);
    }));
    // valueChanged reports changes made by mouse, by keys or from code, but not setting the value
    // the bar already has.
    connect(speedbar_, &QScrollBar::valueChanged, this, [this](int value) {
        run_->setSpeed(value);
        render();
    });
    speedMonitor_ = new QTimer(this);
    speedMonitor_->setObjectName("SpeedMonitor");
    // The run controller gets a rateTick about every two seconds, starting now and not waiting for
    // a run to begin. The timer belongs to the window and is destroyed with it.
    speedMonitor_->setInterval(2000);
    connect(speedMonitor_, &QTimer::timeout, this, [this] {
        run_->rateTick();
        render();
    });
    speedMonitor_->start();

    // F1 anywhere in the window opens the help at its start page.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // The key works whichever control has the focus, as long as this window is the active one.
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { services_.showHelp(""); });

    installExplanationBoxes(*this, services_);
}

}  // namespace tw
