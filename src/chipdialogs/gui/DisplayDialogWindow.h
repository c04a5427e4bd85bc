#pragma once
// The display chip's dialog: the description's window whose display-format
// and command lists follow the device and the display format. Update shows
// every list as DisplayDialogLists.h reads the registers; a user's choice of
// device rebuilds the display-format and then the command list, a choice of
// display format the command list, each showing what the chip now acts on.
// Nothing but the chosen field is written.
#include "chipdialogs/DisplayDialogLists.h"
#include "chipdialogs/gui/ChipDialogWindow.h"

namespace tw {

class DisplayDialogWindow final : public ChipDialogWindow {
    Q_OBJECT
public:
    DisplayDialogWindow();

    const DisplayListView& listsShown() const { return shown_; }

protected:
    void rebuild() override;
    std::span<const std::string_view> listEntries(int list) const override;
    int shownEntry(int list) const override;
    void listChosen(int list, int entry) override;

private:
    DisplayListView shown_;
};

}  // namespace tw
