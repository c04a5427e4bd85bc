#pragma once
// Finds texts a window cuts: a label, button, check box or frame title whose
// text is wider or taller than the room its control gives it in the
// control's own font, or a frame title that a control inside covers.
#include <string>
#include <vector>

class QLineEdit;
class QString;
class QWidget;

namespace tw::testing {

// One line per cut text of the shown controls under root ("name: text").
// A control inside a titled frame keeps `frameMargin` pixels from its line.
std::vector<std::string> cutTexts(const QWidget& root, int frameMargin = 0);

// Whether the box shows `text` whole: moving the caret from its start to its
// end does not scroll it. The box gets its own text and caret back, unreported.
bool showsWhole(QLineEdit& box, const QString& text);

}  // namespace tw::testing
