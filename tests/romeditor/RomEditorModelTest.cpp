/*
 * Drives the ROM editor model without a window: tests call its handlers for presses, list choices
 * and edits, then look at the microcode words in the machine, the fields and lines the model
 * shows, and the DatenGeaendert mark. A press shows a word, and later edits go to that word. Four
 * words in a row form a segment with a shared mnemonic, and the model and the overview both show
 * the 256 segments as a list and a map. The usual order is to prepare the ROM, call
 * refreshClean(), press a row and act.
 */
#include "romeditor/RomEditorModel.h"

#include "core/JoinedText.h"
#include "romeditor/InstructionOverviewModel.h"
#include "romeditor/RemarkText.h"
#include "RomFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

struct RecordingListener : RomEditorListener {
    std::vector<int> rebuilt;
    void wordLineChanged(int address) override { rebuilt.push_back(address); }
};

struct ScriptedQuestions : RomEditorQuestions {
    bool answer = true;
    std::vector<std::string> asked;
    bool confirmReset(int a) override { return note("reset " + std::to_string(a)); }
    bool confirmMove(int s, int t) override { return note("move " + std::to_string(s) + " " + std::to_string(t)); }
    bool confirmCopy(int s, int t) override { return note("copy " + std::to_string(s) + " " + std::to_string(t)); }
    // The shared path of the three questions: it logs the text before it returns the scripted
    // answer, so a refused question is on record too.
    bool note(std::string what) {
        asked.push_back(std::move(what));
        return answer;
    }
};

class RomEditorModelTest : public testing::BlankMachine {
protected:
    // The first word that differs from `before`, or -1.
    static int firstDifference(const std::array<MikroCodeWort, kRomWords>& before) {
        for (std::size_t i = 0; i < kRomWords; ++i)
            if (!(machine().MikroROM[i] == before[i])) return static_cast<int>(i);
        return -1;
    }
    void SetUp() override {
        BlankMachine::SetUp();
        model.setListener(&listener);
    }
    // A few words with different content, so moves and copies show.
    void markWords() {
        // Address and mnemonic stay as they were, so a test can tell what travels with a word from
        // what belongs to its place.
        for (int i = 0; i < 8; ++i) {
            word(i).ALU_FC = validateBits(joinedText(i % 2 == 0 ? "0" : "1", std::to_string(i)), 7);
            word(i).XBus = validateBits(std::to_string(i), 8);
            word(i).Bemerkung = joinedText("remark ", std::to_string(i));
        }
    }
    void refreshClean() {
        model.refresh();
        // Cleared after the refresh, since showing a word can rewrite stored text and report
        // lines; from here on a set mark comes from the test's own steps.
        machine().DatenGeaendert = 0;
        listener.rebuilt.clear();
    }

    InstructionOverviewModel overview;
    RomEditorModel model{overview};
    RecordingListener listener;
    ScriptedQuestions questions;
};

TEST_F(RomEditorModelTest, RefreshShowsWordZeroAndChangesNothing) {
    word(0).MCMode = "11";
    word(0).MCNextMode = "10";
    word(0).ALU_FC = "0001010";
    word(0).IOStatusHi = "0";
    word(0).IOStatusLo = "1";
    word(0).ByteFormat = "10";
    word(0).ZBus = "00100000";
    word(0).Bemerkung = "kept\r\n";
    const auto before = machine().MikroROM;

    model.refresh();

    EXPECT_EQ(machine().DatenGeaendert, 0);
    EXPECT_EQ(firstDifference(before), -1);
    ASSERT_EQ(model.wordLines().size(), 1024u);
    ASSERT_EQ(model.opcodeLines().size(), 256u);
    const RomEditorFields& f = model.fields();
    EXPECT_EQ(f.address, 0);
    // A list index is the field read in base 2: 11 gives 3, 10 gives 2 and 0001010 gives 10.
    // IoStatus joins its two bits, high 0 and low 1, to 1.
    EXPECT_EQ(f.lists[int(FieldList::Mode)], 3);
    EXPECT_EQ(f.lists[int(FieldList::NextMode)], 2);
    EXPECT_EQ(f.lists[int(FieldList::AluCode)], 10);
    EXPECT_EQ(f.lists[int(FieldList::IoStatus)], 1);
    EXPECT_EQ(f.lists[int(FieldList::ByteMode)], 2);
    EXPECT_EQ(f.bits[int(BitBox::ZBus)], "00100000");
    EXPECT_EQ(f.mnemonic, "OpCode 00H");
    EXPECT_TRUE(f.mnemonicEnabled);
    EXPECT_EQ(model.selectedRow(), 0);
}

TEST_F(RomEditorModelTest, RefreshAfterAnotherWordNamesWordZeroForReset) {
    model.refresh();
    model.wordTablePressed(5, 0);
    // 5 is not a multiple of 4, so the mnemonic box is locked; the refresh has to go back to word
    // 0 and unlock it.
    EXPECT_FALSE(model.fields().mnemonicEnabled);
    model.refresh();
    EXPECT_EQ(model.fields().address, 0);
    EXPECT_TRUE(model.fields().mnemonicEnabled);
    model.resetSelectedWord(questions);
    EXPECT_EQ(questions.asked, std::vector<std::string>{"reset 0"});
}

TEST_F(RomEditorModelTest, DamagedFieldSelectsNothingAndIsKept) {
    word(3).ALU_FC = "1111112";
    word(3).MCMode = "9 ";
    refreshClean();
    model.wordTablePressed(3, 0);
    // A digit other than 0 or 1 matches no list entry. DocAutoGen reads the same 1111112 as code
    // 0, but showing entry 0 here would hide that the stored text is different.
    EXPECT_EQ(model.fields().lists[int(FieldList::AluCode)], std::nullopt);
    EXPECT_EQ(model.fields().lists[int(FieldList::Mode)], std::nullopt);
    EXPECT_EQ(word(3).ALU_FC, "1111112");
    EXPECT_EQ(word(3).MCMode, "9 ");
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(RomEditorModelTest, ListAndBitBoxEditsReachTheRom) {
    refreshClean();
    model.wordTablePressed(7, 0);
    // Entry 3 is binary 11 and is split over the two status fields.
    model.chooseListEntry(FieldList::IoStatus, 3);
    EXPECT_EQ(word(7).IOStatusHi, "1");
    EXPECT_EQ(word(7).IOStatusLo, "1");
    EXPECT_EQ(machine().DatenGeaendert, 1);

    model.chooseListEntry(FieldList::AluCode, 5);
    EXPECT_EQ(word(7).ALU_FC, "0000101");

    model.validateBitBox(BitBox::XBus, "10000000");
    EXPECT_EQ(word(7).XBus, "10000000");
    EXPECT_EQ(model.wordLines()[7].substr(25, 8), "10000000");
    EXPECT_EQ(model.selectedRow(), 7);

    // What is typed gets the field's width: an empty box gives four zeros, and 01 for a one-bit
    // field keeps its last character. The box then shows the stored value.
    model.validateBitBox(BitBox::NextMask, "");
    EXPECT_EQ(word(7).MCNextMaske, "0000");
    model.validateBitBox(BitBox::ZtoMAR, "01");
    EXPECT_EQ(word(7).ZtoMAR, "1");
    EXPECT_EQ(model.fields().bits[int(BitBox::ZtoMAR)], "1");

    // An entry outside the list reaches nothing.
    const MikroCodeWort before = word(7);
    model.chooseListEntry(FieldList::Mode, -1);
    model.chooseListEntry(FieldList::AluCode, 128);
    EXPECT_EQ(word(7), before);
}

TEST_F(RomEditorModelTest, UnchangedEditLeavesTheMarkClear) {
    refreshClean();
    model.wordTablePressed(2, 0);
    model.validateBitBox(BitBox::YBus, "00000000");
    model.chooseListEntry(FieldList::Mode, 0);
    // The box shows the remark without outer blanks, so its trimmed text coming back must not
    // count as a change.
    model.remarkEdited(trimBlanks(word(2).Bemerkung));
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(RomEditorModelTest, MnemonicGoesIntoAllFourWordsAndBothLists) {
    overview.refresh();
    refreshClean();
    model.wordTablePressed(8, 0);
    listener.rebuilt.clear();
    // 25 letters go in and 20 are kept. Word 8 starts segment 2, so words 8 to 11 get the name and
    // their four lines are rebuilt in order.
    model.mnemonicEdited("ABCDEFGHIJKLMNOPQRSTUVWXY");
    for (int i = 8; i < 12; ++i) EXPECT_EQ(word(i).Mnemonik, "ABCDEFGHIJKLMNOPQRST") << i;
    EXPECT_EQ(word(12).Mnemonik, "OpCode 03H");
    EXPECT_EQ(model.opcodeLines()[2], "02H: ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(overview.lines()[2], "02H: ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(overview.selectedLine(), 2);
    EXPECT_EQ(overview.markiertesSegment(), 2);
    EXPECT_EQ(listener.rebuilt, (std::vector<int>{8, 9, 10, 11}));
    EXPECT_EQ(model.selectedRow(), 8);
    EXPECT_EQ(machine().DatenGeaendert, 1);
}

TEST_F(RomEditorModelTest, MnemonicBoxIsOnlyForSegmentStarts) {
    refreshClean();
    model.wordTablePressed(5, 0);
    // Row 5 lies inside segment 1, so the text is dropped; word 4 carries the segment's name and
    // would show it otherwise.
    model.mnemonicEdited("XYZ");
    EXPECT_EQ(word(4).Mnemonik, "OpCode 01H");
    model.wordTablePressed(8, 0);
    EXPECT_TRUE(model.fields().mnemonicEnabled);
}

TEST_F(RomEditorModelTest, ShowingAWordNormalisesItsSegmentMnemonic) {
    // The box already shows "SAME" (word 0) when word 12 is shown, so only word 13 changes it.
    for (int i : {0, 1, 2, 3, 12, 14, 15}) word(i).Mnemonik = "SAME";
    word(13).Mnemonik = "  ADD";
    refreshClean();
    model.wordTablePressed(12, 0);
    // Showing word 13 puts ADD into the box without its leading blanks. That differs from SAME, so
    // the box text goes into words 12 to 15, padded from 3 to 20 characters.
    model.wordTablePressed(13, 0);
    EXPECT_EQ(model.fields().mnemonic, "ADD");
    for (int i = 12; i < 16; ++i) EXPECT_EQ(word(i).Mnemonik, "ADD" + std::string(17, ' ')) << i;
}

TEST_F(RomEditorModelTest, RemarkIsStoredCutAndShownWhole) {
    word(6).Bemerkung = "   lead\r\n";
    refreshClean();
    model.wordTablePressed(6, 0);
    EXPECT_EQ(model.fields().remark, "lead\r\n");
    // Showing the word has stored the trimmed text as well, so the leading blanks are gone from
    // the ROM too.
    EXPECT_EQ(word(6).Bemerkung.trimmedRight(), "lead\r\n");

    const std::string text(600, 'r');
    model.remarkEdited(text);
    EXPECT_EQ(model.fields().remark, text);
    EXPECT_EQ(word(6).Bemerkung.view(), text.substr(0, 512));
}

TEST_F(RomEditorModelTest, GeneratedRemarkIsAppendedAndStored) {
    refreshClean();
    model.wordTablePressed(9, 0);
    model.remarkEdited(std::string(500, 'x'));
    model.generateRemark();
    EXPECT_GT(model.fields().remark.size(), 512u);
    EXPECT_EQ(word(9).Bemerkung.view(), model.fields().remark.substr(0, 512));
    model.formatRemark();
    // The expected text starts from the whole generated remark, not from the 512 characters in the
    // ROM, so formatting must work on what the box holds.
    EXPECT_EQ(model.fields().remark, DocFormating(DocAutoGen(std::string(500, 'x'), word(9), currentCoreTexts())));
}

TEST_F(RomEditorModelTest, ResetOfAPlainWord) {
    markWords();
    word(6).Mnemonik = "KEEP";
    refreshClean();
    model.wordTablePressed(6, 0);
    listener.rebuilt.clear();
    model.resetSelectedWord(questions);
    EXPECT_EQ(questions.asked, std::vector<std::string>{"reset 6"});
    EXPECT_EQ(word(6).ALU_FC, "0000000");
    EXPECT_EQ(word(6).XBus, "00000000");
    EXPECT_EQ(word(6).Bemerkung.trimmedRight(), kRemarkSkeleton);
    EXPECT_EQ(word(6).Adresse, "006H");
    EXPECT_EQ(word(6).Mnemonik, "KEEP");
    // Just the first entry is fixed, because showing the word afterwards may rebuild lines again.
    EXPECT_EQ(listener.rebuilt.front(), 6);
    EXPECT_EQ(model.selectedRow(), 6);
    EXPECT_EQ(machine().DatenGeaendert, 1);
}

TEST_F(RomEditorModelTest, ResetOfASegmentStartRenamesTheSegment) {
    markWords();
    refreshClean();
    model.wordTablePressed(8, 0);
    const MikroCodeWort nine = word(9);
    model.resetSelectedWord(questions);
    // "Opcode" with a small c is the name the reset gives, while the blank machine has "OpCode";
    // the spelling tells a renamed segment from an untouched one. 8 / 4 = 2 gives 02H.
    for (int i = 8; i < 12; ++i) EXPECT_EQ(word(i).Mnemonik, "Opcode 02H") << i;
    EXPECT_EQ(word(9).ALU_FC, nine.ALU_FC);
    EXPECT_EQ(word(9).Bemerkung, nine.Bemerkung);
    EXPECT_EQ(model.selectedRow(), 8);
    EXPECT_EQ(model.fields().address, 8);
    EXPECT_EQ(model.opcodeLines()[2].substr(0, 15), "02H: Opcode 02H");

    // Row 1020 starts the last segment, 1020 / 4 = 255 or FFH, which ends with the last word of
    // the ROM.
    model.wordTablePressed(1020, 0);
    model.resetSelectedWord(questions);
    EXPECT_EQ(word(1023).Mnemonik, "Opcode FFH");
}

TEST_F(RomEditorModelTest, ResetAnsweredNoChangesNothing) {
    markWords();
    refreshClean();
    model.wordTablePressed(4, 0);
    const auto before = machine().MikroROM;
    questions.answer = false;
    model.resetSelectedWord(questions);
    EXPECT_EQ(firstDifference(before), -1);
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(RomEditorModelTest, MoveAndCopyInBothDirections) {
    // A move takes the source out and closes the gap: for 5 to 2 the content of word 5 lands in 2
    // and words 2 to 4 go up by one, hence {0, 1, 5, 2, 3, 4, 6, 7}, with lines rebuilt from
    // source to target. A copy overwrites the target alone. Shift together with Ctrl or Alt asks
    // nothing and changes nothing, but the target is still shown.
    struct Case {
        int source, target, shift;
        std::vector<int> contentFrom;  // words 0..7 afterwards hold the content of these
        std::vector<int> rebuilt;
        std::string question;
    };
    const Case cases[] = {
        {5, 2, kShiftKey, {0, 1, 5, 2, 3, 4, 6, 7}, {5, 4, 3, 2}, "move 5 2"},
        {2, 5, kShiftKey, {0, 1, 3, 4, 5, 2, 6, 7}, {2, 3, 4, 5}, "move 2 5"},
        {2, 5, kCtrlKey, {0, 1, 2, 3, 4, 2, 6, 7}, {5}, "copy 2 5"},
        {3, 3, kShiftKey, {0, 1, 2, 3, 4, 5, 6, 7}, {3}, "move 3 3"},
        {2, 5, kShiftKey | kCtrlKey, {0, 1, 2, 3, 4, 5, 6, 7}, {}, ""},
        {2, 5, kShiftKey | kAltKey, {0, 1, 2, 3, 4, 5, 6, 7}, {}, ""},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the ROM goes back to blank before the words are marked;
        // otherwise a case would start from the previous one's result.
        SetUp();
        markWords();
        const auto before = machine().MikroROM;
        refreshClean();
        questions.asked.clear();
        model.wordTablePressed(c.source, c.shift);
        listener.rebuilt.clear();
        model.wordTableReleased(c.target, c.shift, questions);

        const std::string label = std::to_string(c.source) + "->" + std::to_string(c.target);
        for (int i = 0; i < 8; ++i) {
            const MikroCodeWort& from = before[static_cast<std::size_t>(c.contentFrom[static_cast<std::size_t>(i)])];
            EXPECT_EQ(word(i).ALU_FC, from.ALU_FC) << label << " word " << i;
            EXPECT_EQ(word(i).Bemerkung, from.Bemerkung) << label << " word " << i;
            // Address and mnemonic belong to the place in the ROM and do not travel with the
            // content.
            EXPECT_EQ(word(i).Adresse, before[static_cast<std::size_t>(i)].Adresse);
            EXPECT_EQ(word(i).Mnemonik, before[static_cast<std::size_t>(i)].Mnemonik);
        }
        // Rebuilt lines, then showing the target may rebuild it again.
        std::vector<int> rebuilt(listener.rebuilt.begin(),
                                 listener.rebuilt.begin() + static_cast<long>(std::min(listener.rebuilt.size(), c.rebuilt.size())));
        // The copied front part is limited to the recorded length, so too few entries give an
        // unequal list rather than a read past the end.
        EXPECT_EQ(rebuilt, c.rebuilt) << label;
        EXPECT_EQ(questions.asked, c.question.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.question}) << label;
        EXPECT_EQ(model.fields().address, c.target) << label;
        EXPECT_EQ(model.markierterOpCode(), c.target / 4) << label;
        // Moving a word onto itself changes nothing, so it leaves nothing unsaved.
        if (c.source == c.target) {
            EXPECT_EQ(machine().DatenGeaendert, 0);
        }
    }
}

TEST_F(RomEditorModelTest, MoveAnsweredNoChangesNothingButShowsTarget) {
    markWords();
    const auto before = machine().MikroROM;
    refreshClean();
    questions.answer = false;
    model.wordTablePressed(5, kShiftKey);
    model.wordTableReleased(1, kShiftKey, questions);
    EXPECT_EQ(firstDifference(before), -1);
    EXPECT_EQ(model.fields().address, 1);
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(RomEditorModelTest, MovingAcrossSegmentsKeepsTheirMnemonics) {
    for (int j = 0; j < 4; ++j) {
        word(4 + j).Mnemonik = "ONE";
        word(12 + j).Mnemonik = "THREE";
    }
    refreshClean();
    // Word 13 of segment 3 goes to 5 in segment 1, so words 5 to 12 go up one place and some of
    // them cross a segment border.
    model.wordTablePressed(13, kShiftKey);
    model.wordTableReleased(5, kShiftKey, questions);
    EXPECT_EQ(word(4).Mnemonik, "ONE");
    EXPECT_EQ(word(12).Mnemonik, "THREE");
    EXPECT_EQ(word(8).Mnemonik, "OpCode 02H");
}

TEST_F(RomEditorModelTest, DragPointerOnlyForShiftOrCtrlAlone) {
    refreshClean();
    EXPECT_TRUE(model.wordTablePressed(1, kShiftKey));
    EXPECT_TRUE(model.wordTablePressed(1, kCtrlKey));
    EXPECT_FALSE(model.wordTablePressed(1, kShiftKey | kCtrlKey));
    EXPECT_FALSE(model.wordTablePressed(1, 0));
    EXPECT_FALSE(model.wordTablePressed(-1, kShiftKey));
}

TEST_F(RomEditorModelTest, UnselectedRowsReachNothing) {
    refreshClean();
    model.wordTablePressed(9, 0);
    const auto before = machine().MikroROM;
    model.wordTableKeyReleased(-1);
    model.opcodeListChosen(std::nullopt);
    model.opcodeListChosen(-1);
    model.wordTableReleased(-1, kCtrlKey, questions);  // falls back to the selected row
    EXPECT_EQ(firstDifference(before), -1);
    EXPECT_EQ(model.selectedRow(), 9);
}

TEST_F(RomEditorModelTest, SegmentMapMarksAndSelects) {
    refreshClean();
    model.repaintMap();
    EXPECT_EQ(model.picture().cell(0), CellState::Selected);
    EXPECT_EQ(model.picture().cell(1), CellState::Free);
    const auto version = model.picture().version();
    model.SetOpCodeOverviewPixel(0);  // already marked: nothing is drawn
    EXPECT_EQ(model.picture().version(), version);

    word(4 * 7).Mnemonik = "";
    // The map has 16 cells of 100 units in a row: y = 1500 is row 15, so the segment is 15 x 16 +
    // 0 = 240 and its first word 240 x 4 = 960.
    model.mapPressed(0, 1500);
    EXPECT_EQ(model.selectedRow(), 960);
    EXPECT_EQ(model.aktROMAdresse(), 960);
    EXPECT_EQ(model.selectedOpcodeLine(), 240);
    EXPECT_EQ(model.picture().cell(240), CellState::Selected);
    model.mapPressed(700, 0);
    EXPECT_EQ(model.picture().cell(240), CellState::Free);
    // Moves the mark to segment 3 and leaves the selected row alone. Segment 7 then shows its own
    // state, Used, because its blank mnemonic differs from the default name.
    model.SetOpCodeOverviewPixel(3);
    EXPECT_EQ(model.picture().cell(7), CellState::Used);

    // Valid x values end at 1599, so the press is ignored and the row stays at 28, where the press
    // at x = 700 put it.
    model.mapPressed(1600, 10);
    EXPECT_EQ(model.selectedRow(), 28);
}

TEST_F(RomEditorModelTest, OpcodeListChoiceShowsTheSegmentsFirstWord) {
    refreshClean();
    model.wordTablePressed(22, 0);
    // 22 already lies in segment 5, yet the choice must still go to its first word, 5 x 4 = 20.
    model.opcodeListChosen(5);
    EXPECT_EQ(model.selectedRow(), 20);
    EXPECT_EQ(model.fields().address, 20);
    EXPECT_EQ(model.markierterOpCode(), 5);
}

TEST_F(RomEditorModelTest, FollowingAFetch) {
    refreshClean();
    model.followFetch(1023);
    EXPECT_EQ(model.selectedRow(), 1023);
    EXPECT_EQ(model.fields().address, 1023);
    EXPECT_EQ(model.markierterOpCode(), 255);
    EXPECT_EQ(model.picture().cell(255), CellState::Selected);
    // The ROM ends at 1023, so a fetch from 4096 has no row to follow and the selection stays.
    model.followFetch(4096);
    EXPECT_EQ(model.selectedRow(), 1023);
}

TEST_F(RomEditorModelTest, CopyingWordContentKeepsAddressAndMnemonic) {
    markWords();
    word(9).Mnemonik = "NINE";
    // Called on the machine directly, without the model in between, and still sets the mark.
    MikrocodeKopieren(5, 9);
    EXPECT_EQ(word(9).ALU_FC, word(5).ALU_FC);
    EXPECT_EQ(word(9).Bemerkung, word(5).Bemerkung);
    EXPECT_EQ(word(9).Adresse, "009H");
    EXPECT_EQ(word(9).Mnemonik, "NINE");
    EXPECT_EQ(machine().DatenGeaendert, 1);
}

class OverviewTest : public testing::BlankMachine {
protected:
    InstructionOverviewModel overview;
};

TEST_F(OverviewTest, LinesMapAndMarkedSegment) {
    overview.refresh();
    EXPECT_EQ(overview.lines()[10], "0AH: OpCode 0AH" + std::string(10, ' '));
    // refresh() fills the lines but selects nothing; the first repaintMap() below marks segment 0.
    EXPECT_EQ(overview.selectedLine(), std::nullopt);

    word(4 * 3).Mnemonik = "";
    overview.repaintMap();
    EXPECT_EQ(overview.selectedLine(), 0);
    EXPECT_EQ(overview.picture().cell(0), CellState::Selected);
    EXPECT_EQ(overview.picture().cell(3), CellState::Used);

    // The last valid point: column 15 and row 15 give 15 x 16 + 15 = 255.
    overview.mapPressed(1599, 1599);
    EXPECT_EQ(overview.markiertesSegment(), 255);
    EXPECT_EQ(overview.selectedLine(), 255);
    EXPECT_EQ(overview.picture().cell(0), CellState::Free);

    const auto version = overview.picture().version();
    overview.selectLine(255);  // the same line: painted again, same end state
    EXPECT_GT(overview.picture().version(), version);
    EXPECT_EQ(overview.picture().cell(255), CellState::Selected);

    // 1600, -1 and 256 lie just outside their ranges and leave segment 255 marked.
    overview.mapPressed(1600, 0);
    overview.selectLine(-1);
    overview.selectLine(256);
    EXPECT_EQ(overview.markiertesSegment(), 255);
}

}  // namespace
}  // namespace tw
