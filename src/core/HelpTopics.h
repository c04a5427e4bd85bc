#pragma once
// The help pages: one set of HTML pages per language, one page per
// secondary window plus a start page, named as the windows ask for them.
#include <span>
#include <string>
#include <string_view>

namespace tw {

struct HelpTopic {
    std::string_view window;  // the window's name, e.g. "MikrocodeROM"
    std::string_view page;    // its page, e.g. "rom-editor.htm"
};

// Every window with a page, in menu order.
std::span<const HelpTopic> HelpTopics();

// The page of a window; "" (the start page) for the main window and for a
// name without a page of its own.
std::string_view HelpPageOfWindow(std::string_view window);

inline constexpr std::string_view kHelpStartPage = "index.htm";
inline constexpr std::string_view kHelpExamplesPage = "einleitung.htm";

// The folder of the pages of a language: "de" for 0, "en" for every other value.
std::string_view HelpLanguageFolder(int sprache);

// A page name is a plain file name ("rom-editor.htm", optionally with
// "#anchor"); anything with a path or other characters is not.
bool IsPlainHelpPage(std::string_view page);

// The resource path of a topic in a language: ":/help/<lang>/<page>", the
// start page for an empty or not plain topic.
std::string HelpResourcePath(int sprache, std::string_view topic);

}  // namespace tw
