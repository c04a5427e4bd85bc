/*
 * Checks how the next microcode address follows from the word's mode fields, the current address,
 * the opcode and the flags. Each case fills a private MachineState, runs calculateNextAddress once
 * and checks both the values left in the state and the returned outcome. Modes 0 to 2 work out a
 * target from MCN, absolute or relative to the current address; mode 3 picks one of four
 * sub-modes, two of which test the flags. nextAddressRule maps the same mode fields to a rule
 * number.
 */
#include "core/MachineState.h"
#include "core/NextAddress.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace tw {
namespace {

// Negative, so it cannot be mistaken for a computed address, MCN or mask, which are all 0 or more.
constexpr int kUntouched = -7;  // start value of NextMCAR, MCNWert and MaskeWert

struct NextCase {
    const char* mode;
    // In modes 0 to 2 these are the upper two bits of MCN; in mode 3 they select the sub-mode.
    const char* nextMode;
    const char* mask;
    int mcar;
    int mcop;
    int flags;  // MCARCCReg
    // Decides whether sub-modes 1 to 3 return a caption; the address comes out the same either
    // way.
    bool internalActivities;
    int expectedNext;  // kUntouched: left as it was
    const char* expectedFactor;
    int expectedMcn;
    int expectedMask;
};

std::ostream& operator<<(std::ostream& out, const NextCase& c) {
    return out << "mode " << c.mode << " next " << c.nextMode << " mask " << c.mask << " mcar " << c.mcar << " mcop "
               << c.mcop << " flags " << c.flags << (c.internalActivities ? " shown" : " hidden");
}

class NextAddressTest : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextAddressTest, ChoosesTheNextWord) {
    const NextCase& c = GetParam();
    auto machineState = std::make_unique<MachineState>();
    MachineState& m = *machineState;
    m.AktMikrocode = blankMicrocodeWord();
    m.AktMikrocode.MCMode = c.mode;
    m.AktMikrocode.MCNextMode = c.nextMode;
    m.AktMikrocode.MCNextMaske = c.mask;
    m.MCARWert = c.mcar;
    m.MCOPWert = c.mcop;
    m.MCARCCReg = c.flags;
    m.NextMCAR = m.MCNWert = m.MaskeWert = kUntouched;

    const NextAddressOutcome outcome = calculateNextAddress(m, c.internalActivities);

    EXPECT_EQ(m.NextMCAR, c.expectedNext);
    EXPECT_EQ(outcome.nextMcarSet, c.expectedNext != kUntouched);
    EXPECT_EQ(std::string(outcome.factorCaption), c.expectedFactor);
    EXPECT_EQ(m.MCNWert, c.expectedMcn);
    EXPECT_EQ(m.MaskeWert, c.expectedMask);
}

constexpr int U = kUntouched;

// MCN joins the next-mode bits and the mask: 01 and 0010 give 18, so mode 0 goes to 72. Mode 1
// from 1000 with MCN 63 reaches 1253 and wraps to 229; mode 2 from 0 gives 1 - 252 = -251 and
// wraps to 773. Sub-mode 1 with MCOP 3 jumps to 12 or falls through to 41. Fields such as 12 or 1:
// read as 4 and 12, outside 0 to 3, so no address is set, yet in mode 3 the mask is still read.
INSTANTIATE_TEST_SUITE_P(
    Modes, NextAddressTest,
    ::testing::Values(
        // mode 0: 4 x MCN, MCN from both fields
        NextCase{"00", "11", "1111", 17, 9, 0, true, 252, "", 63, U},
        NextCase{"00", "01", "0010", 17, 9, 0, true, 4 * 18, "", 18, U},
        // mode 1: MCAR + 1 + 4 x MCN, wrapping at 1024
        NextCase{"01", "00", "0000", 1023, 0, 0, true, 0, "", 0, U},
        NextCase{"01", "00", "0011", 100, 0, 0, true, 113, "", 3, U},
        NextCase{"01", "11", "1111", 1000, 0, 0, true, (1000 + 1 + 252) - 1024, "", 63, U},
        // mode 2: MCAR + 1 - 4 x MCN, wrapping below 0
        NextCase{"10", "11", "1111", 0, 0, 0, true, 773, "", 63, U},
        NextCase{"10", "00", "0001", 100, 0, 0, true, 97, "", 1, U},
        // mode 3, sub-mode 0: always 4 x MCOP; factor "1" even with the displays hidden
        NextCase{"11", "00", "0000", 5, 255, 0, true, 1020, "1", U, 0},
        NextCase{"11", "00", "1111", 5, 7, 0, false, 28, "1", U, 15},
        // sub-mode 1: jump when mask And flags is not 0
        NextCase{"11", "01", "1000", 40, 3, 0b1000, true, 12, " 1", U, 8},
        NextCase{"11", "01", "1000", 40, 3, 0b0100, true, 41, " 0", U, 8},
        NextCase{"11", "01", "0000", 40, 3, 0b1111, true, 41, " 0", U, 0},
        NextCase{"11", "01", "1000", 40, 3, 0b1000, false, 12, "", U, 8},
        // sub-mode 2: jump when mask And flags is 0
        NextCase{"11", "10", "0000", 40, 3, 0b1111, true, 12, " 1", U, 0},
        NextCase{"11", "10", "0010", 40, 3, 0b0010, true, 41, " 0", U, 2},
        NextCase{"11", "10", "0010", 40, 3, 0b0001, false, 12, "", U, 2},
        // sub-mode 3: continue, wrapping at 1024
        NextCase{"11", "11", "1111", 1023, 3, 0b1111, true, 0, " 0", U, 15},
        NextCase{"11", "11", "0000", 9, 3, 0, false, 10, "", U, 0},
        // fields with other characters than 0 and 1 leave NextMCAR and the displays alone
        NextCase{"12", "00", "0000", 9, 3, 0, true, U, "", U, U},
        NextCase{"A0", "00", "0000", 9, 3, 0, true, U, "", U, U},
        NextCase{"11", "1:", "0000", 9, 3, 0, true, U, "", U, 0},
        NextCase{"11", "31", "0000", 9, 3, 0, true, U, "", U, 0}));

TEST(NextAddressRule, NamesTheRuleTextOfTheWord) {
    struct RuleCase {
        const char* mode;
        const char* nextMode;
        int rule;
    };
    // Modes 0 to 2 are their own rule, whatever the next-mode bits hold; mode 3 adds the sub-mode,
    // so 11 with 10 gives 3 + 2 = 5. A field that does not read as 0 to 3 gives -1.
    const RuleCase cases[] = {{"00", "11", 0}, {"01", "00", 1}, {"10", "01", 2}, {"11", "00", 3},
                              {"11", "01", 4}, {"11", "10", 5}, {"11", "11", 6}, {"1A", "00", -1},
                              {"11", "1:", -1}};
    for (const RuleCase& c : cases) {
        MikroCodeWort w = blankMicrocodeWord();
        w.MCMode = c.mode;
        w.MCNextMode = c.nextMode;
        EXPECT_EQ(nextAddressRule(w), c.rule) << c.mode << " " << c.nextMode;
    }
}

}  // namespace
}  // namespace tw
