#pragma once
// Captions, tool tips, questions and explanation boxes of the ROM editor and the
// machine-instruction overview, German and English. Control names are the
// windows' object names.
#include "core/MessageText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Caption or tool tip of a ROM editor control in language 0 or 1; none for a
// control without one and for any other language.
std::optional<std::string_view> romEditorCaption(std::string_view control, int sprache);
std::optional<std::string_view> romEditorToolTip(std::string_view control, int sprache);
std::vector<std::string_view> romEditorCaptionedControls();
std::vector<std::string_view> romEditorToolTipControls();

// The Reset button's caption for the shown word.
std::string resetButtonCaption(int address, int sprache);

// Questions; they name the words they act on. German for language 0, else English.
MessageText resetQuestion(int address, int sprache);
MessageText moveQuestion(int source, int target, int sprache);
MessageText copyQuestion(int source, int target, int sprache);

// The explanation boxes a click on a field label or strip shows, in order
// (the switch strip shows two). Empty for a control that explains nothing.
std::vector<MessageText> fieldExplanations(std::string_view control, int sprache);

// The machine-instruction overview's captions and tool tips.
std::optional<std::string_view> overviewCaption(std::string_view control, int sprache);
std::optional<std::string_view> overviewToolTip(std::string_view control, int sprache);
std::vector<std::string_view> overviewCaptionedControls();
std::vector<std::string_view> overviewToolTipControls();

}  // namespace tw
