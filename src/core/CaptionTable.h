#pragma once
// A table of texts by control name in German (language 0) and English
// (language 1), as the windows' caption and tool-tip tables are written.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace tw {

struct CaptionPair {
    std::string_view control;
    std::string_view german;
    std::string_view english;
};

// The text of `control` in language 0 or 1; none for another language or an unknown control.
template <std::size_t N>
std::optional<std::string_view> lookUpCaption(const std::array<CaptionPair, N>& table, std::string_view control,
                                              int sprache) {
    if (sprache != 0 && sprache != 1) return std::nullopt;
    for (const CaptionPair& p : table)
        if (p.control == control) return sprache == 0 ? p.german : p.english;
    return std::nullopt;
}

template <std::size_t N>
std::vector<std::string_view> captionControls(const std::array<CaptionPair, N>& table) {
    std::vector<std::string_view> names;
    names.reserve(N);
    for (const CaptionPair& p : table) names.push_back(p.control);
    return names;
}

}  // namespace tw
