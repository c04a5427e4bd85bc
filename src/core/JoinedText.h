#pragma once
// One string from several pieces, sized once. Text built this way also keeps
// GCC 12's optimiser from warning about overlapping copies inside
// std::operator+ on a literal and a temporary string (-Wrestrict), which
// cannot happen there.
#include <cstddef>
#include <string>
#include <string_view>

namespace tw {

template <typename... Pieces>
std::string joinedText(const Pieces&... pieces) {
    const std::string_view views[] = {std::string_view(pieces)...};
    std::size_t size = 0;
    for (std::string_view v : views) size += v.size();
    std::string text;
    text.reserve(size);
    for (std::string_view v : views) text.append(v);
    return text;
}

}  // namespace tw
