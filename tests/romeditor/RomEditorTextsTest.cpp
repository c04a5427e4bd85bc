/*
 * Pins the wording of the ROM editor's questions, field explanations, captions and tooltips. The
 * tests call the text functions directly with a language number, 0 for German and 1 for English,
 * and compare the returned strings, so they set up no machine state.
 */
#include "romeditor/RomEditorTexts.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(RomEditorTexts, QuestionsNameTheWordsTheyActOn) {
    // The address arguments are plain integers, while the texts show three hex digits: 10 becomes
    // 00AH.
    EXPECT_EQ(moveQuestion(10, 1, 1).text, "Do you want to move the microcode from 00AH to 001H ?");
    EXPECT_EQ(moveQuestion(5, 2, 0).text, "Soll der Mikrocode von 005H nach 002H verschoben werden?");
    EXPECT_EQ(copyQuestion(2, 5, 1).title, "Mouse Action Copying");
    EXPECT_EQ(copyQuestion(2, 5, 0).text, "Soll der Mikrocode von 002H nach 005H kopiert werden?");
    // Only the address is looked for, so the rest of the reset question may be reworded without
    // failing here.
    EXPECT_NE(resetQuestion(0x3FF, 0).text.find("3FFH"), std::string::npos);
    EXPECT_NE(resetQuestion(5, 1).text.find("005H"), std::string::npos);
    EXPECT_EQ(resetButtonCaption(5, 0), "Mikrocode 005H &zurücksetzen");
    EXPECT_EQ(resetButtonCaption(5, 1), "&Reset Microcode 005H");
}

TEST(RomEditorTexts, StripsExplainWhatTheirLabelsExplain) {
    struct Case {
        const char* control;
        std::vector<std::string> titles;
    };
    // The expected titles fix both the number of boxes and their order. An empty list means that
    // the control has no explanation, which must come back as an empty result.
    const Case cases[] = {
        {"IOSchalterTeil", {"Input/Output Switch (6 bit)", "Input/Output Mode Switch (2 bit)"}},
        {"ReglerTeil", {"Segment Description - Mnemonic"}},
        {"AdressenTeil", {"Address of the Microcode"}},
        {"MCNLabel", {"Jump Mode(2 bit) and Mask(4 bit)"}},
        {"OpCodeOverviewLabel", {}},
        {"BelegtesLabel", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> titles;
        for (const MessageText& box : fieldExplanations(c.control, 1)) titles.push_back(box.title);
        EXPECT_EQ(titles, c.titles) << c.control;
    }
}

TEST(RomEditorTexts, ExplanationLineEnds) {
    // at(0) throws on an empty list, so a label that lost its explanation fails the test.
    auto text = [](const char* label, int sprache) { return fieldExplanations(label, sprache).at(0).text; };
    for (const char* label : {"ModeLabel", "MCNLabel", "IOSchalterLabel"})
        for (int sprache : {0, 1}) EXPECT_TRUE(text(label, sprache).ends_with("\r\n")) << label << sprache;
    EXPECT_TRUE(text("ALULabel", 0).ends_with("\r\n"));
    // The ALU text ends with a line break in German but not in English; evening the two out breaks
    // this pair.
    EXPECT_FALSE(text("ALULabel", 1).ends_with("\r\n"));
    EXPECT_EQ(text("ByteAnzahlLabel", 1), "This switch decides, how many bytes the MDR can hold.\r\nThe number of bytes is equal to 00B+1.");
    EXPECT_NE(text("SegmentLabel", 0).find("\"LOAD-INC-EXECUTE\""), std::string::npos);
}

TEST(RomEditorTexts, CaptionsOnlyForTheTwoLanguages) {
    EXPECT_EQ(romEditorCaption("BeschreibungLabel", 1), "Remarks");
    EXPECT_EQ(romEditorCaption("MCNLabel", 0), "MCN :=       (S)prung-Mode     |     Maske");
    // An unknown language number gives no caption at all and does not fall back to German or
    // English.
    EXPECT_EQ(romEditorCaption("BeschreibungLabel", 2), std::nullopt);
    EXPECT_EQ(romEditorToolTip("MCNTeil", 1), "MC-Next  Portion");
    EXPECT_EQ(overviewCaption("MnemonikListenLabel", 1), "Registrated Machine Code Mnemonics: ");
    EXPECT_EQ(overviewCaption("Beenden", 3), std::nullopt);
}

}  // namespace
}  // namespace tw
