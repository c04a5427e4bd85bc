/*
 * Maps a window name to its help page and builds a page's resource path for a language. A name
 * without an entry gives an empty page, which HelpResourcePath turns into the start page, as it
 * does with a topic that fails the plain-name check.
 */
#include "core/HelpTopics.h"

#include <array>

namespace tw {

namespace {

constexpr std::array<HelpTopic, 21> kTopics{{
    {"MikrocodeROM", "rom-editor.htm"},
    {"ExternesRAM", "ram-editor.htm"},
    {"SystemzahlEditor", "systemzahl-editor.htm"},
    {"Maschinensprachebefehle", "maschinenbefehleditor.htm"},
    {"PerformanceIndexForm", "performance-index.htm"},
    {"DruckenRAM", "ramdruckexport.htm"},
    {"DruckenROM", "romdruckexport.htm"},
    {"ImportROMForm", "romimport.htm"},
    {"ImportRAMForm", "ramimport.htm"},
    {"IRQControllerForm", "editorirqcontroller.htm"},
    {"DMAControllerForm", "editordmacontroller.htm"},
    {"I2CControllerForm", "editori2ccontroller.htm"},
    {"PortICForm", "editorportic.htm"},
    {"DispICForm", "editordisplayic.htm"},
    {"EventICForm", "editoreventic.htm"},
    {"ClockICForm", "editorclockic.htm"},
    {"SensorICForm", "editorsensoric.htm"},
    {"KeyBoardICForm", "editorkeyboardic.htm"},
    {"OutputBufferICForm", "editoroutputic.htm"},
    {"InputBufferICForm", "editorinputic.htm"},
    {"IODevicesForm", "editoriodeviceram.htm"},
}};

// Neither '.' nor '/' passes, so a stem can't hold a folder step or a second extension.
bool isPageCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

std::span<const HelpTopic> HelpTopics() { return kTopics; }

std::string_view HelpPageOfWindow(std::string_view window) {
    for (const HelpTopic& topic : kTopics)
        if (topic.window == window) return topic.page;
    return {};
}

std::string_view HelpLanguageFolder(int sprache) { return sprache == 0 ? "de" : "en"; }

bool IsPlainHelpPage(std::string_view page) {
    const std::size_t hash = page.find('#');
    // Without a '#', find gives npos and substr(0, npos) keeps the entire name.
    const std::string_view file = page.substr(0, hash);
    // The length test also rejects a bare ".htm", which has no stem.
    if (file.size() <= 4 || file.substr(file.size() - 4) != ".htm") return false;
    for (char c : file.substr(0, file.size() - 4))
        if (!isPageCharacter(c)) return false;
    if (hash != std::string_view::npos)
        for (char c : page.substr(hash + 1))
            if (!isPageCharacter(c)) return false;
    return true;
}

std::string HelpResourcePath(int sprache, std::string_view topic) {
    std::string path = ":/help/";
    path += HelpLanguageFolder(sprache);
    path += '/';
    // An anchor stays in the path: language 1 with "rom-editor.htm#top" gives
    // ":/help/en/rom-editor.htm#top", while "../x.htm" gives ":/help/en/index.htm".
    path += IsPlainHelpPage(topic) ? topic : kHelpStartPage;
    return path;
}

}  // namespace tw
