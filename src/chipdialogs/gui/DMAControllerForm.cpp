/*
 * Shows the DMA registers as columns of check boxes, status labels, a byte editor with an address
 * list and a memory table, and writes the user's changes back. A check box, an edited byte or the
 * button first changes the machine and then calls Refresh_DMAControllerStatus(), which reads the
 * registers again and redraws the controls. Signals of the check boxes are blocked meanwhile, so a
 * redraw never turns into another write. The constructor only builds and connects; captions and
 * contents come later through the hooks that DialogWindow calls.
 */
#include "chipdialogs/gui/DMAControllerForm.h"

#include "chipdialogs/ControllerRegisters.h"
#include "chipdialogs/gui/ControllerWindowParts.h"
#include "chipdialogs/DmaControllerDialog.h"
#include "chipdialogs/DmaControllerTexts.h"
#include "chipdialogs/RegisterSnapshot.h"
#include "core/MachineState.h"
#include "core/NumberText.h"
#include "core/gui/QtText.h"
#include "core/gui/WindowHelpers.h"
#include "periphery/PeripheryCore.h"
#include "windowparts/CaptionAppliers.h"
#include "windowparts/HexByteBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <vector>

namespace tw {

namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Columns left to right: name, left, width.
struct CheckColumn {
    // Stem of the object names; indexedName() adds the row, and the tool tip table finds the whole
    // column by the stem.
    const char* name;
    // Left and width are twips inside the frame, converted when the boxes are placed.
    int left;
    int width;
};
// The order must match kDmaColumns: the same index picks the boxes here and the register address
// there.
constexpr std::array<CheckColumn, kDmaColumnCount> kCheckColumns{{
    {"DMARdPermCheck", 120, 1185},
    {"DMARdOnceCheck", 1410, 1185},
    {"DMAWrPermCheck", 3960, 1185},
    {"DMAWrOnceCheck", 5370, 1185},
}};
// Rows 0 to 5 lie 300 twips apart, so row 5 is at 1020 + 1500 = 2520; rows 6 and 7 follow at steps
// of 270. Row 7 ends at 3060 + 315 = 3375, just above the legend at 3450.
constexpr int rowTop(int i) { return i < 6 ? 1020 + 300 * i : (i == 6 ? 2790 : 3060); }

}  // namespace

DMAControllerForm::DMAControllerForm() : DialogWindow(kDmaControllerFormName, kDmaControllerHelpPage, OkAction::Unload) {
    // The controls must exist before connectControls() uses their pointers.
    buildControls();
    connectControls();
}

// The texts as the first Update leaves them, in the room the layout gives them.
void DMAControllerForm::fitTexts() {
    fitLabelCaptions(this);
    // All columns go into one list so that every check box ends up with the same font; fitting
    // column by column could give different sizes.
    std::vector<QCheckBox*> boxes;
    for (auto& column : checks_) boxes.insert(boxes.end(), column.begin(), column.end());
    fitCheckBoxCaptions(boxes);
    for (QLabel* label : {readStatus_, writeStatus_, legend_}) fitLabelText(label);
    fitListFont(memoryTable_, kDmaMemoryLineChars, static_cast<int>(kDmaDeviceWindows.size()));
}

void DMAControllerForm::buildControls() {
    setFixedSize(twipsToPx(7500), twipsToPx(6765));
    frame_ = new QGroupBox(this);
    frame_->setObjectName(QStringLiteral("DMACtrlFrame"));
    frame_->setGeometry(twips({60, 120, 7365, 6075}));

    readStatus_ = statusLabel("DMACfgLabelRd", twips({90, 240, 3255, 495}), frame_);
    writeStatus_ = statusLabel("DMACfgLabelWr", twips({3960, 240, 3255, 495}), frame_);
    namedLabel("DMARdLabel", twips({90, 810, 2535, 255}), frame_)->setText(qtText(kDmaReadHeads));
    namedLabel("DMAWRLabel", twips({3930, 810, 2625, 255}), frame_)->setText(qtText(kDmaWriteHeads));
    for (int c = 0; c < kDmaColumnCount; ++c) {
        const CheckColumn& column = kCheckColumns[at(c)];
        for (int i = 0; i < kDmaBoxesPerColumn; ++i) {
            auto* box = new QCheckBox(frame_);
            box->setObjectName(indexedName(column.name, i));
            box->setGeometry(twips({column.left, rowTop(i), column.width, 315}));
            checks_[at(c)][at(i)] = box;
        }
    }
    legend_ = statusLabel("DMACfgLabelLegende", twips({90, 3450, 3615, 705}), frame_);

    namedLabel("SetDMAByte", twips({3900, 3510, 1695, 255}), frame_)->setText(qtText(kDmaSetByteCaption));
    byteBox_ = new HexByteBox(0, {.keys = HexByteBox::Keys::ValidateOnEnter}, frame_);
    byteBox_->setObjectName(QStringLiteral("DMAByte"));
    byteBox_->setGeometry(twips({3900, 3780, 435, 315}));
    byteBox_->setFont(boxFont());
    addresses_ = new QComboBox(frame_);
    addresses_->setObjectName(QStringLiteral("DMAAddressCombo"));
    addresses_->setGeometry(twips({4380, 3780, 1275, 330}));
    addresses_->setFont(boxFont());
    {
        // The list never changes: filled once, so a refresh keeps the user's address.
        const QSignalBlocker blocker(addresses_);
        for (int i = 0; i < kDmaAddressEntryCount; ++i) addresses_->addItem(qtText(dmaAddressEntry(i)));
        // Entry 0 is chosen before the signal is connected, so showByte() first runs from the
        // refresh, with an address already selected.
        addresses_->setCurrentIndex(0);
    }
    writeReadButton_ = namedButton("DMAWrRdCmd", twips({5700, 3480, 1515, 645}), frame_);
    writeReadButton_->setText(qtText(kDmaWriteReadCaption));

    memoryTable_ = new QListWidget(frame_);
    memoryTable_->setObjectName(QStringLiteral("DMAMemoryTabelListBox"));
    memoryTable_->setGeometry(twips({90, 4200, 7125, 1740}));
    memoryTable_->setFont(boxFont());
    // One empty row for each device window. The refresh only replaces the texts of existing rows,
    // which keeps the user's selection and scroll position.
    for (std::size_t k = 0; k < kDmaDeviceWindows.size(); ++k) memoryTable_->addItem(QString());

    helpButton_ = namedButton("HelpCmd", twips({4980, 6270, 1185, 435}), this);
    okButton_ = namedButton("OKButton", twips({6240, 6270, 1185, 435}), this);
    okButton_->setText(qtText(kDmaOkCaption));
    okButton_->setDefault(true);
}

void DMAControllerForm::connectControls() {
    for (int c = 0; c < kDmaColumnCount; ++c) {
        for (int i = 0; i < kDmaBoxesPerColumn; ++i) {
            // The toggled signal also fires when code changes a box, which is why the refresh
            // needs its signal blocker.
            connect(checks_[at(c)][at(i)], &QCheckBox::toggled, this,
                    [this, c, i](bool on) { checkBoxToggled(c, i, on); });
        }
    }
    // Choosing an address only shows its byte. showByte() also clears the modified mark, so the
    // value just shown is not written back when the box loses the focus.
    connect(addresses_, &QComboBox::currentIndexChanged, this, [this] { showByte(); });
    onBoxValidation(byteBox_, this, [this](int) { validateByteBox(); });
    connect(writeReadButton_, &QPushButton::clicked, this, [this] { writeReadClicked(); });
    connectHelpAndOk(helpButton_, okButton_);
}

void DMAControllerForm::DMAControllerBeschriftungaendern() { applyWindowCaptions(this, frame_, dmaControllerCaptions(), sprache()); }

void DMAControllerForm::Load_DMAControllerToolTipps() { applyWindowToolTips(this, dmaControllerToolTips(), sprache()); }

void DMAControllerForm::rebuild() {
    for (auto& column : checks_) {
        for (int i = 0; i < kDmaBoxesPerColumn; ++i) column[at(i)]->setText(qtText(dmaCheckCaption(i)));
    }
    Refresh_DMAControllerStatus();
    // Fitting waits for the first refresh because it measures the texts shown. It runs once, since
    // it starts from the current font and only shrinks: repeating it could make the text smaller
    // but never larger again.
    if (!fitted_) {
        fitted_ = true;
        fitTexts();
    }
}

void DMAControllerForm::Refresh_DMAControllerStatus() {
    // One snapshot serves the labels, check boxes and memory table, so they agree with each other;
    // showByte() does its own reading.
    const RegisterSnapshot registers = RegisterSnapshot::ofMachine();
    readStatus_->setText(statusLabelText(DMACfgLabelRd(registers)));
    writeStatus_->setText(statusLabelText(DMACfgLabelWr(registers)));
    legend_->setText(statusLabelText(DMACfgLabelLegende()));
    // The boxes follow the registers; showing a state writes nothing.
    for (int c = 0; c < kDmaColumnCount; ++c) {
        // Row i stands for bit i of the column's register, the same pairing checkBoxToggled() uses
        // for writing.
        const int value = registers[dmaColumnAddress(kDmaColumns[at(c)])];
        for (int i = 0; i < kDmaBoxesPerColumn; ++i) {
            QCheckBox* box = checks_[at(c)][at(i)];
            const QSignalBlocker blocker(box);
            box->setChecked(registerBit(value, i));
        }
    }
    showByte();
    for (int k = 0; k < memoryTable_->count(); ++k) memoryTable_->item(k)->setText(qtText(dmaMemoryLine(registers, k)));
}

void DMAControllerForm::showByte() {
    byteBox_->showText(qtText(dmaByteText(addresses_->currentIndex())));
    // Without this a text set by the program could count as typed, and validateByteBox() would
    // write it.
    byteBox_->setModified(false);
}

void DMAControllerForm::checkBoxToggled(int column, int box, bool on) {
    // Only the one bit is passed on. The refresh then sets the box from the register, so it shows
    // what the register holds and not merely what was clicked.
    writeRegisterBit(dmaColumnAddress(kDmaColumns[at(column)]), box, on);
    Refresh_DMAControllerStatus();
}

// The byte goes to the address chosen in the list; an untouched box writes nothing.
void DMAControllerForm::validateByteBox() {
    // Validation arrives after every key released, on Enter and on loss of focus; this test keeps
    // those repeats from writing again. With 00 shown and its first digit selected, typing A and
    // then 5 writes A0 first and A5 second.
    if (!byteBox_->isModified()) return;
    const int entry = addresses_->currentIndex();
    const std::string text = HexMask(byteBox_->text().toStdString(), 2, 255);
    // The masked text is both shown and written, so the box and the write cannot differ.
    byteBox_->showText(qtText(text));
    byteBox_->setModified(false);
    writeDmaByte(entry, text);
    // This sets the box's text once more; onBoxValidation() saved the caret beforehand and places
    // the selection afterwards.
    Refresh_DMAControllerStatus();
}

void DMAControllerForm::writeReadClicked() {
    // The pass can change registers and device memory, so everything is read again after it.
    runDmaPass(peripheryCore());
    Refresh_DMAControllerStatus();
}

}  // namespace tw
