/*
 * Checks the table that maps windows to help pages, the filter for page names, and the resource
 * path built from a language and a page. A name the filter refuses does not reach the path, which
 * then leads to the index page.
 */
#include "core/HelpTopics.h"

#include <gtest/gtest.h>

#include <set>

namespace tw {
namespace {

TEST(HelpTopics, WindowsOpenTheirOwnPages) {
    // The last two windows have no page and must yield empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"MikrocodeROM", "rom-editor.htm"},         {"ExternesRAM", "ram-editor.htm"},
        {"ClockICForm", "editorclockic.htm"},       {"IODevicesForm", "editoriodeviceram.htm"},
        {"SystemzahlEditor", "systemzahl-editor.htm"}, {"Maschinensprachebefehle", "maschinenbefehleditor.htm"},
        {"Tarnwelder", ""},                          {"Information", ""},
    };
    for (const auto& [window, page] : cases) EXPECT_EQ(HelpPageOfWindow(window), page) << window;
}

TEST(HelpTopics, EveryPageIsPlainAndBelongsToOneWindow) {
    std::set<std::string_view> pages;
    std::set<std::string_view> windows;
    for (const HelpTopic& topic : HelpTopics()) {
        EXPECT_TRUE(IsPlainHelpPage(topic.page)) << topic.page;
        // insert().second is false for a value already present, so a page listed twice fails here,
        // as does a window on the next line.
        EXPECT_TRUE(pages.insert(topic.page).second) << topic.page;
        EXPECT_TRUE(windows.insert(topic.window).second) << topic.window;
    }
    EXPECT_EQ(pages.size(), 21u);
}

TEST(HelpTopics, OnlyPlainPageNamesReachAResourcePath) {
    // Refused are a folder part, another extension, a bare extension, a space and a slash behind
    // the #; an anchor alone is accepted.
    const std::pair<const char*, bool> cases[] = {
        {"rom-editor.htm", true},  {"index.htm#start", true}, {"einleitung.htm", true}, {"../index.htm", false},
        {"de/index.htm", false},   {"/etc/passwd", false},    {"index.html", false},    {".htm", false},
        {"a b.htm", false},        {"x.htm#a/b", false},      {"", false},
    };
    for (const auto& [page, plain] : cases) EXPECT_EQ(IsPlainHelpPage(page), plain) << page;
}

TEST(HelpTopics, LanguageChoosesTheFolderEveryOtherValueEnglish) {
    EXPECT_EQ(HelpResourcePath(0, "rom-editor.htm"), ":/help/de/rom-editor.htm");
    EXPECT_EQ(HelpResourcePath(1, "rom-editor.htm"), ":/help/en/rom-editor.htm");
    EXPECT_EQ(HelpResourcePath(2, "rom-editor.htm"), ":/help/en/rom-editor.htm");
    EXPECT_EQ(HelpResourcePath(-1, ""), ":/help/en/index.htm");
    EXPECT_EQ(HelpResourcePath(0, ""), ":/help/de/index.htm");
    // A refused name is replaced as a whole; its folder part does not change the language either.
    EXPECT_EQ(HelpResourcePath(0, "../en/secret.htm"), ":/help/de/index.htm");
}

}  // namespace
}  // namespace tw
