#pragma once
// The three-phase microinstruction engine: get (Holphase), calculate
// (Rechenphase) and put (Bringphase), the single-phase step and the tact.
// Works on machine() and writes what the diagram shows into a DisplayModel.
// Phases never yield to the user interface.
#include "core/DecodedWord.h"
#include "core/MachineState.h"

#include <array>
#include <memory>

namespace tw {

enum class PhaseName;
class Clock;
class DisplayModel;
class PeripheryHooks;
class RandomSource;

class PhaseEngine {
public:
    PhaseEngine(DisplayModel& display, PeripheryHooks& periphery, Clock& clock, RandomSource& random);

    // Runs the phase that is due ((Phasenzaehler mod 3) + 1), counts it and,
    // with line simulation on, colours the lines of the phase that follows.
    void Einzelphase();
    // Completes the current microinstruction (ends after phase 3) and counts it.
    void MCZyklusVervollstaendigen();

    void Holphase();
    void Rechenphase();
    void Bringphase();

    // Busy-waits zahl hundredths of a second on the monotonic clock, without yielding.
    void Waitstates(int zahl);

    // Colours the lines of phase (Phasenzaehler mod 3) + 1, the one that runs next.
    void colourLinesOfNextPhase();

    DisplayModel& display() { return *display_; }
    PeripheryHooks& periphery() { return *periphery_; }
    Clock& clock() { return *clock_; }
    RandomSource& random() { return *random_; }
    void setPeriphery(PeripheryHooks& periphery);

private:
    // Phase a + 1 (a = 0, 1, 2) as Einzelphase runs it.
    void runPhase(int a);
    // The caption and the step delay of a phase, with internal activities shown only.
    void phaseHeading(int nextPhase, PhaseName name) {
        if (machine().InterneAktivitaeten == 1) showPhaseHeading(nextPhase, name);
    }
    void showPhaseHeading(int nextPhase, PhaseName name);
    // The current word's fields, decoded again when AktMikrocode was changed since.
    const DecodedWord& currentWord(DecodedWord::Part part = DecodedWord::kAllFields) {
        if (current_->isOf(machine().AktMikrocode, part)) return *current_;
        return decodeCurrentWord();
    }
    const DecodedWord& decodeCurrentWord();
    void showCurrentWordFields();
    void showAluOperation();

    DisplayModel* display_;
    PeripheryHooks* periphery_;
    bool peripheryAttached_;  // false for NullPeripheryHooks: its steps are not called
    Clock* clock_;
    RandomSource* random_;
    // The ROM's words as last decoded, checked against the word at each fetch.
    std::unique_ptr<std::array<DecodedWord, kRomWords>> romDecoded_;
    DecodedWord edited_;  // a current word that was not fetched (or changed since)
    const DecodedWord* current_ = &edited_;  // the current word's fields, checked at each use
};

// The engine of the process: the main window's display model, the process
// clock and random source, and the periphery attached with setPeriphery().
PhaseEngine& engine();

}  // namespace tw
