#pragma once
// A message box's title and text as the tables hold them (UTF-8, CR LF between lines).
#include <string>

namespace tw {

struct MessageText {
    std::string title;
    std::string text;
};

}  // namespace tw
