/*
 * Checks the random sources behind the ALU's random code: range and repeatability of the seeded
 * one, identity of the shared one, and the formula that turns a draw into a register value.
 */
#include "core/RandomSource.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(AluRandom, SeededGeneratorStaysInUnitIntervalAndRepeatsPerSeed) {
    SeededRandom a(7);
    SeededRandom b(7);
    SeededRandom c(8);
    bool differs = false;
    for (int i = 0; i < 10000; ++i) {
        const double u = a.next();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        EXPECT_EQ(u, b.next());
        differs = differs || u != c.next();
    }
    EXPECT_TRUE(differs);
}

TEST(AluRandom, ProcessGeneratorIsOneInstanceThatMovesOn) {
    RandomSource& first = processRandom();
    EXPECT_EQ(&first, &processRandom());
    const double u = first.next();
    bool moved = false;
    // Two equal draws in a row are possible, so up to eight are tried before the generator counts
    // as stuck.
    for (int i = 0; i < 8 && !moved; ++i) moved = processRandom().next() != u;
    EXPECT_TRUE(moved);
}

TEST(AluRandom, RegisterValueSquaresTheDrawAndNeverReaches2To32) {
    FixedSequenceRandom rng{0.0, 0.5, 0.9999999999};
    EXPECT_EQ(randomRegisterValue(rng), 0.0);
    EXPECT_EQ(randomRegisterValue(rng), 1073741823.0);  // 4294967295 / 4, truncated
    EXPECT_LT(randomRegisterValue(rng), 4294967295.0);
    EXPECT_EQ(randomRegisterValue(rng), 0.0);  // the fixed sequence starts again
    // Four values took four draws, so each square uses one draw twice.
    EXPECT_EQ(rng.drawn(), 4);
}

}  // namespace
}  // namespace tw
