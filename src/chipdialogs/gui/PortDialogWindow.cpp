#include "chipdialogs/gui/PortDialogWindow.h"

#include "chipdialogs/PortDialog.h"

#include <QTimer>

#include <algorithm>

namespace tw {

PortDialogWindow::PortDialogWindow()
    : ChipDialogWindow(portDialogDescription()), watch_([this] { registersChanged(); }) {
    pace_ = new QTimer(this);
    pace_->setSingleShot(true);
    connect(pace_, &QTimer::timeout, this, [this] { follow(); });
    sinceFollowed_.start();
    watch_.attach();
}

// Called from inside a phase, once until the next re-read: only schedules it.
void PortDialogWindow::registersChanged() {
    if (pace_->isActive()) return;
    const qint64 wait = std::max<qint64>(0, kFollowIntervalMs - sinceFollowed_.elapsed());
    pace_->start(static_cast<int>(wait));
}

void PortDialogWindow::follow() {
    if (!watch_.takeStale()) return;
    sinceFollowed_.restart();
    markStale();  // a shown window re-reads at once, a hidden one when it is shown
}

}  // namespace tw
