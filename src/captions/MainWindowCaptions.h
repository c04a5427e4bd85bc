#pragma once
// The captions of the main window: menu items, controls, the placeholder
// names of the diagram's value labels, the single-phase button, the window
// caption and the main window's questions. One table per use, with the German
// and the English text side by side; texts are UTF-8. The caption operations
// set nothing for a language other than 0 (German) and 1 (English).
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tw {

struct CaptionEntry {
    std::string_view control;  // objectName: "Name" or "Name(i)"
    std::string_view german;
    std::string_view english;
};

// The text of an entry for `sprache`, or nothing for another language.
std::optional<std::string_view> captionText(const CaptionEntry& entry, int sprache);

// MenueBeschriftungaendern: the 48 menu items.
std::span<const CaptionEntry> menuCaptions();
// The caption a menu item carries when the window is created (mostly the
// German one); "" for an unknown item.
std::string_view menuDesignCaption(std::string_view item);
// A caption as it is shown: without the "&" that marks its access key.
std::string withoutAccessKeys(std::string_view caption);
// A menu item's caption as a message names it: no "&" marks, no closing " ...";
// German for language 0, English for every other value, "" for an unknown item.
std::string menuCaptionInText(std::string_view item, int sprache);

// HauptfensterBeschriftungaendern: the control texts (window caption and the
// single-phase button come from the functions below).
std::span<const CaptionEntry> controlCaptions();

// Init_Beschriftung: the placeholder names of the value labels.
std::span<const CaptionEntry> placeholderCaptions();

// Caption of the single-phase button naming the phase that runs next:
// prefix of phase (Phasenzaehler mod 3) + 1 followed by its digit,
// e.g. "Holphase Phase &1"; nothing for a language other than 0 or 1.
std::optional<std::string> phaseButtonCaption(int sprache, int phasenzaehler);

// The work name as the caption shows it: whole below 80 characters, else the
// first 25, " ... " and the last 40 (characters, not bytes, of the UTF-8 text).
std::string shownWorkName(std::string_view dateiName);

// The window caption: "Tarnwelder Quimbrel [keine Datei!]" / "[No File!]" in
// the exploration mode, else "Tarnwelder Quimbrel [" shown name "]".
// Nothing in the exploration mode for a language other than 0 or 1.
std::optional<std::string> windowCaption(int sprache, bool explorationMode, std::string_view dateiName);

// The product's short name, DateiName while no work file is bound.
inline constexpr std::string_view kProductShortName = "Quimbrel";

struct Question {
    std::string_view title;
    std::string_view text;  // lines joined by CR LF
};
// The quit question of the close request and the Registerbezeichnung question.
std::optional<Question> quitQuestion(int sprache);
std::optional<Question> registerLabelQuestion(int sprache);

}  // namespace tw
