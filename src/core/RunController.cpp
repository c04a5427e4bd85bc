/*
 * Drives the phase engine from the clock buttons and reports how fast it runs. Each kind of run is
 * a loop on the call stack that alternates one tact with one yield to the user interface, governed
 * by a flag in the machine state. A click handled inside the yield re-enters the same handler,
 * which clears the flag and returns; the loop below then sees the change and ends. Loops can nest,
 * so a depth counter decides which one is outermost, and a separate abort flag lets one call end
 * them all. Captions follow the LIE and breakpoint states kept here and the free-run flag of the
 * machine.
 */
#include "core/RunController.h"

#include "core/Clock.h"
#include "core/DisplayModel.h"
#include "core/MachineObserver.h"
#include "core/MachineState.h"
#include "core/PhaseEngine.h"
#include "core/Reset.h"
#include "core/UserPrompts.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tw {

namespace {

// Converts ASCII letters only; other bytes, such as those of umlauts, pass unchanged.
std::string upperCase(std::string_view text) {
    std::string u(text);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The integer part of a rate, with the leading blank of a non-negative number.
std::string rateText(double count, double seconds, const char* unit) {
    // The rate stays 0 for an empty or negative interval and for a quotient that is not finite.
    // For example, 5000 counts in 2 seconds give 2500.
    std::int64_t rate = 0;
    if (seconds > 0) {
        const double r = count / seconds;
        // Converting a double beyond the integer range is undefined, so quotients from 9.0e18 up
        // are replaced by INT64_MAX before the cast.
        if (std::isfinite(r) && r > 0) rate = r >= 9.0e18 ? INT64_MAX : static_cast<std::int64_t>(r);
    }
    std::string text(" @  ");
    text.append(std::to_string(rate)).append(unit);
    return text;
}

}  // namespace

RunController::RunController(PhaseEngine& engine, UserPrompts& prompts, std::function<void()> yieldToUi)
    : engine_(engine), prompts_(prompts), yield_(std::move(yieldToUi)) {
    // Both times start at the present, so the first rate display measures from construction.
    MachineState& m = machine();
    m.SpeedStartZeit = m.SpeedJetztZeit = engine_.clock().monotonicSeconds();
}

int RunController::findLieSegmentAddress() {
    // Looks at the first word of each segment, where the mnemonic is kept. The three parts may
    // stand anywhere and in any order or case, and the first match wins. The result is a word
    // address: a match in segment 3 returns 12.
    const MachineState& m = machine();
    for (std::size_t k = 0; k < kSegments; ++k) {
        const std::string u = upperCase(m.MikroROM[4 * k].Mnemonik.view());
        if (contains(u, "LOAD") && contains(u, "INC") && contains(u, "EXE")) return static_cast<int>(4 * k);
    }
    return -1;
}

int RunController::findBreakSegment() {
    // Unlike the LIE search this returns the segment number, so callers multiply by 4 before
    // comparing it with MCARWert. The words match as substrings too.
    const MachineState& m = machine();
    for (std::size_t k = 0; k < kSegments; ++k) {
        const std::string u = upperCase(m.MikroROM[4 * k].Mnemonik.view());
        if (contains(u, "BREAK") || contains(u, "HALT") || contains(u, "STOP")) return static_cast<int>(k);
    }
    return -1;
}

// The tact button, the run loops and the missing-segment fallback all advance the machine through
// this one call.
void RunController::tact() { engine_.MCZyklusVervollstaendigen(); }

// The abort flag is read after the yield, because a click or window event handled inside it may
// have called stopAllRuns(). Without a yield function just the flag is checked.
bool RunController::yieldToUi() {
    if (yield_) yield_();
    return !abortRequested_;
}

// Must be paired with leaveRunLoop() on every way out of a loop. Only the outermost entry starts
// the deferral, so a nested run does not start it again.
void RunController::enterRunLoop() {
    if (runDepth_++ == 0) beginDeferredFollowing();
}

void RunController::leaveRunLoop() {
    // Inner loops return with the abort flag still set, so the loops beneath them see it at their
    // next check. The outermost one clears it, or the next run would end at its first yield.
    if (--runDepth_ != 0) return;
    const bool abandoned = abortRequested_;
    abortRequested_ = false;
    // The windows are closed or reloaded from other data: what they noted is void.
    endDeferredFollowing(abandoned ? CatchUp::RunAbandoned : CatchUp::RunEnded);
}

// The button of the running group is left out on purpose: it has to stay usable, since a second
// click on it ends the run.
void RunController::enableOtherClockButtons(ClockGroup group, bool enabled) {
    DisplayModel& d = engine_.display();
    ControlStates c = d.controls();
    c.singlePhaseEnabled = enabled;
    c.tactEnabled = enabled;
    c.lieEnabled = enabled;
    if (group == ClockGroup::AllButFreeRun)
        c.breakPointEnabled = enabled;
    else
        c.freeRunEnabled = enabled;
    d.setControls(c);
}

void RunController::showFreeRunCaption() {
    engine_.display().setText(Label::FreeRun, machine().FreeRunAktiv != 0 ? "Stop" : "&Free-Run");
}

void RunController::showLieCaption() {
    const int sprache = machine().Sprache;
    DisplayModel& d = engine_.display();
    // For any other language number the button keeps the text it has.
    if (sprache != 0 && sprache != 1) return;
    const bool german = sprache == 0;
    switch (lieCaption_) {
        case LieCaption::Idle: d.setText(Label::LoadIncExecZyklus, german ? "&LIE-Zyklus" : "&LIE-Cycle"); break;
        case LieCaption::Stop: d.setText(Label::LoadIncExecZyklus, german ? "Zyklus-Stop!" : "Stop &Cycle!"); break;
        case LieCaption::Running: d.setText(Label::LoadIncExecZyklus, german ? "&LIE läuft ..." : "&LIE runs ..."); break;
    }
}

void RunController::showBreakPointCaption() {
    const int sprache = machine().Sprache;
    if (!breakRunning_) {
        engine_.display().setText(Label::Break_Point, "&Break-Point");
        return;
    }
    if (sprache == 0)
        engine_.display().setText(Label::Break_Point, "Zyklus-Stop!");
    else if (sprache == 1)
        engine_.display().setText(Label::Break_Point, "&Cycle Stop!");
}

void RunController::showCaptions() {
    showFreeRunCaption();
    showLieCaption();
    showBreakPointCaption();
}

void RunController::reportMissingSegment(const Message& german, const Message& english) {
    const int sprache = machine().Sprache;
    if (sprache == 0)
        prompts_.showInformation(german.title, german.text);
    else if (sprache == 1)
        prompts_.showInformation(english.title, english.text);
    // The tact is made whatever the language, after the message box has been closed. LIEAdresse is
    // then reset to 0, as no segment was found to run to.
    tact();
    machine().LIEAdresse = 0;
}

void RunController::clickSinglePhase() { engine_.Einzelphase(); }

void RunController::clickTact() { tact(); }

void RunController::clickFreeRun() {
    MachineState& m = machine();
    // This second click arrives inside the yield of the running loop. It clears the flag and
    // enables the other buttons; the loop beneath ends when it tests the flag and then restores
    // the caption.
    if (m.FreeRunAktiv != 0) {
        m.FreeRunAktiv = 0;
        enableOtherClockButtons(ClockGroup::AllButFreeRun, true);
        return;
    }
    m.FreeRunAktiv = 1;
    showFreeRunCaption();
    enableOtherClockButtons(ClockGroup::AllButFreeRun, false);
    enterRunLoop();
    // At least one tact is made per run. The flag is tested right after the yield, so a stopping
    // click is followed by no further tact.
    do {
        tact();
        if (!yieldToUi()) break;
    } while (m.FreeRunAktiv == 1);
    leaveRunLoop();
    showFreeRunCaption();
}

void RunController::clickLoadIncExec() {
    MachineState& m = machine();
    // Clearing the flag is all a stopping click does; the loop beneath restores the captions when
    // it ends.
    if (m.LIEAktiv == 1) {
        m.LIEAktiv = 0;
        return;
    }
    // A further click can arrive in the same yield, after the flag was cleared but before the loop
    // has ended. It changes the caption and returns; otherwise it would start a nested run.
    if (lieCaption_ == LieCaption::Stop && (m.Sprache == 0 || m.Sprache == 1)) {
        lieCaption_ = LieCaption::Running;
        showLieCaption();
        return;
    }
    const int lie = findLieSegmentAddress();
    if (lie < 0) {
        reportMissingSegment({"Kein LIE-Zyklus moeglich!",
                              "Kein Segment mit dem Mnemonik 'LOAD-INC-EXECUTE' gefunden!\n"
                              "Deshalb wird nur ein 3-Phasentakt abgearbeitet!"},
                             {"No LIE-cycle possible!",
                              "No segment found containing the mnemonic 'LOAD-INC-EXECUTE'!\n"
                              "Only a 3-phase tact will be executed!"});
        return;
    }
    m.LIEAdresse = lie;
    m.LIEAktiv = 1;
    enterRunLoop();
    // Leave the start of the LIE segment; yielding here too, so a second click
    // ends a word that jumps to itself.
    bool go = true;
    // The start has to be left before the second loop may compare against it, or the cycle would
    // end where it began. With LIEAdresse 8, a tact to 9 skips the loop below; a tact from
    // elsewhere onto 8 goes on until 8 is left, and a full cycle follows.
    tact();
    while (m.MCARWert == m.LIEAdresse) {
        if (!yieldToUi() || m.LIEAktiv == 0) {
            go = false;
            break;
        }
        tact();
    }
    if (go) {
        lieCaption_ = LieCaption::Stop;
        showLieCaption();
        do {
            // An abort ends the loop before another tact. After an ordinary second click one more
            // tact is made, because LIEAktiv is tested at the end of the pass.
            if (!yieldToUi()) break;
            tact();
        } while (m.LIEAktiv != 0 && m.MCARWert != m.LIEAdresse);
    }
    // All ways out of both loops meet here, so the depth, flag and caption are restored after a
    // full cycle, a stop or an abort alike.
    leaveRunLoop();
    m.LIEAktiv = 0;
    lieCaption_ = LieCaption::Idle;
    showLieCaption();
    showBreakPointCaption();
}

void RunController::clickBreakPoint() {
    MachineState& m = machine();
    // As with the other runs, the second click clears the flag from inside the yield. The loop
    // makes one more tact before it tests the flag.
    if (m.BreakPointAktiv == 1) {
        enableOtherClockButtons(ClockGroup::AllButBreakPoint, true);
        m.BreakPointAktiv = 0;
        return;
    }
    const bool languageKnown = m.Sprache == 0 || m.Sprache == 1;
    // Both a LIE segment and a break segment must exist before anything is changed. In an unknown
    // language the handler returns without a message or a tact.
    if (findLieSegmentAddress() < 0) {
        if (!languageKnown) return;
        reportMissingSegment({"Kein Zyklus gefunden!",
                              "Der Tarnwelder konnte kein Segment finden, dessen Mnemonik die Bezeichnung "
                              "UCase$(Mnemonic)='LOAD-INC-EXECUTE' enthält! \n"
                              "Deshalb wird nur ein 3-Phasentakt abgearbeitet!"},
                             {"No cycle found!",
                              "No segment found containing the substring 'LOAD-INC-EXECUTE'!\n"
                              "Thus, only a 3-phase-tact is going on!"});
        return;
    }
    const int segment = findBreakSegment();
    if (segment < 0) {
        if (!languageKnown) return;
        reportMissingSegment({"Kein Break-Point gefunden!",
                              "Kein Segment mit der Bezeichnung 'BREAK', 'HALT' bzw. 'STOP' gefunden!\n"
                              "Deshalb wird nur ein 3-Phasentakt abgearbeitet!"},
                             {"No break-point-segment found!",
                              "No segment found having the lable 'BREAK', 'HALT' or 'STOP'!\n"
                              "Thus, only a 3-phase-tact is going on!"});
        return;
    }
    m.BreakSegment = segment;
    m.BreakPointAktiv = 1;
    enableOtherClockButtons(ClockGroup::AllButBreakPoint, false);
    const double t0 = engine_.clock().monotonicSeconds();
    breakRunning_ = true;
    showBreakPointCaption();
    enterRunLoop();
    bool aborted = false;
    // The comparison follows the tact, so a run started on the break segment moves on first
    // instead of ending at once. With BreakSegment 5 the run ends when MCARWert is 20.
    do {
        if (!yieldToUi()) {
            aborted = true;
            break;
        }
        tact();
    } while (m.MCARWert != 4 * m.BreakSegment && m.BreakPointAktiv != 0);
    leaveRunLoop();
    m.BreakPointAktiv = 0;
    const double t1 = engine_.clock().monotonicSeconds();
    breakRunning_ = false;
    lieCaption_ = LieCaption::Idle;
    showLieCaption();
    showBreakPointCaption();
    if (aborted) return;  // the work or the window is going away: no report, no buttons

    double seconds = t1 - t0;
    // The negated test also catches a NaN, which a plain comparison with less than 0 would let
    // through.
    if (!(seconds >= 0)) seconds = 0;
    char number[64];
    std::snprintf(number, sizeof number, "%.3f", seconds);
    // Puts in the user's decimal separator: 2.5 seconds is formatted as 2.500 and shown as 2,500
    // where that is a comma.
    for (char* c = number; *c; ++c)
        if (*c == '.') *c = prompts_.decimalSeparator();
    if (m.Sprache == 0)
        prompts_.showInformation("Simulationsdauer",
                                 std::string("Simulationsdauer bis zum\nErreichen des Break-Points: \n") + number + " Sek.");
    else if (m.Sprache == 1)
        prompts_.showInformation("Simulation Runtime",
                                 std::string("Simulation runtime until \nBreak-Point reached: \n") + number + " sec");
    // The buttons come back after the message box is closed, so no other run can be started from
    // them while it is open.
    enableOtherClockButtons(ClockGroup::AllButBreakPoint, true);
}

// Sets none of the run flags itself. Clicked during a run's yield, it changes the machine beneath
// the loop, which goes on from the new state.
void RunController::clickReset() { Init_Grundzustand(engine_); }

void RunController::setSpeed(int sliderValue) {
    if (sliderValue < 0) sliderValue = 0;
    if (sliderValue > 31) sliderValue = 31;
    MachineState& m = machine();
    // The exponent stretches the upper end slightly: 1 gives 1, 10 gives 11 and 31 gives 39. The
    // clamp above keeps the base non-negative, as a fractional power needs.
    m.StepDelay = static_cast<int>(std::floor(std::pow(static_cast<double>(sliderValue), 1.07)));
    std::string shown(1, ' ');  // the leading blank of a non-negative number
    shown += std::to_string(m.StepDelay);
    engine_.display().setText(Label::Speeddisplay, shown);
}

void RunController::rateTick() {
    MachineState& m = machine();
    DisplayModel& d = engine_.display();
    // The measured interval is used rather than a nominal 2000 ms, so a late timer does not
    // distort the rates.
    m.SpeedJetztZeit = engine_.clock().monotonicSeconds();
    const double seconds = m.SpeedJetztZeit - m.SpeedStartZeit;
    d.setText(Label::ClkRateLabel, rateText(m.Phasenzaehler_Gesamt, seconds, " Clks/s"));
    d.setText(Label::MCRateLabel, rateText(m.MikrocodeZaehler, seconds, " MCs/s"));
    d.setText(Label::CodeRateLabel, rateText(m.MCZaehler, seconds, " Codes/s"));
    m.Phasenzaehler_Gesamt = 0;
    m.MikrocodeZaehler = 0;
    m.MCZaehler = 0;
    // The counters are zero again, and the new interval starts from a second clock reading, which
    // leaves out the time spent writing the labels.
    m.SpeedStartZeit = m.SpeedJetztZeit = engine_.clock().monotonicSeconds();
}

void RunController::stopAllRuns() {
    MachineState& m = machine();
    m.FreeRunAktiv = 0;
    m.LIEAktiv = 0;
    m.BreakPointAktiv = 0;
    // Set only while a loop is there to consume it; a leftover flag would end the next run at its
    // first yield.
    if (runDepth_ > 0) abortRequested_ = true;
}

bool RunController::anyRunActive() const {
    const MachineState& m = machine();
    // The depth counts too, because the flags may already be cleared while a loop has yet to
    // return.
    return m.FreeRunAktiv != 0 || m.LIEAktiv != 0 || m.BreakPointAktiv != 0 || runDepth_ > 0;
}

}  // namespace tw
