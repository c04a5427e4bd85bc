#pragma once
// A message in both interface languages.
#include <string>

namespace tw {

struct BilingualText {
    std::string german;
    std::string english;

    // German for language 0, English for every other value: a message must
    // reach the user even under a stored language outside 0 and 1.
    const std::string& in(int sprache) const { return sprache == 0 ? german : english; }
    bool empty() const { return german.empty() && english.empty(); }
};

}  // namespace tw
