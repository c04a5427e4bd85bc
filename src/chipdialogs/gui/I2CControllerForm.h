/*
 * Declares a dialog that plugs into the load sequence and update path of DialogWindow through
 * three overrides. The show methods take their snapshot from the caller, so that several of them
 * can show the same moment, while the status refresh takes its own. The widget pointers are filled
 * while the constructor runs and belong to their Qt parents.
 */
#pragma once
// The I2C controller's dialog: a view over registers 50H..5BH and every
// device's I2C registers (I2cControllerDialog.h holds what it shows and does).
#include "chipdialogs/gui/DialogWindow.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tw {

class HexByteBox;
class RegisterSnapshot;

class I2CControllerForm : public DialogWindow {
    Q_OBJECT
public:
    I2CControllerForm();


protected:
    void setCaptions() override { I2CControllerBeschriftungaendern(); }
    void setToolTips() override { Load_I2CControllerToolTipps(); }
    // Update's work.
    void rebuild() override;

private:
    void buildControls();
    void connectControls();
    void fitTexts();
    void I2CControllerBeschriftungaendern();
    void Load_I2CControllerToolTipps();
    void Refresh_I2CControllerStatus();
    void showAll();
    void showSelections(const RegisterSnapshot& registers);
    void showBuffers(const RegisterSnapshot& registers);
    void showRegisterSets(const RegisterSnapshot& registers);
    void validateWriteBox(int box);
    void sendClicked();

    QGroupBox* frame_ = nullptr;
    QLabel* status_ = nullptr;
    QComboBox* devices_ = nullptr;
    QComboBox* commands_ = nullptr;
    QComboBox* registers_ = nullptr;
    // The array index is the number of the buffer byte, and validateWriteBox uses it to pick the
    // register to write.
    std::array<HexByteBox*, 4> writeBoxes_{};
    std::array<HexByteBox*, 4> readBoxes_{};
    QPushButton* sendButton_ = nullptr;
    QListWidget* registerSets_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    // Set in the first rebuild, so that the texts are fitted only once.
    bool fitted_ = false;
};

}  // namespace tw
