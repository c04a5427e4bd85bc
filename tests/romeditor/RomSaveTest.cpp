/*
 * Runs saveRomFromEditor against a fake target and a fake question box, so that its decisions are
 * tested without files or dialogs. The tests set up the answers of both fakes, make the call, then
 * read the fakes' counters and machine().DatenGeaendert, the mark for unsaved changes. That mark
 * is global state, so the fixture resets the machine before and after each test.
 */
#include "romeditor/RomSave.h"

#include "core/MachineState.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

struct FakeTarget : RomSaveTarget {
    bool chosen = true;
    // Counts down with each failed write: 1 makes the first write fail and the second succeed.
    int failuresLeft = 0;
    bool saveAsResult = true;
    bool ramUnsaved = false;
    int writes = 0;
    int saveAsCalls = 0;
    bool workFileChosen() override { return chosen; }
    bool writeRom(std::string& reason) override {
        // Counted before the failure check, so failed attempts are included in writes.
        ++writes;
        if (failuresLeft > 0) {
            --failuresLeft;
            reason = "read-only";
            return false;
        }
        return true;
    }
    bool saveWorkAs() override {
        ++saveAsCalls;
        return saveAsResult;
    }
    bool ramSideUnsaved() override { return ramUnsaved; }
};

struct FakeQuestions : RomSaveQuestions {
    int retries = 0;  // how many times to answer Retry before Cancel
    int asked = 0;
    std::string lastReason;
    bool retryAfterFailure(const std::string& reason) override {
        ++asked;
        lastReason = reason;
        // The old value is tested, then lowered: retries = 2 answers true, true, false.
        return retries-- > 0;
    }
};

class RomSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        machine().ErkundungsmodusAktiv = 0;
        // The mark starts set, so that a test can see whether the save cleared it.
        machine().DatenGeaendert = 1;
    }
    void TearDown() override { resetMachineToProgramStart(); }
    FakeTarget target;
    FakeQuestions questions;
};

TEST_F(RomSaveTest, WritesAndClearsTheMark) {
    EXPECT_EQ(saveRomFromEditor(target, questions), RomSaveResult::Written);
    EXPECT_EQ(target.writes, 1);
    EXPECT_EQ(questions.asked, 0);
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(RomSaveTest, UnsavedRamKeepsTheMark) {
    target.ramUnsaved = true;
    EXPECT_EQ(saveRomFromEditor(target, questions), RomSaveResult::Written);
    // The mark stands for the RAM side too, so writing the ROM alone must not clear it.
    EXPECT_EQ(machine().DatenGeaendert, 1);
}

TEST_F(RomSaveTest, ExplorationModeWritesNothing) {
    machine().ErkundungsmodusAktiv = 1;
    EXPECT_EQ(saveRomFromEditor(target, questions), RomSaveResult::NothingToWrite);
    EXPECT_EQ(target.writes, 0);
    // Nothing reaches the target in exploration mode, yet the mark is cleared.
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(RomSaveTest, FailureOffersRetryThenCancelKeepsTheMark) {
    // Five failures outlast the three attempts: the first write and two retries. The third
    // question is answered with Cancel.
    target.failuresLeft = 5;
    questions.retries = 2;
    EXPECT_EQ(saveRomFromEditor(target, questions), RomSaveResult::Cancelled);
    EXPECT_EQ(target.writes, 3);
    EXPECT_EQ(questions.asked, 3);
    EXPECT_EQ(questions.lastReason, "read-only");
    EXPECT_EQ(machine().DatenGeaendert, 1);
}

TEST_F(RomSaveTest, RetryAfterTheFileBecameWritableWrites) {
    target.failuresLeft = 1;
    questions.retries = 1;
    EXPECT_EQ(saveRomFromEditor(target, questions), RomSaveResult::Written);
    EXPECT_EQ(target.writes, 2);
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(RomSaveTest, NoWorkFileAsksForANameInstead) {
    target.chosen = false;
    EXPECT_EQ(saveRomFromEditor(target, questions), RomSaveResult::Written);
    EXPECT_EQ(target.saveAsCalls, 1);
    EXPECT_EQ(target.writes, 0);
    target.saveAsResult = false;
    EXPECT_EQ(saveRomFromEditor(target, questions), RomSaveResult::Cancelled);
    // The fake's saveWorkAs does not touch the mark, and it is still set after both calls.
    EXPECT_EQ(machine().DatenGeaendert, 1);
}

}  // namespace
}  // namespace tw
