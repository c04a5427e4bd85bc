#pragma once
// The Power frame's clock controls over the phase engine: single phase,
// three-phase tact, free run, load-increment-execute cycle, breakpoint run,
// Reset, the speed slider and the 2000 ms rate display.
//
// The main window binds its buttons to the click handlers, its slider to
// setSpeed(), a 2000 ms timer to rateTick(), and renders captions and
// enabled states from the display model (Label::FreeRun ..., controls()).
// Run loops call the injected yield once per tact (the window passes
// QCoreApplication::processEvents); clicks that arrive inside the yield run
// re-entrantly, as a second click on the same button stops its run.
#include <functional>

namespace tw {

class Clock;
class DisplayModel;
class PhaseEngine;
class UserPrompts;

class RunController {
public:
    RunController(PhaseEngine& engine, UserPrompts& prompts, std::function<void()> yieldToUi);

    void clickSinglePhase();
    void clickTact();
    void clickFreeRun();
    void clickLoadIncExec();
    void clickBreakPoint();
    void clickReset();

    // Speed slider value 0 to 31: StepDelay := int(value ^ 1.07) and its display.
    void setSpeed(int sliderValue);
    // The rate display, every 2000 ms.
    void rateTick();

    // Ends every run (free run, LIE cycle, breakpoint run) before New, Open,
    // a mode entry, a language switch or closing: the loops return after
    // their current tact without another one.
    void stopAllRuns();
    bool anyRunActive() const;

    // True while a run loop is on the call stack (a window closing from
    // inside a yield waits for it to return before it is destroyed).
    bool insideRunLoop() const { return runDepth_ > 0; }

    // Writes the captions of the free-run, LIE and breakpoint buttons for
    // their current states in the current language (after a language switch).
    void showCaptions();

    // The LIE segment's first word (4k) and the break segment's number, -1 when there is none.
    static int findLieSegmentAddress();
    static int findBreakSegment();

private:
    enum class LieCaption { Idle, Stop, Running };
    enum class ClockGroup { AllButFreeRun, AllButBreakPoint };

    void tact();
    // Yields once; false when stopAllRuns() asked every loop to end.
    bool yieldToUi();
    void enableOtherClockButtons(ClockGroup group, bool enabled);
    void showLieCaption();
    void showFreeRunCaption();
    void showBreakPointCaption();
    void enterRunLoop();
    // The outermost loop's end also lets the windows that follow the run catch up.
    void leaveRunLoop();
    struct Message {
        const char* title;
        const char* text;
    };
    // A missing segment: the message in the current language, then one tact instead of the run.
    void reportMissingSegment(const Message& german, const Message& english);

    PhaseEngine& engine_;
    UserPrompts& prompts_;
    std::function<void()> yield_;
    LieCaption lieCaption_ = LieCaption::Idle;  // what the LIE button says (the stop-requested state)
    bool breakRunning_ = false;
    bool abortRequested_ = false;  // stopAllRuns(): loops end without another tact
    int runDepth_ = 0;
};

}  // namespace tw
