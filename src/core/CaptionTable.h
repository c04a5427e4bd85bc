#pragma once
// A table of texts by control name in German (language 0) and English
// (language 1), as the windows' caption and tool-tip tables are written.
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tw {

struct CaptionPair {
    std::string_view control;
    std::string_view german;
    std::string_view english;
};

// The text of `control` in language 0 or 1; none for another language or an unknown control.
inline std::optional<std::string_view> lookUpCaption(std::span<const CaptionPair> table, std::string_view control,
                                                     int sprache) {
    if (sprache != 0 && sprache != 1) return std::nullopt;
    for (const CaptionPair& p : table)
        if (p.control == control) return sprache == 0 ? p.german : p.english;
    return std::nullopt;
}

inline std::vector<std::string_view> captionControls(std::span<const CaptionPair> table) {
    std::vector<std::string_view> names;
    names.reserve(table.size());
    for (const CaptionPair& p : table) names.push_back(p.control);
    return names;
}

template <std::size_t N>
std::optional<std::string_view> lookUpCaption(const std::array<CaptionPair, N>& table, std::string_view control,
                                              int sprache) {
    return lookUpCaption(std::span<const CaptionPair>(table), control, sprache);
}

template <std::size_t N>
std::vector<std::string_view> captionControls(const std::array<CaptionPair, N>& table) {
    return captionControls(std::span<const CaptionPair>(table));
}

}  // namespace tw
