#include "core/YieldPacing.h"

#include "core/Clock.h"

namespace tw {

void YieldPacing::adaptStride(double sinceLastReading) {
    if (sinceLastReading > kReadingInterval) {
        // The tacts got slower: as many yields as fit the interval now.
        const double fitting = stride_ * (kReadingInterval / sinceLastReading);
        stride_ = fitting >= 1 ? static_cast<int>(fitting) : 1;
    } else if (sinceLastReading < kReadingInterval / 2 && stride_ < kMaxStride) {
        stride_ *= 2;
    }
}

YieldPacing::Work YieldPacing::onYield(bool internalActivities, int stepDelay) {
    const bool everyYield = internalActivities || stepDelay > 0;
    if (!everyYield && --untilReading_ > 0) return {};
    const double now = clock_->monotonicSeconds();
    if (everyYield) {
        stride_ = 1;  // a fast run that follows starts reading every yield
    } else {
        adaptStride(now - lastReading_);
    }
    lastReading_ = now;
    untilReading_ = stride_;
    Work work;
    work.runEventLoop = everyYield || now - lastEventLoop_ >= kEventLoopInterval;
    if (!work.runEventLoop) return work;
    lastEventLoop_ = now;
    work.repaint = stepDelay > 0 || now - lastRepaint_ >= kRepaintInterval;
    if (work.repaint) lastRepaint_ = now;
    return work;
}

}  // namespace tw
