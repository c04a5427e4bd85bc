#pragma once
// Text helpers of the ROM windows: remarks as the box shows them, table
// colours as QColor.
#include "core/BgrColour.h"
#include "windowparts/MachineText.h"

#include <QColor>
#include <QString>

#include <string>
#include <string_view>

namespace tw {

// A remark as the box shows it (line feeds) and as the machine stores it (CR LF).
QString remarkForBox(std::string_view crLfBytes);
std::string remarkFromBox(const QString& text);

inline QColor tableColour(std::uint32_t blueGreenRed) {
    const Rgb rgb = fromBgrColour(blueGreenRed);
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

}  // namespace tw
