/*
 * Measures the microinstruction rate on a controlled clock and checks both the figure and the side
 * effects. For a known kind, GetMCPS reads the clock at the start and the end and runs a number of
 * passes set by kind and scale. By default, displays, tracking and step delay stay out of the run
 * and the machine is put back afterwards; with McpsOptions::Current they take effect. The event
 * log and the count of clock readings show what ran in between.
 */
#include "EngineFixture.h"

#include "core/McpsMeasurement.h"
#include "core/Reset.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tw::test {
namespace {

class McpsMeasurementTest : public EngineFixture {
protected:
    // The base state is set up first, so anything it counts or logs is wiped by the two resets at
    // the end and a test sees just what its measurement adds.
    McpsMeasurementTest() {
        Init_Grundzustand(engine);
        // Timed from two readings half a second apart: the rate is twice the count.
        clock.setAutoAdvance(0.5);
        m().Phasenzaehler_Gesamt = 0;
        events.log.clear();
    }
};

TEST_F(McpsMeasurementTest, CountsMicroinstructionsPerKind) {
    struct Case {
        int art;
        int scal;
        double phases;
        float rate;
    };
    // One microinstruction takes three phases. Kind 0 at scale 10 runs 10 * 10 = 100 of them,
    // hence 300 phases, and 100 in 0.5 s gives 200 per second. Kind 1 runs twice as many per scale
    // step: 100 * 20 = 2000, so 6000 phases and a rate of 4000.
    for (const Case c : {Case{0, 10, 300, 200}, Case{1, 100, 6000, 4000}, Case{2, 10, 600, 400}, Case{5, 10, 900, 600},
                         Case{9, 1, 30, 20}, Case{11, 0, 0, 0}}) {
        SCOPED_TRACE(c.art);
        m().Phasenzaehler_Gesamt = 0;
        int yields = 0;
        const float rate = GetMCPS(c.art, c.scal, engine, [&] { ++yields; });
        EXPECT_EQ(m().Phasenzaehler_Gesamt, c.phases);  // counted for the rate display
        EXPECT_EQ(rate, c.rate);
        EXPECT_EQ(yields, c.art == 1 ? c.scal * 10 : 0);
    }
}

TEST_F(McpsMeasurementTest, UnknownKindRunsNothing) {
    const double x = m().XRegister;
    // Valid kinds run from 0 to 11, so these lie just below, just above and far above the range;
    // the phase count stays at the 0 set by the constructor.
    for (int art : {-1, 12, 300}) {
        EXPECT_EQ(GetMCPS(art, 100, engine), 0.0f);
        EXPECT_EQ(m().Phasenzaehler_Gesamt, 0);
        EXPECT_EQ(m().XRegister, x);
    }
    EXPECT_EQ(mcpsReportLabel(12), "");
}

TEST_F(McpsMeasurementTest, NoElapsedTimeGivesZero) {
    // Both readings now return the same time, so a plain quotient would divide by zero; the result
    // must be 0 instead.
    clock.setAutoAdvance(0.0);
    EXPECT_EQ(GetMCPS(0, 10, engine), 0.0f);
}

TEST_F(McpsMeasurementTest, LeavesTheMachineAsItFoundIt) {
    // A microprogram that writes RAM and registers on every word, tracked, with
    // displays on and a step delay, in the microcode simulation mode.
    word(0, {.mode = "00", .mask = "0001", .zbus = "11111111", .switches = "11000010", .bytes = "11"});
    // Mode 00 continues at 4 times the mask value when the next-mode bits are zero, so word 0
    // leads to word 4 and word 4 back to word 0.
    word(4, {.mode = "00", .mask = "0000", .alu = "0000110", .ybus = "00000001", .zbus = "10000001", .switches = "10100001"});
    Init_Grundzustand(engine);
    m().RAMROMTracking = 1;
    m().InterneAktivitaeten = 1;
    m().StepDelay = 30;
    m().DatenGeaendert = 0;
    engine.Einzelphase();  // mid-instruction
    const auto before = std::make_unique<MachineState>(machine());
    const std::string xShown = display.text(Label::X_Register);
    const std::string headingShown = display.text(Label::Bezeichnung_AktuellerMC);
    events.log.clear();
    const long readings = clock.readings();

    EXPECT_GT(GetMCPS(4, 5, engine), 0.0f);
    EXPECT_GT(GetMCPS(9, 5, engine), 0.0f);

    const MachineState& after = machine();
    EXPECT_EQ(after.AllzweckRegister, before->AllzweckRegister);
    EXPECT_EQ(after.XRegister, before->XRegister);
    EXPECT_EQ(after.YRegister, before->YRegister);
    EXPECT_EQ(after.ZRegister, before->ZRegister);
    EXPECT_EQ(after.MARWert, before->MARWert);
    EXPECT_EQ(after.MDRText, before->MDRText);
    EXPECT_EQ(after.MCARWert, before->MCARWert);
    EXPECT_EQ(after.NextMCAR, before->NextMCAR);
    EXPECT_EQ(after.Phasenzaehler, before->Phasenzaehler);
    EXPECT_EQ(after.ALUCCReg, before->ALUCCReg);
    EXPECT_EQ(after.AktMikrocode, before->AktMikrocode);
    EXPECT_EQ(after.MikroROM, before->MikroROM);
    EXPECT_EQ(std::memcmp(after.ExtRAM.data(), before->ExtRAM.data(), sizeof after.ExtRAM), 0);
    EXPECT_EQ(after.DatenGeaendert, 0);
    EXPECT_EQ(after.StepDelay, 30);
    EXPECT_EQ(after.RAMROMTracking, 1);
    EXPECT_EQ(display.text(Label::X_Register), xShown);
    EXPECT_EQ(display.text(Label::Bezeichnung_AktuellerMC), headingShown);
    // No editor followed the measurement, no step delay was waited, the chips were kept.
    EXPECT_EQ(events.log.front(), "SaveChips");
    EXPECT_EQ(events.log.back(), "RestoreChips");
    for (const std::string& e : events.log) {
        // rfind with position 0 matches at the start alone, so this asks whether the entry has
        // that prefix.
        EXPECT_EQ(e.rfind("Write", 0), std::string::npos);
        EXPECT_EQ(e.rfind("Fetch", 0), std::string::npos);
    }
    EXPECT_EQ(clock.readings() - readings, 4);  // start and end of each measurement
}

// The performance index measures what a user gets: tracked fetches, shown phases, the step delay.
TEST_F(McpsMeasurementTest, WithTheCurrentOptionsTheStepDelayTrackingAndDisplaysApply) {
    m().RAMROMTracking = 1;
    m().InterneAktivitaeten = 1;
    m().StepDelay = 2;
    const long readings = clock.readings();
    EXPECT_GT(GetMCPS(0, 1, engine, {}, McpsOptions::Current), 0.0f);
    int fetches = 0;
    for (const std::string& e : events.log) fetches += e.rfind("Fetch", 0) == 0 ? 1 : 0;
    EXPECT_EQ(fetches, 10);  // one per microinstruction
    // Two readings belong to the measurement itself; 10 microinstructions of three phases add 30
    // waits, each of which reads the clock.
    EXPECT_GT(clock.readings() - readings, 2 + 30);  // every phase waited
    EXPECT_EQ(m().StepDelay, 2);
    EXPECT_EQ(m().RAMROMTracking, 1);
}

TEST_F(McpsMeasurementTest, LargeScalesCountIn32Bits) {
    // 3277 * 10 passes no longer fit 16 bits.
    m().Phasenzaehler_Gesamt = 0;
    GetMCPS(0, 3277, engine);
    EXPECT_EQ(m().Phasenzaehler_Gesamt, 3.0 * 32770);
}

TEST(McpsLabels, ReportLabelsInKindOrder) {
    const char* const expected[] = {"MCPS(NOP):",   "MCPS(ADD|SUB):", "MCPS(SAL|SAR):", "MCPS(FADD|FSUB):",
                                    "MCPS(FMUL|FDIV):", "MCPS(FSIN|FCOS|FTAN):", "MCPS(FEXP):", "MCPS(FLN):",
                                    "MCPS(FSQRT):", "MCPS(RNDSeed):", "MCPS(SINTtoF):", "MCPS(FToSINT):"};
    // The expected array has twelve entries, so a new kind needs its label here too, or the loop
    // reads past the end.
    for (int i = 0; i < kMcpsKinds; ++i) EXPECT_EQ(mcpsReportLabel(i), expected[i]);
}

}  // namespace
}  // namespace tw::test
