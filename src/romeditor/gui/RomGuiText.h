#pragma once
// Text and geometry helpers of the ROM windows: the machine's one-byte texts
// shown as QString, table colours as QColor, twips as pixels.
#include "core/BgrColour.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

namespace tw {

// The machine holds mnemonics and remarks as Windows-1252 bytes.
QString fromMachineText(std::string_view bytes);
std::string toMachineText(const QString& text);

// A remark as the box shows it (line feeds) and as the machine stores it (CR LF).
QString remarkForBox(std::string_view crLfBytes);
std::string remarkFromBox(const QString& text);

// Sets the captions (the window's title for its own name, else a label's or a
// button's text) and the tool tips of the named controls; a name without text
// in the current language leaves its control as it is.
using TextLookup = std::function<std::optional<std::string_view>(std::string_view)>;
void applyCaptions(QWidget* window, const std::vector<std::string_view>& names, const TextLookup& caption);
void applyToolTips(QWidget* window, const std::vector<std::string_view>& names, const TextLookup& toolTip);

// Shrinks the font of every captioned label of the window whose caption would
// not fit its width (the layouts were drawn for narrower fonts).
void fitLabelCaptions(QWidget* window);

// F1 anywhere in the window, before its controls see the key, opens the help
// page; the control keeps its text.
void installHelpKey(QWidget* window, const char* topic);

inline QColor tableColour(std::uint32_t blueGreenRed) {
    const Rgb rgb = fromBgrColour(blueGreenRed);
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

}  // namespace tw
