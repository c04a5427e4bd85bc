#pragma once
// The one window class of the chip dialogs, built from a description: the
// DMA frame with its register boxes, lists, check boxes and DMA button, the
// I2C frame, the IRQ frame, the periphery-cycle button, check box and 500 ms
// timer, the status label, Help and OK.
//
// Showing writes nothing: a list shows the entry the chip acts on for the
// stored value and is set under a signal blocker; only a user's choice
// (QComboBox::activated) writes its field back. A box writes on validation
// only when the user typed into it; read-only boxes never write. Check boxes
// are set under a signal blocker and act on a user's toggle only.
//
// A dialog with behaviour beyond the description derives from this class in
// a small file of its own and overrides the hooks below.
#include "chipdialogs/gui/DialogWindow.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QTimer;

namespace tw {

class HexByteBox;

class ChipDialogWindow : public DialogWindow {
    Q_OBJECT
public:
    explicit ChipDialogWindow(const ChipDialogDescription& description);

    const ChipDialogDescription& description() const { return description_; }

    // The status refresh (Refresh_<Chip>Status): boxes, status label, check boxes, IRQ box.
    void refresh();

    // The status label's text as the dialog built it (CR LF line ends).
    const std::string& statusText() const { return statusText_; }

protected:
    void setCaptions() override;
    void setToolTips() override;
    void rebuild() override;

    // Hooks for a dialog of its own: the entries a list offers now (the
    // description's by default; a change refills the list), and what follows
    // a user's choice in a list (the other lists re-read and the status
    // refreshed by default).
    virtual std::span<const std::string_view> listEntries(int list) const;
    virtual void listChosen(int list, int entry);
    // The entry a list shows now, -1 for none (the description's reading of its register by default).
    virtual int shownEntry(int list) const;
    // Refills a list from listEntries() and selects shownEntry(), under a signal blocker.
    void fillList(int list);

    QComboBox* list(int i) const { return lists_[static_cast<std::size_t>(i)]; }
    HexByteBox* box(int i) const { return boxes_[static_cast<std::size_t>(i)]; }
    QGroupBox* dmaFrame() const { return dmaFrame_; }

private:
    void buildDmaFrame();
    void buildI2CFrame();
    void buildOwnControls();
    void connectControls();
    void validateBox(int box);
    void validateWriteByte(int box);
    void sendI2C();
    void showRegisterLines();
    void fitCaptions();
    void fitStatusFont();
    static void fitListFont(QComboBox* combo);

    const ChipDialogDescription& description_;
    std::string statusText_;
    int fittedStatusWidth_ = -1;

    QGroupBox* dmaFrame_ = nullptr;
    std::vector<HexByteBox*> boxes_;
    std::vector<bool> edited_;
    std::vector<QComboBox*> lists_;
    std::vector<std::span<const std::string_view>> listFilledWith_;
    std::vector<QCheckBox*> checks_;
    QPushButton* dmaButton_ = nullptr;

    QComboBox* i2cCommand_ = nullptr;
    QComboBox* i2cRegister_ = nullptr;
    std::array<HexByteBox*, 4> writeBytes_{};
    std::array<bool, 4> writeByteTyped_{};
    std::array<HexByteBox*, 4> readBytes_{};
    QListWidget* registerList_ = nullptr;
    QPushButton* sendButton_ = nullptr;

    QLabel* status_ = nullptr;
    QCheckBox* irqCheck_ = nullptr;
    QCheckBox* continuousCycle_ = nullptr;
    QPushButton* cycleButton_ = nullptr;
    QTimer* peripheryTimer_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace tw
