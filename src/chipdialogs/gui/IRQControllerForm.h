#pragma once
// The interrupt controller's dialog: a view over registers 40H..4FH and the
// request flags (IrqControllerDialog.h holds what it shows and does).
#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tw {

class HexByteBox;

class IRQControllerForm : public QDialog {
    Q_OBJECT
public:
    IRQControllerForm();

    // Rebuilds the whole window from the registers and the request flags.
    void Update();

private:
    void buildControls();
    void connectControls();
    void fitTexts();
    void IRQControllerBeschriftungaendern();
    void Load_IRQControllerToolTipps();
    void Refresh_IRQControllerStatus();
    void showCheckBoxes();
    void checkBoxToggled(int row, int box, bool on);
    void validatePointerBox(int line);
    void validateRequestBox();
    void receiveIrqClicked();

    QGroupBox* frame_ = nullptr;
    std::array<std::array<QCheckBox*, 6>, 4> checks_{};
    std::array<HexByteBox*, 6> pointerBoxes_{};
    HexByteBox* requestBox_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* receiveButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace tw
