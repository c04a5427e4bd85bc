/*
 * Checks the ALU operation names and the MCAR rule texts against fixed expectations. Both tables
 * are globals that an Init_ call fills, so each test makes that call before it reads. The rule
 * test goes from language 1 to 0 in one run, which shows that a later call overwrites the earlier
 * texts.
 */
#include "core/AluTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tw {
namespace {

TEST(AluTexts, OperationTableHoldsEveryCodeUnder30Characters) {
    Init_ALUOperationen();
    std::set<std::string> names;
    for (int i = 0; i < 128; ++i) {
        const ALUFunktion& f = ALUFunktionen[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.Code, i);
        const std::string_view text = aluOperationText(i);
        EXPECT_FALSE(text.empty()) << "code " << i;
        EXPECT_LE(text.size(), 24u) << "code " << i;  // the bit-field names are the longest
        EXPECT_EQ(f.Name.trimmedRight(), text);
        names.insert(std::string(text));
    }
    EXPECT_EQ(names.size(), 128u) << "two codes share a name";
    // The name fills a field of 30 characters: 17 of text and 13 blanks.
    EXPECT_EQ(ALUFunktionen[26].Name.view(), "Z:=CMP arith. Y,X" + std::string(13, ' '));
    EXPECT_EQ(ALUFunktionen[0].Name.trimmedRight(), "Z:=Z");
    EXPECT_EQ(ALUFunktionen[127].Name.trimmedRight(), "Z:=X:=RndSeed");
    EXPECT_EQ(ALUFunktionen[30].Name.trimmedRight(), "Z:=Y CLRBIT X(cnt+1|pos)");
    EXPECT_EQ(aluOperationText(128 + 26), aluOperationText(26));  // damaged codes never index past the table
}

TEST(AluTexts, RuleTextsKeepTheLanguageOfTheStart) {
    Init_MCAROperationen(1);
    EXPECT_EQ(MCNextTexte[3].view(), "MCAR:=4xMCOP(absolute)" + std::string(5, ' '));
    EXPECT_EQ(MCNextTexte[4].trimmedRight(), "MCAR:=4xMCOP(cond.<>0)");
    // The English text of the call before must survive, so the next check still expects
    // "absolute".
    Init_MCAROperationen(2);  // not a language: nothing written
    EXPECT_EQ(MCNextTexte[3].trimmedRight(), "MCAR:=4xMCOP(absolute)");
    Init_MCAROperationen(0);
    EXPECT_EQ(MCNextTexte[3].trimmedRight(), "MCAR:=4xMCOP(absolut)");
    EXPECT_EQ(MCNextTexte[4].trimmedRight(), "MCAR:=4xMCOP(bed. <>0)");
    EXPECT_EQ(MCNextTexte[5].trimmedRight(), "MCAR:=4xMCOP(bed. ==0)");
    for (int i = 0; i < kMCNextTexte; ++i) EXPECT_EQ(mcNextText(i, 0).substr(0, 5), "MCAR:");
    // Index 7 lies past kMCNextTexte, since each index below it gives a text starting with
    // "MCAR:".
    EXPECT_TRUE(mcNextText(7, 0).empty());
    EXPECT_TRUE(mcNextText(0, 2).empty());
}

}  // namespace
}  // namespace tw
