#pragma once
// Text and geometry helpers of the ROM windows: the machine's one-byte texts
// shown as QString, table colours as QColor, twips as pixels.
#include "core/SpecColour.h"

#include <QColor>
#include <QString>

#include <string>
#include <string_view>

namespace tw {

// The machine holds mnemonics and remarks as Windows-1252 bytes.
QString fromMachineText(std::string_view bytes);
std::string toMachineText(const QString& text);

// A remark as the box shows it (line feeds) and as the machine stores it (CR LF).
QString remarkForBox(std::string_view crLfBytes);
std::string remarkFromBox(const QString& text);

inline QColor tableColour(std::uint32_t blueGreenRed) {
    const Rgb rgb = fromSpecColour(blueGreenRed);
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

}  // namespace tw
