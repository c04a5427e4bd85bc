/*
 * Declares a window driven from two sides: the base class calls the three overrides to fill it,
 * and the controls' signals call the private handlers, which change the machine and refresh. The
 * controls are children of the window or its frame, so Qt deletes them with it.
 */
#pragma once
// The DMA controller's dialog: a view over registers 5CH..5FH and the chips'
// register windows 60H..BFH (DmaControllerDialog.h holds what it shows and does).
#include "chipdialogs/gui/DialogWindow.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tw {

class HexByteBox;

class DMAControllerForm : public DialogWindow {
    Q_OBJECT
public:
    DMAControllerForm();


protected:
    void setCaptions() override { DMAControllerBeschriftungaendern(); }
    void setToolTips() override { Load_DMAControllerToolTipps(); }
    // Update's work.
    void rebuild() override;

private:
    void buildControls();
    void connectControls();
    void fitTexts();
    void DMAControllerBeschriftungaendern();
    void Load_DMAControllerToolTipps();
    void Refresh_DMAControllerStatus();
    void showByte();
    void checkBoxToggled(int column, int box, bool on);
    void validateByteBox();
    void writeReadClicked();

    QGroupBox* frame_ = nullptr;
    QLabel* readStatus_ = nullptr;
    QLabel* writeStatus_ = nullptr;
    QLabel* legend_ = nullptr;
    // First index the column, second the bit. The sizes must cover kDmaColumnCount and
    // kDmaBoxesPerColumn, the limits of the loops.
    std::array<std::array<QCheckBox*, 8>, 4> checks_{};
    HexByteBox* byteBox_ = nullptr;
    QComboBox* addresses_ = nullptr;
    QPushButton* writeReadButton_ = nullptr;
    QListWidget* memoryTable_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    // Set by the first rebuild().
    bool fitted_ = false;
};

}  // namespace tw
