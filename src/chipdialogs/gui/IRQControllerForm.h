/*
 * Declares a dialog that takes its load sequence and update path from DialogWindow and supplies
 * the captions, tool tips and rebuild. Edits arrive in the private handlers, which identify a
 * control by its row and box or by its line number. The widgets are created during construction
 * and belong to their Qt parents.
 */
#pragma once
// The interrupt controller's dialog: a view over registers 40H..4FH and the
// request flags (IrqControllerDialog.h holds what it shows and does).
#include "chipdialogs/gui/DialogWindow.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tw {

class HexByteBox;
class RegisterSnapshot;

class IRQControllerForm : public DialogWindow {
    Q_OBJECT
public:
    IRQControllerForm();


protected:
    void setCaptions() override { IRQControllerBeschriftungaendern(); }
    void setToolTips() override { Load_IRQControllerToolTipps(); }
    // Update's work.
    void rebuild() override;

private:
    void buildControls();
    void connectControls();
    void fitTexts();
    void IRQControllerBeschriftungaendern();
    void Load_IRQControllerToolTipps();
    void Refresh_IRQControllerStatus();
    void showCheckBoxes(const RegisterSnapshot& registers);
    void checkBoxToggled(int row, int box, bool on);
    void validatePointerBox(int line);
    void validateRequestBox();
    void receiveIrqClicked();

    QGroupBox* frame_ = nullptr;
    // Indexed by row first and then by box, the box number being the bit in that row's register.
    std::array<std::array<QCheckBox*, 6>, 4> checks_{};
    std::array<HexByteBox*, 6> pointerBoxes_{};
    HexByteBox* requestBox_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* receiveButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    // Set in the first rebuild, so that the captions are fitted once.
    bool fitted_ = false;
};

}  // namespace tw
