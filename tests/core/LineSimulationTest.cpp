/*
 * Checks which bus lines of the machine diagram light up, and in which colour, for each phase of a
 * microcode word. The phase cases work by difference: the idle colouring is the base, a case lists
 * the lines that change, and expectColours compares all lines. linesForComingPhase picks the
 * colouring from the phase counter, or the all-active one when its option is off. A line may also
 * hold Keep, which applyTo leaves as shown.
 */
#include "core/LineSimulation.h"

#include "core/JoinedText.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace tw {
namespace {

namespace lc = line_colour;

// Written out as red, green, blue instead of taken from line_colour, so a wrong constant there
// cannot match itself.
constexpr Rgb kGrey = 0x323232;
constexpr Rgb kGreen = 0x00C000;
constexpr Rgb kOlive = 0x808000;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kTeal = 0x008080;
constexpr Rgb kCyan = 0x00FFFF;
constexpr Rgb kBlue = 0x0000FF;

TEST(BgrColour, ReadsBlueGreenRed) {
    // The input has red in its low byte, so 0000FFH becomes FF0000H. Green sits in the middle,
    // which is why 00C000H below stays the same.
    EXPECT_EQ(fromBgrColour(0x0000FF), kRed);
    EXPECT_EQ(fromBgrColour(0xFF0000), kBlue);
    EXPECT_EQ(fromBgrColour(0x808000), kTeal);
    EXPECT_EQ(fromBgrColour(0x00C000), kGreen);
    EXPECT_EQ(lc::MicrocodeData, kOlive);
    EXPECT_EQ(lc::YBus, kCyan);
}

std::string describe(Line line) {
    const LineControl control = lineControl(line);
    std::string text(control.name);
    // An index of -1 marks a control without one; others read like RegisterToY_Bus(7).
    if (control.index >= 0) text += joinedText("(", std::to_string(control.index), ")");
    return text;
}

void expectColours(const LineColours& actual, const LineColours& expected, const std::string& context) {
    for (std::size_t i = 0; i < kLineCount; ++i) {
        const auto line = static_cast<Line>(i);
        // EXPECT rather than ASSERT, so one run reports every wrong line and not just the first.
        EXPECT_EQ(actual[line], expected[line]) << context << ": " << describe(line) << std::hex << " got "
                                                << actual[line] << " want " << expected[line];
    }
}

MikroCodeWort wordWith(const std::function<void(MikroCodeWort&)>& edit) {
    MikroCodeWort w = blankMicrocodeWord();
    edit(w);
    return w;
}

// Computed on first use and then shared by the tests. Callers that need to change it take a copy,
// as the phase test does.
const LineColours& idle() {
    static const LineColours colours = lineColours(LineColouring::Idle, blankMicrocodeWord(), 0);
    return colours;
}

TEST(LineSimulation, IdleColouringLeavesOnlyTheOuterDmaLines) {
    const LineColours& c = idle();
    // Nine write lines and nine read lines make the 18 keeps subtracted below.
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(c[dmaSchreibBus(i)], lc::Keep);
        EXPECT_EQ(c[dmaLeseBus(i)], lc::Keep);
    }
    for (const Line green : {Line::MDRToZ_Bus, Line::MARToZ_Bus, Line::Y_BusToMDR_0, Line::Y_BusToMDR_1,
                             Line::Y_BusToMDR_2, Line::Z_Busleitung_1, Line::DMASchreibBus_0, Line::DMALeseBus_0}) {
        EXPECT_EQ(c[green], kGreen) << describe(green);
    }
    // Counting the greys covers the lines not named here: with 18 keeps and 8 greens checked
    // above, a matching count leaves no room for another colour.
    int grey = 0;
    for (const Rgb colour : c.colour) grey += colour == kGrey ? 1 : 0;
    EXPECT_EQ(grey, static_cast<int>(kLineCount) - 18 - 8);  // all but the keeps and the green stubs
    // The last of the four segments is grey although the first three are green.
    EXPECT_EQ(c[Line::Y_BusToMDR_3], kGrey);
}

TEST(LineSimulation, AllActiveColouringSetsEveryLine) {
    const LineColours c = lineColours(LineColouring::AllActive, blankMicrocodeWord(), 0);
    // A Keep here would let a line show whatever colour it had before.
    for (std::size_t i = 0; i < kLineCount; ++i) EXPECT_NE(c.colour[i], lc::Keep) << describe(static_cast<Line>(i));
    EXPECT_EQ(c[Line::MCAR_AdressrechnerToBus], kRed);
    EXPECT_EQ(c[Line::Y_BusToMDR_3], kCyan);
    EXPECT_EQ(c[Line::MCDR_BusToAktuellerMC], kOlive);
    EXPECT_EQ(c[registerToXBus(5)], kTeal);
    EXPECT_EQ(c[Line::CC_RegisterToALU], kBlue);
    EXPECT_EQ(c[dmaSchreibBus(9)], kBlue);
    EXPECT_EQ(c[dmaLeseBus(9)], kCyan);
}

// One row of the phase table: the edit is applied to a blank word, and the resulting colours are
// compared with idle plus the lit lines.
struct PhaseCase {
    const char* what;
    LineColouring colouring;
    std::function<void(MikroCodeWort&)> edit;
    // Passed on its own: no case sets ALU_FC in the word, so the colouring must go by this number.
    int aluCode;
    std::vector<std::pair<Line, Rgb>> lit;  // every line that differs from the idle colouring
};

// GoogleTest prints a parameter through this operator; without it a failing case would show as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const PhaseCase& c) { return out << c.what; }

// Lit in the get phase even for a blank word. DMALeseBus_0 is listed because it changes from its
// idle green to cyan.
const std::vector<std::pair<Line, Rgb>> kGetAlways = {
    {Line::MCDR_AdressrechnerToMCBus, kOlive}, {Line::MCDR_SpeicherTOMCBus, kOlive}, {Line::MCDR_Busleitung, kOlive},
    {Line::MCDR_AdressrechnerToMCN, kRed},     {Line::MCNtoMaske, kRed},             {Line::MCAR_SpeicherToBus, kRed},
    {Line::MCAR_AdressrechnerToBus, kRed},     {Line::MCAdressdatenbus, kRed},       {Line::DMALeseBus_0, kCyan},
};
// Lit in the calculate phase whatever the word says; the lines that feed the next address depend
// on the mode and are added per case.
const std::vector<std::pair<Line, Rgb>> kCalculateAlways = {
    {Line::MCARToNextMCAR, kRed},      {Line::CC_RegisterToMCAR_0, kRed}, {Line::CC_RegisterToMCAR_1, kRed},
    {Line::CC_RegisterToMCAR_2, kRed}, {Line::X_BusToALU, kTeal},         {Line::Y_BusToALU, kCyan},
};
// Lit in the put phase even for a blank word; DMASchreibBus_0 turns from its idle green to blue.
const std::vector<std::pair<Line, Rgb>> kPutAlways = {
    {Line::MCDR_SpeicherTOMCBus, kOlive}, {Line::MCDR_BusToAktuellerMC, kOlive}, {Line::MCDR_Busleitung, kOlive},
    {Line::MCAR_SpeicherToBus, kRed},     {Line::MCAdressdatenbus, kRed},        {Line::NextMCAR_AdressrechnerToBus, kRed},
    {Line::DMASchreibBus_0, kBlue},
};
// Added in the put phase once the word moves something over the Z bus. The get phase with
// MDRtoMCOP lights the three Z_Busleitung parts but not Z_BusToZ_Register, so that case lists them
// itself.
const std::vector<std::pair<Line, Rgb>> kZTrunk = {
    {Line::Z_BusToZ_Register, kBlue}, {Line::Z_Busleitung_0, kBlue}, {Line::Z_Busleitung_1, kBlue}, {Line::Z_Busleitung_2, kBlue}};

// Concatenates without removing duplicates; should a line occur twice, the later colour wins when
// the test applies the list in order.
std::vector<std::pair<Line, Rgb>> join(std::initializer_list<std::vector<std::pair<Line, Rgb>>> parts) {
    std::vector<std::pair<Line, Rgb>> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class PhaseColouringTest : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(PhaseColouringTest, LightsTheLinesTheWordUses) {
    const PhaseCase& c = GetParam();
    // Starting from a copy of idle makes the check work both ways: a listed line that stays dark
    // fails, and so does an unlisted line that lights up.
    LineColours expected = idle();
    for (const auto& [line, colour] : c.lit) expected[line] = colour;
    expectColours(lineColours(c.colouring, wordWith(c.edit), c.aluCode), expected, c.what);
}

const auto kNoEdit = [](MikroCodeWort&) {};

// The rows go phase by phase: a blank word first, then the fields that matter, then fields of
// another phase that must have no effect. In the calculate rows, ALU codes 60, 61 and 63 light
// CC_RegisterToALU but 62 does not, so a plain test for 60 and above would be wrong.
INSTANTIATE_TEST_SUITE_P(
    Phases, PhaseColouringTest,
    ::testing::Values(
        PhaseCase{"get, blank word", LineColouring::GetPhase, kNoEdit, 0, kGetAlways},
        PhaseCase{"get, X from R0 and R7, Y from R3", LineColouring::GetPhase,
                  [](MikroCodeWort& w) {
                      w.XBus = "10000001";
                      // Digits count from the left, starting at 0: the 1 in fourth place selects
                      // register 3. The X text above reads the same from both ends and could not
                      // show this.
                      w.YBus = "00010000";
                  },
                  0,
                  join({kGetAlways,
                        {{registerToXBus(0), kTeal}, {registerToXBus(7), kTeal}, {Line::X_Busleitung, kTeal},
                         {registerToYBus(3), kCyan}, {Line::Y_Busleitung, kCyan}}})},
        PhaseCase{"get, MDR to Y and to MCOP", LineColouring::GetPhase,
                  [](MikroCodeWort& w) {
                      // MDRtoY lights all four Y_BusToMDR segments, also the last one, which is
                      // grey when idle. MDRtoMCOP travels over the Z bus, so blue lines appear
                      // although this is the get phase.
                      w.MDRtoY = "1";
                      w.MDRtoMCOP = "1";
                  },
                  0,
                  join({kGetAlways,
                        {{Line::Y_BusToMDR_0, kCyan}, {Line::Y_BusToMDR_1, kCyan}, {Line::Y_BusToMDR_2, kCyan},
                         {Line::Y_BusToMDR_3, kCyan}, {Line::Y_Busleitung, kCyan}, {Line::MDRToZ_Bus, kBlue},
                         {Line::MCOP_AdressrechnerToZ_Bus, kBlue}, {Line::Z_Busleitung_0, kBlue},
                         {Line::Z_Busleitung_1, kBlue}, {Line::Z_Busleitung_2, kBlue}}})},
        PhaseCase{"get ignores the put-phase switches", LineColouring::GetPhase,
                  [](MikroCodeWort& w) {
                      // Register targets, ZtoMAR and MDRtoZ take effect in the put phase, so the
                      // result must equal that of a blank word.
                      w.ZBus = "11111111";
                      w.ZtoMAR = "1";
                      w.MDRtoZ = "1";
                  },
                  0, kGetAlways},
        PhaseCase{"calculate, mode 0", LineColouring::CalculatePhase, kNoEdit, 0,
                  join({kCalculateAlways, {{Line::MCNToNextMCAR, kRed}}})},
        PhaseCase{"calculate, mode 2, CC from Z", LineColouring::CalculatePhase, [](MikroCodeWort& w) { w.MCMode = "10"; },
                  60, join({kCalculateAlways, {{Line::MCNToNextMCAR, kRed}, {Line::CC_RegisterToALU, kBlue}}})},
        PhaseCase{"calculate, code 61", LineColouring::CalculatePhase, kNoEdit, 61,
                  join({kCalculateAlways, {{Line::MCNToNextMCAR, kRed}, {Line::CC_RegisterToALU, kBlue}}})},
        PhaseCase{"calculate, code 63", LineColouring::CalculatePhase, kNoEdit, 63,
                  join({kCalculateAlways, {{Line::MCNToNextMCAR, kRed}, {Line::CC_RegisterToALU, kBlue}}})},
        PhaseCase{"calculate, code 62 does not load CC", LineColouring::CalculatePhase, kNoEdit, 62,
                  join({kCalculateAlways, {{Line::MCNToNextMCAR, kRed}}})},
        PhaseCase{"calculate, jump always", LineColouring::CalculatePhase, [](MikroCodeWort& w) { w.MCMode = "11"; }, 0,
                  join({kCalculateAlways, {{Line::MCOPtoMCALU, kRed}, {Line::FaktorToMCALU, kRed}}})},
        PhaseCase{"calculate, jump when flags", LineColouring::CalculatePhase,
                  [](MikroCodeWort& w) {
                      // Mode 11 hands the choice to MCNextMode: 00 jumps always, 01 when flags
                      // match, 10 when none does, 11 continues. The jumps take their address from
                      // MCOP, so MCNToNextMCAR stays dark.
                      w.MCMode = "11";
                      w.MCNextMode = "01";
                  },
                  0,
                  join({kCalculateAlways,
                        {{Line::MCOPtoMCALU, kRed}, {Line::MaskeToMCALU, kRed}, {Line::MCAR_CC_RegistertoMCALU, kRed},
                         {Line::FaktorToMCALU, kRed}}})},
        PhaseCase{"calculate, jump when no flag uses the same inputs", LineColouring::CalculatePhase,
                  [](MikroCodeWort& w) {
                      // Only the decision is reversed; the mask and the flags are still read, so
                      // the same lines light as for 01.
                      w.MCMode = "11";
                      w.MCNextMode = "10";
                  },
                  0,
                  join({kCalculateAlways,
                        {{Line::MCOPtoMCALU, kRed}, {Line::MaskeToMCALU, kRed}, {Line::MCAR_CC_RegistertoMCALU, kRed},
                         {Line::FaktorToMCALU, kRed}}})},
        PhaseCase{"calculate, continue", LineColouring::CalculatePhase,
                  [](MikroCodeWort& w) {
                      // Continuing needs neither MCN nor MCOP, so only the lines common to the
                      // phase remain.
                      w.MCMode = "11";
                      w.MCNextMode = "11";
                  },
                  0, kCalculateAlways},
        PhaseCase{"put, blank word leaves the Z trunk idle", LineColouring::PutPhase, kNoEdit, 0, kPutAlways},
        PhaseCase{"put, Z to R2 and R6", LineColouring::PutPhase, [](MikroCodeWort& w) { w.ZBus = "00100010"; }, 0,
                  join({kPutAlways, {{zBusToRegister(2), kBlue}, {zBusToRegister(6), kBlue}}, kZTrunk})},
        PhaseCase{"put, Z to MAR", LineColouring::PutPhase, [](MikroCodeWort& w) { w.ZtoMAR = "1"; }, 0,
                  join({kPutAlways, {{Line::MARToZ_Bus, kBlue}}, kZTrunk})},
        PhaseCase{"put, MAR to Z and MDR to Z", LineColouring::PutPhase,
                  [](MikroCodeWort& w) {
                      // One line serves both directions: MARToZ_Bus lights for ZtoMAR in the row
                      // above and for MARtoZ here, and MDRToZ_Bus does the same for the MDR.
                      w.MARtoZ = "1";
                      w.MDRtoZ = "1";
                  },
                  0, join({kPutAlways, {{Line::MARToZ_Bus, kBlue}, {Line::MDRToZ_Bus, kBlue}}, kZTrunk})},
        PhaseCase{"put, Z to MDR", LineColouring::PutPhase, [](MikroCodeWort& w) { w.ZtoMDR = "1"; }, 0,
                  join({kPutAlways, {{Line::MDRToZ_Bus, kBlue}}, kZTrunk})},
        PhaseCase{"put ignores the get-phase buses", LineColouring::PutPhase,
                  [](MikroCodeWort& w) {
                      // X sources and MDRtoY belong to the get phase and must not light anything
                      // now.
                      w.XBus = "11111111";
                      w.MDRtoY = "1";
                  },
                  0, kPutAlways}));

TEST(LineSimulation, ComingPhaseFollowsThePhaseCounterAndTheOption) {
    // Uses X, Z and the jump mode so that the three phases give three different colourings; with a
    // blank word a mix-up would be harder to see.
    const MikroCodeWort w = wordWith([](MikroCodeWort& word) {
        word.XBus = "01000000";
        word.ZBus = "00000001";
        word.MCMode = "11";
    });
    const LineColours allActive = lineColours(LineColouring::AllActive, w, 0);
    // The counter works modulo 3: 4 acts like 1, 0 like 3 and -1 like 2. The negative value needs
    // care, because the C++ remainder of -1 by 3 is -1.
    const struct {
        int phase;
        LineColouring colouring;
    } cases[] = {{1, LineColouring::GetPhase},  {2, LineColouring::CalculatePhase}, {3, LineColouring::PutPhase},
                 {0, LineColouring::PutPhase},  {4, LineColouring::GetPhase},       {-1, LineColouring::CalculatePhase}};
    for (const auto& c : cases) {
        EXPECT_EQ(linesForComingPhase(c.phase, w, 60, true), lineColours(c.colouring, w, 60)) << c.phase;
        // With the option off the phase has no influence, not even one outside 1 to 3.
        EXPECT_EQ(linesForComingPhase(c.phase, w, 60, false), allActive) << c.phase;
    }
}

TEST(LineSimulation, ApplyingAColouringKeepsWhatItLeaves) {
    LineColours shown;
    // A filler that matches none of the line colours, so a kept line can be told from one that was
    // painted.
    shown.colour.fill(0x123456);
    lineColours(LineColouring::GetPhase, blankMicrocodeWord(), 0).applyTo(shown);
    // The get colouring holds Keep for this line, so the filler survives, while the next two lines
    // are overwritten.
    EXPECT_EQ(shown[dmaLeseBus(1)], 0x123456u);
    EXPECT_EQ(shown[Line::DMALeseBus_0], kCyan);
    EXPECT_EQ(shown[Line::X_Busleitung], kGrey);
}

TEST(LineSimulation, NamesTheControlOfEveryLine) {
    EXPECT_EQ(lineControl(Line::MCDR_SpeicherTOMCBus).name, "MCDR_SpeicherTOMCBus");
    EXPECT_EQ(lineControl(Line::MCDR_SpeicherTOMCBus).index, -1);
    EXPECT_EQ(lineControl(registerToYBus(7)).name, "RegisterToY_Bus");
    // Lines of a control array share one name and differ by index; single controls report -1, as
    // above.
    EXPECT_EQ(lineControl(registerToYBus(7)).index, 7);
    EXPECT_EQ(lineControl(Line::MCOP_AdressrechnerToZ_Bus).name, "MCOP_AdressrechnerToZ_Bus");
    EXPECT_EQ(lineControl(dmaLeseBus(9)).name, "DMALeseBus");
    EXPECT_EQ(lineControl(dmaLeseBus(9)).index, 9);
    // Count is the end marker and not a line, so it gets an empty name.
    EXPECT_EQ(lineControl(Line::Count).name, "");
}

}  // namespace
}  // namespace tw
