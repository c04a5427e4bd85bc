// The menu paths that the README and the help pages give ("Datei > Öffnen ...")
// name the menu items by the program's own captions, each path in one language.
#include "captions/MainWindowCaptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tw::test {
namespace {

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string withoutAmpersands(std::string_view caption) {
    std::string shown;
    for (char c : caption)
        if (c != '&') shown += c;
    return shown;
}

// The captions of one language's menu items, as the menus show them.
std::set<std::string> shownCaptions(bool german) {
    std::set<std::string> captions;
    for (const CaptionEntry& entry : menuCaptions()) captions.insert(withoutAmpersands(german ? entry.german : entry.english));
    captions.insert(withoutAmpersands(menuDesignCaption("Hilfefenster")));  // "?" in both languages
    return captions;
}

// The HTML entities the pages use in menu paths; any other fails the path.
std::string decoded(std::string html) {
    static const std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&gt;", ">"}, {"&amp;", "&"}, {"&Ouml;", "\xC3\x96"}, {"&ouml;", "\xC3\xB6"}, {"&auml;", "\xC3\xA4"},
        {"&Auml;", "\xC3\x84"}, {"&uuml;", "\xC3\xBC"}, {"&Uuml;", "\xC3\x9C"}, {"&szlig;", "\xC3\x9F"}};
    for (const auto& [entity, text] : kEntities)
        for (std::size_t at = html.find(entity); at != std::string::npos; at = html.find(entity, at + text.size()))
            html.replace(at, entity.size(), text);
    return html;
}

std::string collapsedBlanks(const std::string& text) { return std::regex_replace(text, std::regex("\\s+"), " "); }

std::vector<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.push_back((*it)[1].str());
    return found;
}

void expectRealCaptions(const std::string& path, const std::string& where) {
    static const std::set<std::string> german = shownCaptions(true);
    static const std::set<std::string> english = shownCaptions(false);
    std::vector<std::string> steps;
    std::size_t from = 0;
    for (std::size_t at; (at = path.find(" > ", from)) != std::string::npos; from = at + 3) steps.push_back(path.substr(from, at - from));
    steps.push_back(path.substr(from));
    bool inGerman = true;
    bool inEnglish = true;
    for (std::string& step : steps) {
        step = std::regex_replace(step, std::regex("^ +| +$"), "");
        inGerman = inGerman && german.contains(step);
        inEnglish = inEnglish && english.contains(step);
    }
    EXPECT_TRUE(inGerman || inEnglish) << where << ": \"" << path << "\" is no menu path of the program";
}

TEST(MenuPaths, TheReadmeAndTheHelpPagesUseTheMenusOwnCaptions) {
    const std::filesystem::path source = TARNWELDER_SOURCE_DIR;

    const std::string readme = collapsedBlanks(fileText(source / "README.md"));
    std::vector<std::string> paths;
    for (const char* pattern : {R"(\*\*([^*]+? > [^*]+?)\*\*)", R"(\(([^()*]+? > [^()*]+?)\))", R"(\*\*, ([^()*,]+? > [^()*,]+?)\))"})
        for (const std::string& path : matches(readme, std::regex(pattern))) paths.push_back(path);
    EXPECT_GE(paths.size(), 20u);
    for (const std::string& path : paths) expectRealCaptions(path, "README.md");

    int pagePaths = 0;
    for (const char* language : {"de", "en"}) {
        for (const auto& page : std::filesystem::directory_iterator(source / "resources/help" / language)) {
            const std::string html = collapsedBlanks(fileText(page.path()));
            for (const char* pattern : {R"(<b>([^<]*?&gt;[^<]*?)</b>)", R"(\(([^()<]*?&gt;[^()<]*?)\))"}) {
                for (const std::string& path : matches(html, std::regex(pattern))) {
                    expectRealCaptions(decoded(path), page.path().filename().string() + " (" + language + ")");
                    ++pagePaths;
                }
            }
        }
    }
    EXPECT_GE(pagePaths, 20);
}

}  // namespace
}  // namespace tw::test
