#pragma once
// Captions and tool tips of a window's named controls, from the window's own
// text tables.
#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace tw {

// Sets the captions (the window's title for its own name, else a label's or a
// button's text) and the tool tips of the named controls; a name without text
// in the current language leaves its control as it is.
using TextLookup = std::function<std::optional<std::string_view>(std::string_view)>;
void applyCaptions(QWidget* window, const std::vector<std::string_view>& names, const TextLookup& caption);
void applyToolTips(QWidget* window, const std::vector<std::string_view>& names, const TextLookup& toolTip);

// Shrinks the font of every captioned label of the window whose caption would
// not fit its width (the layouts were drawn for narrower fonts).
void fitLabelCaptions(QWidget* window);

}  // namespace tw
