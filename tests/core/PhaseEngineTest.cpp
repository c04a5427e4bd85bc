/*
 * Runs microcode words through the phase engine and checks registers, RAM, displays and the order
 * of periphery events. A test writes words to the microcode ROM, makes one current with startAt,
 * presets registers and then steps with Einzelphase or finishes the tact with
 * MCZyklusVervollstaendigen. The engine works on the machine state behind m(), so presets made
 * between two phases are what the next phase sees. Time comes from the fixture's clock, which
 * moves only as a test tells it, and a label revision of 0 means that the label has not been
 * written.
 */
#include "EngineFixture.h"

#include "core/Mdr.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

using PhaseEngineTest = EngineFixture;

// The switch digits, first to last as the tests below use them: Z to MAR, Z to MDR, MDR to Z, MDR
// to Y, one unused here, MAR to Z, and two digits of IO status. 01 in the last two reads and 10
// writes.
constexpr const char* kRead = "00000001";
constexpr const char* kWrite = "00000010";

// The counter holds the last phase that ran, and 3 means a finished tact. From 3 all three phases
// run, from 1 only phases 2 and 3, from 2 only phase 3. From 0 none runs and the counter stays 0,
// yet the call still counts one microinstruction.
TEST_F(PhaseEngineTest, TactRunsTheDuePhasesAndCountsOneMicroinstruction) {
    struct Case {
        int counter;
        int phases;
    };
    for (const Case c : {Case{3, 3}, Case{1, 2}, Case{2, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.counter);
        m().Phasenzaehler = c.counter;
        m().Phasenzaehler_Gesamt = 0;
        m().MikrocodeZaehler = 0;
        engine.MCZyklusVervollstaendigen();
        EXPECT_EQ(m().Phasenzaehler_Gesamt, c.phases);
        EXPECT_EQ(m().MikrocodeZaehler, 1);
        EXPECT_EQ(m().Phasenzaehler, c.phases == 0 ? 0 : 3);
    }
}

// The counter stands at 3 after startAt, so the first single step wraps to phase 1. Only the first
// or last event of each phase is compared here; the next test pins the full sequences.
TEST_F(PhaseEngineTest, SinglePhasesAdvanceTheCounterAndRunPhasesInTurn) {
    startAt(0);
    events.log.clear();
    engine.Einzelphase();
    EXPECT_EQ(m().Phasenzaehler, 1);
    EXPECT_EQ(events.log.front(), "PortCheck");
    engine.Einzelphase();
    EXPECT_EQ(m().Phasenzaehler, 2);
    EXPECT_EQ(events.log.back(), "IRQDetect");
    engine.Einzelphase();
    EXPECT_EQ(m().Phasenzaehler, 3);
    EXPECT_EQ(events.log.back(), "Cycle");
}

// Pins the complete event list of each phase, so moving a periphery step or a RAM access to
// another place fails here. RAM accesses reach the log because tracking is on.
TEST_F(PhaseEngineTest, PeripheryStepsAndMemoryAccessesKeepTheirOrderInsideEachPhase) {
    m().RAMROMTracking = 1;
    // Phase 1 reads two bytes; the put phase writes them back one higher (Z to MAR first).
    word(0, {.mode = "00", .next = "00", .mask = "0001", .switches = kRead, .bytes = "01"});
    startAt(0);
    m().MARWert = 0x100;
    ram(0x100, 0x12);
    ram(0x101, 0x34);
    events.log.clear();
    engine.Einzelphase();
    EXPECT_EQ(events.log, (std::vector<std::string>{"PortCheck", "Read256", "Read257"}));

    events.log.clear();
    engine.Einzelphase();
    EXPECT_EQ(events.log, (std::vector<std::string>{"DMA", "I2CWrite", "IRQDetect"}));

    // The word that runs the put phase: Z to MAR and the write status.
    m().AktMikrocode = makeWord({.switches = "10000010", .bytes = "01"});
    m().IOStatusWert = 2;
    // MAR takes the low 14 bits of 4200H, which is 200H or 512. The expected Write512 and Write513
    // therefore prove that Z reaches MAR before the write; with the old MAR they would be 256 and
    // 257.
    m().ZRegister = 0x4200;
    events.log.clear();
    engine.Einzelphase();
    EXPECT_EQ(events.log, (std::vector<std::string>{"I2CRead", "IRQStore", "Write512", "Write513", "Fetch4", "Cycle"}));
}

// Four bytes starting at 3FFEH come from 3FFEH, 3FFFH, 0000H and 0001H, and the first one read
// becomes the highest byte of the MDR.
TEST_F(PhaseEngineTest, MdrReadTakesTheByteAtMarFirstAndWrapsAt3FFFH) {
    word(0, {.switches = kRead, .bytes = "11"});
    startAt(0);
    m().MARWert = 0x3FFE;
    ram(0x3FFE, 0x81);
    ram(0x3FFF, 0x02);
    ram(0x0000, 0x03);
    ram(0x0001, 0x04);
    engine.Einzelphase();
    EXPECT_EQ(m().MDRText, "81020304H");
    // The text shows the bare pattern, but the value is signed: 81020304H has bit 31 set and so
    // counts as a negative number.
    EXPECT_EQ(m().MDRWert, static_cast<double>(static_cast<std::int32_t>(0x81020304u)));
    EXPECT_EQ(display.text(Label::MDR), "81020304H");  // the MDR is shown with internal activities off
}

// One and two bytes are zero-extended on the way to Y: 8000H gives 32768, not -32768. Four bytes
// fill the whole register, so 80000000H keeps its sign and gives -2147483648.
TEST_F(PhaseEngineTest, MdrToYOverridesTheYBusAndZeroExtends) {
    struct Case {
        const char* bytes;
        std::uint32_t mdr;
        double y;
    };
    for (const Case c : {Case{"11", 0x80000000u, -2147483648.0}, Case{"01", 0x8000u, 32768.0}, Case{"00", 0x80u, 128.0},
                         Case{"11", 0x7FFFFFFFu, 2147483647.0}}) {
        SCOPED_TRACE(c.mdr);
        word(0, {.ybus = "00100000", .switches = "00010000", .bytes = c.bytes});
        startAt(0);
        // The Y bus field selects register 2, so a Y of 99 would show that the bus had won over
        // the MDR.
        m().AllzweckRegister[2] = 99;
        setMdr(m(), c.mdr, m().ByteAnzahlWert);
        engine.Einzelphase();
        EXPECT_EQ(m().YRegister, c.y);
    }
}

// Both bus fields select registers 1 and 6. Reading needs a single source, so X gets 11 from
// register 1 and ignores the 16 in register 6, while writing stores Z in both.
TEST_F(PhaseEngineTest, XBusTakesTheFirstSelectedRegisterAndZBusWritesEverySelectedOne) {
    word(0, {.xbus = "01000010", .zbus = "01000010"});
    startAt(0);
    for (int i = 0; i < 8; ++i) m().AllzweckRegister[static_cast<std::size_t>(i)] = 10 + i;
    m().XRegister = -1;
    engine.Einzelphase();
    EXPECT_EQ(m().XRegister, 11);
    engine.Einzelphase();
    // Z is set between phases 2 and 3 so that the put phase alone accounts for the new register
    // values. 777 is 309H in the display.
    m().ZRegister = 777;
    engine.Einzelphase();
    EXPECT_EQ(m().AllzweckRegister[1], 777);
    EXPECT_EQ(m().AllzweckRegister[6], 777);
    EXPECT_EQ(m().AllzweckRegister[0], 10);
    EXPECT_EQ(display.text(Label::Allzweckregister6), "00000309H");
}

// The MDR keeps the low two bytes of 17FFFH, 7FFFH, while MAR becomes 3FFFH. The write then puts
// 7FH in the last RAM cell and FFH in cell 0.
TEST_F(PhaseEngineTest, PutPhaseMovesZToMarAndMdrBeforeTheWriteAndWrapsIt) {
    // Z to MAR, Z to MDR, write, 2 bytes. Z = 17FFFH: MAR takes the low 14 bits.
    word(0, {.alu = "0000000", .switches = "11000010", .bytes = "01"});
    startAt(0);
    m().ZRegister = 0x17FFF;
    engine.MCZyklusVervollstaendigen();
    EXPECT_EQ(m().MARWert, 0x3FFF);
    EXPECT_EQ(m().MDRText, "7FFFH");
    EXPECT_EQ(ram(0x3FFF), 0x7F);
    EXPECT_EQ(ram(0x0000), 0xFF);
    EXPECT_EQ(m().DatenGeaendert, 1);  // an untracked write that changes a cell marks the work
}

// Each half switches on two transfers whose order decides the result, so a swapped pair changes
// the final Z.
TEST_F(PhaseEngineTest, MdrToZAndMarToZComeAfterZToMdrInThatOrder) {
    // Z to MDR then MDR to Z: Z becomes its own low byte zero-extended.
    word(0, {.switches = "01100000", .bytes = "00"});
    startAt(0);
    m().ZRegister = -2;  // pattern FFFFFFFEH
    engine.MCZyklusVervollstaendigen();
    // With the MDR one byte wide, FFFFFFFEH is cut to FEH and returns as 254. If MDR to Z ran
    // first, Z would not hold its own low byte.
    EXPECT_EQ(m().ZRegister, 0xFE);

    // MDR to Z then MAR to Z: MAR wins.
    word(0, {.switches = "00100100", .bytes = "00"});
    startAt(0);
    m().MARWert = 0x1234;
    engine.MCZyklusVervollstaendigen();
    EXPECT_EQ(m().ZRegister, 0x1234);
}

// The put phase advances MCAR in both modes, but only the simulation mode replaces the current
// word. The fetch also decodes the new word at once: ALU code 6, four bytes, and an MDR text of
// eight digits plus the H.
TEST_F(PhaseEngineTest, PutPhaseFetchesTheNextWordOnlyInTheSimulationMode) {
    word(0, {.mode = "00", .next = "00", .mask = "0010"});  // next address 8
    word(8, {.alu = "0000110", .bytes = "11", .mnemonic = "NEXT"});
    startAt(0);
    engine.MCZyklusVervollstaendigen();
    EXPECT_EQ(m().MCARWert, 8);
    EXPECT_EQ(m().AktMikrocode, m().MikroROM[8]);
    EXPECT_EQ(m().ByteAnzahlWert, 4);
    EXPECT_EQ(m().ALUCode, 6);
    EXPECT_EQ(m().MDRText.size(), 9u);

    m().ErkundungsmodusAktiv = 1;
    // Mask 0011 is 3, and 4 times 3 gives the next address 12. The word itself must survive the
    // tact, since in exploration mode it was set by hand.
    const MikroCodeWort handSet = makeWord({.mode = "00", .next = "00", .mask = "0011", .alu = "0000001"});
    m().AktMikrocode = handSet;
    m().Phasenzaehler = 3;
    engine.MCZyklusVervollstaendigen();
    EXPECT_EQ(m().MCARWert, 12);
    EXPECT_EQ(m().AktMikrocode, handSet);
}

// The MDR is refitted when a word with another byte count is fetched. Widening 7FH to four bytes
// pads with zeros; narrowing 89ABCDEFH to one byte keeps EFH, whose signed value is 239 - 256 =
// -17.
TEST_F(PhaseEngineTest, ByteCountChangesRefitTheMdrKeepingItsLowBytes) {
    word(0, {.mode = "00", .mask = "0001"});
    word(4, {.bytes = "11"});
    word(8, {.bytes = "00"});
    startAt(0);
    setMdr(m(), 0x7F, 1);
    engine.MCZyklusVervollstaendigen();
    EXPECT_EQ(m().MDRText, "0000007FH");
    setMdr(m(), 0x89ABCDEF, 4);
    // Changing the mask of the current word to 0010 sends the next fetch to word 8, the one with a
    // single byte.
    m().AktMikrocode.MCNextMaske = "0010";
    engine.MCZyklusVervollstaendigen();
    EXPECT_EQ(m().MDRText, "EFH");
    EXPECT_EQ(m().MDRWert, -17);
}

TEST_F(PhaseEngineTest, DamagedFieldsStayInRange) {
    // Non-binary digits: the ALU code and the byte count are reduced, nothing indexes out of range.
    word(0, {.alu = "ZZZZZZZ", .switches = "000000ZZ", .bytes = "Z9"});
    startAt(0);
    // With internal activities shown, the captions are also built from the damaged fields, so the
    // display code is covered as well as the decoding.
    m().InterneAktivitaeten = 1;
    engine.MCZyklusVervollstaendigen();
    engine.MCZyklusVervollstaendigen();
    EXPECT_GE(m().ALUCode, 0);
    EXPECT_LE(m().ALUCode, 127);
    EXPECT_GE(m().ByteAnzahlWert, 1);
    EXPECT_LE(m().ByteAnzahlWert, 4);
}

// A segment is four words, so the first five segments are addresses 0 to 19.
TEST_F(PhaseEngineTest, MachineInstructionsAreCountedOutsideTheFirstFiveSegments) {
    // Next 01 and mask 0000 together form the six-bit number 010000, which is 16, and 4 times 16
    // is address 64.
    word(20, {.mode = "00", .next = "01", .mask = "0000"});  // to word 64, segment 16
    word(64, {.mnemonic = "ADD"});
    startAt(20);
    engine.MCZyklusVervollstaendigen();
    EXPECT_EQ(m().MCZaehler, 1);
    EXPECT_EQ(m().AktMnemonik, m().MikroROM[64].Mnemonik);
    EXPECT_EQ(display.text(Label::MnemonikLabel), m().MikroROM[64].Mnemonik.view());

    // The same mnemonic again is not a new instruction; a word below 20 counts nothing.
    startAt(20);
    engine.MCZyklusVervollstaendigen();
    EXPECT_EQ(m().MCZaehler, 1);
    word(4, {.mode = "00", .next = "01", .mask = "0001"});
    startAt(4);
    engine.MCZyklusVervollstaendigen();
    EXPECT_EQ(m().MCZaehler, 1);
}

// A step delay of 500 would mean five seconds of waiting, but the clock is not read even once
// while internal activities are hidden. Captions and the X register label stay unwritten; only the
// status values are kept up to date.
TEST_F(PhaseEngineTest, HiddenInternalActivitiesNeitherWaitNorCaptionTheDiagram) {
    word(0, {.xbus = "10000000"});
    startAt(0);
    m().StepDelay = 500;
    engine.MCZyklusVervollstaendigen();
    EXPECT_EQ(clock.readings(), 0);
    EXPECT_EQ(display.revision(Label::X_Register), 0u);
    EXPECT_EQ(display.revision(Label::Bezeichnung_AktuellerMC), 0u);
    EXPECT_EQ(display.revision(Label::ALU_Operation), 0u);
    EXPECT_EQ(display.text(Label::IOStatus), "Waiting");  // value displays are kept current
    EXPECT_EQ(display.text(Label::DMAStatusLabel0), "DMA: Read");
}

// Register 7 holds 41, or 29H, which phase 1 brings to Y and phase 2 turns into 42, or 2AH, in Z.
// The button and the heading name the phase to come, not the one that has just run.
TEST_F(PhaseEngineTest, ShownInternalActivitiesCaptionEachPhaseAndWaitTheStepDelay) {
    word(0, {.alu = "0000110", .ybus = "00000001"});  // Z:=Y+1
    startAt(0);
    m().InterneAktivitaeten = 1;
    m().StepDelay = 3;
    m().AllzweckRegister[7] = 41;
    clock.setAutoAdvance(0.001);
    engine.Einzelphase();
    EXPECT_EQ(display.text(Label::Einzelphasetaste), "Calculate Phase &2");
    EXPECT_EQ(display.text(Label::Y_Register), "00000029H");
    EXPECT_EQ(display.text(Label::ALU_Operation), "Z:=Y+1");
    // The first reading marks the start, so at least 30 further readings are needed to get past 30
    // ms.
    EXPECT_GE(clock.readings(), 31);  // waited more than 3 hundredths in steps of 1 ms
    engine.Einzelphase();
    EXPECT_EQ(display.text(Label::Einzelphasetaste), "Put Phase &3");
    EXPECT_EQ(display.text(Label::Bezeichnung_AktuellerMC), "Microcode Instruction in Phase 3:");
    EXPECT_EQ(display.text(Label::Z_Register), "0000002AH");
    engine.Einzelphase();
    EXPECT_EQ(display.text(Label::Einzelphasetaste), "Get Phase &1");
    EXPECT_EQ(display.text(Label::Bezeichnung_AktuellerMC), "Microcode Instruction in Phase 1:");
    EXPECT_EQ(display.text(Label::MC_Operation), "MCAR:=4xMCN");
    EXPECT_EQ(display.text(Label::ByteAnzahl), " 1 Byte");
    EXPECT_EQ(display.text(Label::MCAR_Speicher), "000H");
}

// The flags are copied for each of the three codes, while the CC label is written only for the
// first of them.
TEST_F(PhaseEngineTest, CalculatePhaseCopiesTheFlagsAndShowsTheCcRegisterOnlyForItsCodes) {
    struct Case {
        const char* alu;
        bool ccLabelWritten;
    };
    for (const Case c : {Case{"0111100", true}, Case{"0111110", false}, Case{"0000000", false}}) {
        SCOPED_TRACE(c.alu);
        // A label revision would carry over from one case to the next, so each case gets its own
        // display and an engine that writes to it.
        DisplayModel fresh;
        PhaseEngine e(fresh, events, clock, random);
        word(0, {.alu = c.alu});
        startAt(0);
        m().ALUCCReg = 5;
        m().MCARCCReg = 0;
        e.Einzelphase();
        e.Einzelphase();
        EXPECT_EQ(m().MCARCCReg, m().ALUCCReg);
        EXPECT_EQ(fresh.revision(Label::CC_Register) != 0, c.ccLabelWritten);
    }
}

// Enter loads register 0 with 1234H from cells 44H and 45H and lowers register 7 by 7, from 4000H
// to 3FF9H. Exit raises it by 7 again, and 4000H, one past the last RAM address, appears as 0.
TEST_F(PhaseEngineTest, InterruptCodesShowTheirRegistersWithInternalActivitiesHidden) {
    word(0, {.alu = "1000000"});  // IRQ Enter
    startAt(0);
    ram(0x43, 0x01);
    ram(0x44, 0x12);
    ram(0x45, 0x34);
    m().AllzweckRegister[7] = 0x4000;
    m().CCReg = 5;
    engine.Einzelphase();
    engine.Einzelphase();
    EXPECT_EQ(display.text(Label::Allzweckregister0), "00001234H");
    EXPECT_EQ(display.text(Label::Allzweckregister7), "00003FF9H");
    EXPECT_EQ(display.revision(Label::Allzweckregister1), 0u);

    // CCReg is cleared so that the 5 expected below can only come from what Enter saved.
    m().CCReg = 0;
    m().AktMikrocode.ALU_FC = "1000001";  // IRQ Exit
    // Setting the counter to 3 leaves out Enter's put phase, which would fetch another word over
    // the edited one, and makes the next step phase 1.
    m().Phasenzaehler = 3;
    engine.Einzelphase();
    engine.Einzelphase();
    EXPECT_EQ(m().CCReg, 5);
    EXPECT_EQ(display.text(Label::CC_Register), "0101B");
    EXPECT_EQ(display.text(Label::Allzweckregister7), "00000000H");
    EXPECT_NE(display.revision(Label::Allzweckregister1), 0u);
}

TEST_F(PhaseEngineTest, WaitstatesWaitsMoreThanItsHundredthsOnTheMonotonicClock) {
    // A wait of 0 returns before it reads the clock.
    engine.Waitstates(0);
    EXPECT_EQ(clock.readings(), 0);
    clock.setAutoAdvance(0.011);
    engine.Waitstates(5);
    // Readings at 0, 0.011, ..., 0.055: the wait ends once more than 5 hundredths have passed.
    EXPECT_EQ(clock.readings(), 6);
}

// The same word runs one phase with the simulation off and one with it on, so the first leaves the
// line display untouched and the second must change it.
TEST_F(PhaseEngineTest, LineSimulationColoursTheNextPhaseOnlyWhenOn) {
    word(0, {.xbus = "10000000"});
    startAt(0);
    engine.Einzelphase();
    EXPECT_EQ(display.linesRevision(), 0u);
    m().Leitungssimulation = 1;
    engine.Einzelphase();
    EXPECT_NE(display.linesRevision(), 0u);
    EXPECT_GT(display.lineCount(), 0);
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

// The phases read the current word's fields decoded once per fetch; a word
// changed afterwards, in AktMikrocode or in the ROM, must still be the one that runs.
TEST_F(PhaseEngineTest, AWordChangedAfterItsFetchRunsAsItNowStands) {
    // The word jumps to itself, so every put phase fetches word 0 from the ROM again and drops any
    // change made only in AktMikrocode.
    word(0, {.mask = "0000", .zbus = "10000000"});  // Z to R0, jump to 0
    startAt(0);
    m().ZRegister = 5;
    engine.MCZyklusVervollstaendigen();
    EXPECT_EQ(m().AllzweckRegister[0], 5);

    // Edited in the ROM after it was run once: the next fetch brings the new fields.
    m().MikroROM[0].ZBus = "01000000";
    engine.MCZyklusVervollstaendigen();  // still the word fetched before the edit
    m().ZRegister = 6;
    engine.MCZyklusVervollstaendigen();
    EXPECT_EQ(m().AllzweckRegister[1], 6);
    EXPECT_EQ(m().AllzweckRegister[0], 5);

    // Changed in AktMikrocode between two phases (a field edit, the rate measurement).
    engine.Einzelphase();
    engine.Einzelphase();
    // The put phase is still due, so it must use this new field and store Z in register 2. Its
    // fetch at the end then brings back the ROM word, which selects register 1.
    m().AktMikrocode.ZBus = "00100000";
    m().ZRegister = 7;
    engine.Einzelphase();
    EXPECT_EQ(m().AllzweckRegister[2], 7);
    EXPECT_EQ(m().AllzweckRegister[1], 6);

    m().AktMikrocode.ALU_FC = "0000110";  // Z:=Y+1, read by phase 1
    // The word names no Y bus register, so the preset 40 stays in Y and the ALU makes 41 of it.
    m().YRegister = 40;
    engine.MCZyklusVervollstaendigen();
    EXPECT_EQ(m().ZRegister, 41);
}

}  // namespace
}  // namespace tw::test
