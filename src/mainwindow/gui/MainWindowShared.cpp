/*
 * Connects the display model's labels and the program's windows to their names, and writes texts
 * into widgets. The label table is read both ways: by position to get a control's name, by search
 * to get the label for a name. The name lists are built on first use and handed out by reference,
 * so rendering can ask for them again without building them anew.
 */
#include "mainwindow/gui/MainWindowShared.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tw::mainwindow_detail {
// The label's value is the index, so the table must keep the order of the Label enumeration; a
// swapped pair would send texts to the wrong controls. One name is split after \xC3\xBC, the UTF-8
// bytes of ü, because the hex escape would otherwise run on into the b and e that follow.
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

// Only the exact name matches, index and brackets included; a result of 0 or more casts straight
// back to Label.
int labelOfControl(std::string_view name) {
    for (int i = 0; i < kLabelCount; ++i) {
        if (name == labelControlName(static_cast<Label>(i))) return i;
    }
    return -1;
}


// The first widget type that fits takes the text; a null pointer or another type falls through
// without effect. Comparing first matters most for the text box, where setPlainText resets the
// cursor and undo history even for equal text.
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

const QStringList& editButtonNames() {
    static const QStringList list = [] {
    QStringList names = {"Button_MCROM_MCAR", "Button_MCN", "Button_MCAR_MCAR", "Button_MCAR_Next", "Button_MCOP",
                         "Button_Maske", "Button_CC", "Button_MAR", "Button_Maschinenbefehle", "Button_MDR",
                         "Button_CC_Register", "Button_X_Register", "Button_Y_Register", "Button_Z_Register",
                         "Button_CC_Register_ALU", "MC_Button", "MCNext_Button", "ALU_FC_Button", "X_Bus_Button",
                         "Y_Bus_Button", "Z_Bus_Button", "IOSchalter_Button", "IOModus_Button", "IODeviceButton"};
    for (int i = 0; i < 8; ++i) names << QString("Button_Register(%1)").arg(i);
    // The end is inclusive, giving indices 0 to 10, the same range renderControls walks again for
    // its registry check.
    for (int i = 0; i <= 10; ++i) names << QString("ControllerConfigButton(%1)").arg(i);
    return names;
    }();
    return list;
}

const QStringList& editorNames() {
    static const QStringList list = {"MikrocodeROM", "ExternesRAM", "Maschinensprachebefehle"};
    return list;
}

const QStringList& allSecondaryWindows() {
    static const QStringList list = {
    "MikrocodeROM", "ExternesRAM", "Maschinensprachebefehle", "SystemzahlEditor", "PerformanceIndexForm",
    "ImportRAMForm", "ImportROMForm", "DruckenRAM", "DruckenROM", "DMAControllerForm", "I2CControllerForm",
    "IRQControllerForm", "PortICForm", "DispICForm", "EventICForm", "ClockICForm", "SensorICForm", "KeyBoardICForm",
    "OutputBufferICForm", "InputBufferICForm", "IODevicesForm"};
    return list;
}

// Holds the names of allSecondaryWindows in the same order without the three of editorNames. The
// lists are written out separately, so a new dialog has to be entered in both.
const QStringList& dialogsClosedByModeEntry() {
    static const QStringList list = {
    "SystemzahlEditor", "PerformanceIndexForm", "ImportRAMForm", "ImportROMForm", "DruckenRAM", "DruckenROM",
    "DMAControllerForm", "I2CControllerForm", "IRQControllerForm", "PortICForm", "DispICForm", "EventICForm",
    "ClockICForm", "SensorICForm", "KeyBoardICForm", "OutputBufferICForm", "InputBufferICForm", "IODevicesForm"};
    return list;
}

}  // namespace tw::mainwindow_detail
