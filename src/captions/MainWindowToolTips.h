#pragma once
// The tool tips of the main window, one table per language, keyed by the
// control's objectName: "Name" for a single control, "Name(i)" for member i
// of a control array (i in decimal, e.g. "Button_Register(3)", "PF(26)").
// Texts are UTF-8. An entry with an empty text clears the control's tool tip.
#include <span>
#include <string>
#include <string_view>

namespace tw {

struct ToolTipEntry {
    std::string control;
    std::string text;
};

// The entries in the order the main window sets them; empty for a language
// other than 0 (German) and 1 (English), which sets no tool tips.
std::span<const ToolTipEntry> MainWindowToolTips(int sprache);

// The tool tip of one control, or nullptr when the table has none (or the
// language has no table).
const std::string* MainWindowToolTip(int sprache, std::string_view control);

// "Name(i)", the objectName of member i of a control array.
std::string ControlArrayName(std::string_view name, int index);

}  // namespace tw
