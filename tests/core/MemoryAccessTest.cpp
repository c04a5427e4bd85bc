/*
 * Exercises byte access to the simulated RAM, microcode fetches, the text lines built from memory
 * and the observer registry that these accesses report to. Reads and writes go through the global
 * machine(), which the fixture resets before each test while a recording observer collects the
 * events in order. Tracked calls raise events that name the address; an untracked write that
 * changes a value still marks the work as changed and the disassembly as stale. The registry is
 * global too, so observers must leave it before they go out of scope.
 */
#include "core/MachineState.h"
#include "core/MemoryAccess.h"
#include "RecordingObserver.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tw {
namespace {

using testing::MachineEvent;
using testing::RecordingObserver;
using testing::ScopedObserver;
using Events = std::vector<MachineEvent>;

class MemoryAccessTest : public ::testing::Test {
protected:
    void SetUp() override { resetMachineToProgramStart(); }

    MachineState& m = machine();
    RecordingObserver observer;
    // Declared after observer, so it is destroyed first, while the observer it refers to still
    // exists.
    ScopedObserver subscription{observer};
};

struct WriteCase {
    const char* what;
    int address;
    int stored;
    int written;
    int track;
    int expectedValue;
    Events expectedEvents;
    int expectedMark;
};

std::ostream& operator<<(std::ostream& out, const WriteCase& c) { return out << c.what; }

class SetExtRamTest : public MemoryAccessTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(SetExtRamTest, StoresMarksAndRaisesEvents) {
    const WriteCase& c = GetParam();
    const int cell = c.address & 0x3FFF;
    m.ExtRAM[static_cast<std::size_t>(cell)].Wert = static_cast<std::int16_t>(c.stored);
    SetExtRAM(c.address, c.written, c.track);
    EXPECT_EQ(m.ExtRAM[static_cast<std::size_t>(cell)].Wert, c.expectedValue);
    EXPECT_EQ(observer.events(), c.expectedEvents);
    EXPECT_EQ(m.DatenGeaendert, c.expectedMark);
}

// An address keeps its low 14 bits and a value its low 8: 0x4005 writes cell 5, -1 writes 0x3FFF,
// and 0x1AB becomes 0xAB. The change test compares the reduced value with the raw cell, so 0x1AB
// over 0xAB does nothing, while 44 over a raw 300 is stored although 300 & 0xFF is also 44.
// Tracked writes to 0x60 through 0x6F add the port event after the other two.
INSTANTIATE_TEST_SUITE_P(
    Writes, SetExtRamTest,
    ::testing::Values(
        WriteCase{"tracked change", 0x100, 0, 0x12, 1, 0x12, {{"written", 0x100}, {"stale"}}, 1},
        WriteCase{"any non-zero option tracks", 0x100, 0, 0x12, -3, 0x12, {{"written", 0x100}, {"stale"}}, 1},
        WriteCase{"untracked change still marks the work", 0x100, 0, 0x12, 0, 0x12, {{"stale"}}, 1},
        WriteCase{"tracked unchanged value does nothing", 0x100, 0x34, 0x34, 1, 0x34, {}, 0},
        WriteCase{"untracked unchanged value does nothing", 0x100, 0x34, 0x34, 0, 0x34, {}, 0},
        WriteCase{"port chip register updates its dialog", 0x65, 0, 0x12, 1, 0x12,
                  {{"written", 0x65}, {"stale"}, {"port"}}, 1},
        WriteCase{"first port chip register", 0x60, 0, 1, 1, 1, {{"written", 0x60}, {"stale"}, {"port"}}, 1},
        WriteCase{"last port chip register", 0x6F, 0, 1, 1, 1, {{"written", 0x6F}, {"stale"}, {"port"}}, 1},
        WriteCase{"DMA register below the port chip", 0x5F, 0, 1, 1, 1, {{"written", 0x5F}, {"stale"}}, 1},
        WriteCase{"display chip register above it", 0x70, 0, 1, 1, 1, {{"written", 0x70}, {"stale"}}, 1},
        WriteCase{"untracked port chip write updates no dialog", 0x65, 0, 0x12, 0, 0x12, {{"stale"}}, 1},
        WriteCase{"value reduced to a byte", 0x200, 0, 0x1AB, 1, 0xAB, {{"written", 0x200}, {"stale"}}, 1},
        WriteCase{"reduced value equal to the stored one", 0x200, 0xAB, 0x1AB, 1, 0xAB, {}, 0},
        WriteCase{"address wraps into the RAM", 0x4005, 0, 7, 1, 7, {{"written", 5}, {"stale"}}, 1},
        WriteCase{"negative address wraps to the top", -1, 0, 7, 1, 7, {{"written", 0x3FFF}, {"stale"}}, 1},
        WriteCase{"out-of-range stored value is replaced", 0x300, 300, 44, 1, 44, {{"written", 0x300}, {"stale"}},
                  1}));

TEST_F(MemoryAccessTest, ReadsReturnTheByteAndRaiseEventsOnlyWhenTracked) {
    m.ExtRAM[0x1234].Wert = 0x5A;
    m.ExtRAM[0x3FFF].Wert = 300;  // a damaged cell from a file
    EXPECT_EQ(GetExtRAM(0x1234, 0), 0x5A);
    EXPECT_TRUE(observer.events().empty());
    EXPECT_EQ(GetExtRAM(0x1234, 1), 0x5A);
    // -1 wraps to cell 0x3FFF, and its 300 is cut to 44 on reading; the event carries the wrapped
    // address.
    EXPECT_EQ(GetExtRAM(-1, 1), 300 & 0xFF);
    EXPECT_EQ(observer.events(), (Events{{"read", 0x1234}, {"read", 0x3FFF}}));
    EXPECT_EQ(m.DatenGeaendert, 0);
}

TEST_F(MemoryAccessTest, TrackedFetchTellsEveryOverviewBeforeAnyEditor) {
    std::vector<MachineEvent> log;
    // Both recorders write to one log, which makes the order across observers visible.
    RecordingObserver first(&log);
    RecordingObserver second(&log);
    removeObserver(&observer);
    const ScopedObserver firstSubscription(first);
    const ScopedObserver secondSubscription(second);
    m.MikroROM[1023].Mnemonik = "HALT";

    const MikroCodeWort word = GetMikrocode(1023, 1);
    EXPECT_EQ(word.Mnemonik, "HALT");
    // Word 1023 lies in segment 1023 / 4 = 255. Both observers get the segment event before either
    // gets the microcode event, so delivery takes two rounds over the observers, not one.
    EXPECT_EQ(log, (Events{{"segment", 255}, {"segment", 255}, {"microcode", 1023}, {"microcode", 1023}}));

    log.clear();
    // Word addresses wrap at 1024, so this reads word 5; untracked, it raises nothing.
    EXPECT_EQ(GetMikrocode(1024 + 5, 0).Adresse, m.MikroROM[5].Adresse);
    EXPECT_TRUE(log.empty());
}

// The ROM editor writes its fields back while it shows a fetched word; the
// fetch must hand out the word as it was before.
TEST_F(MemoryAccessTest, FetchReturnsTheWordAsItWasBeforeTheEditorsFollowed) {
    struct RewritingEditor : MachineObserver {
        void microcodeFetched(int address) override { machine().MikroROM[static_cast<std::size_t>(address)].Mnemonik = "changed"; }
    } editor;
    const ScopedObserver subscribed(editor);
    m.MikroROM[8].Mnemonik = "LOAD";
    // Reads LOAD only if the word is copied before the observers are told; a reference into
    // MikroROM would yield the changed text.
    EXPECT_EQ(GetMikrocode(8, 1).Mnemonik, "LOAD");
}

TEST_F(MemoryAccessTest, RamRowTextShowsBytesAndCharacters) {
    const int row0[] = {0x41, 0x42, 0, 0, 0, 0, 0, 0x7F};
    for (int i = 0; i < 8; ++i) m.ExtRAM[static_cast<std::size_t>(i)].Wert = static_cast<std::int16_t>(row0[i]);
    EXPECT_EQ(ramRowText(0).view(), "0000H:  41H 42H 00H 00H 00H 00H 00H 7FH   AB.....\x7F");

    // The character column shows codes 30 to 127; 29, 128 and 255 are dots.
    const int row1[] = {29, 30, 31, 32, 126, 127, 128, 255};
    for (int i = 0; i < 8; ++i) m.ExtRAM[static_cast<std::size_t>(0x3FF8 + i)].Wert = static_cast<std::int16_t>(row1[i]);
    // Row 2047 starts at cell 2047 * 8 = 0x3FF8 and holds the last eight cells.
    EXPECT_EQ(ramRowText(2047).view(), "3FF8H:  1DH 1EH 1FH 20H 7EH 7FH 80H FFH   .\x1E\x1F ~\x7F..");
    EXPECT_EQ(ramRowText(2047).view().substr(kRamRowCharsOffset), ".\x1E\x1F ~\x7F..");
    EXPECT_EQ(ramRowText(2047).view().substr(ramRowByteOffset(7), 2), "FF");
    // Row numbers wrap at 2048, so -1 is the last row.
    EXPECT_EQ(ramRowText(-1), ramRowText(2047));
}

TEST_F(MemoryAccessTest, DisassemblyLineNamesTheCellAsAnOpcode) {
    m.MikroROM[4].Mnemonik = "LOAD A,#n";
    m.MikroROM[1020].Mnemonik = "HALT";
    m.ExtRAM[5].Wert = 1;
    m.ExtRAM[0x3FFF].Wert = 0xFF;
    // Opcode n starts at word 4 * n: the 1 in cell 5 finds word 4, and FFH finds word 1020. The
    // line is 13 characters of address and value plus the 20-character mnemonic, 33 in all.
    EXPECT_EQ(disassemblyLineText(5).view(), "[0005H]=01H: LOAD A,#n           ");
    EXPECT_EQ(disassemblyLineText(0x3FFF).view(), "[3FFFH]=FFH: HALT                ");
    EXPECT_EQ(disassemblyLineText(0x3FFF).size(), 33u);
}

TEST(MachineObserverRegistry, IgnoresDuplicatesAndSurvivesRemovalDuringAnEvent) {
    std::vector<MachineEvent> log;
    RecordingObserver later(&log);
    struct LeavingObserver : MachineObserver {
        MachineObserver* other = nullptr;
        // Removes itself and a later observer in the middle of a delivery; the loop that calls it
        // must neither call the removed one nor skip the one after it.
        void disassemblyStale() override {
            removeObserver(this);
            removeObserver(other);
        }
    } leaving;
    RecordingObserver last(&log);
    leaving.other = &later;
    addObserver(&leaving);
    addObserver(&later);
    addObserver(&later);
    addObserver(&last);
    EXPECT_EQ(observerCount(), 3);

    notifyDisassemblyStale();
    EXPECT_EQ(log, (Events{{"stale"}}));  // `later` left before its turn, `last` still heard it
    EXPECT_EQ(observerCount(), 1);
    removeObserver(&last);
    EXPECT_EQ(observerCount(), 0);
    EXPECT_FALSE(hasObservers());
}

TEST(MachineObserverRegistry, RefusesObserversBeyondItsTable) {
    // The vector is sized once and does not grow, so the registered pointers to its elements stay
    // valid.
    std::vector<RecordingObserver> observers(kMaxMachineObservers + 1);
    for (int i = 0; i < kMaxMachineObservers; ++i) EXPECT_TRUE(addObserver(&observers[static_cast<std::size_t>(i)]));
    EXPECT_FALSE(addObserver(&observers.back()));
    removeObserver(&observers[3]);
    EXPECT_TRUE(addObserver(&observers.back()));
    // observers[3] is already gone by now, so removing an observer that is not registered must do
    // no harm.
    for (auto& o : observers) removeObserver(&o);
    EXPECT_EQ(observerCount(), 0);
}

}  // namespace
}  // namespace tw
