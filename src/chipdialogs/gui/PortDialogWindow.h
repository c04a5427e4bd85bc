#pragma once
// The port chip's dialog: the description's window, centred and placed on
// top before its captions are set, that follows a run. Every tracked write
// that changes a port chip register marks it stale (PortRegisterWatch.h); it
// re-reads the registers at most once a screen frame while shown, and when
// it is shown again after it was hidden, so a run writing the chip in every
// microinstruction keeps its speed.
#include "chipdialogs/PortRegisterWatch.h"
#include "chipdialogs/gui/ChipDialogWindow.h"

#include <QElapsedTimer>

class QTimer;

namespace tw {

class PortDialogWindow final : public ChipDialogWindow {
    Q_OBJECT
public:
    PortDialogWindow();

    // The shortest time between two re-reads while a run writes the chip.
    static constexpr int kFollowIntervalMs = 16;

protected:
    bool placesBeforeCaptions() const override { return true; }

private:
    void registersChanged();
    void follow();

    PortRegisterWatch watch_;
    QTimer* pace_ = nullptr;
    QElapsedTimer sinceFollowed_;
};

}  // namespace tw
