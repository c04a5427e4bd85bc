#pragma once
// The machine's one-byte texts (mnemonics, remarks, listing lines) as QString.
#include <QString>

#include <string>
#include <string_view>

namespace tw {

// The machine holds mnemonics and remarks as Windows-1252 bytes.
QString fromMachineText(std::string_view bytes);
std::string toMachineText(const QString& text);

}  // namespace tw
