/*
 * Folds a burst of register changes into one stale mark and one wake call until takeStale clears
 * the mark.
 */
#include "chipdialogs/PortRegisterWatch.h"

namespace tw {

bool PortRegisterWatch::attach() { return addObserver(this); }

void PortRegisterWatch::detach() { removeObserver(this); }

void PortRegisterWatch::portChipRegistersChanged() {
    if (stale_) return;
    // Marked before the wake call, so a callback that takes the mark at once does not find it set
    // again afterwards.
    stale_ = true;
    if (wake_) wake_();
}

bool PortRegisterWatch::takeStale() {
    const bool was = stale_;
    stale_ = false;
    return was;
}

}  // namespace tw
