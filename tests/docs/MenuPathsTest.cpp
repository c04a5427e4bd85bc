// The menu paths that the README and the help pages give ("Datei > Öffnen ...")
// name the menu items by the program's own captions, each path in one language.
#include "captions/MainWindowCaptions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tw::test {
namespace {

// A file that cannot be opened gives an empty string, so a missing README shows up as too few
// paths.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The captions of one language's menu items, as the menus show them.
std::set<std::string> shownCaptions(bool german) {
    std::set<std::string> captions;
    // The pages write captions without access key marks, so these are removed before comparing.
    for (const CaptionEntry& entry : menuCaptions()) captions.insert(withoutAccessKeys(german ? entry.german : entry.english));
    captions.insert(withoutAccessKeys(menuDesignCaption("Hilfefenster")));  // "?" in both languages
    return captions;
}

// The HTML entities the pages use in menu paths; any other fails the path.
std::string decoded(std::string html) {
    static const std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&gt;", ">"}, {"&amp;", "&"}, {"&Ouml;", "\xC3\x96"}, {"&ouml;", "\xC3\xB6"}, {"&auml;", "\xC3\xA4"},
        {"&Auml;", "\xC3\x84"}, {"&uuml;", "\xC3\xBC"}, {"&Uuml;", "\xC3\x9C"}, {"&szlig;", "\xC3\x9F"}};
    // The search goes on behind the inserted text, so "&amp;amp;" becomes "&amp;" and is not
    // decoded again by the same entry.
    for (const auto& [entity, text] : kEntities)
        for (std::size_t at = html.find(entity); at != std::string::npos; at = html.find(entity, at + text.size()))
            html.replace(at, entity.size(), text);
    return html;
}

// Turns each run of white space into one blank, so a path that wraps over two lines still contains
// " > ".
std::string collapsedBlanks(const std::string& text) {
    std::string collapsed;
    for (char c : text) {
        // The cast is needed because UTF-8 bytes can be negative as char, which isspace does not
        // allow.
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (!blank) collapsed += c;
        else if (collapsed.empty() || collapsed.back() != ' ') collapsed += ' ';
    }
    return collapsed;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Without this, substr would throw for a text of blanks only.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What stands between `open` and the first `close` after it, where that holds
// none of `forbidden` and has `marker` with text on both sides of it.
struct Span {
    std::string_view open;
    std::string_view close;
    // A set of single characters, any one of which rejects the span.
    std::string_view forbidden;
    std::string_view marker;
};

// Example with brackets: in "(see (File > Open))" the first try holds a second "(" and is
// rejected, then the search resumes one character on and finds "File > Open".
std::vector<std::string> spans(const std::string& text, const Span& span) {
    std::vector<std::string> found;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(span.open, from)) != std::string::npos;) {
        const std::size_t begin = at + span.open.size();
        const std::size_t end = text.find(span.close, begin);
        // With no closing text from here on, a later opening could not be closed either.
        if (end == std::string::npos) break;
        const std::string inside = text.substr(begin, end - begin);
        const std::size_t marker = inside.find(span.marker);
        const bool clean = inside.find_first_of(span.forbidden) == std::string::npos;
        if (clean && marker != std::string::npos && marker > 0 && marker + span.marker.size() < inside.size()) {
            found.push_back(inside);
            // Skips the closing text, which for "**" would otherwise be taken as the next opening.
            from = end + span.close.size();
        } else {
            from = at + 1;
        }
    }
    return found;
}

// All steps must come from the same language; a path that mixes German and English captions fails
// even if each step exists.
void expectRealCaptions(const std::string& path, const std::string& where) {
    // Both sets are built on the first call and kept for the paths that follow.
    static const std::set<std::string> german = shownCaptions(true);
    static const std::set<std::string> english = shownCaptions(false);
    std::vector<std::string> steps;
    std::size_t from = 0;
    for (std::size_t at; (at = path.find(" > ", from)) != std::string::npos; from = at + 3) steps.push_back(path.substr(from, at - from));
    // The last step has no separator behind it: "File > Open ..." gives "File" in the loop and
    // "Open ..." here.
    steps.push_back(path.substr(from));
    bool inGerman = true;
    bool inEnglish = true;
    for (std::string& step : steps) {
        step = trimmed(step);
        inGerman = inGerman && german.contains(step);
        inEnglish = inEnglish && english.contains(step);
    }
    EXPECT_TRUE(inGerman || inEnglish) << where << ": \"" << path << "\" is no menu path of the program";
}

TEST(MenuPaths, TheReadmeAndTheHelpPagesUseTheMenusOwnCaptions) {
    const std::filesystem::path source = TARNWELDER_SOURCE_DIR;

    const std::string readme = collapsedBlanks(fileText(source / "README.md"));
    // The third pattern catches the plain half of "(**Datei > Öffnen ...**, File > Open ...)",
    // which the bracket pattern rejects because of the asterisks.
    std::vector<std::string> paths;
    // **Datei > Öffnen ...**, (File > Open ...) and **...**, File > Open ...)
    for (const Span& span : {Span{"**", "**", "*", " > "}, Span{"(", ")", "()*", " > "}, Span{"**, ", ")", "()*,", " > "}})
        for (const std::string& path : spans(readme, span)) paths.push_back(path);
    // Guards against a pattern that no longer matches the text, since an empty list would pass
    // without checking anything.
    EXPECT_GE(paths.size(), 20u);
    for (const std::string& path : paths) expectRealCaptions(path, "README.md");

    int pagePaths = 0;
    for (const char* language : {"de", "en"}) {
        for (const auto& page : std::filesystem::directory_iterator(source / "resources/help" / language)) {
            const std::string html = collapsedBlanks(fileText(page.path()));
            // Paths are cut from the raw HTML, where "<" still marks a tag and the separator is
            // still "&gt;".
            for (const Span& span : {Span{"<b>", "</b>", "<", "&gt;"}, Span{"(", ")", "()<", "&gt;"}}) {
                for (const std::string& path : spans(html, span)) {
                    // Decoding comes after the cut and turns "&gt;" into the ">" at which the path
                    // is split into steps.
                    expectRealCaptions(decoded(path), page.path().filename().string() + " (" + language + ")");
                    ++pagePaths;
                }
            }
        }
    }
    // Counts the paths of both languages together.
    EXPECT_GE(pagePaths, 20);
}

}  // namespace
}  // namespace tw::test
