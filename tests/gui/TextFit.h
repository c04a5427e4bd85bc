#pragma once
// Finds texts a window cuts: a label, button, check box or frame title whose
// text is wider or taller than the room its control gives it in the
// control's own font, or a frame title that a control inside covers.
#include <string>
#include <vector>

class QWidget;

namespace tw::testing {

// One line per cut text of the shown controls under root ("name: text").
// A control inside a titled frame keeps `frameMargin` pixels from its line.
std::vector<std::string> cutTexts(const QWidget& root, int frameMargin = 0);

}  // namespace tw::testing
