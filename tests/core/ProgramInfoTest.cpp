/*
 * Pins the texts and link targets that the program shows about itself, for each language number. 0
 * selects German and 1 English; the tests also pass other numbers to fix the fallback, which is a
 * design-time text or, for the web address, no value at all.
 */
#include "core/ProgramInfo.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tw {
namespace {

// The length is compared first because a longer tail would make the subtraction wrap around, and
// substr throws for a start beyond the end.
bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The program's own revision is checked only for its two dots, so raising the version does not
// break this test.
TEST(ProgramInfo, RevisionIsDecimalWithoutLeadingZeros) {
    EXPECT_EQ(ProgramRevisionText(3, 0, 13), "3.0.13");
    EXPECT_EQ(ProgramRevisionText(10, 2, 0), "10.2.0");
    const std::string own = ProgramRevision();
    EXPECT_EQ(std::count(own.begin(), own.end(), '.'), 2) << own;
}

// Only the end of each line is compared for German and English. The English About box has "Rev:"
// without the full stop that the other three lines carry, so the texts cannot share one format.
TEST(ProgramInfo, BuildLinesByLanguage) {
    EXPECT_TRUE(endsWith(StartScreenTextsFor(0, "3.0.13").buildLine, "erstellt: 20.06.2012, Rev.: 3.0.13"));
    EXPECT_TRUE(endsWith(StartScreenTextsFor(1, "3.0.13").buildLine, "compiled: 20.06.2012, Rev.: 3.0.13"));
    EXPECT_TRUE(endsWith(AboutBoxTextsFor(0, "3.0.13").buildLine, "erstellt: 20.06.2012, Rev.: 3.0.13"));
    EXPECT_TRUE(endsWith(AboutBoxTextsFor(1, "3.0.13").buildLine, "compiled: 20.06.2012, Rev: 3.0.13"));
    // Another language keeps the design-time line: the notice alone.
    EXPECT_EQ(StartScreenTextsFor(2, "3.0.13").buildLine, kOwnershipNotice);
    EXPECT_EQ(AboutBoxTextsFor(2, "3.0.13").buildLine, kOwnershipNotice);
}

TEST(ProgramInfo, StartScreenAndAboutTextsByLanguage) {
    const StartScreenTexts de = StartScreenTextsFor(0, "1.0.0");
    EXPECT_EQ(de.programName, "Tarnwelder Quimbrel");
    EXPECT_EQ(de.slogan, "... das ultimative CPU-Simulationsprogramm");
    EXPECT_EQ(de.product, "Ein Software-Produkt von");
    const StartScreenTexts en = StartScreenTextsFor(1, "1.0.0");
    EXPECT_EQ(en.slogan, "... the ultimate CPU Simulation Program");
    EXPECT_EQ(en.product, "A Software Product of");
    // An unknown language mixes the two: the slogan is the German one, the product line the
    // English one.
    const StartScreenTexts design = StartScreenTextsFor(7, "1.0.0");
    EXPECT_EQ(design.slogan, de.slogan);
    EXPECT_EQ(design.product, "A Software Product of");

    const AboutBoxTexts aboutDe = AboutBoxTextsFor(0, "1.0.0");
    EXPECT_EQ(aboutDe.caption, "Infos über den Tarnwelder Quimbrel");
    EXPECT_EQ(aboutDe.distributed, "vertrieben durch:");
    EXPECT_EQ(aboutDe.productOf, "Ein Software-Produkt von");
    const AboutBoxTexts aboutEn = AboutBoxTextsFor(1, "1.0.0");
    EXPECT_EQ(aboutEn.caption, "Infos about Tarnwelder Quimbrel");
    EXPECT_EQ(aboutEn.slogan, "... the ultimate CPU-Simulation Program");
    EXPECT_EQ(aboutEn.distributed, "distributed by:");
    // Two line breaks mean that the distributor text has three lines; its wording is left open.
    EXPECT_EQ(std::count(aboutEn.distributor.begin(), aboutEn.distributor.end(), '\n'), 2);
}

TEST(ProgramInfo, LinkTargets) {
    EXPECT_EQ(MakerMailUrl(), "mailto:info@tarnwelder.example");
    EXPECT_EQ(ProductWebUrl(0), "https://www.tarnwelder.example/index.php");
    EXPECT_EQ(ProductWebUrl(1), "https://www.tarnwelder.example/index_eng.php");
    // The result is optional, and numbers on either side of 0 and 1 leave it empty.
    EXPECT_FALSE(ProductWebUrl(2));
    EXPECT_FALSE(ProductWebUrl(-1));
}

}  // namespace
}  // namespace tw
