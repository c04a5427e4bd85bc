#pragma once
// How the port chip dialog follows a run without slowing it: a tracked write
// that changes a port chip register only marks the dialog stale, and the
// dialog re-reads its registers once when the user interface next gets its
// turn. The first mark after a re-read asks for that turn through `wake`;
// further writes before it cost one test.
#include "core/MachineObserver.h"

#include <functional>
#include <utility>

namespace tw {

class PortRegisterWatch final : public MachineObserver {
public:
    explicit PortRegisterWatch(std::function<void()> wake = {}) : wake_(std::move(wake)) {}
    ~PortRegisterWatch() override { detach(); }
    PortRegisterWatch(const PortRegisterWatch&) = delete;
    PortRegisterWatch& operator=(const PortRegisterWatch&) = delete;

    // Subscribes to the machine's events; false when no observer slot is free.
    bool attach();
    void detach();

    void portChipRegistersChanged() override;

    bool stale() const { return stale_; }
    // Whether the registers changed since the last call; clears the mark.
    bool takeStale();

private:
    std::function<void()> wake_;
    bool stale_ = false;
};

}  // namespace tw
