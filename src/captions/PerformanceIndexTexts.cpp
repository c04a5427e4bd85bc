/*
 * Holds the window's German and English texts in two constant tables and answers lookups by
 * control name. The list functions return the names in each table, so the form can loop over them
 * and fetch each text without keeping a list of its own.
 */
#include "captions/PerformanceIndexTexts.h"

#include "core/CaptionTable.h"

#include <array>

namespace tw {

namespace {

// The names must equal the Qt object names of the form's widgets, since the form finds them by
// name. In a button text, & marks the shortcut letter.
constexpr std::array<CaptionPair, 3> kCaptions{{
    {"PerformanceButton", "&Benchmark Test", "&Benchmark Test"},
    {"HelpButton", "&Hilfe", "&Help"},
    {"HinweisLabel",
     "Mit diesem Test können Sie die Leistungsfähigkeit\r\n"
     "von Quimbrel bestimmen und mit der reell vorliegenden\r\n"
     "Hardware ihres System in Relation setzen.\r\n"
     "Dieser Test benötigt etwa 1 Minute.\r\n"
     "Das Ergebnis können Sie aus dem Textfeld kopieren.",
     "Using this utility you can check the performance\r\n"
     "of Quimbrel and referencing it to your real system.\r\n"
     "This test takes about 1 minute.\r\n"
     "Belows result can be copied from the text box."},
}};

constexpr std::array<CaptionPair, 5> kToolTips{{
    {"IndexStatistik", "Benchmark Test-Resultat", "Benchmark Test Results"},
    {"PerformanceButton", "Starte Benchmark-Test", "Start Benchmark Test"},
    {"ClipBoardCmd", "Kopiere Test-Resultat in Zwischenablage", "Save Benchmark Result to Clip-Board"},
    {"OKButton", "Benchmark Test verlassen", "Cancel Benchmark Test"},
    {"HelpButton", "Hilfe zum Thema Benchmark Test", "Help Topics for Benchmark Testing"},
}};

}  // namespace

// Every language but 0 is turned into 1 before the lookup, and a name not in the table gives an
// empty text.
std::string_view performanceIndexCaption(std::string_view control, int sprache) {
    return lookUpCaption(kCaptions, control, sprache == 0 ? 0 : 1).value_or(std::string_view{});
}

std::vector<std::string_view> performanceIndexCaptionedControls() { return captionControls(kCaptions); }

// The language goes through unchanged here, so the caller can tell a language without tips from
// one that has them.
std::optional<std::string_view> performanceIndexToolTip(std::string_view control, int sprache) {
    return lookUpCaption(kToolTips, control, sprache);
}

std::vector<std::string_view> performanceIndexToolTipControls() { return captionControls(kToolTips); }

}  // namespace tw
