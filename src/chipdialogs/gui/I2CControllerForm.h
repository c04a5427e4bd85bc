#pragma once
// The I2C controller's dialog: a view over registers 50H..5BH and every
// device's I2C registers (I2cControllerDialog.h holds what it shows and does).
#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tw {

class HexByteBox;

class I2CControllerForm : public QDialog {
    Q_OBJECT
public:
    I2CControllerForm();

    // Rebuilds lists, boxes and the register-set list from the registers.
    void Update();

private:
    void buildControls();
    void connectControls();
    void fitTexts();
    void I2CControllerBeschriftungaendern();
    void Load_I2CControllerToolTipps();
    void Refresh_I2CControllerStatus();
    void showSelections();
    void showBuffers();
    void showRegisterSets();
    void validateWriteBox(int box);
    void sendClicked();

    QGroupBox* frame_ = nullptr;
    QLabel* status_ = nullptr;
    QComboBox* devices_ = nullptr;
    QComboBox* commands_ = nullptr;
    QComboBox* registers_ = nullptr;
    std::array<HexByteBox*, 4> writeBoxes_{};
    std::array<HexByteBox*, 4> readBoxes_{};
    QPushButton* sendButton_ = nullptr;
    QListWidget* registerSets_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace tw
