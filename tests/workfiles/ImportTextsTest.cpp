// Which texts of the import windows follow which language rule.
#include "workfiles/ImportTexts.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Only 0 (German) and 1 (English) have a title; 2 and -1 get an empty one. The filter and the
// suffix follow the import kind and stay the same in every language tried here.
TEST(ImportTexts, SourceDialogTitleOnlyForTheTwoLanguages) {
    struct Case {
        int sprache;
        const char* title;
    };
    // The literal is split after \xB6 because a hex escape takes in every hex digit that follows,
    // so the two f of "ffnen" would become part of the number.
    const Case cases[] = {{0, "Tarnwelderdatei \xC3\xB6" "ffnen"}, {1, "Open Tarnwelder File "}, {2, ""}, {-1, ""}};
    for (const Case& c : cases) {
        const FileDialogRequest rom = importSourceDialog(ImportKind::Rom, c.sprache);
        EXPECT_EQ(rom.title, c.title) << c.sprache;
        EXPECT_EQ(rom.filterPattern, "*.ROM");
        EXPECT_EQ(rom.defaultSuffix, "ROM");
        EXPECT_FALSE(rom.confirmOverwrite);
        EXPECT_EQ(importSourceDialog(ImportKind::Ram, c.sprache).filterPattern, "*.RAM");
    }
}

// Only 0 selects German here; 1, 2 and 7 share the English text, so these texts are never empty
// for an unknown language.
TEST(ImportTexts, EntryTitlesPlaceholderAndMessagesAreEnglishForEveryOtherLanguage) {
    for (int sprache : {1, 2, 7}) {
        EXPECT_EQ(importEntryTitle(ImportAddress::Start, sprache), "Define Start Address of Import Range");
        EXPECT_EQ(importEntryTitle(ImportAddress::Target, sprache), "Define Target Address of Import Range");
        EXPECT_EQ(importPlaceholderRow(ImportKind::Ram, sprache), "RAM Content of Import Source");
        EXPECT_EQ(importMessageTitle(ImportKind::Rom, sprache), "Import of the ROM content");
    }
    EXPECT_EQ(importEntryTitle(ImportAddress::End, 0), "Import-Adressbereichsende festlegen");
    EXPECT_EQ(importMessageTitle(ImportKind::Ram, 0), "Import des RAM-Inhalts");
}

// Language 2 gives no value instead of an English text. importDesignCaption takes no language, so
// it still has a caption to show then.
TEST(ImportTexts, CaptionsAndToolTipsOnlyForTheTwoLanguagesDesignCaptionsOtherwise) {
    EXPECT_EQ(importCaption(ImportKind::Ram, "nachRahmen", 1), "Import Target (currently loaded RAM content)");
    EXPECT_FALSE(importCaption(ImportKind::Rom, "nachRahmen", 2).has_value());
    EXPECT_FALSE(importToolTip(ImportKind::Rom, "Abbrechen", 2).has_value());
    EXPECT_EQ(importToolTip(ImportKind::Rom, "Abbrechen", 0), "ROM-Import beeenden");
    EXPECT_EQ(importDesignCaption(ImportKind::Rom, "vonRahmen"), "Import-Quelle");
    EXPECT_EQ(importDesignCaption(ImportKind::Ram, "ImportButton"), "&Importieren");
    EXPECT_EQ(importDesignCaption(ImportKind::Ram, "nachAdresse"), "... &nach Adresse");
}

}  // namespace
}  // namespace tw
