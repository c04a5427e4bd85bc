// Rendering: the window shows what the display model and the diagram model hold.
#include "mainwindow/gui/MainWindow.h"
#include "mainwindow/gui/MainWindowShared.h"

#include "core/MachineObserver.h"
#include "core/Windows1252.h"
#include "mainwindow/gui/DiagramWidgets.h"
#include "windowparts/WindowRegistry.h"

#include <QAction>
#include <QLabel>

namespace tw {

using namespace mainwindow_detail;

// Runs at the screen's rate during a run and after every action: it compares
// revisions and touches only what changed, and Qt coalesces the repaints.
void MainWindow::render() {
    // The windows that follow a tracked run move their selection here, once.
    // A measurement's notes are void (it puts the machine back): not shown.
    if (run_->insideRunLoop()) notifyCatchUp(CatchUp::AtRepaint);
    // renderControls has to come before renderMenus: it can raise menu flags and sets the two
    // memory buttons by the editor state alone, and renderMenus then reads those flags and narrows
    // those buttons.
    renderDiagram();
    renderControls();
    renderLabels();
    renderLines();
    // No menu changes while a run goes unless the view or the controls do.
    const bool menusDue = !run_->insideRunLoop() || shownMenusControls_ != displayModel().controlsRevision() ||
                          shownMenusDiagram_ != diagram_.generation();
    // Outside a run loop this holds on each call, so a change in the window registry or in levels_
    // reaches the menus even when neither revision moved.
    if (menusDue) {
        shownMenusControls_ = displayModel().controlsRevision();
        shownMenusDiagram_ = diagram_.generation();
        renderMenus();
    }
    periphery_.refresh();
}

// Copies visibility and height from the diagram model to the widgets. An unchanged generation
// skips the whole pass; otherwise shownVisible_ and shownHeight_ hold what each widget was last
// given, and a widget is touched only where its own value differs. These arrays, keyPadKey_ and
// the model share the index of widgets_.
void MainWindow::renderDiagram() {
    if (diagram_.generation() == shownDiagram_) return;
    shownDiagram_ = diagram_.generation();
    // Many widgets change at once: one repaint for all of them.
    setUpdatesEnabled(false);
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        if (keyPadKey_[i] != 0) continue;  // the key pad's layout shows and places its keys
        const char v = diagram_.visible(static_cast<int>(i)) ? 1 : 0;
        if (shownVisible_[i] != v) {
            shownVisible_[i] = v;
            widgets_[i]->setVisible(v != 0);
        }
        // Only the height follows the model; the width is read back from the widget and passed on
        // unchanged.
        const int h = diagram_.height(static_cast<int>(i));
        if (shownHeight_[i] != h) {
            shownHeight_[i] = h;
            widgets_[i]->resize(widgets_[i]->width(), h);
        }
    }
    // Must be reached on every path once updates are off, or the window stops painting; an early
    // return added to the loop would break that.
    setUpdatesEnabled(true);
}

// Decides by revision, not by comparing strings, which labels need a new text. A label shows
// either the model's text or the placeholder from overrides_, and a key for what was last shown is
// kept per label.
void MainWindow::renderLabels() {
    const DisplayModel& d = displayModel();
    for (int i = 0; i < kLabelCount; ++i) {
        const auto label = static_cast<Label>(i);
        const std::uint64_t rev = d.revision(label);
        const Override& o = overrides_[static_cast<std::size_t>(i)];
        // A newer value replaces the placeholder; a model restored to the
        // revision the placeholder covered (after a measurement) shows it again.
        const bool placeholder = o.active && rev == o.revision;
        // The top bit marks the placeholder, so it and the real value of one revision count as
        // different. At revision 5 the placeholder's key is 0x8000000000000005; once it is
        // switched off the key is 5, which differs, and the model's text is written.
        const std::uint64_t shown = placeholder ? (rev ^ 0x8000000000000000ull) : rev;
        if (shownLabelRevision_[static_cast<std::size_t>(i)] == shown) continue;
        shownLabelRevision_[static_cast<std::size_t>(i)] = shown;
        QWidget* w = labelWidgets_[static_cast<std::size_t>(i)];
        // The key is stored before this test, so a label without a widget is passed over early
        // until its key changes.
        if (w == nullptr) continue;
        if (placeholder) {
            // With revision 0 and no placeholder neither branch runs, and the widget keeps the
            // text it has.
            setWidgetText(w, qs(o.text));
        } else if (rev != 0) {
            const std::string& text = d.text(label);
            setWidgetText(w, fromRomText(label) ? qs(cp1252ToUtf8(text)) : qs(text));
        }
    }
}

// Brings over the line model and the periphery's buses, each guarded by its own revision, so a
// change in one does not cause a walk through the other. Both compare colour by colour with a
// stored copy and call setColour just for lines that differ.
void MainWindow::renderLines() {
    const DisplayModel& d = displayModel();
    auto applyLines = [&] {
        const auto& colours = d.lineColours();
        // The smaller size bounds the loop, so a model with more lines than the window has widgets
        // does not index past lineWidgets_.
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
        // Only the length of now bounds the loop, so shown and widgets must be at least as long
        // for each of the four buses.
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
            // Starts at 1: the labels with index 0 are display model labels that get their text in
            // renderLabels, and their visibility is not set here.
            for (std::size_t i = 1; i < visible.size(); ++i) {
                if (QWidget* w = control(QString("%1(%2)").arg(name).arg(i))) {
                    // isHidden is the widget's own flag and, unlike isVisible, does not depend on
                    // whether the parent is on screen. Equal values mean a mismatch: hidden and
                    // wanted visible leads to a show, not hidden and not wanted to a hide.
                    if (w->isHidden() == visible[i]) w->setVisible(visible[i]);
                }
            }
        };
        showLabels(bus.IRQStatusLabelVisible, "IRQStatusLabel");
        showLabels(bus.I2CStatusLabelVisible, "I2CStatusLabel");
        showLabels(bus.DMAStatusLabelVisible, "DMAStatusLabel");
        shownBusRevision_ = d.peripheryBusRevision();
    };
    // Each line is painted from one of the two views (the DMA lines 1 to 9
    // from the periphery's, which holds the same colours as the line model).
    if (d.linesRevision() != shownLinesRevision_) applyLines();
    if (d.peripheryBusRevision() != shownBusRevision_) applyBus();
}

// Applies the control states when their revision moved. Controls are found by name, and a name
// without a widget is skipped. Some names are set twice and the later call wins, so the order of
// the steps is part of the result.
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
    periphery_.setKeysEnabled(c.editButtonsEnabled);
    enable("Grundzustand", true);
    // A launcher whose window does not exist yet stays disabled.
    auto& registry = windowRegistry();
    // These names, like the two buttons below, are also in editButtonNames(), so the loop above
    // has already set them by editButtonsEnabled alone. This pass must follow it to switch off
    // those whose window is not registered.
    for (int i = 0; i <= 10; ++i) {
        enable(QString("ControllerConfigButton(%1)").arg(i), c.editButtonsEnabled && registry.isRegistered(configDialogName(i)));
    }
    enable("IODeviceButton", c.editButtonsEnabled && registry.isRegistered("IODevicesForm"));
    enable("Button_Maschinenbefehle", c.editButtonsEnabled && registry.isRegistered("Maschinensprachebefehle"));
    // The flags are only raised here; with the simulation controls off they keep their values.
    // renderMenus turns them into enabled actions.
    if (c.simulationControlsEnabled) {
        modeMenu_.dateiSichern = modeMenu_.dateiSichernAls = true;
        modeMenu_.druckRAM = modeMenu_.druckMikrocodeROM = true;
    }
}

// An entry is enabled when its mode flag, if it has one, is set and its window, if it names one,
// is registered. Names without an action are passed over.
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
            // With signals blocked, slots connected to the action do not run for a change that
            // came from levels_ itself.
            const QSignalBlocker block(a);
            a->setChecked(on);
        }
    }
    // renderControls enables these two buttons from editorsEnabled alone; adding the registry
    // check here switches a button off again when its editor is not registered.
    const bool editorsOn = displayModel().controls().editorsEnabled;
    if (QWidget* w = control("Mikrocodespeicher")) w->setEnabled(editorsOn && registry.isRegistered("MikrocodeROM"));
    if (QWidget* w = control("ExternerSpeicher")) w->setEnabled(editorsOn && registry.isRegistered("ExternesRAM"));
}

}  // namespace tw
