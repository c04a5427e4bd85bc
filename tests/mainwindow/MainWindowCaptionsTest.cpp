/*
 * Pins the German and English texts of the main window: phase button, work name, window caption,
 * caption tables and questions. The language is a plain number, 0 for German and 1 for English,
 * and the other numbers tried give an empty optional. The tests share no state and only compare
 * returned values.
 */
#include "captions/MainWindowCaptions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tw {
namespace {

TEST(MainWindowCaptions, PhaseButtonNamesThePhaseThatRunsNext) {
    struct Case { int sprache; int counter; const char* want; };
    // Counter 3 wants the same text as counter 0, because the three phases repeat.
    const Case cases[] = {
        {0, 0, "Holphase Phase &1"},     {1, 0, "Get Phase &1"},
        {0, 1, "Rechenphase Phase &2"},  {1, 1, "Calculate Phase &2"},
        {0, 2, "Bringphase Phase &3"},   {1, 2, "Put Phase &3"},
        {0, 3, "Holphase Phase &1"},     {1, 3, "Get Phase &1"},
    };
    for (const Case& c : cases) {
        // A missing caption becomes "?", so it fails the comparison for that case and the loop
        // still reaches the later ones.
        EXPECT_EQ(phaseButtonCaption(c.sprache, c.counter).value_or("?"), c.want) << c.sprache << "/" << c.counter;
    }
    EXPECT_FALSE(phaseButtonCaption(2, 0).has_value());
}

TEST(MainWindowCaptions, WorkNameIsShortenedFromEightyCharacters) {
    const std::string name79(79, 'a');
    EXPECT_EQ(shownWorkName(name79), name79);
    std::string name80;
    // The letters run from A to Z and repeat, so a cut one place off gives a different text; 80
    // equal letters would hide it.
    for (int i = 0; i < 80; ++i) name80 += static_cast<char>('A' + i % 26);
    const std::string shown = shownWorkName(name80);
    EXPECT_EQ(shown, name80.substr(0, 25) + " ... " + name80.substr(40));
    // 25 characters from the front, 5 of separator and the last 40 make 70.
    EXPECT_EQ(shown.size(), 70u);
}

TEST(MainWindowCaptions, WorkNameCountsCharactersNotBytes) {
    // 79 characters, 2 bytes each: shown whole.
    std::string umlauts;
    for (int i = 0; i < 79; ++i) umlauts += "\xC3\xA4";
    EXPECT_EQ(shownWorkName(umlauts), umlauts);
    // 100 characters: the cut never splits one.
    const std::string longer = umlauts + std::string(21, 'x');
    std::string want;
    for (int i = 0; i < 25; ++i) want += "\xC3\xA4";
    want += " ... ";
    // Of the 100 characters the last 40 stay: places 60 to 78 are 19 umlauts, then come the 21 x.
    for (int i = 0; i < 19; ++i) want += "\xC3\xA4";
    want += std::string(21, 'x');
    EXPECT_EQ(shownWorkName(longer), want);
}

TEST(MainWindowCaptions, WindowCaptionByModeAndLanguage) {
    EXPECT_EQ(windowCaption(0, true, "/tmp/x").value(), "Tarnwelder Quimbrel [keine Datei!]");
    EXPECT_EQ(windowCaption(1, true, "/tmp/x").value(), "Tarnwelder Quimbrel [No File!]");
    EXPECT_EQ(windowCaption(0, false, "Quimbrel").value(), "Tarnwelder Quimbrel [Quimbrel]");
    EXPECT_EQ(windowCaption(1, false, "/w/a").value(), "Tarnwelder Quimbrel [/w/a]");
    EXPECT_FALSE(windowCaption(2, true, "x").has_value());
}

TEST(MainWindowCaptions, TablesHaveOneEntryPerControlAndBothTexts) {
    for (auto table : {menuCaptions(), controlCaptions(), placeholderCaptions()}) {
        std::set<std::string_view> names;
        for (const CaptionEntry& e : table) {
            EXPECT_TRUE(names.insert(e.control).second) << e.control;
            EXPECT_FALSE(e.german.empty()) << e.control;
            EXPECT_FALSE(e.english.empty()) << e.control;
        }
    }
    EXPECT_EQ(menuCaptions().size(), 48u);
}

TEST(MainWindowCaptions, PlaceholdersAndControlCaptionsDifferWhereTheyShould) {
    auto find = [](std::span<const CaptionEntry> table, std::string_view control) {
        for (const CaptionEntry& e : table) {
            if (e.control == control) return e;
        }
        // An unknown control yields empty texts, which fail the comparisons below.
        return CaptionEntry{};
    };
    EXPECT_EQ(find(placeholderCaptions(), "MDR").german, "MDR-Inhalt");
    EXPECT_EQ(find(controlCaptions(), "MDR").german, "Inhalt");
    EXPECT_EQ(find(placeholderCaptions(), "Beschreibung").english, "Remark Window");
    EXPECT_EQ(find(controlCaptions(), "Beschreibung").english, "Remarks");
    // The literal is split after \xBC because a hex escape takes in all hex digits that follow,
    // and the next word starts with two of them, b and e.
    EXPECT_EQ(find(controlCaptions(), "Beschreibungsfeld\xC3\xBC" "berschrift").german, "Mikrocode  000H:");
    EXPECT_EQ(find(menuCaptions(), "ALU_Register").german, "... und ALU");
    EXPECT_EQ(menuDesignCaption("ALU_Register"), "... und A&LU");
    EXPECT_EQ(menuDesignCaption("Datei_Neu"), "&Neu ...");
}

TEST(MainWindowCaptions, QuestionsExistInBothLanguagesOnly) {
    EXPECT_EQ(quitQuestion(0)->title, "Tarnwelder verlassen");
    EXPECT_EQ(quitQuestion(1)->text, "Uuups?! - You really want to quit now?\r\nQuite interesting, wasn't it?");
    EXPECT_EQ(registerLabelQuestion(1)->title, "Insert Register Labels");
    EXPECT_FALSE(quitQuestion(5).has_value());
}

}  // namespace
}  // namespace tw
