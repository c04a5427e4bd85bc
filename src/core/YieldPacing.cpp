#include "core/YieldPacing.h"

#include "core/Clock.h"

namespace tw {

YieldPacing::Work YieldPacing::onYield(bool internalActivities, int stepDelay) {
    const double now = clock_->monotonicSeconds();
    Work work;
    work.runEventLoop = internalActivities || stepDelay > 0 || now - lastEventLoop_ >= kEventLoopInterval;
    if (!work.runEventLoop) return work;
    lastEventLoop_ = now;
    work.repaint = stepDelay > 0 || now - lastRepaint_ >= kRepaintInterval;
    if (work.repaint) lastRepaint_ = now;
    return work;
}

}  // namespace tw
