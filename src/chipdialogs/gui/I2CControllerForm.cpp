/*
 * Builds a fixed-size window over the I2C registers and keeps the two in step. The constructor
 * creates and connects the controls, and register values first appear in rebuild, which spreads
 * one snapshot over the register sets, selections and buffers. A user's choice or edit goes the
 * other way: it writes its register first and then renews the status from a fresh snapshot.
 * Sending a request runs it on the periphery core and then shows everything anew.
 */
#include "chipdialogs/gui/I2CControllerForm.h"

#include "chipdialogs/ControllerRegisters.h"
#include "chipdialogs/gui/ControllerWindowParts.h"
#include "chipdialogs/I2cControllerDialog.h"
#include "chipdialogs/I2cControllerTexts.h"
#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/RegisterSnapshot.h"
#include "core/IoPortMap.h"
#include "core/MachineState.h"
#include "core/NumberText.h"
#include "core/gui/QtText.h"
#include "core/gui/WindowHelpers.h"
#include "periphery/PeripheryCore.h"
#include "windowparts/CaptionAppliers.h"
#include "windowparts/HexByteBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace tw {

namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

constexpr std::array<int, 4> kBoxLefts{4500, 5040, 5580, 6120};

QComboBox* list(const char* name, const QRect& place, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setGeometry(place);
    return combo;
}

template <typename Entries>
void fill(QComboBox* combo, const Entries& entries) {
    // Adding the first entry to an empty combo box makes that entry current and emits a signal,
    // which the blocker holds back. Entries are appended, so a second call on the same box would
    // double its list.
    const QSignalBlocker blocker(combo);
    for (std::string_view entry : entries) combo->addItem(qtText(entry));
}

void select(QComboBox* combo, int entry) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(entry);
}

}  // namespace

I2CControllerForm::I2CControllerForm() : DialogWindow(kI2cControllerFormName, kI2cControllerHelpPage, OkAction::Unload) {
    buildControls();
    connectControls();
}

// The texts as the first Update leaves them, in the room the layout gives them.
void I2CControllerForm::fitTexts() {
    fitLabelCaptions(this);
    fitLabelText(status_);
    fitListFont(registerSets_, kI2cRegisterSetLineChars, kI2cListedDevices);
}

// Places are given in twips as left, top, width and height. Controls inside the frame are placed
// relative to it, while Help and OK belong to the window itself. Qt deletes each widget with its
// parent, so the member pointers own nothing.
void I2CControllerForm::buildControls() {
    setFixedSize(twipsToPx(6780), twipsToPx(6255));
    frame_ = new QGroupBox(this);
    frame_->setObjectName(QStringLiteral("I2CCtrlFrame"));
    frame_->setGeometry(twips({60, 60, 6645, 5595}));

    status_ = statusLabel("I2CCfgLabel", twips({150, 240, 6405, 1605}), frame_);

    namedLabel("I2CDevLabel", twips({150, 1920, 1545, 285}), frame_)->setText(qtText(kI2cDeviceHead));
    namedLabel("I2CCmdLabel", twips({1830, 1920, 1545, 225}), frame_)->setText(qtText(kI2cCommandHead));
    namedLabel("I2CRegLabel", twips({3690, 1920, 735, 225}), frame_)->setText(qtText(kI2cRegisterHead));
    namedLabel("WrPufferLabel", twips({4530, 1920, 1155, 255}), frame_);
    devices_ = list("I2CDevCombo", twips({150, 2190, 1635, 330}), frame_);
    commands_ = list("I2CCmdCombo", twips({1800, 2190, 1845, 330}), frame_);
    registers_ = list("I2CRegCombo", twips({3660, 2190, 735, 330}), frame_);
    for (QComboBox* combo : {devices_, commands_, registers_}) combo->setFont(boxFont());
    fill(devices_, kI2cDeviceEntries);
    fill(commands_, i2cCommandEntries());
    // fill() reads each entry through a string_view, so the built texts have to stay alive in this
    // array until it returns.
    std::array<std::string, kI2cRegisterEntryCount> registerEntries;
    for (int i = 0; i < kI2cRegisterEntryCount; ++i) registerEntries[at(i)] = i2cRegisterAddressEntry(i);
    fill(registers_, registerEntries);

    for (int i = 0; i < 4; ++i) {
        auto* box = new HexByteBox(i, {.keys = HexByteBox::Keys::ValidateOnEnter}, frame_);
        box->setObjectName(indexedName("I2CWrByte", i));
        box->setGeometry(twips({kBoxLefts[at(i)], 2190, 435, 315}));
        box->setFont(boxFont());
        writeBoxes_[at(i)] = box;
    }
    sendButton_ = namedButton("SendI2CRequestCmd", twips({150, 2580, 4245, 585}), frame_);
    namedLabel("RdPufferLabel", twips({4500, 2580, 1155, 255}), frame_);
    for (int i = 0; i < 4; ++i) {
        auto* box = new HexByteBox(i, {.keys = HexByteBox::Keys::ValidateOnEnter, .locked = true}, frame_);
        box->setObjectName(indexedName("I2CRdByte", i));
        box->setGeometry(twips({kBoxLefts[at(i)], 2850, 435, 315}));
        box->setFont(boxFont());
        readBoxes_[at(i)] = box;
    }

    namedLabel("I2CRegTableLabel", twips({120, 3270, 3315, 285}), frame_)->setText(qtText(kI2cRegisterTableHead));
    registerSets_ = new QListWidget(frame_);
    registerSets_->setObjectName(QStringLiteral("I2CRegisterSetListBox"));
    registerSets_->setGeometry(twips({90, 3510, 6405, 1950}));
    registerSets_->setFont(boxFont());
    // Creates the rows empty. showRegisterSets only sets the text of existing rows, and
    // QListWidget::item() would return null for a row that was not added here.
    for (int d = 1; d <= kI2cListedDevices; ++d) registerSets_->addItem(QString());

    helpButton_ = namedButton("HelpCmd", twips({4200, 5730, 1185, 435}), this);
    okButton_ = namedButton("OKButton", twips({5520, 5730, 1185, 435}), this);
    okButton_->setText(qtText(kI2cOkCaption));
    okButton_->setDefault(true);
}

void I2CControllerForm::connectControls() {
    // Only a user's choice writes: code selects under a signal blocker.
    connect(devices_, &QComboBox::activated, this, [this](int entry) {
        writeI2cDeviceId(entry);
        Refresh_I2CControllerStatus();
    });
    connect(commands_, &QComboBox::activated, this, [this](int entry) {
        // The write comes before the snapshot below, because the register entry shown is worked
        // out from the address and the command together.
        writeI2cCommand(entry);
        // The transfer's size decides the register it starts at.
        showSelections(RegisterSnapshot::ofMachine());
        Refresh_I2CControllerStatus();
    });
    connect(registers_, &QComboBox::activated, this, [this](int entry) {
        writeI2cRegisterAddress(entry);
        Refresh_I2CControllerStatus();
    });
    for (HexByteBox* box : writeBoxes_) onBoxValidation(box, this, [this](int i) { validateWriteBox(i); });
    // The read buffer only shows: its boxes write nothing back.
    for (HexByteBox* box : readBoxes_) connect(box, &HexByteBox::keyReleased, box, [box] { box->selectLeftOfCaret(); });
    connect(sendButton_, &QPushButton::clicked, this, [this] { sendClicked(); });
    connectHelpAndOk(helpButton_, okButton_);
}

// The language is asked for at each call and not kept in the form, so a later call picks up a
// changed language.
void I2CControllerForm::I2CControllerBeschriftungaendern() { applyWindowCaptions(this, frame_, i2cControllerCaptions(), sprache()); }

void I2CControllerForm::Load_I2CControllerToolTipps() { applyWindowToolTips(this, i2cControllerToolTips(), sprache()); }

void I2CControllerForm::rebuild() {
    showAll();
    // Fitting waits for the first rebuild because it works on texts that showAll has only just
    // set. The flag keeps later updates from fitting them again.
    if (!fitted_) {
        fitted_ = true;
        fitTexts();
    }
}

void I2CControllerForm::showAll() {
    // One snapshot serves the three show methods, so that lists and buffers belong to the same
    // moment. The status line takes its own snapshot afterwards.
    const RegisterSnapshot registers = RegisterSnapshot::ofMachine();
    showRegisterSets(registers);
    showSelections(registers);
    showBuffers(registers);
    Refresh_I2CControllerStatus();
}

// Each list shows the entry the bus acts on for its register; showing writes nothing.
void I2CControllerForm::showSelections(const RegisterSnapshot& registers) {
    const IoPortMap& p = ioPortMap();
    select(devices_, i2cDeviceEntryShown(registers[p.I2CDevIDPort]));
    select(commands_, i2cCommandEntryShown(registers[p.I2CCmdPort]));
    // The command register goes in as well, so this entry can change although the address register
    // was not written.
    select(registers_, i2cRegisterEntryShown(registers[p.I2CRegAdrPort], registers[p.I2CCmdPort]));
}

void I2CControllerForm::showBuffers(const RegisterSnapshot& registers) {
    const IoPortMap& p = ioPortMap();
    for (int i = 0; i < 4; ++i) {
        writeBoxes_[at(i)]->showText(qtText(hexByte(registers[p.I2CWrBufPort[at(i)]])));
        // Cleared after the text is set, so that a byte shown by the program does not count as an
        // edit and is not written back by the next validation. The read boxes need no such step,
        // since no validation handler is connected to them.
        writeBoxes_[at(i)]->setModified(false);
        readBoxes_[at(i)]->showText(qtText(hexByte(registers[p.I2CRdBufPort[at(i)]])));
    }
}

void I2CControllerForm::showRegisterSets(const RegisterSnapshot& registers) {
    // Devices count from 1 and rows from 0, so device 1 fills row 0.
    for (int d = 1; d <= kI2cListedDevices; ++d) registerSets_->item(d - 1)->setText(qtText(i2cRegisterSetLine(registers, d)));
}

void I2CControllerForm::Refresh_I2CControllerStatus() {
    // Takes a new snapshot at each call, so a register write made just before is already in the
    // text. Callers therefore write first and refresh second.
    status_->setText(statusLabelText(I2CCfgLabel(RegisterSnapshot::ofMachine())));
}

// An untouched box writes nothing; an edited one writes its byte at once.
void I2CControllerForm::validateWriteBox(int box) {
    HexByteBox* edit = writeBoxes_[at(box)];
    if (!edit->isModified()) return;
    // The masked text is both shown and written, so the box and the register agree afterwards.
    // Clearing the flag makes a second validation without new typing return early.
    const std::string text = HexMask(edit->text().toStdString(), 2, 255);
    edit->showText(qtText(text));
    edit->setModified(false);
    writeI2cWriteBufferByte(box, text);
    Refresh_I2CControllerStatus();
}

void I2CControllerForm::sendClicked() {
    sendI2cRequest(peripheryCore());
    // Re-reads everything and not just the status, so that whatever the request changed in the
    // read buffer or the device registers appears. The write boxes are also set back to their
    // registers.
    showAll();
}

}  // namespace tw
