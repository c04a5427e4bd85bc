#pragma once
// UTF-8 model texts into Qt strings.
#include <QString>

#include <string_view>

namespace tw {

inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tw
