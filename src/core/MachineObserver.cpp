/*
 * Keeps a fixed table of subscribed observers and hands each event to them synchronously, in slot
 * order. Beside it stand a run flag and a nesting depth, which tell observers when to postpone
 * their work and when to catch up. The table does not own the observers, so each must unsubscribe
 * before it is destroyed.
 */
#include "core/MachineObserver.h"

#include <array>

namespace tw {
namespace {

// Removal only clears a slot, so an observer may unsubscribe (itself or
// another) while an event is being raised without a later one being skipped.
struct ObserverTable {
    std::array<MachineObserver*, kMaxMachineObservers> slots{};
    int used = 0;  // slots beyond this index are all empty
};

ObserverTable& table() {
    static ObserverTable observers;
    return observers;
}

template <typename Event>
void raise(Event&& event) {
    ObserverTable& t = table();
    // The bound is read anew on each pass, since a handler may shrink or extend the table.
    for (int i = 0; i < t.used; ++i) {
        if (MachineObserver* observer = t.slots[static_cast<std::size_t>(i)]) event(*observer);
    }
}

}  // namespace

bool addObserver(MachineObserver* observer) {
    if (observer == nullptr) return true;
    ObserverTable& t = table();
    int freeSlot = -1;
    // The scan goes on past the first free slot, because the observer may already sit in a later
    // one and must not be entered twice.
    for (int i = 0; i < t.used; ++i) {
        MachineObserver* present = t.slots[static_cast<std::size_t>(i)];
        if (present == observer) return true;
        if (present == nullptr && freeSlot < 0) freeSlot = i;
    }
    if (freeSlot < 0) {
        if (t.used == kMaxMachineObservers) return false;
        freeSlot = t.used++;
    }
    t.slots[static_cast<std::size_t>(freeSlot)] = observer;
    return true;
}

// Trailing empty slots are trimmed afterwards so that hasObservers() needs only one comparison.
// With A, empty, B, removing B takes used from 3 to 1.
void removeObserver(MachineObserver* observer) {
    if (observer == nullptr) return;
    ObserverTable& t = table();
    for (int i = 0; i < t.used; ++i) {
        if (t.slots[static_cast<std::size_t>(i)] == observer) t.slots[static_cast<std::size_t>(i)] = nullptr;
    }
    while (t.used > 0 && t.slots[static_cast<std::size_t>(t.used - 1)] == nullptr) --t.used;
}

int observerCount() {
    const ObserverTable& t = table();
    int count = 0;
    for (int i = 0; i < t.used; ++i) count += t.slots[static_cast<std::size_t>(i)] != nullptr ? 1 : 0;
    return count;
}

bool hasObservers() { return table().used > 0; }

namespace {
bool running = false;
int deferDepth = 0;
}  // namespace

void setRunInProgress(bool on) { running = on; }
bool runInProgress() { return running; }

void beginDeferredFollowing() {
    if (deferDepth++ == 0) running = true;
}

void endDeferredFollowing(CatchUp when) {
    // An end without a begin is ignored. After two begins the first end only lowers the depth to
    // 1; the second reaches 0 and goes on.
    if (deferDepth == 0 || --deferDepth != 0) return;
    // Cleared before the event, so that a handler asking runInProgress() in catchUp gets false and
    // can bring its window up to date.
    running = false;
    notifyCatchUp(when);
}

void notifyCatchUp(CatchUp when) {
    raise([when](MachineObserver& o) { o.catchUp(when); });
}

void notifySegmentFetched(int segment) {
    raise([segment](MachineObserver& o) { o.segmentFetched(segment); });
}
void notifyMicrocodeFetched(int address) {
    raise([address](MachineObserver& o) { o.microcodeFetched(address); });
}
void notifyRamCellRead(int address) {
    raise([address](MachineObserver& o) { o.ramCellRead(address); });
}
void notifyRamCellWritten(int address) {
    raise([address](MachineObserver& o) { o.ramCellWritten(address); });
}
void notifyPortChipRegistersChanged() {
    raise([](MachineObserver& o) { o.portChipRegistersChanged(); });
}
void notifyDisassemblyStale() {
    raise([](MachineObserver& o) { o.disassemblyStale(); });
}
void notifyDisplayChanged() {
    raise([](MachineObserver& o) { o.displayChanged(); });
}

void notifyRomWordsReplaced() {
    raise([](MachineObserver& o) { o.romWordsReplaced(); });
}

void notifyRamCellsReplaced() {
    raise([](MachineObserver& o) { o.ramCellsReplaced(); });
}

}  // namespace tw
