#pragma once
// Events that the core raises for windows that follow the running machine.
// The core never calls a window: editors and dialogs implement this interface
// and subscribe while they exist. With no subscriber a run works unchanged.
//
// Where a tracked access must reach a window that is not loaded (the RAM
// editor, ROM editor, overview), a standing observer of the window layer
// loads it hidden and passes the event on. The port chip dialog needs no
// such load: it reads the registers whenever it is loaded.
//
// Notification is cheap: a small fixed array, no allocation per event.
// Events are raised synchronously inside the phase that caused them. A
// handler may remove observers; one added during an event may or may not
// receive that event.
namespace tw {

enum class CatchUp { AtRepaint, RunEnded, RunAbandoned };

class MachineObserver {
public:
    virtual ~MachineObserver() = default;

    // A tracked fetch of ROM word `address` (0..1023). Raised in two passes,
    // in this order, to every observer: first segmentFetched(address / 4)
    // (the machine-instruction overview selects that line of its list), then
    // microcodeFetched(address) (the ROM editor selects the word in its table,
    // marks segment address / 4 in its map and shows the word's fields).
    virtual void segmentFetched(int /*segment*/) {}
    virtual void microcodeFetched(int /*address*/) {}

    // A tracked RAM read of `address` (0..3FFFH): the RAM editor selects row
    // address / 8 (refilling its boxes only when the row changes) and then
    // line `address` of its disassembly list.
    virtual void ramCellRead(int /*address*/) {}

    // A tracked RAM write that changed `address`: the RAM editor replaces row
    // address / 8 with ramRowText(address / 8), selects it and fills its boxes
    // from it, then replaces disassembly line `address` with
    // disassemblyLineText(address) and selects it (MemoryAccess.h).
    virtual void ramCellWritten(int /*address*/) {}

    // A RAM write changed a cell, tracked or not: the disassembly list may be
    // out of step with the RAM (the RAM editor enables its Disassembler
    // button). Raised after ramCellWritten.
    virtual void disassemblyStale() {}

    // A tracked write changed a port chip register (60H..6FH): a loaded port
    // chip dialog marks itself stale and re-reads them at screen rate. Raised last.
    virtual void portChipRegistersChanged() {}

    // While a run loop runs (runInProgress()), a window that follows the
    // events above may only note what they say, and brings itself up to date
    // here: at each repaint of the run (a hidden window may go on only
    // remembering) and once when the run has ended. A run abandoned for New,
    // Open, a mode entry, a language switch or closing leaves nothing to show.
    virtual void catchUp(CatchUp /*when*/) {}
    // ROM words or RAM cells were written from outside a run (an import): the
    // windows that show them read them anew. After ROM words the importer also
    // raises disassemblyStale (the mnemonics may have changed).
    virtual void romWordsReplaced() {}
    virtual void ramCellsReplaced() {}

    // Code outside a run changed the display model (a dialog's button ran a
    // bus step or a periphery cycle): the main window repaints now rather
    // than at its next timer tick. Never raised by the phases themselves.
    virtual void displayChanged() {}
};

inline constexpr int kMaxMachineObservers = 16;

// Subscribes `observer`. Null and already subscribed observers are ignored
// (true for the latter); returns false only when the table is full.
bool addObserver(MachineObserver* observer);
// Unsubscribes `observer`; unknown observers are ignored.
void removeObserver(MachineObserver* observer);
// Number of subscribed observers (for tests and diagnostics).
int observerCount();
// True when any slot may hold an observer (the memory paths' cheap test).
bool hasObservers();

// True while a run loop of the run controller or a measurement of the
// simulator steps the machine: the windows that follow it only note.
void setRunInProgress(bool running);
bool runInProgress();

// How a run loop and a measurement start and end that state; they may nest
// (a measurement started from inside a run's yield). Only the outermost end
// clears it and then raises catchUp(when): RunEnded after a run, RunAbandoned
// where what the windows noted is void (the machine was put back).
void beginDeferredFollowing();
void endDeferredFollowing(CatchUp when);

// Raising events (used by the core's memory paths).
void notifySegmentFetched(int segment);
void notifyMicrocodeFetched(int address);
void notifyRamCellRead(int address);
void notifyRamCellWritten(int address);
void notifyPortChipRegistersChanged();
void notifyDisassemblyStale();
void notifyCatchUp(CatchUp when);
void notifyRomWordsReplaced();
void notifyRamCellsReplaced();
void notifyDisplayChanged();

}  // namespace tw
