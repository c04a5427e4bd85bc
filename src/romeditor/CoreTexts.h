#pragma once
// The operation names the editor lists and quotes: the 128 ALU operation names
// and the seven next-address rule texts, as fixed-length texts.
#include <array>
#include <string_view>

namespace tw {

struct CoreTexts {
    std::array<std::string_view, 128> aluNames{};   // 30 characters each
    std::array<std::string_view, 7> nextAddress{};  // 27 characters each
};

// The process-wide tables as the main window built them at start-up.
CoreTexts currentCoreTexts();

}  // namespace tw
