/*
 * Turns machine notifications into a list of kind and number that a test can compare as a whole.
 * ScopedObserver subscribes an observer when it is built and removes it when its scope ends.
 */
#pragma once
// A machine observer that records the events it receives, in order.
#include "core/MachineObserver.h"

#include <ostream>
#include <string>
#include <vector>

namespace tw::testing {

// Events without an address or segment carry -1.
struct MachineEvent {
    std::string kind;
    int value = -1;
    bool operator==(const MachineEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const MachineEvent& e) { return out << e.kind << '(' << e.value << ')'; }

class RecordingObserver : public MachineObserver {
public:
    // A caller may pass one log to several recorders to see their events interleaved; that vector
    // must outlive them, and clear() empties it for all. Without one, the recorder's own vector is
    // used.
    explicit RecordingObserver(std::vector<MachineEvent>* log = nullptr) : log_(log ? log : &own_) {}

    void segmentFetched(int segment) override { log_->push_back({"segment", segment}); }
    void microcodeFetched(int address) override { log_->push_back({"microcode", address}); }
    void ramCellRead(int address) override { log_->push_back({"read", address}); }
    void ramCellWritten(int address) override { log_->push_back({"written", address}); }
    void portChipRegistersChanged() override { log_->push_back({"port", -1}); }
    void disassemblyStale() override { log_->push_back({"stale", -1}); }

    const std::vector<MachineEvent>& events() const { return *log_; }
    void clear() { log_->clear(); }

private:
    std::vector<MachineEvent> own_;
    std::vector<MachineEvent>* log_;
};

// Keeps an observer subscribed for one scope, so a failing test leaves none behind.
class ScopedObserver {
public:
    explicit ScopedObserver(MachineObserver& observer) : observer_(observer) { addObserver(&observer_); }
    ~ScopedObserver() { removeObserver(&observer_); }
    // A copy would unsubscribe the same observer a second time.
    ScopedObserver(const ScopedObserver&) = delete;
    ScopedObserver& operator=(const ScopedObserver&) = delete;

private:
    MachineObserver& observer_;
};

}  // namespace tw::testing
