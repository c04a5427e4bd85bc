/*
 * Checks the state after Init_Grundzustand: the random register contents, the fetched first word,
 * the displays and controls, and the order of the chip steps. Each test dirties the machine first
 * where it matters, then calls resetWith with scripted random numbers, so the random values can be
 * computed by hand. The reset goes through a temporary engine, but it acts on the same machine,
 * display and event log that the fixture's own engine uses.
 */
#include "EngineFixture.h"

#include "core/Reset.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw::test {
namespace {

class ResetTest : public EngineFixture {
protected:
    // Runs a reset with the given random numbers and notes how many were used. A single number
    // serves for every draw. The generator is declared before the engine so that it lives longer.
    void resetWith(std::vector<double> draws) {
        FixedSequenceRandom rng(std::move(draws));
        PhaseEngine e(display, events, clock, rng);
        Init_Grundzustand(e);
        drawn = rng.drawn();
    }
    int drawn = 0;
};

// The expected register value for a draw r, rounded down: 0.5 gives 4294967295 * 0.25 =
// 1073741823.75 and so 1073741823. Squaring makes small values more frequent.
double squareScaled(double r) { return std::floor(4294967295.0 * r * r); }

TEST_F(ResetTest, DrawsRegistersFlagsMarAndNextAddressInItsOrder) {
    std::vector<double> draws;
    // The sixteen draws run from 0.03 to 0.93 and all differ, so two registers filled in the wrong
    // order would be noticed. The three flag registers, for example, expect 10, 11 and 12.
    for (int i = 0; i < 16; ++i) draws.push_back(0.03 + 0.06 * i);
    resetWith(draws);
    EXPECT_EQ(drawn, 16);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(m().AllzweckRegister[static_cast<std::size_t>(i)], squareScaled(draws[static_cast<std::size_t>(i)])) << i;
    EXPECT_EQ(m().ZRegister, squareScaled(draws[8]));
    EXPECT_EQ(m().YRegister, squareScaled(draws[9]));
    EXPECT_EQ(m().XRegister, squareScaled(draws[10]));
    EXPECT_EQ(m().CCReg, static_cast<int>(draws[11] * 15));
    EXPECT_EQ(m().MCARCCReg, static_cast<int>(draws[12] * 15));
    EXPECT_EQ(m().ALUCCReg, static_cast<int>(draws[13] * 15));
    EXPECT_EQ(m().MARWert, static_cast<int>(draws[14] * 16383));
    // The next address is rounded, unlike the flags and MAR, which are cut off: 0.93 * 1023 =
    // 951.39 gives 951.
    EXPECT_EQ(m().NextMCAR, static_cast<int>(std::nearbyint(draws[15] * 1023)));
}

// With a draw just below 1 the flags reach 14 and MAR 16382, because the fraction is cut off,
// while rounding lets the next address reach its top value 1023.
TEST_F(ResetTest, RandomValuesStayInsideTheirRanges) {
    struct Case {
        double r;
        double reg;
        int cc;
        int mar;
        int next;
    };
    for (const Case c : {Case{0.0, 0, 0, 0, 0}, Case{0.99999999, 4294967209.0, 14, 16382, 1023}, Case{0.5, 1073741823.0, 7, 8191, 512}}) {
        SCOPED_TRACE(c.r);
        resetWith({c.r});
        EXPECT_EQ(m().AllzweckRegister[3], c.reg);
        EXPECT_LT(m().AllzweckRegister[3], 4294967295.0);
        EXPECT_EQ(m().CCReg, c.cc);
        EXPECT_EQ(m().ALUCCReg, c.cc);
        EXPECT_EQ(m().MARWert, c.mar);
        EXPECT_EQ(m().NextMCAR, c.next);  // 511.5 rounds to the even 512
    }
}

TEST_F(ResetTest, PowerOnStateAndItsDisplays) {
    word(0, {.mode = "11", .next = "01", .mask = "1000", .alu = "0000110", .switches = "00000001", .bytes = "11", .mnemonic = "START"});
    m().MikroROM[0].Bemerkung = "first word";
    m().RAMROMTracking = 1;
    // Counter and MCAR start with values that a reset must replace, so passing cannot come from a
    // machine that was already in its initial state.
    m().Phasenzaehler = 2;
    m().MCARWert = 77;
    // A RAM cell's address field from a damaged file does not reach the MAR label.
    for (auto& cell : m().ExtRAM) cell.Adresse = 1;
    resetWith({0.0});
    EXPECT_EQ(m().Phasenzaehler, 3);
    EXPECT_EQ(m().MCARWert, 0);
    EXPECT_EQ(m().AktMikrocode, m().MikroROM[0]);
    // The first word is not only copied but decoded: ALU digits 0000110 give 6, the IO status
    // digits 01 give reading, and byte digits 11 give four bytes.
    EXPECT_EQ(m().ALUCode, 6);
    EXPECT_EQ(m().IOStatusWert, 1);
    EXPECT_EQ(m().ByteAnzahlWert, 4);
    EXPECT_EQ(m().MCOPWert, 0);
    EXPECT_EQ(m().AktMnemonik, FixedText<20>("START"));
    // MAR was drawn as 0, so the label comes from MAR itself and not from the address field 1 in
    // the cells.
    EXPECT_EQ(display.text(Label::MAR), "0000H");
    EXPECT_EQ(display.text(Label::Einzelphasetaste), "Get Phase &1");
    EXPECT_EQ(display.text(Label::ByteAnzahl), " 4 Byte");
    EXPECT_EQ(display.text(Label::IOStatus), "Reading");
    EXPECT_EQ(display.text(Label::MCAR_Adressrechner), "3FFH");  // next address 0: the one before it wraps
    EXPECT_EQ(display.text(Label::NextMCAR_Adressrechner), "000H");
    EXPECT_EQ(display.text(Label::MCAR_Faktor), " 0");
    EXPECT_EQ(display.text(Label::MC_Operation), "MCAR:=4xMCOP(bed. <>0)");
    EXPECT_EQ(display.text(Label::MCDR_Speicher), "11 01 1000 0000110 00000000 00000000 00000000  00000001 11");
    EXPECT_EQ(display.text(Label::MCDR_Adressrechner), display.text(Label::MCDR_Speicher));
    EXPECT_EQ(display.text(Label::Beschreibung), "first word");
    EXPECT_EQ(display.text(Label::Beschreibungsfeldueberschrift), "Microcode 000H");
    EXPECT_EQ(display.text(Label::MCRateLabel), " @  0 MCs/s");
    EXPECT_EQ(display.text(Label::IRQStatusLabel0), "IRQ:  ---");
    EXPECT_EQ(display.text(Label::I2CStatusLabel0), "I2C:  ---");
    EXPECT_EQ(display.text(Label::DMAStatusLabel0), "DMA: Read");
    const ControlStates& c = display.controls();
    EXPECT_TRUE(c.singlePhaseEnabled && c.tactEnabled && c.freeRunEnabled && c.lieEnabled && c.breakPointEnabled);
    EXPECT_TRUE(c.runButtonsVisible && c.editorsEnabled && c.simulationControlsEnabled && c.editButtonsEnabled);
    const PeripheryBusDisplay& bus = display.peripheryBus();
    EXPECT_EQ(bus.IRQBus[6], kColourControllerIdle);
    EXPECT_EQ(bus.IRQBus[0], kColourBusIdle);
    EXPECT_EQ(bus.I2CBus[0], kColourControllerIdle);
    EXPECT_EQ(bus.DMALeseBus[10], kColourControllerIdle);
    EXPECT_EQ(bus.DMASchreibBus[9], kColourBusIdle);
}

TEST_F(ResetTest, ClearsInterruptRequestsAndI2CRegistersAndRunsTheChipStepsInOrder) {
    m().IRQRequest[2] = 1;
    m().IRQStatus = 4;
    m().I2CRegs[3][17] = 9;
    // Emptying the log here leaves only the steps of the reset itself. ClearDisplay belongs
    // between the first and second I2C step.
    events.log.clear();
    resetWith({0.0});
    EXPECT_EQ(m().IRQRequest[2], 0);
    EXPECT_EQ(m().IRQStatus, 0);
    EXPECT_EQ(m().I2CRegs[3][17], 0);
    EXPECT_EQ(events.log, (std::vector<std::string>{"ClearPort", "ChipI2C1", "ClearDisplay", "ChipI2C2", "ChipI2C3", "ChipI2C4",
                                                     "ChipI2C5", "ChipI2C6", "ChipI2C7", "ChipI2C8"}));
}

// The four bytes lie in the last two cells and the first two, so the MDR must wrap to read
// CAFEBABEH. Tracking is on, yet the reset must not log these reads.
TEST_F(ResetTest, ReadsTheMdrAcrossTheEndOfTheRamWithoutTracking) {
    word(0, {.bytes = "11"});
    m().RAMROMTracking = 1;
    ram(0x3FFE, 0xCA);
    ram(0x3FFF, 0xFE);
    ram(0, 0xBA);
    ram(1, 0xBE);
    // r gives MAR = floor(r * 16383) = 3FFEH.
    resetWith({0.99999, 0.99999, 0.99999, 0.99999, 0.99999, 0.99999, 0.99999, 0.99999, 0.99999, 0.99999, 0.99999,
               0.0, 0.0, 0.0, 16382.5 / 16383.0, 0.0});
    EXPECT_EQ(m().MARWert, 0x3FFE);
    EXPECT_EQ(m().MDRText, "CAFEBABEH");
    for (const std::string& e : events.log) EXPECT_EQ(e.rfind("Read", 0), std::string::npos) << e;
}

// The hand-set word is kept but still decoded, so 0001100 gives ALU code 12 and 01 gives two
// bytes.
TEST_F(ResetTest, ExplorationModeKeepsTheHandSetWordAndShowsOnlyTheSinglePhaseButton) {
    m().ErkundungsmodusAktiv = 1;
    const MikroCodeWort handSet = makeWord({.alu = "0001100", .bytes = "01"});
    m().AktMikrocode = handSet;
    resetWith({0.25});
    EXPECT_EQ(m().AktMikrocode, handSet);
    EXPECT_EQ(m().ALUCode, 12);
    EXPECT_EQ(m().ByteAnzahlWert, 2);
    EXPECT_TRUE(display.controls().singlePhaseEnabled);
    EXPECT_FALSE(display.controls().runButtonsVisible);
    EXPECT_FALSE(display.controls().simulationControlsEnabled);
}

// The reset leaves the counter at 3, so one tact runs all three phases: Z becomes 5 + 1 and mask
// 0011 leads to 4 * 3 = 12.
TEST_F(ResetTest, OneTactAfterResetRunsWordZero) {
    word(0, {.mode = "00", .mask = "0011", .alu = "0000110"});  // Z:=Y+1, next 12
    resetWith({0.0});
    m().YRegister = 5;
    engine.MCZyklusVervollstaendigen();
    EXPECT_EQ(m().ZRegister, 6);
    EXPECT_EQ(m().MCARWert, 12);
    EXPECT_EQ(m().Phasenzaehler, 3);
}

}  // namespace
}  // namespace tw::test
