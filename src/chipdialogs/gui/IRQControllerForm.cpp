/*
 * Shows the interrupt registers as a grid of check boxes, a set of service addresses and a status
 * text, and turns the user's edits back into register writes. A rebuild carries one snapshot from
 * the registers to the controls. A toggled check box or an edited address goes the other way,
 * writing its register and then renewing the status. The request digits are only an input: they
 * reach the simulated machine when the receive button hands them to receiveIrq.
 */
#include "chipdialogs/gui/IRQControllerForm.h"

#include "chipdialogs/ControllerRegisters.h"
#include "chipdialogs/gui/ControllerWindowParts.h"
#include "chipdialogs/IrqControllerDialog.h"
#include "chipdialogs/IrqControllerTexts.h"
#include "chipdialogs/RegisterSnapshot.h"
#include "core/MachineState.h"
#include "core/gui/QtText.h"
#include "core/gui/WindowHelpers.h"
#include "periphery/PeripheryCore.h"
#include "windowparts/CaptionAppliers.h"
#include "windowparts/HexByteBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <vector>

namespace tw {

namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The row number picks the name here, the column in kColumns and the register in kIrqRows, so the
// three tables have to keep the same order.
constexpr std::array<const char*, kIrqRowCount> kRowNames{"IRQSetCheck", "IRQDisabledCheck", "IRQMaskCheck",
                                                          "IRQNextCheck"};

// Lefts and tops of the check boxes, row by row (twips, in the frame). Each
// box reaches to the next column, so that its caption fits beside a wider
// indicator than the layout was drawn for.
struct BoxColumn {
    int left;
    int width;
    std::array<int, kIrqBoxesPerRow> tops;
};
// Each width ends 15 twips before the next column: 150 + 885 = 1035 against 1050, and 1050 + 945 =
// 1995 against 2010. The last column ends at 3915, before the status label at 3930.
constexpr std::array<BoxColumn, kIrqRowCount> kColumns{{
    {150, 885, {480, 780, 1080, 1380, 1680, 1980}},
    {1050, 945, {510, 810, 1080, 1380, 1710, 2010}},
    {2010, 1005, {450, 750, 1050, 1350, 1650, 1950}},
    {3030, 885, {450, 750, 1050, 1350, 1650, 1950}},
}};
constexpr int kCheckHeight = 285;
constexpr std::array<int, 3> kPointerLefts{120, 1380, 2760};

}  // namespace

IRQControllerForm::IRQControllerForm() : DialogWindow(kIrqControllerFormName, kIrqControllerHelpPage, OkAction::Unload) {
    buildControls();
    connectControls();
}

// The texts as the first Update leaves them, in the room the layout gives them.
void IRQControllerForm::fitTexts() {
    fitLabelCaptions(this);
    std::vector<QCheckBox*> boxes;
    // Flattens the grid row by row, because the fitting call takes a single list of boxes.
    for (auto& row : checks_) boxes.insert(boxes.end(), row.begin(), row.end());
    fitCheckBoxCaptions(boxes);
    fitLabelText(status_);
}

void IRQControllerForm::buildControls() {
    setFixedSize(twipsToPx(7485), twipsToPx(5355));
    frame_ = new QGroupBox(this);
    frame_->setObjectName(QStringLiteral("I2CCtrlFrame"));
    frame_->setGeometry(twips({60, 120, 7365, 4635}));

    namedLabel("IRQLabel", twips({390, 240, 3405, 285}), frame_)->setText(qtText(kIrqColumnHeads));
    for (int r = 0; r < kIrqRowCount; ++r) {
        const BoxColumn& c = kColumns[at(r)];
        for (int i = 0; i < kIrqBoxesPerRow; ++i) {
            auto* box = new QCheckBox(frame_);
            box->setObjectName(indexedName(kRowNames[at(r)], i));
            box->setGeometry(twips({c.left, c.tops[at(i)], c.width, kCheckHeight}));
            checks_[at(r)][at(i)] = box;
        }
    }

    namedLabel("PointerTable", twips({120, 2340, 3405, 285}), frame_);
    namedLabel("Label1", twips({120, 2580, 3615, 225}), frame_)->setText(qtText(kIrqPointerHeadsTop));
    namedLabel("Label2", twips({120, 3210, 3615, 225}), frame_)->setText(qtText(kIrqPointerHeadsBottom));
    for (int i = 0; i < kIrqLinesServed; ++i) {
        auto* box = new HexByteBox(i, {.width = 4, .keys = HexByteBox::Keys::ValidateOnEnter}, frame_);
        box->setObjectName(indexedName("IRQPtrTabel", i));
        // Lays the boxes out in two lines of three. Box 4 has 4 % 3 = 1 and so the left edge 1380,
        // and as it is not below 3 it takes the lower top, 3420.
        box->setGeometry(twips({kPointerLefts[at(i % 3)], i < 3 ? 2820 : 3420, 945, 315}));
        box->setFont(boxFont());
        pointerBoxes_[at(i)] = box;
    }

    receiveButton_ = namedButton("IRQReceiveCmd", twips({90, 3900, 2205, 555}), frame_);
    namedLabel("Label3", twips({2430, 3870, 1305, 225}), frame_)->setText(qtText(kIrqRequestHead));
    // Six characters wide with 0 and 1 as its digits, where the address boxes above keep the
    // default digit set.
    requestBox_ = new HexByteBox(0, {.width = 6, .digits = "01", .keys = HexByteBox::Keys::ValidateOnEnter}, frame_);
    requestBox_->setObjectName(QStringLiteral("IRQDetected"));
    requestBox_->setGeometry(twips({2400, 4110, 1305, 345}));
    requestBox_->setFont(boxFont());

    status_ = statusLabel("IRQCfgLabel", twips({3930, 240, 3315, 4185}), frame_);

    helpButton_ = namedButton("HelpCmd", twips({4980, 4860, 1185, 435}), this);
    okButton_ = namedButton("OKButton", twips({6240, 4860, 1185, 435}), this);
    okButton_->setText(qtText(kIrqOkCaption));
    okButton_->setDefault(true);
}

void IRQControllerForm::connectControls() {
    for (int r = 0; r < kIrqRowCount; ++r) {
        for (int i = 0; i < kIrqBoxesPerRow; ++i) {
            // Qt emits toggled for setChecked as well as for a click, so code that only shows a
            // state has to block the signal. Row and box are captured by value because the loop
            // variables are gone when the signal arrives.
            connect(checks_[at(r)][at(i)], &QCheckBox::toggled, this,
                    [this, r, i](bool on) { checkBoxToggled(r, i, on); });
        }
    }
    for (HexByteBox* box : pointerBoxes_) onBoxValidation(box, this, [this](int i) { validatePointerBox(i); });
    onBoxValidation(requestBox_, this, [this](int) { validateRequestBox(); });
    connect(receiveButton_, &QPushButton::clicked, this, [this] { receiveIrqClicked(); });
    connectHelpAndOk(helpButton_, okButton_);
}

void IRQControllerForm::IRQControllerBeschriftungaendern() { applyWindowCaptions(this, frame_, irqControllerCaptions(), sprache()); }

void IRQControllerForm::Load_IRQControllerToolTipps() { applyWindowToolTips(this, irqControllerToolTips(), sprache()); }

void IRQControllerForm::rebuild() {
    for (auto& row : checks_) {
        // The captions have to be set before fitTexts runs at the end of the first rebuild, since
        // it fits these texts.
        for (int i = 0; i < kIrqBoxesPerRow; ++i) row[at(i)]->setText(QStringLiteral("IRQ #%1").arg(i));
    }
    const RegisterSnapshot registers = RegisterSnapshot::ofMachine();
    showCheckBoxes(registers);
    for (int i = 0; i < kIrqLinesServed; ++i) {
        HexByteBox* box = pointerBoxes_[at(i)];
        box->showText(qtText(irqServiceAddressText(irqServiceAddress(registers, i))));
        // Clears the flag after the text is set, so that an address shown from the registers is
        // not taken for an edit and written back.
        box->setModified(false);
    }
    requestBox_->showText(qtText(irqRequestDigits(registers)));
    Refresh_IRQControllerStatus();
    // The first rebuild is the earliest point at which all the texts are in place, and the flag
    // limits the fitting to that one time.
    if (!fitted_) {
        fitted_ = true;
        fitTexts();
    }
}

// The boxes follow the registers; showing a state writes nothing.
void IRQControllerForm::showCheckBoxes(const RegisterSnapshot& registers) {
    for (int r = 0; r < kIrqRowCount; ++r) {
        // One register value serves the whole row, with box i showing bit i of it.
        const int value = registers[irqRowAddress(kIrqRows[at(r)])];
        for (int i = 0; i < kIrqBoxesPerRow; ++i) {
            QCheckBox* box = checks_[at(r)][at(i)];
            // Without the blocker, each box whose state changes here would run checkBoxToggled and
            // write its bit back to the register.
            const QSignalBlocker blocker(box);
            box->setChecked(registerBit(value, i));
        }
    }
}

void IRQControllerForm::Refresh_IRQControllerStatus() {
    status_->setText(statusLabelText(IRQCfgLabel(RegisterSnapshot::ofMachine())));
}

void IRQControllerForm::checkBoxToggled(int row, int box, bool on) {
    // The write has to come before the refresh, which reads the registers afresh.
    writeRegisterBit(irqRowAddress(kIrqRows[at(row)]), box, on);
    Refresh_IRQControllerStatus();
}

// A box the user has not typed into keeps its register as it stands.
void IRQControllerForm::validatePointerBox(int line) {
    HexByteBox* box = pointerBoxes_[at(line)];
    if (!box->isModified()) return;
    // The validated text goes both into the box and into the register, so the two agree even where
    // the typed text was altered.
    const std::string text = validatedIrqServiceAddress(box->text().toStdString());
    box->showText(qtText(text));
    box->setModified(false);
    writeIrqServiceAddress(line, text);
    Refresh_IRQControllerStatus();
}

void IRQControllerForm::validateRequestBox() {
    // Only tidies the digits shown; no register is written and the status stays as it is.
    requestBox_->showText(qtText(validatedIrqRequestDigits(requestBox_->text().toStdString())));
}

void IRQControllerForm::receiveIrqClicked() {
    // Validates again before use, so that receiveIrq gets checked digits even if the box was not
    // validated after the last key.
    validateRequestBox();
    receiveIrq(requestBox_->text().toStdString(), peripheryCore());
    // After a request only the check boxes and the status are read again. The address boxes and
    // the request digits keep what they show.
    showCheckBoxes(RegisterSnapshot::ofMachine());
    Refresh_IRQControllerStatus();
}

}  // namespace tw
