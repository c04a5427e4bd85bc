/*
 * Turns Windows-1252 bytes into QString and back, with UTF-8 as the step between.
 */
#include "windowparts/MachineText.h"

#include "core/Windows1252.h"

namespace tw {

QString fromMachineText(std::string_view bytes) { return QString::fromStdString(cp1252ToUtf8(bytes)); }

std::string toMachineText(const QString& text) { return utf8ToCp1252(text.toStdString()); }

}  // namespace tw
