/*
 * Compares the RAM editor's questions, explanations, captions and tooltips with their wording in
 * German (language 0) and English (language 1). The lookups return optionals, and an empty one
 * stands for an unknown language or control.
 */
#include "rameditor/RamEditorTexts.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(RamEditorTexts, QuestionsNameBothRowsInTheirLanguage) {
    struct Case {
        std::optional<MessageText> question;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {ramMoveQuestion(0x10, 0x3FF8, 0), "Mausaktion Verschieben",
         "Sollen die folgenden 8 Bytes von 0010H nach 3FF8H verschoben werden?"},
        {ramMoveQuestion(0x10, 0x3FF8, 1), "Mouse Action Moving", "Do you want to move 8 bytes beginning at 0010H to 3FF8H ?"},
        {ramCopyQuestion(0x40, 0, 0), "Mausaktion Kopieren", "Sollen die folgenden 8 Bytes von 0040H nach 0000H kopiert werden?"},
        {ramCopyQuestion(0x40, 0, 1), "Mouse Action Copying", "Do you want to copy 8 bytes beginning at 0040H to 0000H ?"},
        {ramResetQuestion(0x10, 0), "Externes-RAM-Reset",
         "Wollen Sie die in den Textfeldern angezeigten acht Bytes ab 0010H wirklich löschen?"},
        {ramResetQuestion(0x3FF8, 1), "Reset External RAM",
         "Do you want to delete these selected eight bytes of the external RAM at 3FF8H?"},
    };
    // The value is asserted first because the arrow on an empty optional is undefined behaviour;
    // ASSERT leaves the test before that.
    for (const Case& c : cases) {
        ASSERT_TRUE(c.question.has_value()) << c.title;
        EXPECT_EQ(c.question->title, c.title);
        EXPECT_EQ(c.question->text, c.text);
    }
    // Languages run from 0 to 1, so 2 and -1 lie just outside at either end and give no question
    // rather than a default language.
    EXPECT_FALSE(ramMoveQuestion(0, 8, 2).has_value());
    EXPECT_FALSE(ramCopyQuestion(0, 8, -1).has_value());
    EXPECT_FALSE(ramResetQuestion(0, 2).has_value());
}

TEST(RamEditorTexts, PanelsExplainLikeTheirLabels) {
    for (int sprache : {0, 1}) {
        // The texts are compared with each other, so a change of wording need not be repeated
        // here, but a footer label with a text of its own would fail.
        EXPECT_EQ(ramEditorExplanation("TabellenfussLabel1", sprache)->text, ramEditorExplanation("AdresseLabel", sprache)->text);
        EXPECT_EQ(ramEditorExplanation("TabellenfussLabel2", sprache)->title, ramEditorExplanation("InhaltLabel", sprache)->title);
    }
    EXPECT_EQ(ramEditorExplanation("InhaltLabel", 1)->text,
              "These eight textboxes contain the bytes of the marked row of the RAM Table.The input format is the "
              "hexadecimal numerative system!");
    EXPECT_FALSE(ramEditorExplanation("AdresseLabel", 2).has_value());
    // A control without an explanation comes back empty even in a valid language.
    EXPECT_FALSE(ramEditorExplanation("RAMTabelle", 0).has_value());
}

TEST(RamEditorTexts, CaptionsAndToolTipsExistOnlyForLanguagesZeroAndOne) {
    EXPECT_EQ(ramEditorCaption("MaschinenspracheButton", 1), "&Machine Codes");
    // The digit closing the control name is the offset in the text, so Inhalt5 gives 5; the
    // English text has a blank before it, the German one has none.
    EXPECT_EQ(ramEditorToolTip("Inhalt5", 1), "RAM-Contents [Addr+ 5]");
    EXPECT_EQ(ramEditorToolTip("Inhalt5", 0), "RAM-Inhalt [Adr+5]");
    for (std::string_view control : ramEditorToolTipControls()) {
        EXPECT_TRUE(ramEditorToolTip(control, 0).has_value()) << control;
        EXPECT_FALSE(ramEditorToolTip(control, 2).has_value()) << control;
    }
    EXPECT_FALSE(ramEditorCaption("ExternesRAM", 3).has_value());
}

}  // namespace
}  // namespace tw
