#pragma once
// Reading the "0"/"1" text fields of a microcode word as numbers. A field from a
// damaged work file may hold other characters; these readers never let such a
// value index out of range.
#include <optional>
#include <string_view>

namespace tw {

// The field read in base 2 when every character is "0" or "1"; otherwise none.
std::optional<int> strictBinaryValue(std::string_view bits);

// The field read in base 2 with every character other than "1" counted as 0,
// so the value always fits the field's width.
int lenientBinaryValue(std::string_view bits);

}  // namespace tw
