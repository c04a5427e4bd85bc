/*
 * Drives the run buttons through RunController and checks tact counts, captions, message boxes and
 * the rate display. A run is a loop inside the click method that calls back to the fixture between
 * tacts, and the fixture passes the call on to the test's script. The script plays the user: it
 * clicks again, starts another run inside the first, or stops them all. Because this happens
 * inside the still running click, a test sees the final state only after the outer click has
 * returned.
 */
#include "EngineFixture.h"

#include "core/MachineObserver.h"
#include "core/Reset.h"
#include "core/RunController.h"
#include "core/UserPrompts.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tw::test {
namespace {

// A word that jumps to ROM address 4 * mcn (next-address mode 0).
WordSpec jumpTo(int address, const char* mnemonic = nullptr) {
    static const char* const kNext[] = {"00", "01", "10", "11"};
    static const char* const kMask[] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                                        "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
    // The address must be a multiple of 4, as the remainder is dropped. The six bits of mcn reach
    // addresses 0 to 252: 20 gives 5, so next 00 and mask 0101, and 64 gives 16, so next 01 and
    // mask 0000.
    const int mcn = address / 4;
    WordSpec s;
    s.next = kNext[(mcn >> 4) & 3];
    s.mask = kMask[mcn & 15];
    s.mnemonic = mnemonic;
    return s;
}

class RunControllerTest : public EngineFixture {
protected:
    // The controller keeps a callback into this fixture. The reset comes first and the counters
    // are cleared after it, so tacts() counts only what the test runs.
    RunControllerTest() : runs(engine, prompts, [this] { onYield(); }) {
        Init_Grundzustand(engine);
        m().Phasenzaehler_Gesamt = 0;
        m().MikrocodeZaehler = 0;
    }
    void onYield() {
        ++yields;
        // The script gets the number of the current yield, starting at 1. A test that starts a
        // second run sets yields back to 0 so that its script counts afresh.
        if (script) script(yields);
    }
    double tacts() const { return m().MikrocodeZaehler; }

    // Declared before the controller, which is constructed with it.
    RecordingPrompts prompts;
    RunController runs;
    int yields = 0;
    std::function<void(int)> script;
};

TEST_F(RunControllerTest, FreeRunYieldsAfterEachTactUntilTheSecondClick) {
    script = [this](int n) {
        if (n == 1) {
            EXPECT_EQ(display.text(Label::FreeRun), "Stop");
            EXPECT_FALSE(display.controls().singlePhaseEnabled);
            EXPECT_FALSE(display.controls().breakPointEnabled);
            EXPECT_TRUE(display.controls().freeRunEnabled);
        }
        // The click only asks the loop to end. As a free run yields after its tact, a click in the
        // fifth yield leaves five tacts and five yields.
        if (n == 5) runs.clickFreeRun();
    };
    runs.clickFreeRun();
    EXPECT_EQ(tacts(), 5);
    EXPECT_EQ(yields, 5);
    EXPECT_EQ(m().FreeRunAktiv, 0);
    EXPECT_EQ(display.text(Label::FreeRun), "&Free-Run");
    EXPECT_TRUE(display.controls().singlePhaseEnabled && display.controls().tactEnabled && display.controls().lieEnabled &&
                display.controls().breakPointEnabled);
}

// Windows that follow a run only note its events while it goes; its end lets them catch up once.
TEST_F(RunControllerTest, ARunMarksItselfInProgressAndLetsTheFollowersCatchUpAtItsEnd) {
    // Notes just the catch-up calls and their reason, to tell a run that ended from one that was
    // abandoned.
    struct Follower : MachineObserver {
        std::vector<CatchUp> catchUps;
        void catchUp(CatchUp when) override { catchUps.push_back(when); }
    } follower;
    addObserver(&follower);
    script = [this](int n) {
        EXPECT_TRUE(runInProgress());
        if (n == 3) runs.clickFreeRun();
    };
    // The flag must be off before and after the run and on in each yield, since followers use it
    // to put off their updates.
    EXPECT_FALSE(runInProgress());
    runs.clickFreeRun();
    EXPECT_FALSE(runInProgress());
    EXPECT_EQ(follower.catchUps, std::vector<CatchUp>{CatchUp::RunEnded});

    // A run that New, Open, a mode entry or closing ends leaves nothing to catch up with.
    follower.catchUps.clear();
    yields = 0;
    script = [this](int n) {
        if (n == 2) runs.stopAllRuns();
    };
    runs.clickFreeRun();
    EXPECT_EQ(follower.catchUps, std::vector<CatchUp>{CatchUp::RunAbandoned});
    // The follower is a local object, so it has to be unsubscribed before the test returns.
    removeObserver(&follower);
}

TEST_F(RunControllerTest, LieCycleRunsUntilMcarIsBackAtTheLieSegment) {
    // The words lead from 0 to 8 to 12 and back to 0, which makes three tacts. The first one runs
    // without a yield before it, hence two yields.
    word(0, jumpTo(8, "load/inc/exe"));  // lower case counts too
    word(8, jumpTo(12));
    word(12, jumpTo(0));
    startAt(0);
    script = [this](int) { EXPECT_EQ(display.text(Label::LoadIncExecZyklus), "Stop &Cycle!"); };
    runs.clickLoadIncExec();
    EXPECT_EQ(tacts(), 3);
    EXPECT_EQ(yields, 2);  // before each tact after the first
    EXPECT_EQ(m().MCARWert, 0);
    EXPECT_EQ(m().LIEAdresse, 0);
    EXPECT_EQ(m().LIEAktiv, 0);
    EXPECT_EQ(display.text(Label::LoadIncExecZyklus), "&LIE-Cycle");
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(RunControllerTest, LieCycleStartingOnAWordThatJumpsToItselfStopsOnASecondClick) {
    // Word 40 leads back to 40, so MCAR is at the LIE segment after each tact. That return must
    // not end the run here; the click in the third yield does.
    word(40, jumpTo(40, "LOAD INC EXE"));
    startAt(40);
    script = [this](int n) {
        if (n == 3) runs.clickLoadIncExec();
        ASSERT_LT(n, 10);
    };
    runs.clickLoadIncExec();
    EXPECT_EQ(tacts(), 3);
    EXPECT_EQ(m().LIEAktiv, 0);
    EXPECT_EQ(display.text(Label::LoadIncExecZyklus), "&LIE-Cycle");
}

// The first tact leads to word 4. The stop request arrives in the yield that follows, the tact
// already due still leads to word 8, and the cycle ends there, short of its return to 0.
TEST_F(RunControllerTest, LieClickAfterTheStopRequestOnlyChangesTheCaption) {
    word(0, jumpTo(4, "LOADINCEXE"));
    word(4, jumpTo(8));
    word(8, jumpTo(0));
    startAt(0);
    m().Sprache = 0;
    std::string captionAfterSecondClick;
    script = [&](int n) {
        if (n != 1) return;
        runs.clickLoadIncExec();  // stop request: the cycle runs this one tact and ends
        runs.clickLoadIncExec();  // queued twice: only the caption changes
        captionAfterSecondClick = display.text(Label::LoadIncExecZyklus);
    };
    runs.clickLoadIncExec();
    EXPECT_EQ(captionAfterSecondClick, "&LIE läuft ...");
    EXPECT_EQ(tacts(), 2);
    EXPECT_EQ(m().MCARWert, 8);
    EXPECT_EQ(display.text(Label::LoadIncExecZyklus), "&LIE-Zyklus");
}

// The notice exists only for languages 0 and 1, but the single replacement tact runs for language
// 2 too.
TEST_F(RunControllerTest, MissingLieSegmentIsReportedAndReplacedByOneTact) {
    struct Case {
        int sprache;
        const char* title;
        size_t boxes;
    };
    for (const Case c : {Case{0, "Kein LIE-Zyklus moeglich!", 1}, Case{1, "No LIE-cycle possible!", 1}, Case{2, "", 0}}) {
        SCOPED_TRACE(c.sprache);
        prompts.boxes.clear();
        m().MikrocodeZaehler = 0;
        // A leftover address from an earlier cycle; the failed search must set it back to 0.
        m().LIEAdresse = 12;
        m().Sprache = c.sprache;
        runs.clickLoadIncExec();
        EXPECT_EQ(tacts(), 1);
        EXPECT_EQ(m().LIEAdresse, 0);
        ASSERT_EQ(prompts.boxes.size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(prompts.boxes[0].title, c.title);
        }
    }
    m().Sprache = 1;
    prompts.boxes.clear();
    runs.clickLoadIncExec();
    EXPECT_EQ(prompts.boxes[0].text,
              "No segment found containing the mnemonic 'LOAD-INC-EXECUTE'!\nOnly a 3-phase tact will be executed!");
}

// The run ends as soon as MCAR reaches the break segment, so word 20 is fetched but not executed.
// Its segment number is 20 / 4 = 5.
TEST_F(RunControllerTest, BreakpointRunStopsBeforeTheBreakSegmentAndReportsItsTime) {
    word(0, jumpTo(4, "LOAD-INC-EXECUTE"));
    word(4, jumpTo(8));
    word(8, jumpTo(20));
    word(20, jumpTo(0, "HALT here"));
    startAt(0);
    // Each clock reading moves time on by a quarter second. The expected 0,250 thus means one step
    // between start and end; further readings during the run would make it longer.
    clock.setAutoAdvance(0.25);
    prompts.separator = ',';
    script = [this](int) {
        EXPECT_EQ(display.text(Label::Break_Point), "&Cycle Stop!");
        EXPECT_FALSE(display.controls().freeRunEnabled);
        EXPECT_TRUE(display.controls().breakPointEnabled);
    };
    runs.clickBreakPoint();
    EXPECT_EQ(m().MCARWert, 20);
    EXPECT_EQ(m().BreakSegment, 5);
    EXPECT_EQ(tacts(), 3);
    EXPECT_EQ(yields, 3);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "Simulation Runtime");
    EXPECT_EQ(prompts.boxes[0].text, "Simulation runtime until \nBreak-Point reached: \n0,250 sec");
    EXPECT_EQ(display.text(Label::Break_Point), "&Break-Point");
    EXPECT_TRUE(display.controls().freeRunEnabled && display.controls().singlePhaseEnabled);
}

// Words 0, 4 and 8 form a loop that does not touch the stop word at 80, so only the click can end
// the run. This run yields before each tact, so a click in the fourth yield still lets the fourth
// tact run.
TEST_F(RunControllerTest, BreakpointRunStoppedByASecondClickRunsOneMoreTactAndStillReports) {
    word(0, jumpTo(4, "LOAD INC EXE"));
    word(4, jumpTo(8));
    word(8, jumpTo(0));
    word(80, {.mnemonic = "STOP"});
    startAt(0);
    m().Sprache = 0;
    script = [this](int n) {
        if (n == 4) runs.clickBreakPoint();
    };
    runs.clickBreakPoint();
    EXPECT_EQ(tacts(), 4);
    EXPECT_EQ(m().BreakPointAktiv, 0);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "Simulationsdauer");
    // Only the beginning of the text is compared, which leaves the measured time open.
    EXPECT_EQ(prompts.boxes[0].text.rfind("Simulationsdauer bis zum\nErreichen des Break-Points: \n", 0), 0u);
}

// One of the two segments is missing in each case. Languages 0 and 1 report it and run one tact;
// language 2 does neither, unlike the LIE cycle, which still runs its tact.
TEST_F(RunControllerTest, BreakpointRunNeedsBothSegments) {
    struct Case {
        const char* lie;
        const char* stop;
        int sprache;
        const char* title;
        double tacts;
    };
    for (const Case c : {Case{nullptr, "BREAK", 1, "No cycle found!", 1}, Case{"LOAD INC EXE", nullptr, 1, "No break-point-segment found!", 1},
                         Case{nullptr, "BREAK", 0, "Kein Zyklus gefunden!", 1}, Case{"LOAD INC EXE", nullptr, 0, "Kein Break-Point gefunden!", 1},
                         Case{nullptr, "BREAK", 2, "", 0}, Case{"LOAD INC EXE", nullptr, 2, "", 0}}) {
        SCOPED_TRACE(std::string(c.title) + std::to_string(c.sprache));
        // Clears the words of the previous case, whose mnemonics would otherwise still be found.
        Init_ROM_RAM();
        if (c.lie) word(0, {.mnemonic = c.lie});
        if (c.stop) word(8, {.mnemonic = c.stop});
        prompts.boxes.clear();
        m().MikrocodeZaehler = 0;
        m().Sprache = c.sprache;
        runs.clickBreakPoint();
        EXPECT_EQ(tacts(), c.tacts);
        EXPECT_EQ(m().BreakPointAktiv, 0);
        if (c.tacts == 0) {
            EXPECT_TRUE(prompts.boxes.empty());
        } else {
            ASSERT_EQ(prompts.boxes.size(), 1u);
            EXPECT_EQ(prompts.boxes[0].title, c.title);
        }
    }
}

// Three runs are nested here, each started in a yield of the one before. The stop must end them
// from the inside out without a tact, and the stopped breakpoint run must not report a time.
TEST_F(RunControllerTest, StopAllRunsEndsEveryLoopWithoutAnotherTact) {
    word(0, jumpTo(4, "LOAD INC EXE"));
    word(4, jumpTo(0));
    word(40, {.mnemonic = "STOP"});
    startAt(0);
    // Free run with a breakpoint run and a LIE cycle started inside its yields.
    script = [this](int n) {
        if (n == 1) runs.clickLoadIncExec();  // LIE cycles do not disable the other buttons
        if (n == 2) runs.clickBreakPoint();
        if (n == 3) {
            EXPECT_TRUE(runs.insideRunLoop());
            runs.stopAllRuns();
        }
    };
    m().FreeRunAktiv = 0;
    runs.clickFreeRun();
    EXPECT_FALSE(runs.anyRunActive());
    EXPECT_FALSE(runs.insideRunLoop());
    EXPECT_EQ(yields, 3);
    EXPECT_EQ(tacts(), 2);  // free run's first tact, LIE's first tact; nothing after the stop
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(display.text(Label::LoadIncExecZyklus), "&LIE-Cycle");
    EXPECT_EQ(display.text(Label::Break_Point), "&Break-Point");

    // A later run works again.
    yields = 0;
    // The stop must not linger: a new free run has to get past its first yield and end only at the
    // click in the second.
    script = [this](int n) {
        if (n == 2) runs.clickFreeRun();
    };
    runs.clickFreeRun();
    EXPECT_EQ(yields, 2);
}

// Each rate is the count divided by the seconds since the last tick, cut to a whole number: 3001 /
// 2 = 1500.5 shows 1500 and 11 / 2 = 5.5 shows 5. A tick also clears the counters, so the next one
// starts from 0.
TEST_F(RunControllerTest, RateDisplayDividesByTheMonotonicInterval) {
    m().Phasenzaehler_Gesamt = 3001;
    m().MikrocodeZaehler = 1000;
    m().MCZaehler = 11;
    clock.advance(2.0);
    runs.rateTick();
    EXPECT_EQ(display.text(Label::ClkRateLabel), " @  1500 Clks/s");
    EXPECT_EQ(display.text(Label::MCRateLabel), " @  500 MCs/s");
    EXPECT_EQ(display.text(Label::CodeRateLabel), " @  5 Codes/s");
    EXPECT_EQ(m().Phasenzaehler_Gesamt, 0);
    EXPECT_EQ(m().MikrocodeZaehler, 0);
    EXPECT_EQ(m().MCZaehler, 0);
    // No time passed: a rate of 0, no division by zero.
    m().MikrocodeZaehler = 50;
    runs.rateTick();
    EXPECT_EQ(display.text(Label::MCRateLabel), " @  0 MCs/s");
    // Counts past 2^24 in one window are counted exactly.
    m().Phasenzaehler_Gesamt = 40000002;
    clock.advance(2.0);
    runs.rateTick();
    EXPECT_EQ(display.text(Label::ClkRateLabel), " @  20000001 Clks/s");
}

// The delay grows faster than the slider: they agree at 0 and 1, but 10 gives 11, 20 gives 24 and
// 31 gives 39. The display shows the delay with a leading blank, not the slider position.
TEST_F(RunControllerTest, SpeedSliderSetsTheStepDelay) {
    struct Case {
        int slider;
        int delay;
        const char* shown;
    };
    for (const Case c : {Case{0, 0, " 0"}, Case{1, 1, " 1"}, Case{10, 11, " 11"}, Case{20, 24, " 24"}, Case{31, 39, " 39"}}) {
        runs.setSpeed(c.slider);
        EXPECT_EQ(m().StepDelay, c.delay) << c.slider;
        EXPECT_EQ(display.text(Label::Speeddisplay), c.shown);
    }
}

// The tact button completes the tact that the single phase began, running only phases 2 and 3, and
// the two clicks together count as one microinstruction.
TEST_F(RunControllerTest, SinglePhaseTactAndResetButtons) {
    runs.clickSinglePhase();
    EXPECT_EQ(m().Phasenzaehler, 1);
    runs.clickTact();
    EXPECT_EQ(m().Phasenzaehler, 3);
    EXPECT_EQ(tacts(), 1);
    m().MCARWert = 9;
    runs.clickReset();
    EXPECT_EQ(m().MCARWert, 0);
}

}  // namespace
}  // namespace tw::test
